/*
 * Turns pictures into pixel images of a requested size, either by calling the picture's own paint
 * function or by drawing its SVG through librsvg and Cairo. Parsed documents are cached by
 * picture, so sizing and drawing the same one share a single parse. A picture with a slice is
 * drawn as nine parts, whose corners keep their proportions while the rest stretches.
 */
#include "platform/Pictures.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

// A parsed picture, or the record of one that failed to parse, in which case the handle is null.
// The weak pointer keeps the cache from holding pictures alive.
struct Pictures::Document {
    std::weak_ptr<const Picture> source;
    RsvgHandle* handle = nullptr;
    double width = 0, height = 0;  // SVG units

    ~Document() {
        if (handle) g_object_unref(handle);
    }
};

namespace {

// The size of the drawing in its own units: those of its view box, in which a slice is measured, or else its size.
bool IntrinsicSize(RsvgHandle* handle, double& width, double& height) {
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength w{}, h{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        width = viewBox.width;
        height = viewBox.height;
        return true;
    }
    // Without a usable view box the size in pixels serves; false when that is missing or not
    // positive.
    return rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0;
}

// Draws the part `from` of the document (in its units) over the part `to` of the surface (in pixels).
void RenderPart(cairo_t* cairo, RsvgHandle* handle, double docWidth, double docHeight, const double from[4],
                const double to[4]) {
    // Also guards the divisions below. A slice of half the width leaves the middle column empty,
    // for one.
    if (from[2] <= from[0] || from[3] <= from[1] || to[2] <= to[0] || to[3] <= to[1]) return;
    cairo_save(cairo);
    // Each call renders the whole document, so the clip is what keeps the other parts out. It is
    // set before the transforms, hence in surface pixels.
    cairo_rectangle(cairo, to[0], to[1], to[2] - to[0], to[3] - to[1]);
    cairo_clip(cairo);
    // Cairo applies the last transform first. With 10 to 30 drawn over 20 to 60, x = 15 moves to
    // 5, scales to 10 and lands on 30.
    cairo_translate(cairo, to[0], to[1]);
    cairo_scale(cairo, (to[2] - to[0]) / (from[2] - from[0]), (to[3] - to[1]) / (from[3] - from[1]));
    cairo_translate(cairo, -from[0], -from[1]);
    const RsvgRectangle viewport{0, 0, docWidth, docHeight};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, cairo, &viewport, &error)) {
        Log("picture does not draw: {}", error ? error->message : "?");
        if (error) g_error_free(error);
    }
    cairo_restore(cairo);
}

}  // namespace

Pictures::Pictures() = default;
Pictures::~Pictures() = default;

Pictures::Document* Pictures::DocumentOf(const std::shared_ptr<const Picture>& picture) {
    auto found = documents_.find(picture.get());
    // The address alone is not enough: a new picture may sit where a freed one was. The weak
    // pointer then no longer yields this picture, and the entry is replaced below.
    if (found != documents_.end() && found->second->source.lock() == picture) return found->second.get();
    // Only entries whose picture is gone are dropped, so the cache can exceed 256 while more
    // pictures are alive.
    if (documents_.size() > 256) {
        std::erase_if(documents_, [](const auto& entry) { return entry.second->source.expired(); });
    }

    auto document = std::make_unique<Document>();
    document->source = picture;
    GError* error = nullptr;
    document->handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture->svg.data()), picture->svg.size(), &error);
    if (!document->handle || !IntrinsicSize(document->handle, document->width, document->height)) {
        Log("picture is not SVG that can be drawn: {}", error ? error->message : "no size");
        if (error) g_error_free(error);
        if (document->handle) g_object_unref(document->handle);
        // The failure is cached too, so a bad picture is parsed and logged once rather than at
        // every use. Null also stops the destructor from releasing the handle again.
        document->handle = nullptr;
    }
    return documents_.insert_or_assign(picture.get(), std::move(document)).first->second.get();
}

std::pair<int, int> Pictures::FittedSize(const std::shared_ptr<const Picture>& picture, int width, int height) {
    if (!picture->keepsShape || picture->svg.empty()) return {width, height};
    const Document* document = DocumentOf(picture);
    if (!document->handle) return {width, height};
    // The smaller ratio fits both ways: a 100 by 50 drawing in a 60 by 60 box scales by 0.6 to 60
    // by 30. Very thin results still get one pixel.
    const double scale = std::min(width / document->width, height / document->height);
    return {std::max(1, static_cast<int>(std::lround(document->width * scale))),
            std::max(1, static_cast<int>(std::lround(document->height * scale)))};
}

Image Pictures::Rasterise(const std::shared_ptr<const Picture>& picture, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    if (picture->svg.empty()) {
        if (!picture->paint) return {};
        Image painted = picture->paint(width, height);
        // A painter that returns another size than asked counts as having failed.
        return painted.width == width && painted.height == height ? painted : Image{};
    }
    const Document* document = DocumentOf(picture);
    if (!document->handle) return {};

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    const double w = document->width, h = document->height;
    if (picture->slice > 0) {
        // The corners keep the proportions of the smaller stretch, so the frame is equally thick all round.
        const double scale = std::min(width / w, height / h);
        // At most half the drawing each way, so opposite corners cannot overlap.
        const double slice = std::min({static_cast<double>(picture->slice), w / 2, h / 2});
        // Whole pixels keep the seams between parts sharp. A 40 by 40 drawing with slice 10 in a
        // 200 by 100 box scales by 2.5, giving 25 pixel corners and columns cut at 0, 25, 175 and
        // 200.
        const double cx = std::min(std::round(slice * scale), std::floor(width / 2.0));
        const double cy = std::min(std::round(slice * scale), std::floor(height / 2.0));
        const double fromX[4] = {0, slice, w - slice, w}, fromY[4] = {0, slice, h - slice, h};
        const double toX[4] = {0, cx, width - cx, static_cast<double>(width)};
        const double toY[4] = {0, cy, height - cy, static_cast<double>(height)};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const double from[4] = {fromX[column], fromY[row], fromX[column + 1], fromY[row + 1]};
                const double to[4] = {toX[column], toY[row], toX[column + 1], toY[row + 1]};
                RenderPart(cairo, document->handle, w, h, from, to);
            }
        }
    } else {
        const double from[4] = {0, 0, w, h};
        const double to[4] = {0, 0, static_cast<double>(width), static_cast<double>(height)};
        RenderPart(cairo, document->handle, w, h, from, to);
    }
    cairo_destroy(cairo);
    // Pending drawing must reach the memory before it is read directly.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied 0xAARRGGBB words.
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows may be padded, so step by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            // Reorders to red, green, blue, alpha: 0x80402010 becomes 64, 32, 16, 128. The colours
            // stay multiplied by alpha.
            image.At(x, y) = {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                              static_cast<uint8_t>(p >> 24)};
        }
    }
    cairo_surface_destroy(surface);
    return image;
}
