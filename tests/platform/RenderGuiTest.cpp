#include <gtest/gtest.h>

#include <cmath>

#include "RenderTest.h"
#include "engine/Component.h"
#include "engine/Devices.h"
#include "engine/Gui.h"
#include "engine/InputFeed.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "platform/Fonts.h"
#include "platform/GlGui.h"
#include "platform/Pictures.h"
#include "platform/Png.h"

using namespace render_test;

namespace {

constexpr Image::Pixel BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};

std::shared_ptr<Picture> Svg(std::string svg, float slice = 0, bool keepsShape = false) {
    auto picture = std::make_shared<Picture>();
    picture->svg = std::move(svg);
    picture->slice = slice;
    picture->keepsShape = keepsShape;
    return picture;
}

// Red on the left half, blue on the right.
const std::string HALVES = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)";
// A blue frame five units thick around red.
const std::string FRAME = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 30">
  <rect width="30" height="30" fill="#00f"/><rect x="5" y="5" width="20" height="20" fill="#f00"/></svg>)";

// The same, with a size of its own twice that of its view box: a slice is measured in the view box's units.
const std::string LARGE_FRAME = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 30 30">
  <rect width="30" height="30" fill="#00f"/><rect x="5" y="5" width="20" height="20" fill="#f00"/></svg>)";

GuiDrawCommand PictureAt(std::shared_ptr<const Picture> picture, Rect rect) {
    GuiDrawCommand command;
    command.picture = std::move(picture);
    command.rect = rect;
    return command;
}

GuiDrawCommand TextAt(std::string text, Vec2 baseline, float size, Color outline = {0, 0, 0, 0}) {
    GuiDrawCommand command;
    command.kind = GuiDrawCommand::Kind::Text;
    command.text = std::move(text);
    command.baseline = baseline;
    command.size = size;
    command.color = {1, 1, 1, 1};
    command.outline = outline;
    return command;
}

Image Draw(Graphics& graphics, const std::vector<GuiDrawCommand>& commands, const std::string& shot = {}) {
    graphics.Draw(SceneFrame{}, commands);
    Image image = graphics.Capture();
    if (const std::string path = ShotPath(shot); !shot.empty() && !path.empty()) WritePng(image, path);
    return image;
}

// The bounds of what is not black.
Rect Ink(const Image& image) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto& p = image.At(x, y);
            if (p[0] + p[1] + p[2] < 40) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

float MeasuredWidth(const FontMetrics& fonts, Typeface typeface, float size, std::string_view text) {
    float width = 0;
    for (char32_t c : DecodeUtf8(text)) width += fonts.Advance(typeface, size, c);
    return width;
}

/// Pixels that neither the letter nor its outline covers, cut off from the bitmap's edges: the counters that show
/// the page through the letter.
int EnclosedGaps(const GlyphBitmap& glyph) {
    const int w = glyph.width, h = glyph.height;
    const auto covered = [&](int i) {
        return std::max(glyph.fill[i], glyph.outline.empty() ? uint8_t{0} : glyph.outline[i]) >= 128;
    };
    std::vector<bool> reached(static_cast<size_t>(w) * h, false);
    std::vector<int> open;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) open.push_back(y * w + x);
        }
    }
    while (!open.empty()) {
        const int i = open.back();
        open.pop_back();
        if (reached[i] || covered(i)) continue;
        reached[i] = true;
        const int x = i % w, y = i / w;
        if (x > 0) open.push_back(i - 1);
        if (x < w - 1) open.push_back(i + 1);
        if (y > 0) open.push_back(i - w);
        if (y < h - 1) open.push_back(i + w);
    }
    int gaps = 0;
    for (int i = 0; i < w * h; ++i) gaps += !reached[i] && !covered(i) ? 1 : 0;
    return gaps;
}

struct PictureCase {
    const char* name;
    GuiDrawCommand command;
    std::vector<std::pair<Vec2, Image::Pixel>> expected;
};

}  // namespace

// Pictures land where the draw list puts them: stretched, mirrored, sliced, kept in shape, clipped and tinted.
TEST(RenderGui, PicturesFillTheirRectangles) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    const auto halves = Svg(HALVES), framed = Svg(FRAME, 5), square = Svg(FRAME, 0, true);
    const auto largeFrame = Svg(LARGE_FRAME, 5);

    GuiDrawCommand clipped = PictureAt(halves, {40, 30, 100, 50});
    clipped.clip = {0, 0, 90, 1000};
    GuiDrawCommand faded = PictureAt(halves, {40, 30, 100, 50});
    faded.tint = {1, 1, 1, 0.5f};
    GuiDrawCommand scaled = PictureAt(halves, {20, 15, 50, 25});
    scaled.matrix = {{2, 0}, {0, 2}, {0, 0}};
    GuiDrawCommand turned = PictureAt(halves, {-50, -25, 100, 50});
    turned.matrix = {{0, 1}, {-1, 0}, {128, 80}};  // a quarter turn clockwise about the middle of the screen

    const PictureCase cases[] = {
        {"stretched", PictureAt(halves, {40, 30, 100, 50}), {{{45, 55}, RED}, {{135, 55}, BLUE}, {{36, 55}, BLACK}}},
        {"mirrored", PictureAt(halves, {140, 30, -100, 50}), {{{45, 55}, BLUE}, {{135, 55}, RED}, {{145, 55}, BLACK}}},
        {"upside down", PictureAt(halves, {40, 80, 100, -50}), {{{45, 55}, RED}, {{135, 55}, BLUE}, {{45, 85}, BLACK}}},
        {"clipped", clipped, {{{45, 55}, RED}, {{95, 55}, BLACK}, {{135, 55}, BLACK}}},
        {"tinted", faded, {{{45, 55}, {128, 0, 0, 255}}, {{135, 55}, {0, 0, 128, 255}}}},
        {"scaled by the matrix", scaled, {{{45, 55}, RED}, {{135, 55}, BLUE}, {{36, 55}, BLACK}}},
        {"turned by the matrix", turned, {{{128, 40}, RED}, {{128, 120}, BLUE}, {{90, 80}, BLACK}}},
        // A frame five units thick on a 30-unit drawing, drawn 60 high: ten pixels on every side, wide as it is.
        {"sliced",
         PictureAt(framed, {20, 20, 200, 60}),
         {{{25, 50}, BLUE}, {{35, 50}, RED}, {{215, 50}, BLUE}, {{205, 50}, RED}, {{120, 25}, BLUE}, {{120, 35}, RED}}},
        {"sliced, with a size of its own",
         PictureAt(largeFrame, {20, 20, 200, 60}),
         {{{25, 50}, BLUE}, {{28, 50}, BLUE}, {{35, 50}, RED}, {{120, 28}, BLUE}, {{120, 35}, RED}}},
        // Square, so 60 by 60 in the middle of the box.
        {"keeps its shape",
         PictureAt(square, {20, 20, 200, 60}),
         {{{60, 50}, BLACK}, {{95, 50}, BLUE}, {{120, 50}, RED}, {{145, 50}, BLUE}, {{180, 50}, BLACK}}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Image image = Draw(*graphics, {c.command}, std::string("gui-") + c.name);
        for (const auto& [point, colour] : c.expected) {
            EXPECT_TRUE(Near(image.At(int(point.x), int(point.y)), colour, 8)) << "at " << point.x << ", " << point.y;
        }
    }
}

// A window is laid from nine pieces that meet on fractions of a pixel once it is scaled: drawn half see-through over
// black, every pixel of it is covered once, with no seam left open between two pieces and none covered twice.
TEST(RenderGui, PiecesThatMeetLeaveNoSeam) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    const auto white = Svg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
      <rect width="4" height="4" fill="#fff"/></svg>)");
    // A window of 120 by 80 with corners of 11, as a screen of 1920 x 1080 scales and places it.
    constexpr float SCALE = 1.8f, LEFT = 0.384f, TOP = 3.3f, W = 120, H = 80, C = 11;
    const float xs[] = {0, C, W - C, W}, ys[] = {0, C, H - C, H};
    std::vector<GuiDrawCommand> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            GuiDrawCommand piece =
                PictureAt(white, {LEFT + xs[column] * SCALE, TOP + ys[row] * SCALE,
                                  (xs[column + 1] - xs[column]) * SCALE, (ys[row + 1] - ys[row]) * SCALE});
            piece.tint = {1, 1, 1, 0.5f};
            pieces.push_back(piece);
        }
    }
    const Image image = Draw(*graphics, pieces, "gui-pieces");
    const int right = static_cast<int>(std::round(LEFT + W * SCALE));
    const int bottom = static_cast<int>(std::round(TOP + H * SCALE));
    int seams = 0;
    for (int y = static_cast<int>(std::round(TOP)); y < bottom; ++y) {
        for (int x = static_cast<int>(std::round(LEFT)); x < right; ++x) {
            if (Near(image.At(x, y), {128, 128, 128, 255}, 8)) continue;
            if (seams++ < 4) ADD_FAILURE() << "at " << x << ", " << y << ": " << int(image.At(x, y)[0]);
        }
    }
    EXPECT_EQ(seams, 0);
    EXPECT_EQ(Ink(image), (Rect{0, 3, float(right), float(bottom - 3)}));
}

// A picture painted by a function gets the pixel size it is drawn at, and may use GL to paint it.
TEST(RenderGui, PaintedPictureIsAskedForItsDrawnSize) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    auto picture = std::make_shared<Picture>();
    std::vector<std::pair<int, int>> asked;
    GLuint elsewhere = 0;
    picture->paint = [&asked, &elsewhere](int width, int height) {
        asked.emplace_back(width, height);
        // A painter that draws with GL into a buffer of its own, and leaves it bound.
        glGenFramebuffers(1, &elsewhere);
        glBindFramebuffer(GL_FRAMEBUFFER, elsewhere);
        Image image(width, height);
        for (auto& pixel : image.pixels) pixel = WHITE;
        return image;
    };
    GuiDrawCommand command = PictureAt(picture, {10, 10, 30, 20});
    command.matrix = {{1.5f, 0}, {0, 1.5f}, {0, 0}};
    const Image image = Draw(*graphics, {command});
    Draw(*graphics, {command});
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{45, 30}})) << "once: then it comes from the atlas";
    EXPECT_EQ(Ink(image), (Rect{15, 15, 45, 30}));
    glDeleteFramebuffers(1, &elsewhere);
}

// Text is drawn where its line says, as wide as the fonts measure it, at any scale, in either typeface.
TEST(RenderGui, TextCoversTheWidthItWasMeasuredAt) {
    auto graphics = OpenHidden(512, 160);
    ASSERT_TRUE(graphics);
    const FontMetrics& fonts = graphics->Fonts();
    struct TextCase {
        const char* name;
        Typeface typeface;
        float size, scale;
        bool outlined;
    };
    const TextCase cases[] = {
        {"small", Typeface::Text, 14, 1, false},
        {"large outlined", Typeface::Text, 40, 1, true},
        {"scaled up", Typeface::Text, 20, 2.5f, true},
        {"horror", Typeface::Horror, 36, 1, true},
    };
    const std::string text = "Wall Level 7";
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        GuiDrawCommand command = TextAt(text, {20, 60}, c.size, c.outlined ? Color{0.1f, 0.1f, 0.1f, 1} : Color{});
        command.typeface = c.typeface;
        command.matrix = {{c.scale, 0}, {0, c.scale}, {0, 0}};
        command.baseline = Vec2{20, 100} / c.scale;
        const Image image = Draw(*graphics, {command}, std::string("text-") + c.name);
        const Rect ink = Ink(image);
        const float width = MeasuredWidth(fonts, c.typeface, c.size, text) * c.scale;
        // Horror letters lean and bob a little.
        const float lean = c.typeface == Typeface::Horror ? c.size * 0.1f : 0;
        const float slack = 2 + (c.outlined ? GlGui::OutlineWidth(c.size * c.scale) : 0) + lean;
        EXPECT_NEAR(ink.x, 20, slack);
        EXPECT_NEAR(ink.Right(), 20 + width, slack);
        EXPECT_NEAR(ink.Bottom(), 100, slack) << "no letter of it hangs below the baseline";
        EXPECT_LE(100 - ink.y, fonts.Ascent(c.typeface, c.size) * c.scale + slack);
        EXPECT_GE(100 - ink.y, fonts.Ascent(c.typeface, c.size) * c.scale * 0.5f);
    }
}

// An outline covers a letter's counters. In the heavy Horror letters, as they lean, the stroke once left a pinhole in
// the middle of the "o", which showed the page behind "Victory!" as a dot: whatever the letter and its outline enclose
// is the outline's, and what lies outside them stays clear.
TEST(RenderGui, AnOutlineLeavesNoPinholeInALetter) {
    auto fonts = Fonts::Open(FontFiles::Installed(), nullptr);
    ASSERT_TRUE(fonts);
    for (const Typeface typeface : {Typeface::Horror, Typeface::Text}) {
        for (const float size : {14.0f, 20.0f, 47.0f, 60.0f, 108.0f}) {
            for (const float tilt : {-7.0f, 0.0f, 3.5f, 7.0f}) {
                for (const char32_t letter : {U'o', U'O', U'e', U'a', U'8'}) {
                    const GlyphBitmap glyph =
                        fonts->Rasterise({typeface, size, GlGui::OutlineWidth(size), false, tilt}, letter);
                    ASSERT_GT(glyph.width, 0);
                    EXPECT_EQ(EnclosedGaps(glyph), 0) << (typeface == Typeface::Horror ? "Horror " : "") << size
                                                      << " leaning " << tilt << ": " << char(letter);
                    EXPECT_LT(std::max(glyph.fill[0], glyph.outline[0]), 128) << "the corner outside stays clear";
                }
            }
        }
    }
}

// Drawn at its size rather than stretched: larger text has solid strokes, and an outline is dark around white.
TEST(RenderGui, TextIsSharpAndOutlined) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    GuiDrawCommand command = TextAt("I", {100, 120}, 10, {0, 0, 0, 1});
    command.matrix = {{8, 0}, {0, 8}, {0, 0}};
    command.baseline = {100.0f / 8, 120.0f / 8};
    const Image image = Draw(*graphics, {command}, "text-sharp");
    const Rect ink = Ink(image);
    ASSERT_GT(ink.width, 10);
    // Across the stroke: white in the middle for most of its width, with dark border on both sides.
    const int y = int(ink.y + ink.height / 2);
    int white = 0;
    for (int x = int(ink.x); x < int(ink.Right()); ++x) white += image.At(x, y)[0] > 250 ? 1 : 0;
    EXPECT_GT(white, ink.width / 2);

    GuiDrawCommand outlined = TextAt("I", {100, 120}, 80, {1, 0, 0, 1});
    const Image red = Draw(*graphics, {outlined});
    const Rect redInk = Ink(red);
    const auto edge = red.At(int(redInk.x) + 1, int(redInk.y + redInk.height / 2));
    EXPECT_GT(edge[0], 150);
    EXPECT_LT(edge[1], 60) << "the border is the outline's colour";
}

// A screenful of pictures and text takes one draw from the atlas, and a second draw of it rasterises nothing.
TEST(RenderGui, ManyQuadsBatchIntoFewDraws) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = Window::Open({.width = WIDTH, .height = HEIGHT, .hidden = true}, nullptr);
    ASSERT_TRUE(window);
    auto fonts = Fonts::Open(FontFiles::Installed(), nullptr);
    ASSERT_TRUE(fonts);
    Pictures pictures;
    GlGui gui(*fonts, pictures);
    const auto halves = Svg(HALVES), framed = Svg(FRAME, 5);
    std::vector<GuiDrawCommand> commands;
    for (int i = 0; i < 200; ++i) {
        GuiDrawCommand command = PictureAt(i % 2 ? halves : framed, {float(i % 20) * 12, float(i / 20) * 14, 10, 12});
        command.tint = {1, 1, 1, float(i % 5) / 4};
        commands.push_back(command);
        commands.push_back(TextAt(std::to_string(i), {float(i % 20) * 12, float(i / 20) * 14 + 10}, 9));
    }
    gui.Draw(commands, WIDTH, HEIGHT);
    EXPECT_EQ(gui.DrawCalls(), 1);
    EXPECT_EQ(gui.Pages(), 1);
}

// Sizes that change every frame, as in an animation, fill pages; those that this frame does not draw are let go.
TEST(RenderGui, AtlasLetsGoOfSizesNoLongerDrawn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = Window::Open({.width = WIDTH, .height = HEIGHT, .hidden = true}, nullptr);
    ASSERT_TRUE(window);
    auto fonts = Fonts::Open(FontFiles::Installed(), nullptr);
    ASSERT_TRUE(fonts);
    Pictures pictures;
    GlGui gui(*fonts, pictures);
    const auto halves = Svg(HALVES);
    for (int frame = 0; frame < 40; ++frame) {
        // Two sizes a frame, eight to a page: without letting go this would take ten pages.
        const float grow = static_cast<float>(frame) * 3;
        gui.Draw({PictureAt(halves, {0, 0, 900 + grow, 500}), PictureAt(halves, {0, 80, 900 + grow, 501})}, WIDTH,
                 HEIGHT);
        ASSERT_LE(gui.Pages(), 3);
    }
    Image image(WIDTH, HEIGHT);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    EXPECT_TRUE(Near(image.At(10, 10), RED, 8));
    EXPECT_TRUE(Near(image.At(10, HEIGHT - 10), RED, 8));
}

namespace {

class Panel : public Component {
  public:
    void DrawGui() override { Gui::Box({40, 30, 160, 60}, "Go Now", "RenderTestPanel"); }
};

}  // namespace

// From a component's box, through the GUI's layout with these fonts, to the screen: the plate fills its box and the
// label sits centred in it, as wide as the layout measured it.
TEST(RenderGui, DrawsWhatTheGuiLaysOut) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    Devices::fonts = &graphics->Fonts();
    InputFeed::SetScreenSize(graphics->Width(), graphics->Height());
    Style style;
    style.name = "RenderTestPanel";
    style.picture = Svg(FRAME, 5);
    style.fontSize = 24;
    style.textColor = {1, 1, 0, 1};
    Skin::Add(style);
    Object::Create("interface").Add<Panel>();
    Frame::Step();
    graphics->Render();
    const Image image = graphics->Capture();
    if (const std::string path = ShotPath("gui-layout"); !path.empty()) WritePng(image, path);

    EXPECT_TRUE(Near(image.At(42, 60), BLUE, 8));
    EXPECT_TRUE(Near(image.At(197, 60), BLUE, 8));
    EXPECT_TRUE(Near(image.At(38, 60), BLACK, 0));
    // The yellow of the label.
    int left = WIDTH, right = 0;
    for (int y = 30; y < 90; ++y) {
        for (int x = 40; x < 200; ++x) {
            const auto& p = image.At(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const float width = MeasuredWidth(graphics->Fonts(), Typeface::Text, 24, "Go Now");
    EXPECT_NEAR(right + 1 - left, width, 3);
    EXPECT_NEAR((left + right + 1) / 2.0f, 120, 2);
    Scene::Clear();
    Devices::fonts = nullptr;
}

// A quarter turn clockwise stands the line on end: it runs down the screen, as long as it was measured wide.
TEST(RenderGui, TextTurnsWithTheMatrix) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    GuiDrawCommand command = TextAt("Turned", {0, 0}, 20);
    command.matrix = {{0, 1}, {-1, 0}, {128, 20}};
    const Image image = Draw(*graphics, {command}, "text-turned");
    const Rect ink = Ink(image);
    const float length = MeasuredWidth(graphics->Fonts(), Typeface::Text, 20, "Turned");
    EXPECT_NEAR(ink.y, 20, 2);
    EXPECT_NEAR(ink.height, length, 3);
    EXPECT_LT(ink.width, 20) << "as wide as the letters are tall";
    // Their tops turn to the right of the baseline; "Turned" has nothing below it.
    EXPECT_GE(ink.x, 127);
    EXPECT_LE(ink.Right(), 128 + graphics->Fonts().Ascent(Typeface::Text, 20) + 1);
}
