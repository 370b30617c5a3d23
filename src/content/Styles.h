// The skin: font styles made from their names, and the pictures under the asset folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Skin.h"

namespace Content {

/// The font style that a name describes, or nothing. The grammar, ignoring case:
///
///     Font [Horror] size [Horror] words...
///
/// where each word is a colour (White, LightRed, GemOffer...) or a flag: Bold, Italic (or i), C (centred), Left,
/// Right, Fixed<width> (wraps at that width). Exactly one colour. Plain styles sit in the middle of their box
/// vertically; wrapped ones start at its top. Light text and bold text are outlined. A few titles have names of
/// their own, which stand for a name of this grammar.
std::optional<Style> ParseFontStyle(std::string_view name);

/// Swaps colours in SVG text, matching hex codes whatever their case.
std::string Recolour(std::string svg, const std::map<std::string, std::string>& swaps);

/// Adds a picture style for every SVG under the folder, named after the file, and the families drawn once and
/// coloured from a palette (button colours, window colours and their corners, eggs, opponent cards).
/// Returns the number of styles added.
int AddPictures(const std::filesystem::path& assetFolder);

/// Sets the parser and adds the pictures.
void InstallSkin(const std::filesystem::path& assetFolder);

}  // namespace Content
