/*
 * Runs price tables through the three ways in, which are applying text, loading the stored copy
 * and applying a TOML file, and checks that a table is taken whole or not at all. After each
 * attempt the tests read the stored text, the prices in force and the research list, which are
 * globals shared by all the tests here. The fixture therefore empties the last two and puts a
 * fresh in-memory store behind Devices::preferences before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Devices.h"
#include "game/core/Prices.h"
#include "game/economy/Researcher.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LocalStore.h"
#include "platform/FilePreferences.h"
#include "rules/PriceTable.h"

namespace {

const std::string TUNINGFILE = std::filesystem::path(__FILE__).parent_path() / "../../../data/prices.toml";

std::string TuningText() {
    std::ifstream file(TUNINGFILE);
    std::ostringstream toml;
    toml << file.rdbuf();
    return Rules::PriceTextFromToml(toml.str());
}

class GamePrices : public ::testing::Test {
  protected:
    void SetUp() override {
        Devices::preferences = &store_;
        Passive::prices = {};
        Researcher::upgrades.clear();
    }
    // The store is a member of the fixture and dies with it, so the global pointer must not
    // outlive it.
    void TearDown() override { Devices::preferences = nullptr; }

    static std::string Stored() { return SaveLoad::LoadLocal(SaveLoad::PRICES); }

    /// The table with its last field cut off, and with one field that is not a number.
    static std::vector<std::string> Broken(const std::string& text) {
        std::string wrongField = text;
        // Needs an inner field written exactly 1.5: if none is found, replace gets npos and throws
        // std::out_of_range.
        wrongField.replace(wrongField.find("/1.5/"), 5, "/1,5/");
        // Cutting at the last slash drops the field and its separator, so "7/2/9" would become
        // "7/2"; the third case is empty text.
        return {text.substr(0, text.rfind('/')), wrongField, ""};
    }

    MemoryPreferences store_;
};

TEST_F(GamePrices, ASoundTableIsKeptAndPutInForce) {
    const std::string text = TuningText();
    ASSERT_TRUE(SaveLoad::ApplyGamePrices(text));
    EXPECT_EQ(Stored(), text);
    // The version is the first field of the text, so "12/..." must give version 12.
    EXPECT_EQ(std::to_string(Passive::prices.version), text.substr(0, text.find('/')));
    EXPECT_EQ(Passive::prices.zombies.giantHealth, 3000);
    ASSERT_EQ(Researcher::upgrades.size(), Passive::prices.research.size());
    EXPECT_EQ(Researcher::upgrades[2]->type, TYPE_WALL);
    EXPECT_EQ(Researcher::upgrades[2], Researcher::GetUniqueTemplate(0));
    EXPECT_EQ(Researcher::upgrades[0]->myTurret, SAM);

    // Applying it again rebuilds the table; the game's own researches keep their progress.
    Researcher::upgrades[2]->done = true;
    // Marked as a contrast: entry 0 is built anew from the table and loses the flag, while entry 2
    // is the game's own template and keeps it.
    Researcher::upgrades[0]->done = true;
    ASSERT_TRUE(SaveLoad::LoadGamePrices());
    EXPECT_TRUE(Researcher::upgrades[2]->done);
    EXPECT_FALSE(Researcher::upgrades[0]->done);
}

TEST_F(GamePrices, ABrokenTableChangesNothingAndIsDropped) {
    const std::string text = TuningText();
    for (const std::string& broken : Broken(text)) {
        // Applied afresh in each round, because the broken table before it emptied the store and
        // the check for "" would otherwise prove nothing.
        ASSERT_TRUE(SaveLoad::ApplyGamePrices(text));
        const auto research = Researcher::upgrades;
        const int version = Passive::prices.version;

        EXPECT_FALSE(SaveLoad::ApplyGamePrices(broken)) << broken.substr(0, 40);
        EXPECT_EQ(Stored(), "") << "a broken table is never taken for the current one";
        EXPECT_EQ(Passive::prices.version, version);
        EXPECT_EQ(Passive::prices.zombies.giantHealth, 3000);
        EXPECT_EQ(Passive::prices.waves.maxBunchSize, 40);
        EXPECT_EQ(Researcher::upgrades, research);
    }
}

TEST_F(GamePrices, TheStoredCopyPassesTheSameCheck) {
    EXPECT_FALSE(SaveLoad::LoadGamePrices()) << "nothing stored";

    const std::string text = TuningText();
    // Written straight to the store, past the check in ApplyGamePrices, so that loading alone has
    // to refuse the half table.
    SaveLoad::SaveLocal(SaveLoad::PRICES, text.substr(0, text.size() / 2));
    EXPECT_FALSE(SaveLoad::LoadGamePrices());
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(Passive::prices.version, 0);
    EXPECT_TRUE(Researcher::upgrades.empty());

    SaveLoad::SaveLocal(SaveLoad::PRICES, text);
    EXPECT_TRUE(SaveLoad::LoadGamePrices());
    EXPECT_GE(Researcher::upgrades.size(), 60u);
}

TEST_F(GamePrices, TheTuningFileAppliesInOneCall) {
    std::string error;
    ASSERT_TRUE(SaveLoad::ApplyPriceFile(TUNINGFILE, &error)) << error;
    EXPECT_EQ(Stored(), TuningText());

    EXPECT_FALSE(SaveLoad::ApplyPriceFile(TUNINGFILE + ".absent", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_EQ(Stored(), TuningText()) << "a file that is not there takes nothing away";

    const std::filesystem::path misspelt = std::filesystem::temp_directory_path() / "lastroost-prices-test.toml";
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read back.
    std::ofstream(misspelt) << "[gems]\nseconds_per_gem = 60.0\nsecond_per_gem = 30.0\n";
    EXPECT_FALSE(SaveLoad::ApplyPriceFile(misspelt.string(), &error));
    std::filesystem::remove(misspelt);
    EXPECT_TRUE(error.starts_with("prices: ")) << error;
    EXPECT_EQ(Stored(), TuningText());
}

}  // namespace
