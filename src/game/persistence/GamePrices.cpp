/*
 * Every source of prices, whether passed text, the device's copy or a tuning file, goes through
 * ApplyGamePrices, which parses the whole text before it replaces the table in force.
 */
#include "game/persistence/GamePrices.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "game/core/Prices.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LocalStore.h"
#include "rules/PriceTable.h"

namespace SaveLoad {

bool ApplyGamePrices(std::string_view text) {
    std::optional<Rules::PriceTable> table = Rules::ParsePriceTable(text, Passive::prices);
    if (!table) {
        SaveLocal(PRICES, "");
        return false;
    }
    SaveLocal(PRICES, std::string(text));
    Passive::prices = std::move(*table);
    // Comes after the move, so that the lab's table is built with the new prices in force.
    Researcher::BuildTable();
    return true;
}

bool LoadGamePrices() { return ApplyGamePrices(LoadLocal(PRICES)); }

bool ApplyPriceFile(const std::string& path, std::string* error) {
    const auto fail = [&](std::string why) {
        if (error != nullptr) *error = std::move(why);
        return false;
    };
    std::ifstream file(path);
    if (!file) return fail("cannot read " + path);
    std::ostringstream toml;
    toml << file.rdbuf();
    try {
        // A conversion that throws leaves the device's copy alone, since ApplyGamePrices has not
        // run yet; converted text that fails to parse blanks it.
        if (!ApplyGamePrices(Rules::PriceTextFromToml(toml.str()))) return fail(path + " makes a broken price table");
    } catch (const std::runtime_error& problem) {
        return fail(problem.what());
    }
    return true;
}

}  // namespace SaveLoad
