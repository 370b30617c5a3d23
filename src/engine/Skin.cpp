#include "engine/Skin.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/Log.h"

namespace {

std::string Key(std::string_view name) {
    std::string key(name);
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Styles live in nodes, so that the references that Get hands out stay good as more are added.
std::map<std::string, Style>& Styles() {
    static std::map<std::string, Style> styles;
    return styles;
}

// Names that are neither added nor parsed: each gets a plain style of its own, so that what the game changes in one
// stays there, and the parser is asked only once.
std::map<std::string, Style>& Unknown() {
    static std::map<std::string, Style> unknown;
    return unknown;
}

}  // namespace

namespace Skin {

void Add(Style style) {
    const std::string key = Key(style.name);
    Unknown().erase(key);
    Styles().insert_or_assign(key, std::move(style));
}

Style* Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string key = Key(name);
    if (const auto found = Styles().find(key); found != Styles().end()) return &found->second;
    if (!parser || Unknown().contains(key)) return nullptr;
    std::optional<Style> parsed = parser(name);
    if (!parsed) return nullptr;
    parsed->name = std::string(name);
    return &Styles().insert_or_assign(key, std::move(*parsed)).first->second;
}

Style& Get(std::string_view name) {
    if (Style* style = Find(name)) return *style;
    const std::string key = Key(name);
    const auto [unknown, added] = Unknown().try_emplace(key);
    if (added) {
        unknown->second.name = std::string(name);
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
