// Every small damage to a record: cut off at each length, each character deleted, replaced by each of `replacements`,
// and each of them inserted before it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

inline void ForEachDamage(const std::string& text, std::string_view replacements,
                          const std::function<void(const std::string&)>& check) {
    for (size_t i = 0; i <= text.size(); ++i) {
        check(text.substr(0, i));
        if (i == text.size()) break;
        check(text.substr(0, i) + text.substr(i + 1));
        for (const char c : replacements) {
            std::string replaced = text;
            replaced[i] = c;
            check(replaced);
            check(text.substr(0, i) + c + text.substr(i));
        }
    }
}
