/*
 * Draws a list of GUI commands as textured triangles, from atlas pages that cache rasterised
 * pictures and glyphs. Draw turns each command into quads through AddPicture or AddText; what is
 * not cached is rasterised and put on a page by Place, and AddQuad clips and appends the vertices.
 * After that the vertices are uploaded at once and drawn in batches, in command order. The frame
 * number stamped on pages ties this together: a page used in the current frame is not evicted, so
 * the batches collected keep pointing at valid textures.
 */
#include "platform/GlGui.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>

#include "engine/Log.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"

namespace {

// The side of a shared page in texels; four bytes to a texel.
constexpr int PAGE_SIZE = 2048;
// Anything larger gets a texture of its own, kept while it is drawn.
constexpr int LARGEST_PACKED = 1024;
// Pages beyond this many make room by letting go of one that this frame did not use. Each is 16 MB.
constexpr int PAGES_BEFORE_EVICTING = 3;
// Clear texels on each side of an entry, because linear filtering reads beyond its edge.
constexpr int PADDING = 1;

// Positions come in pixels with y down and leave in clip space with y up: on a screen 1920 wide, x
// 0 goes to -1 and 960 to 0, while y 0 goes to 1.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outline;
layout(location = 4) in float a_text;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline;
out float v_text;
void main() {
    gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_outline = a_outline;
    v_text = a_text;
}
)";

// A picture's texels are its colours; a glyph's are the coverage of the letter (red) and of its outline (green).
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline;
in float v_text;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
    vec4 texel = texture(u_atlas, v_uv);
    if (v_text < 0.5) {
        o_color = texel * v_color;
    } else {
        o_color = v_color * texel.r + v_outline * (texel.g * (1.0 - texel.r));
    }
}
)";

// Colours must be premultiplied to suit the texels and the blend function in Draw.
Color Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// The comparison is exact. Scaling and mirroring pass; any turn fails, even a quarter turn, and
// goes without snapping to pixels.
bool IsAxisAligned(const GuiMatrix& m) { return m.x.y == 0 && m.y.x == 0; }

/// The pixel boundary nearest to a screen coordinate. Two pieces that meet have their common edge worked out in two
/// ways, which can differ in the last bit; a scale such as 1.8 puts many edges on exact halves, where that bit would
/// decide the side. Nudged off the halves, both ways of one edge come to the same boundary.
float Snap(float coordinate) { return std::floor(coordinate + 0.5f + 1.0f / 64); }

/// Where a rectangle lands on the screen under a matrix that keeps to the axes, its corners put in order.
Rect ScreenBounds(const GuiMatrix& m, const Rect& rect) {
    const Vec2 a = m.Apply({rect.x, rect.y}), b = m.Apply({rect.Right(), rect.Bottom()});
    const Vec2 low = glm::min(a, b), high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Cuts a convex polygon to the part inside the rectangle. The texture follows linearly, as it does on screen.
template <class Corner>
std::vector<Corner> ClipPolygon(std::vector<Corner> polygon, const Rect& clip) {
    // One pass cuts along one side, walking the edges from a to b: corners inside are kept, and an
    // edge that crosses adds its crossing point. An empty polygon skips the loop, so the remainder
    // by its size is not reached.
    const auto cut = [&polygon](auto inside, auto crossing) {
        std::vector<Corner> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Corner& a = polygon[i];
            const Corner& b = polygon[(i + 1) % polygon.size()];
            const bool aIn = inside(a.position), bIn = inside(b.position);
            if (aIn) kept.push_back(a);
            if (aIn != bIn) {
                // The two ends lie on different sides, so the divisor in crossing is not zero.
                // With left at 10, an edge from x 0 to 40 crosses at t 0.25.
                const float t = crossing(a.position, b.position);
                kept.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
            }
        }
        polygon = std::move(kept);
    };
    const float left = clip.x, right = clip.Right(), top = clip.y, bottom = clip.Bottom();
    cut([&](Vec2 p) { return p.x >= left; }, [&](Vec2 a, Vec2 b) { return (left - a.x) / (b.x - a.x); });
    cut([&](Vec2 p) { return p.x <= right; }, [&](Vec2 a, Vec2 b) { return (right - a.x) / (b.x - a.x); });
    cut([&](Vec2 p) { return p.y >= top; }, [&](Vec2 a, Vec2 b) { return (top - a.y) / (b.y - a.y); });
    cut([&](Vec2 p) { return p.y <= bottom; }, [&](Vec2 a, Vec2 b) { return (bottom - a.y) / (b.y - a.y); });
    return polygon;
}

// The Horror letters lean and bob, each its own way, but the same way every frame.
constexpr float TILTS[] = {-7, -3.5f, 0, 3.5f, 7};
// Must match the length of TILTS, whose middle entry must stay 0: upright text uses index
// TILT_COUNT / 2.
constexpr int TILT_COUNT = 5;

// A hash of a letter's place and its character, so that equal letters in one word can lean
// differently. The unsigned arithmetic wraps by design.
uint32_t Scatter(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

}  // namespace

// A slot of pages_. Eviction empties its texture but leaves the slot, because entries and batches
// refer to pages by index.
struct GlGui::Page {
    Gl::Texture texture;
    int width = 0, height = 0;
    bool dedicated = false;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
    int64_t lastUsed = 0;

    void ResetPacker() {
        // The packer keeps pointers into nodes, so they are sized before it is set up and must not
        // be reallocated while it is in use. One node per texel of width lets it pack without
        // rounding widths up.
        nodes.assign(static_cast<size_t>(width), stbrp_node{});
        stbrp_init_target(&packer, width, height, nodes.data(), static_cast<int>(nodes.size()));
    }
};

size_t GlGui::PictureKeyHash::operator()(const PictureKey& key) const {
    return std::hash<const void*>()(key.picture) ^ (static_cast<size_t>(key.width) << 20) ^
           static_cast<size_t>(key.height);
}

// Nine hundredths of the size, in quarter pixels and at least 1: size 20 gives 1.8, rounded to
// 1.75. The quarters match the steps in Glyph's key.
float GlGui::OutlineWidth(float size) { return std::max(1.0f, std::round(size * 0.09f * 4) / 4); }

GlGui::GlGui(Fonts& fonts, Pictures& pictures)
    : fonts_(fonts), pictures_(pictures), program_(Gl::Program(VERTEX_SHADER, FRAGMENT_SHADER)) {
    screenUniform_ = glGetUniformLocation(program_.Get(), "u_screen");
    atlasUniform_ = glGetUniformLocation(program_.Get(), "u_atlas");
    buffer_ = Gl::NewBuffer();
    layout_ = Gl::NewVertexArray();
    glBindVertexArray(layout_.Get());
    // The buffer must be bound while the attribute pointers are set, since the vertex array
    // records it with each of them. The locations 0 to 4 are those of the vertex shader.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Get());
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(Vertex, outline)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(Vertex, text)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Defaulted here, where Page is a complete type.
GlGui::~GlGui() = default;

int GlGui::Pages() const {
    return static_cast<int>(
        std::count_if(pages_.begin(), pages_.end(), [](const auto& page) { return static_cast<bool>(page->texture); }));
}

void GlGui::Draw(const std::vector<GuiDrawCommand>& commands, int width, int height) {
    // Comes first, as everything used below is stamped with this number.
    ++frame_;
    drawCalls_ = 0;
    vertices_.clear();
    batches_.clear();
    for (const GuiDrawCommand& command : commands) {
        if (command.kind == GuiDrawCommand::Kind::Picture) {
            AddPicture(command);
        } else {
            AddText(command);
        }
    }
    // Large pictures that were not drawn for a while give their memory back.
    for (size_t i = 0; i < pages_.size(); ++i) {
        // This runs after the commands are gathered, so pages needed now are already stamped. A
        // page last used in frame 10 is kept through frame 100 and goes in 101.
        if (pages_[i]->dedicated && pages_[i]->lastUsed + 90 < frame_) EvictPage(static_cast<int>(i));
    }
    if (vertices_.empty() || !program_) return;

    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glUseProgram(program_.Get());
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(atlasUniform_, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source is premultiplied, so it is added whole and just the background is scaled down.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(layout_.Get());
    for (const Batch& batch : batches_) {
        glBindTexture(GL_TEXTURE_2D, pages_[batch.page]->texture.Get());
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisable(GL_BLEND);
    Gl::CheckErrors("the GUI");
}

void GlGui::AddPicture(const GuiDrawCommand& command) {
    if (!command.picture || command.tint.a <= 0) return;
    const GuiMatrix& m = command.matrix;
    const float scaleX = Length(m.x), scaleY = Length(m.y);
    Rect rect = command.rect;
    const bool aligned = IsAxisAligned(m);
    // On the screen's axes a box spans the whole pixels between its edges, each rounded: boxes that meet on a fraction
    // of a pixel, as the pieces of a scaled window do, then meet on the same pixel, with no seam between them.
    const Rect onScreen = aligned ? ScreenBounds(m, rect) : Rect{};
    const int boxWidth = aligned ? static_cast<int>(Snap(onScreen.Right()) - Snap(onScreen.x))
                                 : static_cast<int>(std::lround(std::abs(rect.width) * scaleX));
    const int boxHeight = aligned ? static_cast<int>(Snap(onScreen.Bottom()) - Snap(onScreen.y))
                                  : static_cast<int>(std::lround(std::abs(rect.height) * scaleY));
    // An axis of length zero also ends here, which keeps the divisions by scaleX and scaleY below
    // valid.
    if (boxWidth <= 0 || boxHeight <= 0) return;

    const auto [width, height] = pictures_.FittedSize(command.picture, boxWidth, boxHeight);
    if (width != boxWidth || height != boxHeight) {
        // Centred in its box, at its own proportions.
        const float fittedWidth = std::copysign(width / scaleX, rect.width);
        const float fittedHeight = std::copysign(height / scaleY, rect.height);
        // Works for mirrored boxes too, as copysign kept the direction: x 100 with width -100 and
        // a fitted 50 becomes x 75 with width -50, centred on 50 as before.
        rect = {rect.x + (rect.width - fittedWidth) / 2, rect.y + (rect.height - fittedHeight) / 2, fittedWidth,
                fittedHeight};
    }

    const PictureKey key{command.picture.get(), width, height};
    auto found = pictureCache_.find(key);
    // The key holds a bare address, which a new picture may take over from a dead one. The source
    // tells them apart and forces a fresh drawing.
    if (found == pictureCache_.end() || found->second.source.lock() != command.picture) {
        // A painted picture may draw with GL itself, into a buffer of its own; the GUI draws on where it was.
        GLint framebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        const Image image = pictures_.Rasterise(command.picture, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        PictureEntry entry{command.picture, {}};
        // Place reads exactly width by height pixels, so an image of another size is refused.
        // Nothing is cached on failure, and the picture is tried again when next drawn.
        if (image.width != width || image.height != height ||
            !Place(width, height, reinterpret_cast<const uint8_t*>(image.pixels.data()), entry.entry)) {
            return;
        }
        // The lookup is renewed because Place may have evicted a page and erased entries. A stale
        // entry is overwritten; its room in the atlas stays taken until its page is let go.
        found = pictureCache_.insert_or_assign(key, std::move(entry)).first;
    }
    Entry& entry = found->second.entry;
    entry.lastUsed = frame_;

    // A negative width or height swaps the corners, and so mirrors the picture.
    Corner corners[4] = {{m.Apply({rect.x, rect.y}), {0, 0}},
                         {m.Apply({rect.Right(), rect.y}), {1, 0}},
                         {m.Apply({rect.Right(), rect.Bottom()}), {1, 1}},
                         {m.Apply({rect.x, rect.Bottom()}), {0, 1}}};
    if (aligned) {
        // On whole pixels, one texel to a pixel: as sharp as it was drawn.
        float left = corners[0].position.x, top = corners[0].position.y;
        for (const Corner& c : corners) {
            left = std::min(left, c.position.x);
            top = std::min(top, c.position.y);
        }
        const float snappedLeft = Snap(left), snappedTop = Snap(top);
        for (Corner& c : corners) {
            // The far edge is the snapped near edge plus the bitmap's width, not rounded by
            // itself, so texels and pixels match: left 10.3 with width 50 spans 10 to 60. The
            // matrix may mirror, so the side is judged by position and not by the corner's number.
            c.position.x = c.position.x > left + 0.5f ? snappedLeft + width : snappedLeft;
            c.position.y = c.position.y > top + 0.5f ? snappedTop + height : snappedTop;
        }
    }
    AddQuad(entry, corners, command.clip, Premultiplied(command.tint), {}, false);
}

void GlGui::AddText(const GuiDrawCommand& command) {
    const GuiMatrix& m = command.matrix;
    // The square root of the area's scale, one factor for both axes: 2 by 2 gives 2.
    const float scale = std::sqrt(std::abs(m.x.x * m.y.y - m.x.y * m.y.x));
    // Quarter-pixel steps keep the number of cached sizes down while a text is being scaled: 30.15
    // becomes 30.25.
    const float pixelSize = std::round(command.size * scale * 4) / 4;
    // A scale of zero gives a size below 1 and leaves here, before the divisions by scale.
    if (pixelSize < 1 || command.text.empty() || command.tint.a <= 0) return;
    const bool outlined = command.outline.a > 0;
    const float outline = outlined ? OutlineWidth(pixelSize) : 0;
    const Vec2 across = m.x / scale, down = m.y / scale;
    const bool aligned = IsAxisAligned(m);
    const Color fill = Premultiplied(command.tint * command.color);
    const Color border = Premultiplied(command.tint * command.outline);
    const bool horror = command.typeface == Typeface::Horror;

    // Counted in the command's own units, not in pixels, so the text is as wide as the layout
    // measured it, whatever pixelSize was rounded to.
    float pen = 0;
    uint32_t index = 0;
    for (const char32_t character : DecodeUtf8(command.text)) {
        const uint32_t scatter = horror ? Scatter(index++, character) : 0;
        const int tilt = horror ? static_cast<int>(scatter % TILT_COUNT) : TILT_COUNT / 2;
        // One of five heights from -2 to 2 steps: at 40 pixels a step is 1 pixel, so letters move
        // by up to 2 either way.
        const float bob = horror ? (static_cast<float>((scatter >> 8) % 5) - 2) * 0.025f * pixelSize : 0;
        Vec2 origin = m.Apply(command.baseline + Vec2{pen, 0}) + down * bob;
        // Moved on before the glyph is looked up, so that a space or a glyph that found no room
        // still takes its width.
        pen += fonts_.Advance(command.typeface, command.size, character);
        const Entry* glyph = Glyph(command.typeface, pixelSize, outline, command.italic, tilt, character);
        if (!glyph || glyph->width == 0) continue;
        // Whole pixels keep the letters sharp. Just this copy is rounded, not pen, so the errors
        // do not add up along the line.
        if (aligned) origin = {std::round(origin.x), std::round(origin.y)};
        // The glyph's top counts upwards from the baseline, hence the minus.
        const Vec2 topLeft = origin + across * static_cast<float>(glyph->left) - down * static_cast<float>(glyph->top);
        const Vec2 w = across * static_cast<float>(glyph->width), h = down * static_cast<float>(glyph->height);
        const Corner corners[4] = {
            {topLeft, {0, 0}}, {topLeft + w, {1, 0}}, {topLeft + w + h, {1, 1}}, {topLeft + h, {0, 1}}};
        AddQuad(*glyph, corners, command.clip, fill, border, true);
    }
}

const GlGui::Entry* GlGui::Glyph(Typeface typeface, float size, float outline, bool italic, int tilt,
                                 char32_t character) {
    const auto quarter = [](float v) { return static_cast<uint64_t>(std::lround(v * 4)); };
    // Packs the request into separate bits: 21 for the character, 14 for the size in quarters, 10
    // for the outline in quarters, then typeface, italic and tilt. Size 30.25 is stored as 121.
    // Sizes must stay below 4096 pixels and outlines below 256, or they would run into the next
    // field.
    const uint64_t key = static_cast<uint64_t>(character) | quarter(size) << 21 | quarter(outline) << 35 |
                         static_cast<uint64_t>(typeface == Typeface::Horror) << 45 |
                         static_cast<uint64_t>(italic) << 46 | static_cast<uint64_t>(tilt) << 47;
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        const GlyphRequest request{typeface, size, outline, italic, TILTS[tilt]};
        const GlyphBitmap bitmap = fonts_.Rasterise(request, character);
        Entry entry;
        entry.left = bitmap.left;
        entry.top = bitmap.top;
        // A glyph without pixels, such as a space, is cached without a place in the atlas, so it
        // is not rasterised again every frame.
        if (bitmap.width > 0 && bitmap.height > 0) {
            std::vector<uint8_t> rgba(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 0);
            for (size_t i = 0; i < bitmap.fill.size(); ++i) {
                const uint8_t around = bitmap.outline.empty() ? 0 : bitmap.outline[i];
                // Red and green are what the fragment shader reads for text; colours come from the
                // vertices, so one entry serves all of them.
                rgba[i * 4] = bitmap.fill[i];
                rgba[i * 4 + 1] = around;
                rgba[i * 4 + 3] = std::max(bitmap.fill[i], around);
            }
            // Not cached when there is no room, so the next use tries again.
            if (!Place(bitmap.width, bitmap.height, rgba.data(), entry)) return nullptr;
        }
        found = glyphs_.emplace(key, entry).first;
    }
    found->second.lastUsed = frame_;
    return &found->second;
}

bool GlGui::Place(int width, int height, const uint8_t* rgba, Entry& entry) {
    const int paddedWidth = width + 2 * PADDING, paddedHeight = height + 2 * PADDING;
    stbrp_rect packed{0, paddedWidth, paddedHeight, 0, 0, 0};
    const bool dedicated = width > LARGEST_PACKED || height > LARGEST_PACKED;
    // A dedicated picture skips the shared pages; -1 leads to a new page below, as it does when
    // none of them has room.
    int chosen = dedicated ? -1 : PackIntoOpenPages(packed);
    if (chosen < 0) {
        chosen = OpenPage(dedicated, paddedWidth, paddedHeight);
        // Reset, because a failed attempt may have written to it. A dedicated page is opened at
        // the padded size, which this rectangle fills exactly.
        packed = {0, paddedWidth, paddedHeight, 0, 0, 0};
        if (!stbrp_pack_rects(&pages_[chosen]->packer, &packed, 1) || !packed.was_packed) {
            Log("a picture of {}x{} does not fit the GUI's atlas", width, height);
            return false;
        }
    }

    Page& page = *pages_[chosen];
    // Stamped at once, so that a page opened later in the same frame cannot take this one's slot.
    page.lastUsed = frame_;
    entry.page = chosen;
    // The entry names the picture itself, inside its padding, so texture coordinates leave the
    // clear rim out.
    entry.x = packed.x + PADDING;
    entry.y = packed.y + PADDING;
    entry.width = width;
    entry.height = height;
    entry.lastUsed = frame_;
    // The padding is written too, clear, so that no neighbour's edge bleeds in.
    std::vector<uint8_t> padded(static_cast<size_t>(paddedWidth) * paddedHeight * 4, 0);
    for (int row = 0; row < height; ++row) {
        // Skips the rim above and to the left: with width 10 the padded row is 12, and the first
        // pixel starts at byte (12 + 1) * 4 = 52.
        std::memcpy(&padded[(static_cast<size_t>(row + PADDING) * paddedWidth + PADDING) * 4],
                    rgba + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
    }
    glBindTexture(GL_TEXTURE_2D, page.texture.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, packed.x, packed.y, paddedWidth, paddedHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data());
    return true;
}

int GlGui::PackIntoOpenPages(stbrp_rect& rect) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        Page& page = *pages_[i];
        // An evicted page must be passed over, since its packer still refers to nodes that were
        // cleared.
        if (!page.dedicated && page.texture && stbrp_pack_rects(&page.packer, &rect, 1) && rect.was_packed) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int GlGui::OpenPage(bool dedicated, int width, int height) {
    // In the place of one let go if there are many; never one that this frame has drawn from.
    int chosen = -1, regular = 0, oldest = -1;
    for (size_t i = 0; i < pages_.size(); ++i) {
        const Page& page = *pages_[i];
        if (!page.texture) {
            if (chosen < 0) chosen = static_cast<int>(i);
        } else if (!page.dedicated) {
            // Counts live shared pages and finds the one unused longest: of pages last used in
            // frames 7, 9 and 10, the first is the candidate in frame 10.
            ++regular;
            if (page.lastUsed < frame_ && (oldest < 0 || page.lastUsed < pages_[oldest]->lastUsed)) {
                oldest = static_cast<int>(i);
            }
        }
    }
    // If this frame has used all the shared pages, oldest stays -1 and the atlas grows past the
    // limit.
    if (!dedicated && regular >= PAGES_BEFORE_EVICTING && oldest >= 0) {
        EvictPage(oldest);
        chosen = oldest;
    }
    if (chosen < 0) {
        chosen = static_cast<int>(pages_.size());
        // Pages live behind pointers so that their addresses hold when pages_ grows; a packer
        // contains pointers into itself.
        pages_.push_back(std::make_unique<Page>());
    }
    Page& page = *pages_[chosen];
    page.dedicated = dedicated;
    page.width = dedicated ? width : PAGE_SIZE;
    page.height = dedicated ? height : PAGE_SIZE;
    const std::vector<uint8_t> clear(static_cast<size_t>(page.width) * page.height * 4, 0);
    page.texture = Gl::UploadTexture(page.width, page.height, clear.data());
    // After the width and height are set, as the packer takes its size from them.
    page.ResetPacker();
    return chosen;
}

void GlGui::EvictPage(int page) {
    // Cached entries go together with the texture; one left behind would show whatever is later
    // put in the same slot.
    std::erase_if(glyphs_, [page](const auto& glyph) { return glyph.second.page == page; });
    std::erase_if(pictureCache_, [page](const auto& picture) { return picture.second.entry.page == page; });
    pages_[page]->texture.Reset();
    pages_[page]->nodes.clear();
}

void GlGui::AddQuad(const Entry& entry, const Corner (&corners)[4], const Rect& clip, Color color, Color outline,
                    bool text) {
    Page& page = *pages_[entry.page];
    // Protects the page from eviction for the rest of the frame, now that vertices refer to it.
    page.lastUsed = frame_;
    bool inside = true;
    for (const Corner& c : corners) {
        inside = inside && c.position.x >= clip.x && c.position.x <= clip.Right() && c.position.y >= clip.y &&
                 c.position.y <= clip.Bottom();
    }
    // Declared outside the branch because the span below may point into it until the vertices are
    // written.
    std::vector<Corner> clipped;
    if (!inside) {
        clipped = ClipPolygon(std::vector<Corner>(std::begin(corners), std::end(corners)), clip);
        // Fewer than three corners make no triangle: the quad lies outside the clip.
        if (clipped.size() < 3) return;
    }
    const std::span<const Corner> polygon =
        inside ? std::span<const Corner>(corners) : std::span<const Corner>(clipped);

    // A batch grows while the page stays the same. Coming back to an earlier page starts another
    // one, since merging them would change what covers what.
    if (batches_.empty() || batches_.back().page != entry.page) {
        batches_.push_back({entry.page, static_cast<int>(vertices_.size()), 0});
    }
    // Corner coordinates from 0 to 1 are mapped to the entry's part of the page: x 512 and width
    // 256 on a page of 2048 give 0.25 to 0.375.
    const float u0 = static_cast<float>(entry.x) / page.width, v0 = static_cast<float>(entry.y) / page.height;
    const float du = static_cast<float>(entry.width) / page.width, dv = static_cast<float>(entry.height) / page.height;
    const auto vertex = [&](const Corner& c) {
        return Vertex{c.position.x, c.position.y, u0 + c.uv.x * du,  v0 + c.uv.y * dv,
                      color,        outline,      text ? 1.0f : 0.0f};
    };
    // A fan from the first corner.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        vertices_.push_back(vertex(polygon[0]));
        vertices_.push_back(vertex(polygon[i]));
        vertices_.push_back(vertex(polygon[i + 1]));
    }
    batches_.back().count = static_cast<int>(vertices_.size()) - batches_.back().first;
}
