/*
 * Writes and reads the text of a battle video and of the report that carries it. A video is seven
 * fields each closed by '/', then log entries each closed by '%', then '!' and the scrambled base.
 * The parsers eat their text from the front, so every step relies on the one before having stopped
 * at the right place. A fault anywhere gives no result at all, while ReadVideoPlayers needs only a
 * complete head.
 */
#include "rules/BattleVideo.h"

#include <fmt/format.h>

#include <array>

#include "rules/BattleRules.h"
#include "rules/Numbers.h"
#include "rules/Text.h"

namespace Rules {
namespace {

constexpr int MAXVIDEOTITLE = MAXTITLE + 1;
constexpr int MAXVIDEODIFFICULTY = 100;

/// The seven fields that precede the attack log, still as text.
struct Head {
    std::string_view result;
    std::string_view attackerName;
    std::string_view attackerTitle;
    std::string_view attackerDifficulty;
    std::string_view attackerWallDamage;
    std::string_view defenderName;
    std::string_view defenderTitle;
};

// Advances the caller's view past the seventh '/', leaving it at the attack log. The fields point
// into the original text, which must outlive the Head.
std::optional<Head> TakeHead(std::string_view& text) {
    std::array<std::string_view, 7> fields;
    for (std::string_view& field : fields) {
        const auto piece = TakeUntil(text, '/');
        if (!piece) return std::nullopt;
        field = *piece;
    }
    return Head{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

bool IsDigits(std::string_view text) { return !text.empty() && IsSimpleNumeric(text); }

// `value` is written even when the number is out of range, so only the return value tells whether
// it may be used. The digit check comes first because the result of ParseInt is dereferenced
// unconditionally.
bool ReadInt(std::string_view text, int lowest, int highest, int& value) {
    if (!IsDigits(text)) return false;
    value = *ParseInt(text);
    return value >= lowest && value <= highest;
}

bool ReadFloat(std::string_view text, float lowest, float highest, float& value) {
    const auto number = IsNumeric(text) ? ParseFloat(text) : std::nullopt;
    if (!number) return false;
    value = *number;
    return value >= lowest && value <= highest;
}

// Counts UTF-16 units rather than bytes, so an accented letter takes one of the twelve places
// although it is longer in UTF-8.
bool IsName(std::string_view name) { return !name.empty() && Utf16Length(name) <= MAXNAME; }

// Only describes; ReadHead makes the decision. A rank of 99 is numeric and so draws no complaint
// here, yet ReadHead refuses it.
void ListComplaints(const Head& head, std::vector<std::string>& complaints) {
    if (!IsName(head.attackerName)) complaints.emplace_back("dfnName out of range");
    if (!IsName(head.defenderName)) complaints.emplace_back("atkname out of range");
    if (!IsDigits(head.attackerTitle)) complaints.emplace_back("atkTitle not numeric");
    if (!IsDigits(head.attackerDifficulty)) complaints.emplace_back("atkDiff not numeric");
    if (!IsDigits(head.attackerWallDamage)) complaints.emplace_back("atkDmg not numeric");
    if (!IsDigits(head.defenderTitle)) complaints.emplace_back("dfndTitle not numeric");
}

bool ReadHead(const Head& head, BattleVideo& video) {
    const SkillInfo& biceps = GetSkillInfo(SKILL_WALLDAMAGE);
    // A lost battle puts an 'L' before its time: "45.5" is a win, "L45.5" a loss. The substr below
    // skips that letter before the number is read.
    video.win = !head.result.starts_with('L');
    video.attackerName = head.attackerName;
    video.defenderName = head.defenderName;
    return ReadFloat(head.result.substr(video.win ? 0 : 1), 0, BATTLEDURATION, video.time) &&
           IsName(head.attackerName) && IsName(head.defenderName) &&
           ReadInt(head.attackerTitle, 1, MAXVIDEOTITLE, video.attackerTitle) &&
           ReadInt(head.defenderTitle, 1, MAXVIDEOTITLE, video.defenderTitle) &&
           ReadInt(head.attackerDifficulty, 1, MAXVIDEODIFFICULTY, video.attackerDifficulty) &&
           ReadInt(head.attackerWallDamage, 1, ToInt(biceps.Effect(biceps.TopLevel())), video.attackerWallDamage);
}

bool ReadSkillUse(std::string_view entry, SkillUse& use) {
    const std::vector<std::string> fields = Split(entry, ',');
    // The order matters: the type must have passed its range check before it indexes the skill
    // table for the top level. The level starts at 1 because Cooldown may look up the effect of
    // level - 1.
    return fields.size() == 5 && ReadInt(fields[0], SKILL_ZOMBIES, SKILL_EMP, use.type) &&
           ReadFloat(fields[1], -MAXAIMX, MAXAIMX, use.x) && ReadFloat(fields[2], -MAXAIMY, MAXAIMY, use.y) &&
           ReadInt(fields[3], 1, GetSkillInfo(use.type).TopLevel(), use.level) &&
           ReadFloat(fields[4], 0, BATTLEDURATION, use.time);
}

bool ReadLog(std::string_view log, std::vector<SkillUse>& uses) {
    while (const auto entry = TakeUntil(log, '%')) {
        // The entry is appended before it is read, so a failed one stays in `uses`; the caller
        // then drops the whole video.
        if (!ReadSkillUse(*entry, uses.emplace_back())) return false;
    }
    // Text left after the last '%' is an unfinished entry. An empty log passes here and is refused
    // by CooldownsFit.
    return log.empty();
}

/// On average, a skill's waits must fit into a battle. The wait after its last use need not.
bool CooldownsFit(const std::vector<SkillUse>& uses) {
    // 0 marks a skill not yet used, which works because every attack skill has a wait above 0.
    std::array<int, NUMSKILLS> lastWait{};
    int64_t waited = 0;
    int64_t kinds = 0;
    for (const SkillUse& use : uses) {
        if (lastWait[use.type] == 0) ++kinds;
        // Each use pays for the wait of the previous use of the same skill. Five uses of Zombies
        // at 30 seconds add up to 120 and just fit; a sixth makes 150 and fails, unless a second
        // kind of skill raises the allowance to 240.
        waited += lastWait[use.type];
        lastWait[use.type] = GetSkillInfo(use.type).Cooldown(use.level);
    }
    return kinds > 0 && waited <= kinds * BATTLEDURATION;
}

/// Seven significant digits of a time in the first tenth of a second would be longer than a field may be.
std::string FormatTime(float time) { return FormatFloat(time < 0.1f ? RoundTo(time, 1e6f) : time); }

}  // namespace

std::string WriteBattleVideo(const BattleVideo& video) {
    std::string text = fmt::format("{}{}/{}/{}/{}/{}/{}/{}/", video.win ? "" : "L", FormatFloat(video.time),
                                   video.attackerName, video.attackerTitle, video.attackerDifficulty,
                                   video.attackerWallDamage, video.defenderName, video.defenderTitle);
    for (const SkillUse& use : video.skillsUsed) {
        text += fmt::format("{},{},{},{},{}%", use.type, FormatFloat(use.x), FormatFloat(use.y), use.level,
                            FormatTime(use.time));
    }
    // The base goes last and unescaped: the parser takes everything after the first '!' as the
    // base, so it may contain any of the separators itself.
    return text + '!' + video.scrambledBase;
}

std::optional<BattleVideo> ParseBattleVideo(std::string_view text, std::vector<std::string>* complaints) {
    const auto head = TakeHead(text);
    if (!head) return std::nullopt;
    // Listed before anything is refused, so the caller gets the complaints even when no video is
    // returned.
    if (complaints) ListComplaints(*head, *complaints);

    BattleVideo video;
    const auto log = TakeUntil(text, '!');
    if (!ReadHead(*head, video) || !log || !ReadLog(*log, video.skillsUsed)) return std::nullopt;
    // By now `text` is what follows the '!'. Of the base only the part before its first '/' is
    // checked; the rest is kept as it came, without unscrambling.
    if (!CooldownsFit(video.skillsUsed) || !IsSimpleNumeric(text.substr(0, text.find('/')))) return std::nullopt;
    video.scrambledBase = text;
    return video;
}

std::optional<VideoPlayers> ReadVideoPlayers(std::string_view text) {
    const auto head = TakeHead(text);
    if (!head) return std::nullopt;
    VideoPlayers players{std::string(head->attackerName), std::string(head->defenderName)};
    const std::string_view result = head->result.substr(head->result.starts_with('L') ? 1 : 0);
    // ReadFloat may have stored a number that is out of range, so the time is set back to 0.
    if (!ReadFloat(result, 0, BATTLEDURATION, players.time)) players.time = 0;
    return players;
}

std::string WriteBattleReport(const BattleReport& report) {
    // The name's length is sent ahead of the name, so no separator is needed after it and a '%'
    // inside it does no harm.
    return fmt::format("{}%{}%{}%{}%{}%{}%{}{}", static_cast<int>(report.kind), Utf16Length(report.opponentName),
                       FormatFloat(report.moneyMult), FormatFloat(report.manaMult), report.opponentTitle,
                       report.won ? 1 : 0, report.opponentName, Counted(report.video, '%'));
}

std::optional<BattleReport> ParseBattleReport(std::string_view text) {
    std::array<std::string_view, 6> fields;
    // A missing field becomes empty instead of ending the loop; the checks below then refuse the
    // report.
    for (std::string_view& field : fields) field = TakeUntil(text, '%').value_or("");

    int kind = 0;
    int nameLength = 0;
    int won = 0;
    const auto moneyMult = ParseFloat(fields[2]);
    const auto manaMult = ParseFloat(fields[3]);
    const auto title = ParseInt(fields[4]);
    if (!ReadInt(fields[0], FIGHT_PLAIN, FIGHT_REVENGE, kind) || !ReadInt(fields[1], 1, MAXNAME, nameLength) ||
        !moneyMult || !manaMult || !title || !ReadInt(fields[5], 0, 1, won)) {
        return std::nullopt;
    }
    const auto name = TakeUtf16(text, nameLength);
    const auto video = TakeCounted(text, '%');
    // The name and the video must use up the text exactly; anything left over voids the report.
    if (!name || !video || !text.empty()) return std::nullopt;
    return BattleReport{static_cast<FightKind>(kind), *moneyMult,         *manaMult, *title, won == 1,
                        std::string(*name),           std::string(*video)};
}

}  // namespace Rules
