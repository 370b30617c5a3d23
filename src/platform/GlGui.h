// Draws the GUI's draw list: pictures and glyphs packed into a few atlases, so that a whole screen takes a draw or
// two. Each is rasterised at the size it is drawn, and kept while it is drawn at that size.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/GuiDraw.h"
#include "platform/Gl.h"

class Fonts;
struct stbrp_rect;
class Pictures;

class GlGui {
  public:
    GlGui(Fonts& fonts, Pictures& pictures);
    ~GlGui();

    /// Over whatever the bound framebuffer holds, on a screen of this many pixels.
    void Draw(const std::vector<GuiDrawCommand>& commands, int width, int height);

    /// Of the last Draw.
    int DrawCalls() const { return drawCalls_; }
    /// Textures held now.
    int Pages() const;

    /// The outline's width at a size, in pixels.
    static float OutlineWidth(float size);

  private:
    struct Page;
    struct Entry {
        int page = -1;
        int x = 0, y = 0, width = 0, height = 0;  // in the page, without the padding
        int left = 0, top = 0;                    // a glyph's offset from its pen
        int64_t lastUsed = 0;
    };
    struct PictureKey {
        const Picture* picture;
        int width, height;
        bool operator==(const PictureKey&) const = default;
    };
    struct PictureKeyHash {
        size_t operator()(const PictureKey& key) const;
    };
    struct PictureEntry {
        std::weak_ptr<const Picture> source;
        Entry entry;
    };
    struct Vertex {
        float x, y, u, v;
        Color color, outline;
        float text;
    };
    struct Batch {
        int page;
        int first, count;
    };
    struct Corner {
        Vec2 position, uv;
    };

    void AddPicture(const GuiDrawCommand& command);
    void AddText(const GuiDrawCommand& command);
    const Entry* Glyph(Typeface typeface, float size, float outline, bool italic, int tilt, char32_t character);
    /// Places pixels in a page; false when there is no room even after letting unused pages go.
    bool Place(int width, int height, const uint8_t* rgba, Entry& entry);
    /// The page that took the rectangle, or -1.
    int PackIntoOpenPages(stbrp_rect& rect);
    /// A fresh, empty page.
    int OpenPage(bool dedicated, int width, int height);
    void EvictPage(int page);
    void AddQuad(const Entry& entry, const Corner (&corners)[4], const Rect& clip, Color color, Color outline,
                 bool text);

    Fonts& fonts_;
    Pictures& pictures_;
    Gl::ProgramName program_;
    GLint screenUniform_ = -1, atlasUniform_ = -1;
    Gl::Buffer buffer_;
    Gl::VertexArray layout_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<uint64_t, Entry> glyphs_;
    std::unordered_map<PictureKey, PictureEntry, PictureKeyHash> pictureCache_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    int64_t frame_ = 0;
    int drawCalls_ = 0;
};
