/*
 * Handle is the way in: quit and window events update the size or the minimised state and may
 * return an action for the loop, and other events go through Translate to the input feed. Mouse
 * positions come in window points and touches in fractions, both with y running down; they leave
 * as drawable pixels with y running up. That conversion relies on the sizes that Resize last read,
 * so a size change must be handled before the input that follows it.
 */
#include "platform/SdlInput.h"

#include <SDL.h>

#include <algorithm>

using Kind = InputEvent::Kind;
using Key = InputEvent::KeyCode;

namespace {

// Only editing and control keys get a code here; typed characters arrive separately as
// SDL_TEXTINPUT. Paste is Ctrl+V or Shift+Insert, and without its modifier either key gives
// nothing, so a plain v counts only as text.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& key) {
    const bool control = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_v:
            if (control) return Key::Paste;
            return std::nullopt;
        case SDLK_INSERT:
            if (shift) return Key::Paste;
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

SdlInput::SdlInput(SDL_Window* window) : window_(window) { Resize(); }

// Without a window the sizes already held stay, and the engine is still told of them. Sizes are
// kept at 1 or more, because FromWindow divides by the points.
void SdlInput::Resize() {
    if (window_ != nullptr) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        pointsWide_ = static_cast<float>(std::max(width, 1));
        pointsHigh_ = static_cast<float>(std::max(height, 1));
        // On a high-density screen the drawable has more pixels than the window has points.
        SDL_GL_GetDrawableSize(window_, &pixelsWide_, &pixelsHigh_);
    }
    pixelsWide_ = std::max(pixelsWide_, 1);
    pixelsHigh_ = std::max(pixelsHigh_, 1);
    InputFeed::SetScreenSize(pixelsWide_, pixelsHigh_);
}

// With 1024 by 600 points on a drawable of 2048 by 1200 pixels, the point (100, 50) becomes (200,
// 1100).
Vec2 SdlInput::FromWindow(float x, float y) const {
    const float scaleX = static_cast<float>(pixelsWide_) / pointsWide_;
    const float scaleY = static_cast<float>(pixelsHigh_) / pointsHigh_;
    return {x * scaleX, static_cast<float>(pixelsHigh_) - y * scaleY};
}

// A touch keeps one small number from its first event until it lifts. If 0 and 2 are held, a new
// touch gets 1. An id not met before gets a number whatever its first event is, even a lift.
int SdlInput::FingerOf(int64_t touchFinger, bool lifting) {
    auto known = fingers_.find(touchFinger);
    int finger = 0;
    if (known != fingers_.end()) {
        finger = known->second;
    } else {
        // The lowest number that no finger holds now.
        const auto taken = [&] {
            // The number is captured by reference, so each turn of the loop below tests the raised
            // value.
            return std::any_of(fingers_.begin(), fingers_.end(),
                               [&](const auto& held) { return held.second == finger; });
        };
        while (taken()) ++finger;
        fingers_[touchFinger] = finger;
    }
    // Erased only once the number has been read, so that the lift itself still carries it and the
    // next new touch can take it.
    if (lifting) fingers_.erase(touchFinger);
    return finger;
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) {
    InputEvent input;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // A touch screen's own events come as touches; SDL's mouse copies of them would count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            input.kind = Kind::PointerMove;
            input.position = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            return input;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.kind = down ? Kind::PointerDown : Kind::PointerUp;
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                input.kind = down ? Kind::SecondaryDown : Kind::SecondaryUp;
            } else {
                return std::nullopt;
            }
            input.position = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            return input;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // SDL reverses the sign for a flipped wheel, and the factor turns it back: -1.5
            // becomes 1.5.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.kind = Kind::Wheel;
            input.amount = event.wheel.preciseY * flip;
            if (input.amount == 0) return std::nullopt;
            return input;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            input.kind = event.type == SDL_FINGERDOWN ? Kind::TouchDown
                         : event.type == SDL_FINGERUP ? Kind::TouchUp
                                                      : Kind::TouchMove;
            input.finger = FingerOf(event.tfinger.fingerId, event.type == SDL_FINGERUP);
            // Touches come as fractions of the window.
            input.position = {event.tfinger.x * static_cast<float>(pixelsWide_),
                              (1 - event.tfinger.y) * static_cast<float>(pixelsHigh_)};
            return input;
        case SDL_TEXTINPUT:
            input.kind = Kind::Text;
            input.text = event.text.text;
            return input;
        // SDL repeats this event while a key is held, and the repeats pass through as well, so a
        // held Backspace keeps arriving.
        case SDL_KEYDOWN: {
            const std::optional<Key> key = KeyOf(event.key);
            if (!key) return std::nullopt;
            input.kind = Kind::Key;
            input.key = *key;
            return input;
        }
        default: return std::nullopt;
    }
}

SdlInput::Action SdlInput::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Action::Close;
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: Resize(); return Action::None;
            case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::Reset(); return Action::None;
            case SDL_WINDOWEVENT_CLOSE: return Action::Close;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                // Several of these events can follow one change; the flag lets the loop hear of it
                // once.
                if (minimised_) return Action::None;
                minimised_ = true;
                InputFeed::Reset();
                return Action::Minimised;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
                // An exposed event also comes when a visible window merely needs redrawing, so it
                // counts only after a minimise or hide.
                if (!minimised_) return Action::None;
                minimised_ = false;
                // Read before the action is returned, so that the engine has the current size when
                // the loop learns of the return.
                Resize();
                return Action::Restored;
            default: return Action::None;
        }
    }
    if (std::optional<InputEvent> input = Translate(event)) InputFeed::Push(std::move(*input));
    return Action::None;
}
