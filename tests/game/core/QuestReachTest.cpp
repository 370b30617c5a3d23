// Sweeps the whole quest line under the tuning file and shows that a player can meet every quest in its turn.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Devices.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/QuestTable.h"
#include "game/economy/Researcher.h"
#include "game/persistence/GamePrices.h"
#include "platform/FilePreferences.h"
#include "rules/BattleRules.h"

namespace {

using namespace Passive;

// Starts from this source's own directory, tests/game/core, and climbs three levels to reach data.
const std::string TUNINGFILE = std::filesystem::path(__FILE__).parent_path() / "../../../data/prices.toml";

/// What a player who follows the quest line has been able to do by each quest: the research done, the limits that
/// it has raised, the tube that the quests have asked for, and the difficulty that the goals needed.
class Player {
  public:
    Player() {
        // Types not set here start at a limit of 0, so their first piece has to come from
        // research.
        limits_[MACHINEGUN] = INITGUNS;
        limits_[MINTER] = INITMINTERS;
        limits_[RESEARCHER] = 1;  // the tutorial allows one lab
    }

    /// Empty when the quest can be met, else why not.
    std::string Meet(const Quest& quest) {
        // Meeting a quest changes the player: research stays done, and limits, tube level and
        // difficulty only rise. Later quests build on that, so the quests must be passed in table
        // order.
        switch (quest.type) {
            // One lab is enough whatever number the quest names, and the constructor has already
            // allowed it.
            case QBUILD: return quest.object == RESEARCHER ? Allow(RESEARCHER, 1) : Allow(quest.object, quest.needed);
            case QUPGRADE: return Upgrade(quest.object, quest.needed, 1);
            case QUPGRADE3: return Upgrade(quest.object, quest.needed, 3);
            case QRESEARCH: return ResearchThrough(quest.object);
            // With NONE the quest means the wall itself and needed is its level; otherwise object
            // names a defence, and needed plays no part.
            case QWALL: return quest.object == NONE ? Wall(quest.needed) : Defence(quest.object);
            case QLEARN: return Learn(quest.object, quest.needed);
            case QTUBE:
                // Has to come before the price lookup below, which uses needed as an index.
                if (quest.needed >= Rules::NUMTUBELEVELS) return "the tube has no such level";
                // The larger tube counts from here on: Take measures later research costs against
                // it.
                tubeLevel_ = std::max(tubeLevel_, quest.needed);
                return prices.tubeDefn[quest.needed].cost > 0 ? "" : "the tube level is free";
            case QBEAT: return Allow(ARENA, 1);
            case QDIFFICULTY: return Reach(quest.needed);
            case QKILL:
            case QPAUSE: return "";
        }
        return "an unknown quest";
    }

  private:
    std::string Reach(int level) {
        if (level > MAXDIFFICULTY) return fmt::format("difficulty {} is past the top", level);
        // The difficulty never falls, so a goal below the present one is met at once.
        difficulty_ = std::max(difficulty_, level);
        return "";
    }

    /// The lab offers only the first open row of each object type, and of the game's own researches.
    std::string Take(int row) {
        // There is no range check here. The callers pass a row that IsResearch has accepted, or
        // one that comes before such a row.
        const ResearchRow& research = *Researcher::upgrades[row];
        // A row counts once. Without this, taking it again would add its amount to the limit a
        // second time.
        if (research.done) return "";
        // The whole cost must fit in the tube at once; a cost equal to what the tube holds still
        // passes.
        if (research.cost > prices.tubeDefn[tubeLevel_].holds) {
            return fmt::format("row {} costs {} energy, more than tube level {} holds", row, research.cost, tubeLevel_);
        }
        if (std::string problem = Reach(research.level); !problem.empty()) return problem;
        // Done only after both checks, so a refused row stays open. The mark goes into the global
        // research table and not into the player, which is why SetUp resets that table.
        Researcher::upgrades[row]->done = true;
        if (research.type == TYPE_TURRET) limits_[research.myTurret] += research.amount;
        if (research.type == TYPE_WALL) hasWall_ = true;
        return "";
    }

    std::string ResearchThrough(int row) {
        if (!Researcher::IsResearch(row)) return fmt::format("there is no research row {}", row);
        // Rows that share myTurret form one chain. To reach a row, the loop takes the open rows of
        // its chain from the top down, so each is paid for and its difficulty reached before the
        // next; rows of other chains are passed over.
        const int kind = Researcher::upgrades[row]->myTurret;
        for (int earlier = 0; earlier <= row; ++earlier) {
            if (Researcher::upgrades[earlier]->myTurret != kind) continue;
            if (std::string problem = Take(earlier); !problem.empty()) return problem;
        }
        return "";
    }

    std::string Allow(int type, int count) {
        // Takes rows of this type in table order and stops as soon as the limit suffices. With a
        // limit of 1 and a count of 3, a row that adds 2 ends the loop; if the limit is high
        // enough already, nothing is researched.
        for (int row = 0; limits_[type] < count && Researcher::IsResearch(row); ++row) {
            if (Researcher::upgrades[row]->myTurret != type) continue;
            if (std::string problem = Take(row); !problem.empty()) return problem;
        }
        // The loop also ends when the rows run out, so the limit is checked once more.
        if (limits_[type] < count) return fmt::format("research lets only {} of {} stand", limits_[type], type);
        return "";
    }

    std::string Upgrade(int type, int level, int count) {
        // Levels count from 1 and the tables from 0, so this check also guards the level - 1
        // lookups below.
        if (level < 1 || level > Rules::NUMUPGRADES) return "no such upgrade";
        if (prices.objects[type].upgradeCosts[level - 1] <= 0) return "the upgrade has no price";
        // The count is how many of the type must be able to stand: 1 for QUPGRADE, 3 for
        // QUPGRADE3.
        if (std::string problem = Allow(type, count); !problem.empty()) return problem;
        return Reach(buyables[type].upgradeReqs[level - 1]);
    }

    std::string Wall(int level) {
        if (!hasWall_) {
            for (int row = 0; !hasWall_ && Researcher::IsResearch(row); ++row) {
                // Looks for the first wall row and researches its chain up to it. Take sets
                // hasWall_ on the way, which ends the loop.
                if (Researcher::upgrades[row]->type != TYPE_WALL) continue;
                if (std::string problem = ResearchThrough(row); !problem.empty()) return problem;
            }
        }
        if (!hasWall_) return "no research opens the wall";
        return prices.wallCosts.front() > 0 && level > 0 ? "" : "the wall is free";
    }

    /// The defences are bought in the wall's window.
    std::string Defence(int kind) const {
        // Unlike Wall, this does no research of its own: an earlier quest must have opened the
        // wall.
        if (!hasWall_) return "the wall's window is not open yet";
        return prices.defences[kind].cost > 0 ? "" : "the defence is free";
    }

    std::string Learn(int skill, int level) {
        // Learning needs an arena, so its research comes first.
        if (std::string problem = Allow(ARENA, 1); !problem.empty()) return problem;
        const Rules::SkillInfo& info = Rules::GetSkillInfo(skill);
        // Learning is a step from the level below: to reach level 3 the skill must stand at 2, and
        // that 2 may not lie under its start level.
        const int from = level - 1;
        if (from < info.StartLevel() || level > info.TopLevel()) return "the skill has no such level";
        const std::vector<int>& costs = prices.skillCosts[skill];
        // Passive skills keep the price of a step under the level reached, the others under the
        // level left. For the step from 2 to 3 that is entry 3 or entry 2. The difficulty below
        // goes by the level left for both kinds.
        const size_t entry = static_cast<size_t>(info.IsPassive() ? from + 1 : from);
        if (entry >= costs.size() || costs[entry] <= 0) return "the skill's level has no price";
        return Reach(info.difficultyReq[static_cast<size_t>(from)]);
    }

    std::array<int, NUMOBJECTTYPES> limits_{};
    int tubeLevel_ = 0;
    int difficulty_ = 1;
    bool hasWall_ = false;
};

class QuestReach : public ::testing::Test {
  protected:
    void SetUp() override {
        Devices::preferences = &store_;
        std::string error;
        // A failed ASSERT in SetUp keeps the test body from running, so no quest is judged by the
        // wrong prices.
        ASSERT_TRUE(SaveLoad::ApplyPriceFile(TUNINGFILE, &error)) << error;
        // Player marks rows as done in a global table, so a test must not start with the research
        // of the one before.
        Researcher::ResetResearches();
    }
    // The store is a member and dies with the fixture; the global pointer must not outlive it.
    void TearDown() override { Devices::preferences = nullptr; }

    MemoryPreferences store_;
};

TEST_F(QuestReach, EveryQuestCanBeMetInItsTurn) {
    // One player goes through the whole line, so what an early quest opened is still there for a
    // late one.
    Player player;
    for (int i = 0; i < NUMQUESTS; ++i) {
        const std::string problem = player.Meet(quests[i]);
        // EXPECT lets the sweep go on after a failure. A quest that fails early can pull later
        // ones down with it, so read the first message first.
        EXPECT_EQ(problem, "") << "quest " << i << " (type " << quests[i].type << ", object " << quests[i].object
                               << ", needed " << quests[i].needed << ")";
    }
}

TEST_F(QuestReach, TheFirstSkillsFitTheManaOfANewGame) {
    // The price of the first step, from level 0.
    const auto learn = [](int skill) { return Rules::SkillCost(skill, 0, prices.skillCosts[skill]); };
    int spent = 0;
    for (const int skill : {SKILL_ZOMBIES, SKILL_HORDE, SKILL_SPEED}) {
        EXPECT_LE(learn(skill), 24) << "learnt at once, with no wait";
        spent += learn(skill);
    }
    EXPECT_LE(spent, INITMANA);

    // The giant comes after two practice wins.
    const Rules::Stakes practice{.opponentTitle = 0, .ownTitle = 1, .rejectWins = 0};
    // What is left after the first three skills, plus the reward of both wins.
    const int inHand = INITMANA - spent + 2 * Rules::ManaReward(practice, prices.manaPerTitle, 1.0f);
    EXPECT_LE(learn(SKILL_GIANT), 24);
    EXPECT_LT(learn(SKILL_GIANT), inHand);
}

TEST_F(QuestReach, TheShopsUpgradeTextsTellTheTruth) {
    // "Works for 3 hours" and the rest.
    for (int version = 1; version < Rules::NUMVERSIONS; ++version) {
        // Version 0 is the spring as bought and has no upgrade text, so the text for version 1
        // sits at index 0.
        EXPECT_EQ(buyables[SPRING].upgradeDescriptions[version - 1],
                  fmt::format("Works for {} hours", prices.springHours[version]));
    }
    // "100% Production" and the rest: more than a new minter makes, by that much.
    for (int version = 1; version < Rules::NUMVERSIONS; ++version) {
        const std::string_view text = buyables[MINTER].upgradeDescriptions[version - 1];
        // The text must begin with its number: "100% Production" gives 100.
        const int percent = std::stoi(std::string(text.substr(0, text.find('%'))));
        for (int size = 0; size < Rules::NUMMINTS; ++size) {
            // Both sides are scaled by 100 to stay in whole numbers. At 100 percent a base value
            // of 3 must become 6: 6 * 100 equals 3 * 200.
            EXPECT_EQ(prices.mintValues[version][size] * 100, prices.mintValues[0][size] * (100 + percent)) << text;
        }
    }
}

}  // namespace
