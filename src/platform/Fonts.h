// The two typefaces, through FreeType: measuring for the GUI's layout, and glyphs for the GUI renderer.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GuiDraw.h"

struct FontFiles {
    std::string text;    ///< Dosis ExtraBold
    std::string horror;  ///< League Spartan Black

    /// Those of the packages the game depends on.
    static FontFiles Installed();
};

/// A glyph's coverage at one size. The outline covers the glyph and the border around it.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;                        ///< From the pen to the bitmap's left edge, in pixels.
    int top = 0;                         ///< From the baseline up to the bitmap's top edge.
    std::vector<uint8_t> fill, outline;  // top row first; outline is empty without one
};

struct GlyphRequest {
    Typeface typeface = Typeface::Text;
    float size = 20;    ///< pixels
    float outline = 0;  ///< border width in pixels; 0 for none
    bool italic = false;
    float tilt = 0;  ///< degrees, clockwise, about the middle of the letter
};

/// Advances and heights scale exactly with the size, so that a line measured at one size and drawn under a scaling
/// matrix covers the same width.
class Fonts final : public FontMetrics {
  public:
    /// Null, with one line in `error`, when a file cannot be read as a font.
    static std::unique_ptr<Fonts> Open(const FontFiles& files, std::string* error);
    ~Fonts() override;

    float Advance(Typeface typeface, float size, char32_t character) const override;
    float LineHeight(Typeface typeface, float size) const override;
    float Ascent(Typeface typeface, float size) const override;

    GlyphBitmap Rasterise(const GlyphRequest& request, char32_t character);

  private:
    struct Face;
    Fonts();
    const Face& FaceOf(Typeface typeface) const;

    void* library_ = nullptr;
    std::array<std::unique_ptr<Face>, 2> faces_;
};

/// The code points of UTF-8 text; a broken sequence gives U+FFFD and moves on.
std::u32string DecodeUtf8(std::string_view text);
