#include "app/Settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include "platform/SdlDesktop.h"

namespace {

struct Field {
    std::string_view table;
    std::string_view key;
    std::string Settings::* member;
};

constexpr Field FIELDS[] = {
    {"server", "address", &Settings::server},
    {"links", "fan_page", &Settings::fanPage},
    {"links", "store_page", &Settings::storePage},
    {"links", "contact", &Settings::contactPage},
};

const Field* FindField(std::string_view table, std::string_view key) {
    for (const Field& field : FIELDS) {
        if (field.table == table && field.key == key) return &field;
    }
    return nullptr;
}

}  // namespace

bool ReadSettings(const std::filesystem::path& file, Settings& settings, std::string& error) {
    const std::string name = file.string();
    toml::table document;
    try {
        document = toml::parse_file(name);
    } catch (const toml::parse_error& failure) {
        error = fmt::format("{}:{}: {}", name, failure.source().begin.line, failure.description());
        return false;
    }

    Settings read = settings;
    for (const auto& [tableName, node] : document) {
        const toml::table* table = node.as_table();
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
            const std::optional<std::string> text = value.value<std::string>();
            if (!value.is_string() || !text) {
                error = fmt::format("{}: {}.{} should be text in quotes", name, tableName.str(), key.str());
                return false;
            }
            if (!text->empty() && !IsWebLink(*text)) {
                error = fmt::format("{}: {}.{} should be an http or https address", name, tableName.str(), key.str());
                return false;
            }
            read.*field->member = *text;
        }
    }
    settings = read;
    return true;
}
