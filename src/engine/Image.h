/*
 * Holds a picture as one row-by-row block of pixels, shared read-only through ImageRef.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// RGBA pixels with premultiplied alpha, top row first.
struct Image {
    using Pixel = std::array<uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}

    // Both coordinates must lie inside the image; at width 4, (1, 2) is index 2 * 4 + 1 = 9.
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

using ImageRef = std::shared_ptr<const Image>;
