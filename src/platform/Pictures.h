// Pictures made at the size they are drawn: SVG through librsvg and cairo, or the picture's own paint function.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/Image.h"
#include "engine/Skin.h"

class Pictures {
  public:
    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    /// The size at which a picture fills a box of this many pixels: the box itself, or for one that keeps its shape
    /// the largest of its own proportions that fits.
    std::pair<int, int> FittedSize(const std::shared_ptr<const Picture>& picture, int width, int height);

    /// Premultiplied pixels of exactly that size; with a slice, the edges keep their shape and the middle stretches.
    /// Empty for a picture that cannot be drawn.
    Image Rasterise(const std::shared_ptr<const Picture>& picture, int width, int height);

  private:
    struct Document;
    Document* DocumentOf(const std::shared_ptr<const Picture>& picture);

    std::unordered_map<const Picture*, std::unique_ptr<Document>> documents_;
};
