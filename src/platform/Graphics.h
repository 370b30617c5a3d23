// Everything the game's loop needs in order to show a frame: the window, the scene and GUI renderers, the fonts
// that the GUI measures with, and taking a picture of the frame.
//
//     std::string error;
//     auto graphics = Graphics::Open({}, &error);
//     if (!graphics) { fmt::print(stderr, "{}\n", error); return 1; }
//     Devices::fonts = &graphics->Fonts();
//     InputFeed::SetScreenSize(graphics->Width(), graphics->Height());   // and again after every resize
//     ... each frame: Frame::Step(); graphics->Render(); graphics->Swap();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GuiDraw.h"
#include "engine/Image.h"
#include "engine/Skin.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

struct SDL_Window;
struct SceneFrame;

struct GraphicsOptions {
    enum class Mode {
        Window,    ///< A window on the desktop.
        Hidden,    ///< Draws, but shows nothing: for pictures of the game. SDL_VIDEODRIVER=offscreen needs no display.
        Headless,  ///< Draws nothing and needs no display; the fonts still measure.
    };
    Mode mode = Mode::Window;
    WindowOptions window;  ///< Its size is also the headless twin's.
    FontFiles fonts = FontFiles::Installed();
    int samples = 4;  ///< Multisampling of the scene; 0 for none.
};

class Graphics {
  public:
    /// Null, with one line in `error` for the player, when there is no display, no GLES 3 or no font.
    static std::unique_ptr<Graphics> Open(const GraphicsOptions& options, std::string* error);
    virtual ~Graphics() = default;

    /// Draws every active camera in order, then the GUI's last draw list, at the drawable size.
    virtual void Render() = 0;
    /// As Render, from what it is given rather than from the scene and the GUI.
    virtual void Draw(const SceneFrame& scene, const std::vector<GuiDrawCommand>& gui) = 0;
    /// The frame drawn since the last Swap, top row first. Empty from the headless twin.
    virtual Image Capture() = 0;
    /// Shows the frame.
    virtual void Swap() = 0;

    /// For the GUI's layout: set Devices::fonts to it.
    virtual FontMetrics& Fonts() = 0;
    /// Null from the headless twin.
    virtual SDL_Window* Window() = 0;
    /// Gives the window the picture that the desktop shows for it; the headless twin has none to give it to.
    virtual void ShowIcon(const std::shared_ptr<const Picture>& picture) = 0;
    /// Gives the window another size, as a player dragging its corner would: the frames after it are drawn, and their
    /// pictures taken, at that size.
    virtual void Resize(int width, int height) = 0;
    /// The drawable's pixels: the screen size that the engine should be told.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};
