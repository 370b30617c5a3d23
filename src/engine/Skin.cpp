#include "engine/Skin.h"

#include <map>

namespace {
std::map<std::string, Style> styles;
Style none;
}  // namespace

namespace Skin {

void Add(Style style) { styles[style.name] = std::move(style); }
Style* Find(std::string_view name) {
    const auto found = styles.find(std::string(name));
    return found == styles.end() ? nullptr : &found->second;
}
Style& Get(std::string_view name) {
    Style* style = Find(name);
    return style ? *style : none;
}
std::vector<const Style*> All() {
    std::vector<const Style*> all;
    for (const auto& [name, style] : styles) all.push_back(&style);
    return all;
}

}  // namespace Skin
