// The form field "Data", as the game posts it: multipart from the game itself, urlencoded from simpler clients.
#include <optional>
#include <string>
#include <string_view>

#include "backend/Listener.h"
#include "rules/Text.h"

namespace Backend {
namespace {

// Header names, parameter names and media types are matched without regard to case through this;
// the value of a field's name is compared exactly instead.
bool SameWord(std::string_view a, std::string_view b) { return Rules::ToLower(a) == Rules::ToLower(b); }

// The result is a view into the caller's text, so it lasts only as long as that text does. Blank
// input comes back empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// The parameter of a header value ("form-data; name=\"Data\""), unquoted; nothing when it has none of that name.
std::optional<std::string_view> Parameter(std::string_view value, std::string_view name) {
    // The leading piece of a header value, such as "form-data", has no "=" and is passed over like
    // a parameter of another name.
    for (std::string_view rest = value; !rest.empty();) {
        const size_t semicolon = rest.find(';');
        const std::string_view piece = Trimmed(rest.substr(0, semicolon));
        rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        const size_t equals = piece.find('=');
        if (equals == std::string_view::npos || !SameWord(Trimmed(piece.substr(0, equals)), name)) continue;
        std::string_view found = Trimmed(piece.substr(equals + 1));
        // The size check comes first because front() and back() need a character, and because a
        // lone quote would otherwise count as both ends of a pair.
        if (found.size() >= 2 && found.front() == '"' && found.back() == '"') found = found.substr(1, found.size() - 2);
        return found;
    }
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "+" is a space and "%41" an "A"; a "%" that starts no pair of digits stands for itself.
std::string Unescaped(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // The replacement goes straight to the output and is not read again, so "%2B" (2 * 16
            // + 11 = 43) stays a plus and does not become a space.
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            plain += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            // Together with the loop's own step this passes all three characters of the escape.
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::optional<std::string> UrlencodedField(std::string_view body, std::string_view name) {
    // Splitting comes before unescaping, so an escaped "&" or "=" stays part of its name or value.
    for (const std::string& pair : Rules::Split(body, '&')) {
        const size_t equals = pair.find('=');
        // Without "=", the whole pair is taken as the name, and a match then gives an empty value
        // rather than nothing. The first match wins.
        if (Unescaped(std::string_view(pair).substr(0, equals)) != name) continue;
        return equals == std::string::npos ? std::string() : Unescaped(std::string_view(pair).substr(equals + 1));
    }
    return std::nullopt;
}

/// Each part is "--boundary", its headers, an empty line and its content, up to the line break before the next
/// boundary; "--boundary--" ends the form.
std::optional<std::string> MultipartField(std::string_view body, std::string_view boundary, std::string_view name) {
    if (boundary.empty()) return std::nullopt;
    const std::string delimiter = "--" + std::string(boundary);
    // The first boundary may open the body or follow a line break; any later one must follow a
    // line break.
    size_t at = body.starts_with(delimiter) ? 0 : body.find("\r\n" + delimiter);
    if (at == std::string_view::npos) return std::nullopt;
    at += body.starts_with(delimiter) ? delimiter.size() : delimiter.size() + 2;
    for (;;) {
        if (body.substr(at).starts_with("--")) return std::nullopt;
        const size_t headersStart = body.find("\r\n", at);
        if (headersStart == std::string_view::npos) return std::nullopt;
        // The search begins at the line break that ends the boundary line, so a part without
        // headers is found too: both positions are then equal and the header text below has length
        // 0.
        const size_t headersEnd = body.find("\r\n\r\n", headersStart);
        const size_t next =
            headersEnd == std::string_view::npos ? headersEnd : body.find("\r\n" + delimiter, headersEnd + 4);
        // A part with no boundary after it is taken as cut short, and its content is not returned.
        if (next == std::string_view::npos) return std::nullopt;
        bool wanted = false;
        const std::string_view headers = body.substr(headersStart + 2, headersEnd + 2 - (headersStart + 2));
        for (const std::string& line : Rules::Split(headers, '\n')) {
            const size_t colon = line.find(':');
            if (colon == std::string::npos ||
                !SameWord(Trimmed(std::string_view(line).substr(0, colon)), "content-disposition")) {
                continue;
            }
            std::string_view value = std::string_view(line).substr(colon + 1);
            // Splitting at "\n" left the "\r" of the line break on the value.
            if (value.ends_with('\r')) value.remove_suffix(1);
            wanted = Parameter(value, "name") == name;
        }
        if (wanted) return std::string(body.substr(headersEnd + 4, next - (headersEnd + 4)));
        // Now just past the next delimiter, as before the first round: with boundary "X" and a
        // line break at 50, that is 50 + 2 + 3 = 55.
        at = next + 2 + delimiter.size();
    }
}

}  // namespace

std::optional<std::string> FormField(std::string_view contentType, std::string_view body, std::string_view name) {
    const std::string_view type = Trimmed(contentType.substr(0, contentType.find(';')));
    if (SameWord(type, "multipart/form-data")) {
        // A missing boundary becomes an empty one, which MultipartField answers with nothing.
        return MultipartField(body, Parameter(contentType, "boundary").value_or(""), name);
    }
    if (SameWord(type, "application/x-www-form-urlencoded")) return UrlencodedField(body, name);
    return std::nullopt;
}

}  // namespace Backend
