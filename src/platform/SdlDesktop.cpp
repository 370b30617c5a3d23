/*
 * Links pass one check before they are acted on: the real desktop then hands the address to its
 * launcher as an argument of its own, while the headless one only records it. The clipboard and
 * the error box go straight to SDL.
 */
#include "platform/SdlDesktop.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "platform/Launch.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

}  // namespace

bool ShowErrorBox(const std::string& title, const std::string& text) {
    // Where it cannot open, the terminal's line is all there is: nothing more is said of it.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

bool IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // A host must follow, and nothing may hide in blanks or control characters.
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass; without the cast a signed char would make them negative and
        // refuse them.
        return byte <= ' ' || byte == 0x7f;
    });
}

SdlDesktop::SdlDesktop(Launcher launch) : launch_(std::move(launch)) {}

SdlDesktop::SdlDesktop() : SdlDesktop(&Launch) {}

void SdlDesktop::OpenLink(const std::string& url) {
    if (url.empty()) return;
    if (!IsWebLink(url)) {
        Log("Not opening a link that is not a web address");
        return;
    }
    if (!launch_({"xdg-open", url})) Log("Could not open the browser");
}

std::string SdlDesktop::Clipboard() {
    char* text = SDL_GetClipboardText();
    // The text is copied before SDL's buffer is freed, and a null becomes an empty string.
    std::string copied = text != nullptr ? text : "";
    SDL_free(text);
    return copied;
}

void HeadlessDesktop::OpenLink(const std::string& url) {
    if (IsWebLink(url)) opened.push_back(url);
}
