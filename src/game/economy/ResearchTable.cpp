#include <array>
#include <memory>

#include "game/core/Prices.h"
#include "game/economy/Researcher.h"
#include "rules/PriceTable.h"

namespace {

using Row = std::shared_ptr<ResearchRow>;

Row Unique(const char* name, const char* icon, ResearchType type, const char* description) {
    return std::make_shared<ResearchRow>(ResearchRow{
        .name = name, .level = 2, .icon = icon, .myTurret = NONE, .type = type, .description = description});
}

// The researches of the game's own. A table may name each of them more than once, and all those rows are this one.
// The spellings are the game's.
const std::array<Row, Rules::NUMUNIQUERESEARCHES> uniqueUpgrades{
    Unique("Wall", "WallIcon", TYPE_WALL, "Hold back Zombies with the Perimiter Wall!"),
    Unique("Auto Open", "AutoBonus", TYPE_OPEN_PRESENTS, "Allows you to open all presents with one click!!"),
    Unique("Auto Mint", "AutoMint", TYPE_COLLECT_MINTERS, "Collect and refill all minters with one button!"),
    Unique("Spring Aid", "Mana", TYPE_COLLECT_SPRINGS, "Collect from all your springs with one button!"),
};

/// A research of a later version of the game: done already, so that it asks nothing of the player.
const Row unknownTemplate = std::make_shared<ResearchRow>(ResearchRow{
    .name = "Update game", .level = 1, .icon = "Question Mark", .done = true, .myTurret = NONE, .type = TYPE_UNKNOWN});

/// What a row that lets more objects of a type stand starts from. Its name and icon become the type's once a lab has
/// started.
const ResearchRow researchTemplate{.name = "", .level = 1, .icon = "-", .myTurret = SAM, .type = TYPE_TURRET};

}  // namespace

std::shared_ptr<ResearchRow> Researcher::GetUniqueTemplate(int i) {
    return i >= 0 && i < Rules::NUMUNIQUERESEARCHES ? uniqueUpgrades[i] : unknownTemplate;
}

void Researcher::BuildTable() {
    upgrades.clear();
    for (const Rules::ResearchTerms& terms : Passive::prices.research) {
        Row row;
        if (terms.myTurret == NONE) {
            row = GetUniqueTemplate(terms.amount);
        } else {
            row = std::make_shared<ResearchRow>(researchTemplate);
            row->myTurret = terms.myTurret;
            row->amount = terms.amount;
        }
        row->level = terms.level;
        row->time = terms.time;
        row->cost = terms.cost;
        upgrades.push_back(std::move(row));
    }
}

void Researcher::ResetResearches() {
    for (const Row& row : upgrades) row->done = false;
}
