/*
 * Hand-built SDL events go into SdlInput::Translate, and the tests check the InputEvent that comes
 * back, or that nothing does. The builders start from a zeroed event, so a field that a test
 * leaves out is zero. The finger test depends on the order of its events, since SdlInput remembers
 * which numbers are taken.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/SdlInput.h"

namespace {

using Kind = InputEvent::Kind;

// SDL_Event is a union, so the type decides which member is filled; for a motion the button
// argument is dropped.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = button;
        event.button.which = which;
    }
    return event;
}

// SDL gives a touch as fractions of the window, from the top left. On the 1024 x 600 canvas (0.25,
// 0.75) lands at x = 256 and y = 600 - 450 = 150.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

// The whole-number y stays 0, so the amount has to come from preciseY, which can hold part of a
// step such as 1.5.
SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = y;
    event.wheel.direction = direction;
    return event;
}

// With no window, the design canvas of 1024 x 600 at one pixel to a point.
TEST(SdlInputTest, PointerPositionsCountFromTheBottomLeft) {
    SdlInput input(nullptr);
    // SDL counts y down from the top, so the result is 600 - y: 50 becomes 550, and the lowest
    // pixel row, 599, becomes 1, not 0.
    const struct {
        SDL_Event event;
        Kind kind;
        Vec2 position;
    } cases[] = {
        {Mouse(SDL_MOUSEMOTION, 100, 50), Kind::PointerMove, {100, 550}},
        {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), Kind::PointerDown, {0, 600}},
        {Mouse(SDL_MOUSEBUTTONUP, 1023, 599), Kind::PointerUp, {1023, 1}},
        {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), Kind::SecondaryDown, {5, 595}},
        {Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f), Kind::TouchDown, {256, 150}},
    };
    for (const auto& test : cases) {
        const std::optional<InputEvent> got = input.Translate(test.event);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->kind, test.kind);
        EXPECT_EQ(got->position, test.position);
    }
}

TEST(SdlInputTest, SkipsWhatWouldCountTwiceOrMeansNothing) {
    SdlInput input(nullptr);
    // SDL copies each real touch as a mouse event: the touch itself is what counts.
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEMOTION, 1, 1, 0, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_MIDDLE)));
    // V without Ctrl gives nothing, nor does Ctrl with another letter; the next test has the pair
    // as Paste.
    EXPECT_FALSE(input.Translate(KeyDown(SDLK_v)));
    EXPECT_FALSE(input.Translate(KeyDown(SDLK_a, KMOD_LCTRL)));
    EXPECT_FALSE(input.Translate(Wheel(0)));
}

TEST(SdlInputTest, KeysAndTheWheel) {
    SdlInput input(nullptr);
    using Key = InputEvent::KeyCode;
    const struct {
        SDL_Event event;
        Key key;
    } keys[] = {
        {KeyDown(SDLK_v, KMOD_LCTRL), Key::Paste},
        {KeyDown(SDLK_v, KMOD_RCTRL), Key::Paste},
        {KeyDown(SDLK_INSERT, KMOD_LSHIFT), Key::Paste},
        {KeyDown(SDLK_BACKSPACE), Key::Backspace},
        {KeyDown(SDLK_KP_ENTER), Key::Enter},
        {KeyDown(SDLK_ESCAPE), Key::Escape},
    };
    for (const auto& test : keys) {
        const std::optional<InputEvent> got = input.Translate(test.event);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->kind, Kind::Key);
        EXPECT_EQ(got->key, test.key);
    }
    EXPECT_EQ(input.Translate(Wheel(1.5f))->amount, 1.5f);
    // A flipped wheel reports the opposite sign, so 1 has to come out negated.
    EXPECT_EQ(input.Translate(Wheel(1, SDL_MOUSEWHEEL_FLIPPED))->amount, -1) << "away from the player is positive";

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xc3\xa9", sizeof text.text.text);
    EXPECT_EQ(input.Translate(text)->text, "\xc3\xa9");
}

TEST(SdlInputTest, FingersTakeTheLowestFreeNumber) {
    SdlInput input(nullptr);
    const auto finger = [&](Uint32 type, SDL_FingerID id) {
        return input.Translate(Finger(type, id, 0.5f, 0.5f))->finger;
    };
    EXPECT_EQ(finger(SDL_FINGERDOWN, 900), 0);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 901), 1);
    EXPECT_EQ(finger(SDL_FINGERMOTION, 900), 0);
    // The lift still carries the finger's number, which is free only from the next touch on.
    EXPECT_EQ(finger(SDL_FINGERUP, 900), 0);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 902), 0) << "the first finger's number is free again";
    // 901 keeps 1 although 0 came free meanwhile: a number stays with its finger until that finger
    // lifts.
    EXPECT_EQ(finger(SDL_FINGERMOTION, 901), 1);
}

}  // namespace
