// UTF-8 text as characters, and text set in lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GuiDraw.h"

namespace Utf8 {

/// The character that starts at the offset, which moves past it. A stray byte reads as U+FFFD and moves by one.
char32_t Decode(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);
size_t CountCharacters(std::string_view text);
/// The byte offset of the character at the index, or the size when the text is shorter.
size_t ByteOffset(std::string_view text, size_t index);
/// Keeps the first characters, whole.
std::string_view Prefix(std::string_view text, size_t characters);

}  // namespace Utf8

namespace TextLayout {

/// A line of a laid-out text, as byte offsets into it.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

float Width(const FontMetrics& fonts, Typeface typeface, float size, std::string_view text);

/// Breaks at each newline and, when the width is above 0, between words so that each line fits. A word wider than a
/// whole line is broken between characters. The spaces where a line breaks belong to no line.
std::vector<Line> Break(const FontMetrics& fonts, Typeface typeface, float size, std::string_view text, float width);

}  // namespace TextLayout
