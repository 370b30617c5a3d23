// The game's window and its GLES 3 context.
#pragma once

#include <memory>
#include <string>

struct Image;
struct SDL_Window;

struct WindowOptions {
    std::string title = "Last Roost";
    int width = 1024;  ///< In the desktop's points; the drawable may have more pixels on a high-density screen.
    int height = 600;
    /// Never shown: for the driver and the tests. With SDL_VIDEODRIVER=offscreen it needs no display at all.
    bool hidden = false;
};

/// A resizable window with a current GLES 3.0 context, made through EGL. One at a time.
class Window {
  public:
    /// Null, with one line in `error`, when there is no display or no GLES 3.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    /// In pixels: what the frame is rendered at.
    int DrawableWidth() const;
    int DrawableHeight() const;
    /// Shows the frame drawn since the last swap.
    void Swap();
    /// The picture that the desktop shows for the window.
    void SetIcon(const Image& icon);
    /// In the desktop's points, as the player would drag it to.
    void Resize(int width, int height);

  private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
