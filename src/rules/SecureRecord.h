#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/GroundPoint.h"
#include "rules/Ids.h"
#include "rules/None.h"
#include "rules/SpeedUps.h"

namespace Rules {

/// What a base is loaded for, which decides how much of its records is read.
enum LoadMode : int {
    PERSONAL,   ///< the own base: everything
    VIEWING,    ///< a friend's: its defences, difficulty and what the player card
                ///< shows
    ATTACKING,  ///< an opponent's, or one in a battle's replay or check: its
                ///< defences alone
};

inline constexpr int NUMWALLS = 22;
inline constexpr int NUMDEFENCESLOTS = 4;

// A record beyond these limits cannot be read, so the server sells nothing
// beyond them.
inline constexpr int MAXTURRETS = 80;     ///< of all six kinds together
inline constexpr int MAXBUILDINGS = 100;  ///< of each other type
inline constexpr int MAXWALLLEVEL = 500;
inline constexpr int MAXDEFENCELEVEL = 500;

constexpr bool IsTurret(int type) {
    return type == MACHINEGUN || type == SAM || type == SNIPER || type == CANNON || type == TAR || type == LOGTHROWER;
}

struct PlacedObject {
    int version = 0;  ///< upgrades bought; always 0 for the lab and the hall
    GroundPoint position;

    bool operator==(const PlacedObject&) const = default;
};

struct PlacedButtress {
    int level = 0;
    int wall = 0;

    bool operator==(const PlacedButtress&) const = default;
};

/// The part of a base that the server guards: what is built where, the balances
/// and the progress. Every time is in seconds from now, negative once it has
/// passed.
struct SecureRecord {
    // Read in every mode. Springs, hot pots, minters, the hall and the lab only
    // for the own base.
    std::array<std::vector<PlacedObject>, NUMOBJECTTYPES> objects;  ///< in the order placed; BUTTRESS's stays empty
    std::vector<PlacedButtress> buttresses;                         ///< in segment order
    int wallLevel = 0;
    std::array<int, NUMDEFENCES> defenceVersions{};                           ///< by defence
    std::array<int, NUMDEFENCESLOTS> defenceIndeces{NONE, NONE, NONE, NONE};  ///< the defence in each slot
    GroundPoint chickenPos;

    // Read for the own base and a friend's.
    int difficulty = 0;
    int zombiesKilled = 0;
    std::string motto;  ///< "r!" and a digit stands for a stock motto
    int bestTitle = 0;
    int totalGifts = 0;
    int numWins = 0;

    // Read for the own base only.
    int64_t gems = 0;
    int64_t money = 0;
    int64_t mana = 0;
    std::array<int, NUMSPEEDUPS> speedUps{};  ///< held, shortest first
    int revivalPotions = 0;
    int battlesLeft = 0;
    int battlesResetTime = 0;
    int titleFightTime = 0;
    std::optional<int> researchTime;  ///< without it no research runs, whatever the index
    int researchIndex = NONE;
    std::vector<int> researchDone;
    int upgradingSkill = NONE;
    int skillTime = 0;                                                              ///< while a skill is being learned
    std::array<int, NUMSKILLS> skillLevels{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};  ///< by skill id
    std::array<int, NUMOBJECTTYPES> maxOwned{};  ///< the lab's and hall's are not stored
    int tubeState = 0;
    int flyingStart = 0;
    float nextCollection = 0.0f;
    bool ratingRewarded = false;
    int rejectWins = 0;

    int NumTurrets() const;

    bool operator==(const SecureRecord&) const = default;
};

/// The 72 slots, joined by "^". Positions keep one decimal.
std::string FormatSecureRecord(const SecureRecord& record);

/// Reads and range-checks the slots that `mode` uses; the others may hold
/// anything, and their members keep their defaults. On failure `failedStep`
/// receives the number that the player is shown for support.
std::optional<SecureRecord> ParseSecureRecord(std::string_view text, LoadMode mode, int* failedStep = nullptr);

// Forms that the change logs and the spends share with the record.

/// "12.3/-4"
std::string FormatPosition(GroundPoint position);
std::optional<GroundPoint> ParsePosition(std::string_view text);

/// Level and segment of each, all joined by "/". A segment takes one buttress
/// at most.
std::string FormatButtresses(const std::vector<PlacedButtress>& buttresses);
std::optional<std::vector<PlacedButtress>> ParseButtresses(std::string_view text);

/// A character for each slot: the defence's digit or "n". A defence stands in
/// one slot at most.
std::string FormatDefenceLayout(const std::array<int, NUMDEFENCESLOTS>& defenceIndeces);
std::optional<std::array<int, NUMDEFENCESLOTS>> ParseDefenceLayout(std::string_view text);

}  // namespace Rules
