#include "platform/Graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "platform/Gl.h"
#include "platform/GlGui.h"
#include "platform/GlScene.h"
#include "platform/Pictures.h"
#include "platform/SceneSource.h"

namespace {

/// Pixels each way of the window's icon.
constexpr int ICONSIZE = 64;

bool CoversTheScreen(const SceneFrame& scene, int width, int height) {
    if (scene.views.empty()) return false;
    const SceneView& first = scene.views.front();
    return first.background.a > 0 && first.pixels.x <= 0.5f && first.pixels.y <= 0.5f &&
           first.pixels.Right() >= static_cast<float>(width) - 0.5f &&
           first.pixels.Bottom() >= static_cast<float>(height) - 0.5f;
}

class GlGraphics final : public Graphics {
  public:
    GlGraphics(std::unique_ptr<::Window> window, std::unique_ptr<::Fonts> fonts, int samples)
        : window_(std::move(window)), fonts_(std::move(fonts)), samples_(samples), gui_(*fonts_, pictures_) {}

    void Render() override {
        GatherScene(frame_, Width(), Height());
        Draw(frame_, Gui::DrawList());
    }

    void Draw(const SceneFrame& scene, const std::vector<GuiDrawCommand>& gui) override {
        const int width = Width(), height = Height();
        if (width <= 0 || height <= 0) return;
        target_.Begin(width, height, scene.multisampled ? samples_ : 0);
        glViewport(0, 0, width, height);
        // What no camera covers is black. Clearing costs on the software renderer: a first camera over the whole
        // screen clears it anyway.
        if (!CoversTheScreen(scene, width, height)) {
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        scene_.Draw(scene);
        target_.Resolve();
        gui_.Draw(gui, width, height);
        target_.Present();
        Gl::CheckErrors("the frame");
    }

    Image Capture() override {
        const int width = target_.Width(), height = target_.Height();
        if (width <= 0 || height <= 0) return {};
        // From the frame itself: a hidden window's own buffer need hold nothing.
        readBack_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        target_.BindForReading();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, readBack_.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // GL's rows run from the bottom; the window is opaque. Whole rows copy at the speed of memory, where swapping
        // them pixel by pixel took milliseconds of every frame read.
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            const auto row = readBack_.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width;
            std::copy(row, row + width, &image.At(0, y));
        }
        for (auto& pixel : image.pixels) pixel[3] = 255;
        return image;
    }

    void Swap() override { window_->Swap(); }
    FontMetrics& Fonts() override { return *fonts_; }
    SDL_Window* Window() override { return window_->Handle(); }
    void ShowIcon(const std::shared_ptr<const Picture>& picture) override {
        window_->SetIcon(pictures_.Rasterise(picture, ICONSIZE, ICONSIZE));
    }
    void Resize(int width, int height) override { window_->Resize(width, height); }
    int Width() const override { return window_->DrawableWidth(); }
    int Height() const override { return window_->DrawableHeight(); }

  private:
    std::unique_ptr<::Window> window_;
    std::unique_ptr<::Fonts> fonts_;
    int samples_;
    Pictures pictures_;
    GlScene scene_;
    FrameTarget target_;
    GlGui gui_;
    SceneFrame frame_;
    std::vector<Image::Pixel> readBack_;  // the last frame read, bottom row first
};

/// Draws nothing, for the tests and for a driver that takes no pictures. Its fonts measure as the real ones do.
class HeadlessGraphics final : public Graphics {
  public:
    HeadlessGraphics(std::unique_ptr<::Fonts> fonts, int width, int height)
        : fonts_(std::move(fonts)), width_(width), height_(height) {}

    void Render() override {}
    void Draw(const SceneFrame&, const std::vector<GuiDrawCommand>&) override {}
    Image Capture() override { return {}; }
    void Swap() override {}
    FontMetrics& Fonts() override { return *fonts_; }
    SDL_Window* Window() override { return nullptr; }
    void ShowIcon(const std::shared_ptr<const Picture>&) override {}
    void Resize(int width, int height) override {
        width_ = width;
        height_ = height;
    }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

  private:
    std::unique_ptr<::Fonts> fonts_;
    int width_, height_;
};

}  // namespace

std::unique_ptr<Graphics> Graphics::Open(const GraphicsOptions& options, std::string* error) {
    auto fonts = Fonts::Open(options.fonts, error);
    if (!fonts) return nullptr;
    if (options.mode == GraphicsOptions::Mode::Headless) {
        return std::make_unique<HeadlessGraphics>(std::move(fonts), options.window.width, options.window.height);
    }
    WindowOptions windowOptions = options.window;
    windowOptions.hidden = options.mode == GraphicsOptions::Mode::Hidden;
    auto window = Window::Open(windowOptions, error);
    if (!window) return nullptr;
    return std::make_unique<GlGraphics>(std::move(window), std::move(fonts), std::clamp(options.samples, 0, 4));
}
