// The secure-data record: 72 slots joined by "^", in the order below. Slots are stored and sent, so the order never
// changes.
#include "rules/SecureRecord.h"

#include <algorithm>

#include "rules/BattleRules.h"
#include "rules/Numbers.h"
#include "rules/PriceTable.h"
#include "rules/Text.h"

namespace Rules {
namespace {

constexpr int NUMSLOTS = 72;
constexpr int FRIENDSLOTS = 70;  // a friend's base and an attacked one need no more

constexpr int SLOT_SPEEDUPS = 4;
constexpr int SLOT_DEFENCES = 16;
constexpr int SLOT_SKILLS = 26;
constexpr int SLOT_OBJECTS = 39;
constexpr int SLOT_HALL = 47;
constexpr int SLOT_LAB = 48;
constexpr int SLOT_LIMITS = 51;

/// Slots 26 to 38 hold the skills in this order.
constexpr std::array<int, NUMSKILLS> SKILLSLOTORDER{
    SKILL_ZOMBIES, SKILL_HORDE, SKILL_GIANT, SKILL_DOGS, SKILL_SPEED,      SKILL_JUMP,     SKILL_ARMOUR,
    SKILL_CLONE,   SKILL_STONE, SKILL_SMOKE, SKILL_EMP,  SKILL_WALLDAMAGE, SKILL_EXTRASLOT};

/// Slots 51 to 59 hold these types' limits; the log thrower's is slot 70.
constexpr std::array<int, 9> LIMITSLOTORDER{MACHINEGUN, SAM, SNIPER, CANNON, SPRING, HOTPOT, TAR, MINTER, BUTTRESS};

/// The slot of each object type's list; the hall and the lab hold one position, the buttresses have their own form.
constexpr int ObjectSlot(int type) { return type == LOGTHROWER ? 69 : SLOT_OBJECTS + type; }

std::string FormatObjects(const std::vector<PlacedObject>& objects) {
    std::string text;
    for (const PlacedObject& object : objects) {
        if (!text.empty()) text += '!';
        text += std::to_string(object.version) + "/" + FormatPosition(object.position);
    }
    return text;
}

std::optional<std::vector<PlacedObject>> ParseObjects(std::string_view text) {
    std::vector<PlacedObject> objects;
    if (text.empty()) return objects;
    for (const std::string& entry : Split(text, '!')) {
        std::string_view rest = entry;
        const std::optional<std::string_view> version = TakeUntil(rest, '/');
        const std::optional<int> level = version ? ParseInt(*version) : std::nullopt;
        const std::optional<GroundPoint> position = ParsePosition(rest);
        if (!level || *level < 0 || *level > NUMUPGRADES || !position) return std::nullopt;
        objects.push_back({*level, *position});
    }
    return objects;
}

std::string OptionalInt(bool present, int value) { return present ? std::to_string(value) : "n"; }

/// The step of a load at which a slot is read: the number that the player quotes when the slot cannot be.
int StepReading(int slot) {
    switch (slot) {
        case 39: return 1;  // the turrets, kind by kind
        case 40: return 3;
        case 41: return 4;
        case 42: return 5;
        case 45:
        case 69: return 6;
        case 43: return 9;  // springs
        case 65: return 8;  // the tube, filled with the energy of the save record
        case 68: return 32;
        case 71: return 36;
        case 21:
        case 22: return 49;  // the lab's clock
        case 66:
        case 67: return 56;
        default: break;
    }
    // Minters, owned limits and stocks; everything else is read with the buttresses, walls and balances.
    const bool stocks = (slot >= SLOT_SPEEDUPS && slot <= 12) || slot == 14 || slot == 46 ||
                        (slot >= SLOT_LIMITS && slot <= SLOT_LIMITS + 8) || slot == 70;
    return stocks ? 10 : 7;
}

}  // namespace

int SecureRecord::NumTurrets() const {
    int count = 0;
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        if (IsTurret(type)) count += static_cast<int>(objects[static_cast<size_t>(type)].size());
    }
    return count;
}

std::string FormatSecureRecord(const SecureRecord& record) {
    std::array<std::string, NUMSLOTS> slots;
    slots[0] = std::to_string(record.gems);
    slots[1] = std::to_string(record.money);
    slots[2] = std::to_string(record.mana);
    slots[3] = std::to_string(record.difficulty);
    for (int kind = 0; kind < NUMSPEEDUPS; ++kind) {
        slots[SLOT_SPEEDUPS + static_cast<size_t>(kind)] = std::to_string(record.speedUps[static_cast<size_t>(kind)]);
    }
    slots[11] = std::to_string(record.battlesLeft);
    slots[12] = std::to_string(record.battlesResetTime);
    slots[13] = std::to_string(record.titleFightTime);
    slots[14] = std::to_string(record.revivalPotions);
    slots[15] = std::to_string(record.wallLevel);
    for (int defence = 0; defence < NUMDEFENCES; ++defence) {
        slots[SLOT_DEFENCES + static_cast<size_t>(defence)] =
            std::to_string(record.defenceVersions[static_cast<size_t>(defence)]);
    }
    slots[20] = FormatDefenceLayout(record.defenceIndeces);
    slots[21] = OptionalInt(record.researchTime.has_value(), record.researchTime.value_or(0));
    slots[22] = std::to_string(record.researchIndex);
    for (const int row : record.researchDone) {
        if (!slots[23].empty()) slots[23] += '/';
        slots[23] += std::to_string(row);
    }
    const bool training = record.upgradingSkill != NONE;
    slots[24] = OptionalInt(training, std::max(0, record.skillTime));
    slots[25] = OptionalInt(training, record.upgradingSkill);
    for (size_t i = 0; i < SKILLSLOTORDER.size(); ++i) {
        slots[SLOT_SKILLS + i] = std::to_string(record.skillLevels[static_cast<size_t>(SKILLSLOTORDER[i])]);
    }
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        const auto& placed = record.objects[static_cast<size_t>(type)];
        if (type == ARENA || type == RESEARCHER) {
            slots[static_cast<size_t>(type == ARENA ? SLOT_HALL : SLOT_LAB)] =
                placed.empty() ? "" : FormatPosition(placed.front().position);
        } else if (type != BUTTRESS) {
            slots[static_cast<size_t>(ObjectSlot(type))] = FormatObjects(placed);
        }
    }
    slots[49] = FormatButtresses(record.buttresses);
    slots[50] = FormatPosition(record.chickenPos);
    for (size_t i = 0; i < LIMITSLOTORDER.size(); ++i) {
        slots[SLOT_LIMITS + i] = std::to_string(record.maxOwned[static_cast<size_t>(LIMITSLOTORDER[i])]);
    }
    slots[60] = std::to_string(record.zombiesKilled);
    slots[61] = Without(record.motto, "^");
    slots[62] = std::to_string(record.bestTitle);
    slots[63] = std::to_string(record.totalGifts);
    slots[64] = std::to_string(record.numWins);
    slots[65] = std::to_string(record.tubeState);
    slots[66] = std::to_string(record.flyingStart);
    slots[67] = FormatFloat(record.nextCollection);
    slots[68] = record.ratingRewarded ? "1" : "0";
    slots[70] = std::to_string(record.maxOwned[LOGTHROWER]);
    slots[71] = std::to_string(record.rejectWins);
    return Join(std::vector<std::string>(slots.begin(), slots.end()), '^');
}

namespace {

constexpr int64_t BIG = INT32_MAX;
constexpr int64_t HUGE = INT64_MAX;

// Reads the slots of one record, and keeps the last it looked at, which is where a failure lies.
class SlotReader {
  public:
    explicit SlotReader(const std::vector<std::string>& slots) : slots_(slots) {}

    std::string_view At(int index) {
        slot = index;
        return slots_[static_cast<size_t>(index)];
    }
    /// Reads a number slot into `target`; false when it is not a number in range.
    template <typename Target>
    bool Read(Target& target, int index, int64_t min, int64_t max) {
        const std::optional<int64_t> value = ParseInt64(At(index));
        if (!value || *value < min || *value > max) return false;
        target = static_cast<Target>(*value);
        return true;
    }
    bool ReadObjects(SecureRecord& record, int type) {
        const std::optional<std::vector<PlacedObject>> objects = ParseObjects(At(ObjectSlot(type)));
        if (!objects || objects->size() > MAXBUILDINGS) return false;
        record.objects[static_cast<size_t>(type)] = *objects;
        return true;
    }

    int slot = 0;

  private:
    const std::vector<std::string>& slots_;
};

// What every mode reads: the wall and its defences, the turrets, the buttresses and the chicken.
bool ReadDefences(SlotReader& in, SecureRecord& record, bool own) {
    if (!in.Read(record.wallLevel, 15, 0, MAXWALLLEVEL)) return false;
    for (int defence = 0; defence < NUMDEFENCES; ++defence) {
        if (!in.Read(record.defenceVersions[static_cast<size_t>(defence)], SLOT_DEFENCES + defence, 0, MAXDEFENCELEVEL))
            return false;
    }
    const std::optional<std::array<int, NUMDEFENCESLOTS>> layout = ParseDefenceLayout(in.At(20));
    if (!layout) return false;
    record.defenceIndeces = *layout;
    // A defence stands in a slot from its first purchase on.
    for (const int defence : record.defenceIndeces) {
        if (defence == NONE || record.defenceVersions[static_cast<size_t>(defence)] > 0) continue;
        in.slot = SLOT_DEFENCES + defence;
        return false;
    }
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        const bool everywhere = IsTurret(type);
        if (type == BUTTRESS || type == ARENA || type == RESEARCHER || (!everywhere && !own)) continue;
        if (!in.ReadObjects(record, type)) return false;
    }
    if (record.NumTurrets() > MAXTURRETS) return false;
    const std::optional<std::vector<PlacedButtress>> buttresses = ParseButtresses(in.At(49));
    if (!buttresses) return false;
    record.buttresses = *buttresses;
    const std::optional<GroundPoint> chicken = ParsePosition(in.At(50));
    if (!chicken) return false;
    record.chickenPos = *chicken;
    return true;
}

// What a friend's base shows besides: the difficulty and the player's record.
bool ReadProfile(SlotReader& in, SecureRecord& record) {
    if (!in.Read(record.difficulty, 3, 0, BIG)) return false;
    if (!in.Read(record.zombiesKilled, 60, INT32_MIN, BIG)) return false;
    record.motto = in.At(61);
    if (!in.Read(record.bestTitle, 62, 0, BIG)) return false;
    if (!in.Read(record.totalGifts, 63, NONE, BIG)) return false;
    if (record.totalGifts == NONE) record.totalGifts = 0;
    return in.Read(record.numWins, 64, 0, BIG);
}

// The own base's balances and timers.
bool ReadBalances(SlotReader& in, SecureRecord& record) {
    if (!in.Read(record.gems, 0, 0, HUGE)) return false;
    if (!in.Read(record.money, 1, 0, HUGE)) return false;
    if (!in.Read(record.mana, 2, 0, HUGE)) return false;
    for (int kind = 0; kind < NUMSPEEDUPS; ++kind) {
        if (!in.Read(record.speedUps[static_cast<size_t>(kind)], SLOT_SPEEDUPS + kind, 0, BIG)) return false;
    }
    if (!in.Read(record.battlesLeft, 11, INT32_MIN, BIG)) return false;
    if (!in.Read(record.battlesResetTime, 12, INT32_MIN, BIG)) return false;
    if (!in.Read(record.titleFightTime, 13, INT32_MIN, BIG)) return false;
    return in.Read(record.revivalPotions, 14, 0, BIG);
}

// The own base's buildings, with the lab's research and the hall's skills.
bool ReadBuildings(SlotReader& in, SecureRecord& record) {
    if (in.At(21) != "n") {
        int researchTime = 0;
        if (!in.Read(researchTime, 21, INT32_MIN, BIG)) return false;
        record.researchTime = researchTime;
        if (!in.Read(record.researchIndex, 22, NONE, BIG)) return false;
    }
    for (int type : {SPRING, HOTPOT, MINTER}) {
        if (!in.ReadObjects(record, type)) return false;
    }
    for (const auto& [type, index] : {std::pair{ARENA, SLOT_HALL}, std::pair{RESEARCHER, SLOT_LAB}}) {
        if (in.At(index).empty()) continue;
        const std::optional<GroundPoint> position = ParsePosition(in.At(index));
        if (!position) return false;
        record.objects[static_cast<size_t>(type)].push_back({0, *position});
    }
    if (!record.objects[RESEARCHER].empty() && !in.At(23).empty()) {
        for (const std::string& row : Split(in.At(23), '/')) {
            const std::optional<int> index = ParseInt(row);
            if (!index || *index < 0) return false;
            record.researchDone.push_back(*index);
        }
    }
    if (record.objects[ARENA].empty()) return true;
    if (in.At(24) != "n") {
        if (!in.Read(record.skillTime, 24, 0, BIG)) return false;
        if (!in.Read(record.upgradingSkill, 25, 0, NUMSKILLS - 1)) return false;
    }
    for (size_t i = 0; i < SKILLSLOTORDER.size(); ++i) {
        const int skill = SKILLSLOTORDER[i];
        const SkillInfo& info = GetSkillInfo(skill);
        if (!in.Read(record.skillLevels[static_cast<size_t>(skill)], SLOT_SKILLS + static_cast<int>(i),
                     info.StartLevel(), info.TopLevel()))
            return false;
    }
    // A skill at its top has no level left to learn: finishing that would give one beyond the table.
    if (record.upgradingSkill != NONE) {
        const auto skill = static_cast<size_t>(record.upgradingSkill);
        in.slot = 25;
        if (record.skillLevels[skill] >= GetSkillInfo(record.upgradingSkill).TopLevel()) return false;
    }
    return true;
}

// The own base's limits on what it may own, and the rest of its progress.
bool ReadLimits(SlotReader& in, SecureRecord& record) {
    for (size_t i = 0; i < LIMITSLOTORDER.size(); ++i) {
        if (!in.Read(record.maxOwned[static_cast<size_t>(LIMITSLOTORDER[i])], SLOT_LIMITS + static_cast<int>(i), 0,
                     BIG))
            return false;
    }
    if (!in.Read(record.maxOwned[LOGTHROWER], 70, 0, BIG)) return false;
    if (!in.Read(record.tubeState, 65, 0, NUMTUBELEVELS - 1)) return false;
    if (!in.Read(record.flyingStart, 66, 0, BIG)) return false;
    if (record.flyingStart >= 1 && record.flyingStart <= 29) {
        const std::optional<float> next = ParseFloat(in.At(67));
        if (!next) return false;
        record.nextCollection = *next;
    }
    record.ratingRewarded = in.At(68) == "1";
    return in.Read(record.rejectWins, 71, 0, BIG);
}

}  // namespace

std::optional<SecureRecord> ParseSecureRecord(std::string_view text, LoadMode mode, int* failedStep) {
    const std::vector<std::string> slots = Split(text, '^');
    const bool own = mode == PERSONAL;
    SlotReader in(slots);
    SecureRecord record;
    if (static_cast<int>(slots.size()) < (own ? NUMSLOTS : FRIENDSLOTS)) {
        in.slot = static_cast<int>(slots.size());
    } else if (ReadDefences(in, record, own) && (mode == ATTACKING || ReadProfile(in, record)) &&
               (!own || (ReadBalances(in, record) && ReadBuildings(in, record) && ReadLimits(in, record)))) {
        return record;
    }
    if (failedStep != nullptr) *failedStep = StepReading(in.slot);
    return std::nullopt;
}

std::optional<GroundPoint> ParsePosition(std::string_view text) {
    std::string_view rest = text;
    const std::optional<std::string_view> x = TakeUntil(rest, '/');
    if (!x) return std::nullopt;
    const std::optional<float> px = ParseFloat(*x);
    const std::optional<float> pz = ParseFloat(rest);
    if (!px || !pz) return std::nullopt;
    const GroundPoint point{*px, *pz};
    if (!point.OnGround()) return std::nullopt;
    return point;
}

std::optional<std::vector<PlacedButtress>> ParseButtresses(std::string_view text) {
    std::vector<PlacedButtress> buttresses;
    if (text.empty()) return buttresses;
    const std::vector<std::string> numbers = Split(text, '/');
    if (numbers.size() % 2 != 0) return std::nullopt;
    std::array<bool, NUMWALLS> taken{};
    for (size_t i = 0; i < numbers.size(); i += 2) {
        const std::optional<int> level = ParseInt(numbers[i]);
        const std::optional<int> wall = ParseInt(numbers[i + 1]);
        if (!level || !wall || *level < 0 || *level > NUMUPGRADES || *wall < 0 || *wall >= NUMWALLS ||
            taken[static_cast<size_t>(*wall)]) {
            return std::nullopt;
        }
        taken[static_cast<size_t>(*wall)] = true;
        buttresses.push_back({*level, *wall});
    }
    return buttresses;
}

std::optional<std::array<int, NUMDEFENCESLOTS>> ParseDefenceLayout(std::string_view text) {
    if (text.size() != NUMDEFENCESLOTS) return std::nullopt;
    std::array<int, NUMDEFENCESLOTS> layout{};
    std::array<bool, NUMDEFENCES> used{};
    for (size_t slot = 0; slot < NUMDEFENCESLOTS; ++slot) {
        const char c = text[slot];
        if (c == 'n') {
            layout[slot] = NONE;
            continue;
        }
        const int defence = c - '0';
        if (defence < 0 || defence >= NUMDEFENCES || used[static_cast<size_t>(defence)]) return std::nullopt;
        used[static_cast<size_t>(defence)] = true;
        layout[slot] = defence;
    }
    return layout;
}

}  // namespace Rules
