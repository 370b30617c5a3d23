#pragma once

#include <string>

#include "engine/Image.h"

/// Writes the image as a PNG file, undoing the premultiplied alpha. False, with the reason in `error`, on failure.
bool WritePng(const Image& image, const std::string& path, std::string* error = nullptr);
