// The quest player's own pieces, shared by its three files: QuestPlayer.cpp has its visits and what it logs of them,
// QuestPlayerShopping.cpp what it collects, buys, claims and researches, and QuestPlayerPlacing.cpp where it puts
// what it bought.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/core/QuestTable.h"
#include "rules/None.h"
#include "rules/SecureRecord.h"

class Driver;

namespace QuestPlayer {

/// An absence at least this long is the night.
constexpr float NIGHTHOURS = 10;

/// The cross in the frame of the quests window's list.
constexpr const char* CLOSEQUESTS = "tap 730 155\nwait 0.5\n";

/// One thing the player could buy, and what buying it takes.
struct Deal {
    std::string what;
    int64_t cost = 0;
    std::function<bool()> buy;  ///< false if it could not even be asked for
};

class Player {
  public:
    Player(Driver& driver, std::ostream& log) : driver_(driver), log_(log) {}

    bool Play(int days, std::string& error);

  private:
    // The visits.
    bool Visit(int day, int visit, std::string& error);
    void Round(bool leaving);
    bool GoAway(float seconds, std::string& error);
    bool Arrive(std::string& error);
    bool Unpause(std::string& error);
    bool CloseWindows(std::string& error);
    void CloseBuilding();
    bool Settle();
    bool PlayLines(const char* script, std::string& error);
    void Note(std::string what);
    float NextAwayHours() const;
    void Report(int day, int visit, bool caught, int heldFor);

    // Collecting, buying and claiming.
    static void PickUp();
    void Collect();
    bool Repair();
    void BoostPots();
    void OpenEggs();
    void ClaimQuests();
    void WorkOnQuests();
    std::optional<Deal> StepTowards(const Passive::Quest& quest);
    bool Buy(const Deal& purchase);
    void BuyCheapest(int64_t reserve);
    void Fortify();
    void BuyCheapest(int64_t reserve, int most, bool earners);
    std::optional<Deal> NewObject(int type);
    std::optional<Deal> UpgradeBelow(int type, int level, int count, bool lowestFirst = false);
    std::optional<Deal> WallLevel();
    std::optional<Deal> DefenceLevel(int defence);
    std::optional<Deal> TubeLevel();
    std::optional<Deal> LearnSkill(int skill);
    std::optional<Deal> Battle();
    bool Fight();
    void Research();

    // Placing.
    bool Place(int type);
    void MoveGuns();
    static void EndPlacing();
    std::vector<Vec3> ButtressSpots() const;
    std::vector<Vec3> Spots(int type) const;

    Driver& driver_;
    std::ostream& log_;
    std::vector<std::string> done_;
    int wantedResearch_ = NONE;
    std::string battleError_;  ///< the base did not come back after a battle
    float away_ = 0;
    bool caughtAway_ = false;
    std::string catcher_;
    int bloodOnArrival_ = 0;                       ///< the size of the next blood wave as the base comes back
    std::array<int, Rules::NUMWALLS> breaches_{};  ///< how often each segment was found down on coming back
    bool fell_ = false;                            ///< the chicken was caught while the player was last away
    int heldFor_ = 0;
    int nightsCaught_ = 0;
    int visitOfDay_ = 0;
};

}  // namespace QuestPlayer
