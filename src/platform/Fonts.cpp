/*
 * Opens two scalable fonts through FreeType, measures characters, renders single glyphs to
 * coverage bitmaps and decodes UTF-8 into the characters to look up. Open comes first: it starts
 * the library and fills both face slots, which the measuring methods and Rasterise reach through
 * FaceOf. Measuring stays in font units and scales at the end, so the pixel size that Rasterise
 * sets on the same FT_Face does not disturb it. Rasterise strokes a copy of the glyph for the
 * outline and lays both bitmaps into planes of equal size.
 */
#include "platform/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

struct Fonts::Face {
    FT_Face face = nullptr;
    // The divisor of every measurement; Open replaces the 1 once the font is loaded.
    float unitsPerEm = 1;
    // Advances in font units, by character: measuring runs many times a frame.
    mutable std::unordered_map<char32_t, float> advances;

    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

namespace {

FT_Library Library(void* library) { return static_cast<FT_Library>(library); }

// FreeType's 16.16 fixed point, for matrix entries: 0.2 becomes 13107.
FT_Fixed Fixed(float value) { return static_cast<FT_Fixed>(std::lround(value * 65536.0f)); }
// FreeType's 26.6 fixed point, for lengths: 1.5 pixels become 96.
FT_Pos Pos26(float value) { return static_cast<FT_Pos>(std::lround(value * 64.0f)); }

// Index 0 is the font's missing glyph, so such a character is shown as a question mark. Advance
// and Rasterise both come through here, which keeps the measured width that of the glyph drawn.
FT_UInt GlyphIndex(FT_Face face, char32_t character) {
    FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0) index = FT_Get_Char_Index(face, U'?');
    return index;
}

// Copies a rendered bitmap glyph into a plane of the given bounds.
void Blit(FT_BitmapGlyph glyph, int planeLeft, int planeTop, int planeWidth, std::vector<uint8_t>& plane) {
    const FT_Bitmap& bitmap = glyph->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            // The glyph must lie within the plane's bounds, as nothing is checked here. FreeType
            // counts top upwards from the baseline while rows run down: with planeTop 17 and a
            // glyph top of 15, the first row lands in row 2.
            const int x = glyph->left - planeLeft + static_cast<int>(column);
            const int y = planeTop - glyph->top + static_cast<int>(row);
            plane[static_cast<size_t>(y) * planeWidth + x] = bitmap.buffer[row * bitmap.pitch + column];
        }
    }
}

/// An outline covers the counters of a letter, as it covers its edges; in some heavy letters, as they lean, the
/// stroke leaves a pinhole in the middle of one, through which whatever lies behind shows as a dot. Whatever the
/// letter and its outline enclose is filled with the outline.
void FillEnclosedGaps(GlyphBitmap& glyph) {
    const int w = glyph.width, h = glyph.height;
    const size_t area = static_cast<size_t>(w) * h;
    const auto open = [&glyph](size_t i) { return std::max(glyph.fill[i], glyph.outline[i]) < 128; };
    // What is open and joined to the bitmap's edge lies outside the letter.
    std::vector<bool> outside(area, false);
    // An explicit stack instead of recursion, so a large bitmap cannot exhaust the call stack. The
    // fill starts from every edge pixel.
    std::vector<size_t> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) stack.push_back(static_cast<size_t>(y) * w + x);
        }
    }
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        // A pixel may be pushed by several neighbours; the test on popping lets it spread once.
        // Steps go sideways and up or down, not diagonally, so a gap touching the outside just at
        // a corner counts as enclosed.
        if (outside[i] || !open(i)) continue;
        outside[i] = true;
        const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
        if (x > 0) stack.push_back(i - 1);
        if (x < w - 1) stack.push_back(i + 1);
        if (y > 0) stack.push_back(i - w);
        if (y < h - 1) stack.push_back(i + w);
    }
    for (size_t i = 0; i < area; ++i) {
        if (!outside[i] && open(i)) glyph.outline[i] = 255;
    }
}

}  // namespace

FontFiles FontFiles::Installed() { return {TEXT_FONT, HORROR_FONT}; }

Fonts::Fonts() = default;

Fonts::~Fonts() {
    // The faces must go before the library: FT_Done_FreeType also destroys the faces still open,
    // and the members' own destruction, after this body, would then release them a second time.
    for (auto& face : faces_) face.reset();
    if (library_) FT_Done_FreeType(Library(library_));
}

std::unique_ptr<Fonts> Fonts::Open(const FontFiles& files, std::string* error) {
    std::unique_ptr<Fonts> fonts(new Fonts);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        if (error) *error = "cannot start FreeType";
        return nullptr;
    }
    // Handed over before any face is opened, so that the early returns below close the library
    // through the destructor.
    fonts->library_ = library;
    const std::array<const std::string*, 2> paths{&files.text, &files.horror};
    for (size_t i = 0; i < paths.size(); ++i) {
        auto face = std::make_unique<Face>();
        // A failed open ends the test before FT_IS_SCALABLE looks at the face. Fonts made of fixed
        // bitmaps are refused, since Rasterise needs outlines to turn and stroke.
        if (FT_New_Face(library, paths[i]->c_str(), 0, &face->face) != 0 || !FT_IS_SCALABLE(face->face)) {
            if (error) *error = "cannot read the font " + *paths[i];
            return nullptr;
        }
        face->unitsPerEm = static_cast<float>(face->face->units_per_EM);
        fonts->faces_[i] = std::move(face);
    }
    return fonts;
}

// The slots follow the order of the paths in Open: text 0, horror 1.
const Fonts::Face& Fonts::FaceOf(Typeface typeface) const { return *faces_[typeface == Typeface::Horror ? 1 : 0]; }

// The cache is keyed by character alone, since the unscaled advance serves all sizes: 600 units in
// a font of 1000 per em give 12 pixels at size 20 and 24 at size 40. Though const, a first lookup
// writes to the cache.
float Fonts::Advance(Typeface typeface, float size, char32_t character) const {
    const Face& face = FaceOf(typeface);
    auto found = face.advances.find(character);
    if (found == face.advances.end()) {
        FT_Fixed units = 0;
        FT_Get_Advance(face.face, GlyphIndex(face.face, character), FT_LOAD_NO_SCALE, &units);
        found = face.advances.emplace(character, static_cast<float>(units)).first;
    }
    return found->second * size / face.unitsPerEm;
}

float Fonts::LineHeight(Typeface typeface, float size) const {
    const Face& face = FaceOf(typeface);
    return static_cast<float>(face.face->height) * size / face.unitsPerEm;
}

float Fonts::Ascent(Typeface typeface, float size) const {
    const Face& face = FaceOf(typeface);
    return static_cast<float>(face.face->ascender) * size / face.unitsPerEm;
}

GlyphBitmap Fonts::Rasterise(const GlyphRequest& request, char32_t character) {
    const Face& face = FaceOf(request.typeface);
    FT_Face ft = face.face;
    // At 72 dots per inch a point is a pixel, so the size passes through as pixels. The width of 0
    // means the same as the height.
    FT_Set_Char_Size(ft, 0, Pos26(std::max(request.size, 1.0f)), 72, 72);

    // The letter leans about its middle: turn, then move the middle back where it was.
    const float radians = -request.tilt * 3.14159265f / 180;
    const float c = std::cos(radians), s = std::sin(radians), shear = request.italic ? 0.2f : 0;
    // The shear comes first, then the turn. Without tilt, italic gives 1, 0.2, 0, 1: a point 10
    // pixels above the baseline moves 2 to the right. The angle was negated because FreeType's y
    // axis points up, where a positive angle turns anticlockwise.
    FT_Matrix matrix{Fixed(c), Fixed(c * shear - s), Fixed(s), Fixed(s * shear + c)};
    const float middleX = Advance(request.typeface, request.size, character) / 2;
    const float middleY = Ascent(request.typeface, request.size) * 0.35f;
    const float movedX = matrix.xx / 65536.0f * middleX + matrix.xy / 65536.0f * middleY;
    const float movedY = matrix.yx / 65536.0f * middleX + matrix.yy / 65536.0f * middleY;
    // What the matrix did to the middle is undone here: if the shear takes a middle at height 7 by
    // 1.4 pixels to the right, the whole glyph shifts 1.4 back.
    FT_Vector delta{Pos26(middleX - movedX), Pos26(middleY - movedY)};
    FT_Set_Transform(ft, &matrix, &delta);
    const FT_Error loaded = FT_Load_Glyph(ft, GlyphIndex(ft, character), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT);
    // The transform stays with the face until changed, so it is cleared before the result is even
    // looked at.
    FT_Set_Transform(ft, nullptr, nullptr);
    if (loaded != 0) return {};

    FT_Glyph fill = nullptr, border = nullptr;
    if (FT_Get_Glyph(ft->glyph, &fill) != 0) return {};
    FT_Stroker stroker = nullptr;
    // If the stroker or the copy cannot be made, border stays null and the letter comes out
    // without an outline.
    if (request.outline > 0 && FT_Stroker_New(Library(library_), &stroker) == 0) {
        FT_Stroker_Set(stroker, Pos26(request.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        if (FT_Glyph_Copy(fill, &border) == 0) {
            // Takes the outer border alone, so the shape covers the letter as well as the rim
            // around it. The last argument frees the glyph that is replaced.
            FT_Glyph_StrokeBorder(&border, stroker, false, true);
            FT_Glyph_To_Bitmap(&border, FT_RENDER_MODE_NORMAL, nullptr, true);
        }
        FT_Stroker_Done(stroker);
    }
    FT_Glyph_To_Bitmap(&fill, FT_RENDER_MODE_NORMAL, nullptr, true);
    // A conversion that failed leaves the glyph in its old format, and the casts below would then
    // read the wrong structure.
    if (fill->format != FT_GLYPH_FORMAT_BITMAP || (border && border->format != FT_GLYPH_FORMAT_BITMAP)) {
        FT_Done_Glyph(fill);
        if (border) FT_Done_Glyph(border);
        return {};
    }
    const auto fillBitmap = reinterpret_cast<FT_BitmapGlyph>(fill);
    const auto borderBitmap = reinterpret_cast<FT_BitmapGlyph>(border);

    // The union of both bitmaps' bounds.
    int left = fillBitmap->left, top = fillBitmap->top;
    int right = left + static_cast<int>(fillBitmap->bitmap.width);
    // Bottom is measured upwards like top, hence the subtraction. A letter of 10x15 at left 2, top
    // 15 and a border of 14x19 at left 0, top 17 unite to 14x19, with the bottom at -2.
    int bottom = top - static_cast<int>(fillBitmap->bitmap.rows);
    if (borderBitmap) {
        left = std::min(left, borderBitmap->left);
        top = std::max(top, borderBitmap->top);
        right = std::max(right, borderBitmap->left + static_cast<int>(borderBitmap->bitmap.width));
        bottom = std::min(bottom, borderBitmap->top - static_cast<int>(borderBitmap->bitmap.rows));
    }
    GlyphBitmap glyph;
    glyph.left = left;
    glyph.top = top;
    glyph.width = std::max(right - left, 0);
    glyph.height = std::max(top - bottom, 0);
    const size_t area = static_cast<size_t>(glyph.width) * glyph.height;
    glyph.fill.assign(area, 0);
    Blit(fillBitmap, left, top, glyph.width, glyph.fill);
    if (borderBitmap) {
        glyph.outline.assign(area, 0);
        Blit(borderBitmap, left, top, glyph.width, glyph.outline);
        FillEnclosedGaps(glyph);
    }
    FT_Done_Glyph(fill);
    if (border) FT_Done_Glyph(border);
    return glyph;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell the length; 0 marks a continuation byte or an impossible
        // lead.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload, 4 bits for three bytes. E2 82 AC gives 2, then 0x82,
        // then 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a broken sequence just one byte is skipped, so a good character right behind a bad
        // lead is not swallowed: E2 41 gives U+FFFD and then A.
        i += valid ? length : 1;
    }
    return out;
}
