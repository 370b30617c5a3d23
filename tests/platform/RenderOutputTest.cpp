#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <filesystem>

#include "RenderTest.h"
#include "platform/Png.h"

using namespace render_test;

// The capture is the frame as shown, top row first, and comes back from its PNG file unchanged.
TEST(RenderOutput, CaptureWritesAndReadsBackAsPng) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    SceneFrame frame;
    frame.views.push_back(TopView(10, {0, 0, WIDTH, HEIGHT / 2}, Color{0, 0.5f, 1, 1}));        // the bottom half
    frame.views.push_back(TopView(10, {0, HEIGHT / 2, WIDTH, HEIGHT / 2}, Color{1, 1, 0, 1}));  // the top half
    graphics->Draw(frame, {});
    const Image image = graphics->Capture();
    ASSERT_EQ(image.width, WIDTH);
    ASSERT_EQ(image.height, HEIGHT);
    EXPECT_TRUE(Near(image.At(3, 3), {255, 255, 0}, 0));
    EXPECT_TRUE(Near(image.At(3, HEIGHT - 3), {0, 128, 255}, 1));

    const auto path = std::filesystem::temp_directory_path() / ("render-capture-" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(WritePng(image, path.string(), &error)) << error;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    std::filesystem::remove(path);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(width, WIDTH);
    EXPECT_EQ(height, HEIGHT);
    EXPECT_EQ(0, std::memcmp(pixels, image.pixels.data(), image.pixels.size() * 4));
    stbi_image_free(pixels);
}

// PNG files hold straight colour: a half-covered pixel keeps its hue rather than darkening.
TEST(RenderOutput, PngUndoesPremultipliedAlpha) {
    Image image(1, 1);
    image.At(0, 0) = {100, 50, 0, 128};
    const auto path = std::filesystem::temp_directory_path() / ("render-alpha-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(WritePng(image, path.string()));
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    std::filesystem::remove(path);
    ASSERT_TRUE(pixels);
    EXPECT_EQ((std::array<int, 4>{pixels[0], pixels[1], pixels[2], pixels[3]}), (std::array<int, 4>{199, 100, 0, 128}));
    stbi_image_free(pixels);

    std::string error;
    EXPECT_FALSE(WritePng(image, "/nonexistent-folder/a.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/a.png"), std::string::npos);
    EXPECT_FALSE(WritePng(Image{}, path.string(), &error)) << "an empty image";
}

// The headless twin needs no display, draws nothing, and measures text exactly as the drawing one does.
TEST(RenderOutput, HeadlessTwinMeasuresAsTheRealOne) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    GraphicsOptions options;
    options.mode = GraphicsOptions::Mode::Headless;
    std::string error;
    auto headless = Graphics::Open(options, &error);
    ASSERT_TRUE(headless) << error;
    EXPECT_EQ(headless->Window(), nullptr);
    EXPECT_EQ(headless->Width(), 1024);
    EXPECT_EQ(headless->Height(), 600);
    headless->Render();
    EXPECT_EQ(headless->Capture().width, 0);

    auto drawing = OpenHidden();
    ASSERT_TRUE(drawing);
    for (Typeface typeface : {Typeface::Text, Typeface::Horror}) {
        for (float size : {9.5f, 22.0f, 61.0f}) {
            EXPECT_EQ(headless->Fonts().Advance(typeface, size, U'W'), drawing->Fonts().Advance(typeface, size, U'W'));
            EXPECT_EQ(headless->Fonts().LineHeight(typeface, size), drawing->Fonts().LineHeight(typeface, size));
        }
    }
    // Measures scale exactly with the size, so text laid out at one size fits when drawn under a scaling matrix.
    const FontMetrics& fonts = headless->Fonts();
    EXPECT_FLOAT_EQ(fonts.Advance(Typeface::Text, 30, U'g') * 2, fonts.Advance(Typeface::Text, 60, U'g'));
    EXPECT_GT(fonts.Advance(Typeface::Text, 20, U'W'), fonts.Advance(Typeface::Text, 20, U'i'));
    EXPECT_GT(fonts.Advance(Typeface::Text, 20, U'\u00e9'), 0) << "accented letters";
}

// With no display, or no font, the player is told so in one line; pictures of the game need no display.
TEST(RenderOutput, MissingDisplayOrFontIsOneClearLine) {
    GraphicsOptions noFont;
    noFont.mode = GraphicsOptions::Mode::Headless;
    noFont.fonts.horror = "/nonexistent/font.otf";
    std::string error;
    EXPECT_FALSE(Graphics::Open(noFont, &error));
    EXPECT_NE(error.find("/nonexistent/font.otf"), std::string::npos);

    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    error.clear();
    EXPECT_FALSE(Graphics::Open(GraphicsOptions{}, &error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    // A window that is never shown needs no display.
    GraphicsOptions hidden;
    hidden.mode = GraphicsOptions::Mode::Hidden;
    EXPECT_TRUE(Graphics::Open(hidden, &error)) << error;
}

// After the window is resized, by the desktop or by the driver's hand, the frame is drawn and captured at the new size;
// the headless twin takes the size too, for the GUI to lay out at.
TEST(RenderOutput, FollowsTheWindowsSize) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    for (const auto& [width, height] : {std::pair{300, 120}, std::pair{96, 200}, std::pair{200, 100}}) {
        if (width == 200) {
            graphics->Resize(width, height);
        } else {
            SDL_SetWindowSize(graphics->Window(), width, height);
        }
        ASSERT_EQ(graphics->Width(), width);
        ASSERT_EQ(graphics->Height(), height);
        SceneFrame frame;
        frame.views.push_back(TopView(10, {0, 0, float(width) / 2, float(height)}, Color{1, 0, 0, 1}));
        graphics->Draw(frame, {});
        const Image image = graphics->Capture();
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, height);
        EXPECT_TRUE(Near(image.At(2, height - 2), {255, 0, 0}, 0));
        EXPECT_TRUE(Near(image.At(width - 2, 2), {0, 0, 0}, 0)) << "the right half has no camera";
    }
    GraphicsOptions headless;
    headless.mode = GraphicsOptions::Mode::Headless;
    std::string error;
    const std::unique_ptr<Graphics> twin = Graphics::Open(headless, &error);
    ASSERT_TRUE(twin) << error;
    twin->Resize(800, 600);
    EXPECT_EQ(twin->Width(), 800);
    EXPECT_EQ(twin->Height(), 600);
}
