/*
 * Reads a TOML settings file into a Settings, guided by one table that ties each accepted name to
 * a member and to the form its value must have. ReadSettings walks the file, looks each name up
 * with FindField, has Misfit judge the text, and writes into a copy that replaces the caller's
 * settings at the very end. Reading several files in turn into the same Settings therefore layers
 * them.
 */
#include "app/Settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <variant>

#include "platform/SdlDesktop.h"

namespace {

/// What a text setting must look like.
enum class Form {
    LINK,       ///< an http or https address, or empty
    KEY,        ///< ASCII letters and digits of the given length
    HEX,        ///< lower-case hexadecimal digits of the given length
    MAKERCODE,  ///< printable ASCII of the given length, or empty
    PHRASE,     ///< printable ASCII, not empty
};

// `length` counts for the forms of fixed length, KEY, HEX and MAKERCODE; LINK and PHRASE leave it
// at 0 and do not look at it.
struct TextField {
    std::string Settings::* member;
    Form form;
    size_t length = 0;
};

// The kind of member pointer in `target` also decides the type the file must give: a TextField
// wants a string, a bool member wants true or false.
struct Field {
    std::string_view table;
    std::string_view key;
    std::variant<TextField, bool Settings::*> target;
};

// A new setting needs a row here as well as a member in Settings, since a name without a row makes
// ReadSettings refuse the whole file.
const Field FIELDS[] = {
    {"server", "address", TextField{&Settings::server, Form::LINK}},
    {"server", "allow_plain_http", &Settings::allowPlainHttp},
    {"links", "fan_page", TextField{&Settings::fanPage, Form::LINK}},
    {"links", "store_page", TextField{&Settings::storePage, Form::LINK}},
    {"links", "contact", TextField{&Settings::contactPage, Form::LINK}},
    {"links", "share_page", TextField{&Settings::sharePage, Form::LINK}},
    {"links", "share_image", TextField{&Settings::shareImage, Form::LINK}},
    {"developer", "developer_build", &Settings::developerBuild},
    {"developer", "debug_build", &Settings::debugBuild},
    {"developer", "account_maker_code", TextField{&Settings::accountMakerCode, Form::MAKERCODE, 19}},
    {"cipher", "basic_key", TextField{&Settings::basicKey, Form::KEY, 32}},
    {"cipher", "iv", TextField{&Settings::iv, Form::HEX, 16}},
    {"cipher", "dynamic_key", TextField{&Settings::dynamicKey, Form::KEY, 16}},
    {"cipher", "proof", TextField{&Settings::proof, Form::PHRASE}},
    {"cipher", "confirm", TextField{&Settings::confirm, Form::PHRASE}},
};

const Field* FindField(std::string_view table, std::string_view key) {
    for (const Field& field : FIELDS) {
        if (field.table == table && field.key == key) return &field;
    }
    return nullptr;
}

// A space fails too, as the test starts above it. Bytes beyond ASCII fail whether char is signed
// or not: as negative numbers they miss the first test, as large ones the second.
bool IsPrintable(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7F; });
}

/// Empty when the text fits the form; otherwise what it should be.
std::string Misfit(const TextField& field, const std::string& text) {
    const auto all = [&](auto test) { return std::ranges::all_of(text, test); };
    switch (field.form) {
        case Form::LINK: return text.empty() || IsWebLink(text) ? "" : "an http or https address";
        case Form::KEY:
            // The cast matters: isalnum is undefined for a negative char, which a byte beyond
            // ASCII can be.
            return text.size() == field.length &&
                           all([](char c) { return std::isalnum(static_cast<unsigned char>(c)); })
                       ? ""
                       : fmt::format("{} letters and digits", field.length);
        case Form::HEX:
            return text.size() == field.length && all([](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); })
                       ? ""
                       : fmt::format("{} lower-case hexadecimal digits", field.length);
        case Form::MAKERCODE:
            return text.empty() || (text.size() == field.length && IsPrintable(text))
                       ? ""
                       : fmt::format("empty, or {} printable characters", field.length);
        case Form::PHRASE:
            return !text.empty() && text.size() <= 64 && IsPrintable(text) ? "" : "printable text without spaces";
    }
    // Reached just for a value outside the enum. Not being empty, it makes the caller refuse the
    // setting.
    return "valid";
}

}  // namespace

bool ReadSettings(const std::filesystem::path& file, Settings& settings, std::string& error) {
    const std::string name = file.string();
    toml::table document;
    try {
        document = toml::parse_file(name);
    } catch (const toml::parse_error& failure) {
        // A file that cannot be opened ends here too, since toml++ reports that as a parse error.
        error = fmt::format("{}:{}: {}", name, failure.source().begin.line, failure.description());
        return false;
    }

    // Starting from the current values keeps whatever the file does not name: a file with nothing
    // but server.address changes that one member. Working on a copy means that an error halfway
    // leaves the caller's settings whole.
    Settings read = settings;
    for (const auto& [tableName, node] : document) {
        const toml::table* table = node.as_table();
        // A key written above the first [table] header arrives here as a plain value and is
        // refused.
        if (table == nullptr) {
            error = fmt::format("{}: \"{}\" should be a [table] of settings", name, tableName.str());
            return false;
        }
        for (const auto& [key, value] : *table) {
            const Field* field = FindField(tableName.str(), key.str());
            if (field == nullptr) {
                error = fmt::format("{}: there is no setting {}.{}", name, tableName.str(), key.str());
                return false;
            }
            const std::string setting = fmt::format("{}.{}", tableName.str(), key.str());
            if (const auto* flag = std::get_if<bool Settings::*>(&field->target)) {
                if (!value.is_boolean()) {
                    error = fmt::format("{}: {} should be true or false", name, setting);
                    return false;
                }
                // `flag` points to the member pointer, so one star reads it and the other, with
                // the dot, applies it to `read`.
                read.** flag = value.value_or(false);
                continue;
            }
            const TextField& text = std::get<TextField>(field->target);
            const std::optional<std::string> given = value.value<std::string>();
            if (!value.is_string() || !given) {
                error = fmt::format("{}: {} should be text in quotes", name, setting);
                return false;
            }
            // A key's value is never repeated in the message: it is a secret.
            if (const std::string wanted = Misfit(text, *given); !wanted.empty()) {
                error = fmt::format("{}: {} should be {}", name, setting, wanted);
                return false;
            }
            read.*text.member = *given;
        }
    }
    settings = read;
    return true;
}
