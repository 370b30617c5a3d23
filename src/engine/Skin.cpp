#include "engine/Skin.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/Log.h"

namespace {

// Orders names without regard to case, so that a look-up needs no lowered copy of the name.
struct CaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return std::ranges::lexicographical_compare(
            a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
    }
};

using StyleMap = std::map<std::string, Style, CaseLess>;

// Styles live in nodes, so that the references that Get hands out stay good as more are added.
StyleMap& Styles() {
    static StyleMap styles;
    return styles;
}

// Names that are neither added nor parsed: each gets a plain style of its own, so that what the game changes in one
// stays there, and the parser is asked only once.
StyleMap& Unknown() {
    static StyleMap unknown;
    return unknown;
}

/// Keeps the sizes that the style is made with, and lets the game size it.
Style& Made(Style& style) {
    style.made = {style.fontSize, style.fixedWidth, style.padding};
    if (Skin::onMade) Skin::onMade(style);
    return style;
}

}  // namespace

namespace Skin {

void Add(Style style) {
    std::string key = style.name;
    Made(Styles().insert_or_assign(std::move(key), std::move(style)).first->second);
}

Style* Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const auto found = Styles().find(name); found != Styles().end()) return &found->second;
    if (!parser || Unknown().contains(name)) return nullptr;
    std::optional<Style> parsed = parser(name);
    if (!parsed) return nullptr;
    parsed->name = std::string(name);
    return &Made(Styles().insert_or_assign(std::string(name), std::move(*parsed)).first->second);
}

Style& Get(std::string_view name) {
    if (Style* style = Find(name)) return *style;
    const auto [unknown, added] = Unknown().try_emplace(std::string(name));
    if (added) {
        unknown->second.name = std::string(name);
        Made(unknown->second);
        if (!name.empty()) ReportMissing("style", name);
    }
    return unknown->second;
}

std::vector<const Style*> All() {
    std::vector<const Style*> all;
    all.reserve(Styles().size());
    for (const auto& [key, style] : Styles()) all.push_back(&style);
    return all;
}

}  // namespace Skin
