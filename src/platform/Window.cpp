#include "platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/Image.h"

namespace {

// SDL quietly falls back to its offscreen driver when it finds no display; a player would then get no window at all.
bool OffscreenByRequest() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && std::string_view(asked) == "offscreen";
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // A window that is never shown needs no display: where nothing else is asked for, it is drawn offscreen.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    bool started = false;
    if (options.hidden && !driverChosen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // Probing for a Wayland desktop where none is named makes its library print a complaint of its own, which would
    // bury the one line that says what is wrong.
    const bool waylandNamed = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!started && !driverChosen && !waylandNamed) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* display = std::getenv("DISPLAY");
        const std::string why = driverChosen || waylandNamed ? SDL_GetError()
                                : display                    ? std::string("none answers at ") + display
                                                             : std::string("set DISPLAY or WAYLAND_DISPLAY");
        Fail(error, "cannot open a window: no display (" + why + ")");
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window);
    if (!options.hidden && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !OffscreenByRequest()) {
        Fail(error, "cannot open a window: no display (set DISPLAY or WAYLAND_DISPLAY)");
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The scene draws into a multisampled buffer of its own; the window's needs no depth or samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->window_) {
        Fail(error, std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        Fail(error, std::string("cannot draw: no OpenGL ES 3.0 (") + SDL_GetError() + ")");
        return nullptr;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::string_view(version).find("OpenGL ES 3") == std::string_view::npos) {
        Fail(error, std::string("cannot draw: OpenGL ES 3.0 is needed, found ") + (version ? version : "none"));
        return nullptr;
    }
    // The game paces itself; a swap waits for the screen only where one is shown.
    if (options.hidden || SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
    return window;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::DrawableWidth() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return width;
}

int Window::DrawableHeight() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return height;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::Resize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

void Window::SetIcon(const Image& icon) {
    if (icon.width <= 0 || icon.height <= 0) return;
    // SDL takes straight alpha.
    std::vector<Image::Pixel> straight(icon.pixels);
    for (Image::Pixel& p : straight) {
        for (int c = 0; c < 3 && p[3] > 0; ++c) p[c] = static_cast<uint8_t>(std::min(255, p[c] * 255 / p[3]));
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}
