/*
 * Divides the premultiplied alpha back out into a temporary copy, which stb_image_write then saves
 * as a four-channel PNG.
 */
#include "platform/Png.h"

#include <stb_image_write.h>

#include <vector>

bool WritePng(const Image& image, const std::string& path, std::string* error) {
    if (image.width <= 0 || image.height <= 0) {
        if (error) *error = "nothing to write to " + path;
        return false;
    }
    std::vector<uint8_t> straight(image.pixels.size() * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const Image::Pixel& p = image.pixels[i];
        const unsigned alpha = p[3];
        for (int c = 0; c < 3; ++c) {
            // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128
            // = 128. The cap holds a colour larger than its alpha at 255.
            straight[i * 4 + c] =
                alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (p[c] * 255u + alpha / 2) / alpha));
        }
        straight[i * 4 + 3] = p[3];
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, straight.data(), image.width * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}
