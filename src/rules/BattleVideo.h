#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The record of one attack. The attacker writes it, the server keeps it, and the defender's game runs it again to
// see whether it tells the truth.
namespace Rules {

/// How far from the middle of the map a logged point may lie: ten units beyond the map's edge.
inline constexpr float MAXAIMX = 79.8f;
inline constexpr float MAXAIMY = 77.2f;

/// One entry of the attack log.
struct SkillUse {
    int type = 0;
    float x = 0;  ///< The aimed ground point's x, to 0.01.
    float y = 0;  ///< Its z.
    int level = 1;
    float time = 0;  ///< Seconds since "GO!".
};

struct BattleVideo {
    bool win = false;  ///< What the attacker claims.
    float time = 0;    ///< When the chicken was caught, or when the attacker ran out of time or gave up.
    std::string attackerName;
    int attackerTitle = 0;
    int attackerDifficulty = 0;
    int attackerWallDamage = 0;
    std::string defenderName;
    int defenderTitle = 0;
    std::vector<SkillUse> skillsUsed;
    std::string scrambledBase;  ///< The base that was attacked, through the scrambler.
};

std::string WriteBattleVideo(const BattleVideo& video);

/// Accepts only a video whose every field is in range and whose skills could have been used that often. A fault in
/// the names or ranks is described in `complaints`, for the log.
std::optional<BattleVideo> ParseBattleVideo(std::string_view text, std::vector<std::string>* complaints = nullptr);

struct VideoPlayers {
    std::string attackerName;
    std::string defenderName;
    float time = 0;  ///< of the result; 0 when it does not read
};

/// Who a video is about, whether or not it would pass: a surrender with no skill used still costs a daily battle.
std::optional<VideoPlayers> ReadVideoPlayers(std::string_view text);

/// What a fight is for. As the kind of a `BattleReport`, a fight that was lost is always `FIGHT_PLAIN`.
enum FightKind : int { FIGHT_PLAIN, FIGHT_TITLE, FIGHT_REVENGE };

/// The body of "sharebattle.php". A repeated upload carries the very same text.
struct BattleReport {
    FightKind kind = FIGHT_PLAIN;
    float moneyMult = 0;  ///< Both multipliers are 0 for a revenge, won or lost.
    float manaMult = 0;
    int opponentTitle = 0;
    bool won = false;
    std::string opponentName;
    std::string video;  ///< Without its length prefix.
};

std::string WriteBattleReport(const BattleReport& report);
std::optional<BattleReport> ParseBattleReport(std::string_view text);

}  // namespace Rules
