// data/prices.toml, the tuning as people write it, turned into the text that the server hands to every game.

#include <fmt/format.h>
#include <toml++/toml.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/Numbers.h"
#include "rules/PriceTable.h"
#include "rules/Text.h"

namespace Rules {
namespace {

// Pairs an object type with the key of its table in the file. The text carries neither of them, so
// an entry's place in UPGRADABLE is what tells the reader whose upgrade costs it is looking at.
struct ObjectKey {
    ObjectType type;
    std::string_view key;
};

// The names that the file uses, in the order in which the text lists them.
constexpr std::array<ObjectKey, 10> UPGRADABLE{{{MACHINEGUN, "machine_gun"},
                                                {SAM, "sam"},
                                                {SNIPER, "sniper"},
                                                {CANNON, "cannon"},
                                                {SPRING, "spring"},
                                                {HOTPOT, "hot_pot"},
                                                {TAR, "tar_slick"},
                                                {MINTER, "minter"},
                                                {BUTTRESS, "buttress"},
                                                {LOGTHROWER, "log_thrower"}}};
// These share one form: a count less one, the prices, then the growth. The machine gun is absent
// because its list goes out earlier with its full count, and the lab and the battle hall because
// they have a single price. The order is that of the fields and differs from UPGRADABLE's.
constexpr std::array<std::string_view, 9> LISTED{"sniper", "sam",    "minter",    "buttress",   "hot_pot",
                                                 "spring", "cannon", "tar_slick", "log_thrower"};
constexpr std::array<std::string_view, NUMDEFENCES> DEFENCES{"spikes", "electricity", "explosives", "grind_wheel"};
// Indexed by skill number, so a name's place must agree with the SKILL_ constants that pick the
// list length in PriceTextFromToml.
constexpr std::array<std::string_view, NUMSKILLS> SKILLS{
    "zombies", "horde",   "accelerate",  "giant", "wall_jump",  "armour",    "clone",
    "dogs",    "petrify", "smokescreen", "emp",   "big_biceps", "extra_slot"};
constexpr std::array<std::string_view, NUMREWARDKINDS> REWARDKINDS{"gems",     "money",  "energy", "mana",
                                                                   "speed_up", "potion", "gift"};
// A name's place is the number written for that research: "auto_mint" goes out as 2.
constexpr std::array<std::string_view, 4> UNIQUE{"wall", "open_presents", "auto_mint", "spring_aid"};
// Indexed by ObjectType. ResearchObject writes the place it finds as the type, so "sniper" goes
// out as 2, and reordering the names would open research for the wrong object.
constexpr std::array<std::string_view, NUMOBJECTTYPES> OBJECTNAMES{
    "machine_gun", "sam",    "sniper",      "cannon", "spring",   "hot_pot",
    "tar_slick",   "minter", "battle_hall", "lab",    "buttress", "log_thrower"};

// Being noreturn lets ResearchObject end in a call to it without a return value. The key comes
// first in the message, as in "prices: tube.holds must list from 1 to 16 levels".
[[noreturn]] void Fail(std::string_view key, std::string_view problem) {
    throw std::runtime_error(fmt::format("prices: {} {}", key, problem));
}

/// Reads the file by name and writes the fields of the text in order. Every value that it reads is marked, so that a
/// misspelt key is reported rather than ignored.
class Writer {
  public:
    // Keeps a reference to the table and later the addresses of its nodes, so the table must
    // outlive the writer and stay unchanged while it is in use.
    explicit Writer(const toml::table& root) : root_(root) {}

    // The key is a path, in which dots enter tables and brackets enter lists:
    // "research.rows[2].level" finds the level of the third row.
    const toml::node& Node(const std::string& key) const {
        const toml::node* node = root_.at_path(key).node();
        if (node == nullptr) Fail(key, "is missing");
        return *node;
    }

    bool Has(const std::string& key) const { return root_.at_path(key).node() != nullptr; }

    // Takes the node together with its key, so that list entries, which have no name of their own,
    // can still be reported by place. The exact read refuses 3.0 and "3" instead of converting
    // them. The result is 64 bits wide but is held to the range of int, the type that PriceTable
    // stores.
    int64_t IntAt(const toml::node& node, const std::string& key) {
        used_.insert(&node);
        const std::optional<int64_t> value = node.value_exact<int64_t>();
        if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
            Fail(key, "must be a whole number");
        }
        return *value;
    }

    float FloatAt(const toml::node& node, const std::string& key) {
        used_.insert(&node);
        std::optional<double> value = node.value_exact<double>();
        // The exact read as a double gives nothing for a whole number, so 2 is taken here as 2.0
        // and people need not write the point.
        if (!value && node.is_integer()) value = static_cast<double>(*node.value_exact<int64_t>());
        // TOML allows inf and nan as numbers, so they have to be refused separately.
        if (!value || !std::isfinite(*value)) Fail(key, "must be a number");
        return static_cast<float>(*value);
    }

    // Marks the list itself, not its entries. CheckUsed then lets plain values in a marked list
    // pass, while tables and lists inside it must still be read on their own. With `expected` left
    // at NONE, the length is free.
    const toml::array& ArrayAt(const toml::node& node, const std::string& key, int expected = NONE) {
        used_.insert(&node);
        const toml::array* array = node.as_array();
        if (array == nullptr) Fail(key, "must be a list");
        if (expected != NONE && static_cast<int>(array->size()) != expected) {
            Fail(key, fmt::format("must hold {} values", expected));
        }
        return *array;
    }

    int64_t Int(const std::string& key) { return IntAt(Node(key), key); }
    float Float(const std::string& key) { return FloatAt(Node(key), key); }
    const toml::array& Array(const std::string& key, int expected = NONE) { return ArrayAt(Node(key), key, expected); }

    std::vector<int64_t> Ints(const std::string& key, int expected = NONE) {
        std::vector<int64_t> values;
        const toml::array& array = Array(key, expected);
        values.reserve(array.size());
        // The index joins the key, so a bad fourth wall price is reported as wall.prices[3].
        for (size_t i = 0; i < array.size(); ++i) values.push_back(IntAt(array[i], fmt::format("{}[{}]", key, i)));
        return values;
    }

    std::string Text(const std::string& key) {
        const toml::node& node = Node(key);
        used_.insert(&node);
        const std::optional<std::string> value = node.value_exact<std::string>();
        if (!value) Fail(key, "must be a text");
        return *value;
    }

    // With this overload and the float one, a plain int or a size_t would be an ambiguous
    // argument, which is why callers write int64_t{...} or cast.
    void Put(int64_t value) { fields_.push_back(std::to_string(value)); }
    void Put(float value) { fields_.push_back(FormatFloat(value)); }
    void PutText(std::string text) { fields_.push_back(std::move(text)); }

    void PutInt(const std::string& key) { Put(Int(key)); }
    void PutFloat(const std::string& key) { Put(Float(key)); }
    // Writes no count, so it suits lists whose length the reader of the text already knows.
    void PutInts(const std::string& key, int expected = NONE) {
        for (const int64_t value : Ints(key, expected)) Put(value);
    }
    /// A count, then the values.
    void PutList(const std::string& key, int countOffset = 0) {
        const std::vector<int64_t> values = Ints(key);
        // With an offset of -1 an empty list would give a count of -1, so it is refused; with an
        // offset of 0 it passes and is written as a lone 0.
        if (static_cast<int>(values.size()) + countOffset < 0) Fail(key, "must not be empty");
        // With an offset of -1 the number is that of the last index: prices of 100, 200 and 300
        // become 2/100/200/300.
        Put(static_cast<int64_t>(values.size()) + countOffset);
        for (const int64_t value : values) Put(value);
    }

    /// Names the first value in the file that nothing read.
    void CheckAllUsed() const { CheckUsed(root_, ""); }

    // Moves the fields out, so call it once, after the last Put.
    std::vector<std::string> TakeFields() { return std::move(fields_); }

  private:
    // Walks the whole tree and rebuilds the path of each node on the way down. Tables and lists
    // are only passed through and it is the plain values that get reported, so an empty table or
    // list raises no complaint.
    void CheckUsed(const toml::node& node, const std::string& key, bool inUsedList = false) const {
        if (const toml::table* table = node.as_table()) {
            for (const auto& [name, child] : *table) {
                // The flag for a read list is not handed on to a table's values, so a misspelt key
                // within a row of offers.rows is still caught.
                CheckUsed(child, key.empty() ? std::string(name.str()) : fmt::format("{}.{}", key, name.str()));
            }
        } else if (const toml::array* array = node.as_array()) {
            for (size_t i = 0; i < array->size(); ++i) {
                CheckUsed((*array)[i], fmt::format("{}[{}]", key, i), used_.contains(&node));
            }
        } else if (!inUsedList && !used_.contains(&node)) {
            Fail(key, "is not a value that the game knows");
        }
    }

    const toml::table& root_;
    // Nodes are told apart by address, so reading one twice, as WriteTube does, changes nothing.
    std::set<const toml::node*> used_;
    std::vector<std::string> fields_;
};

void WriteTube(Writer& out) {
    const std::vector<int64_t> prices = out.Ints("tube.prices");
    // One fewer than the levels, because the price of the first level is not part of the text. The
    // check comes before PutList so that nothing is written from a list that is too long.
    if (prices.size() > NUMTUBELEVELS - 1) Fail("tube.prices", "lists more levels than the tube has");
    out.PutList("tube.prices");
    out.PutInt("tube.price_step");
    const std::vector<int64_t> holds = out.Ints("tube.holds");
    if (holds.empty() || holds.size() > NUMTUBELEVELS) Fail("tube.holds", "must list from 1 to 16 levels");
    // Counts one less than the list: 16 entries are announced as 15. The prices above go out with
    // their full count.
    out.PutList("tube.holds", -1);
    out.PutInt("tube.holds_step");
}

// Gives the type's number for an object and NONE for a unique research, and throws for a name that
// is neither. A NONE from here therefore means that UniqueNumber will find the name.
int ResearchObject(Writer& out, const std::string& key) {
    const std::string name = out.Text(key);
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        if (OBJECTNAMES[type] == name) return type;
    }
    for (const std::string_view unique : UNIQUE) {
        if (unique == name) return NONE;
    }
    Fail(key, fmt::format("names no object or research: \"{}\"", name));
}

int UniqueNumber(std::string_view name) {
    for (size_t i = 0; i < UNIQUE.size(); ++i) {
        if (UNIQUE[i] == name) return static_cast<int>(i);
    }
    return NONE;
}

/// The rows, then the durations and prices of as many rows from the first as give them; the game works out the rest
/// from the level.
void WriteResearch(Writer& out) {
    const toml::array& rows = out.Array("research.rows");
    if (rows.empty()) Fail("research.rows", "must not be empty");
    std::vector<int64_t> seconds, energy;
    // The number of rows goes first, since the rows have no end mark. Each row then takes three
    // fields: the type, the amount or research number, and the level.
    out.Put(static_cast<int64_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string key = fmt::format("research.rows[{}]", i);
        const int type = ResearchObject(out, key + ".object");
        out.Put(int64_t{type});
        if (type == NONE) {
            // For a unique research the second field holds its number in place of an amount:
            // "spring_aid" writes 3. An amount given in such a row is left unread, so CheckAllUsed
            // reports it.
            out.Put(int64_t{UniqueNumber(out.Text(key + ".object"))});
        } else {
            out.PutInt(key + ".amount");
        }
        out.PutInt(key + ".level");
        for (auto [name, list] : {std::pair{".seconds", &seconds}, {".energy", &energy}}) {
            if (!out.Has(key + name)) continue;
            // The list has as many entries as the rows before this one only if none of them left
            // the value out. If rows 0 and 1 give seconds, row 2 does not and row 3 does, the size
            // is 2 while i is 3, and row 3 is refused. Without this the value would pass for that
            // of row 2.
            if (list->size() != i) Fail(key + name, "follows a row that leaves it out");
            list->push_back(out.Int(key + name));
        }
    }
    // Durations may be missing from the whole file: the count is then -1 and the exponent follows
    // directly. At least one energy price is required below.
    out.Put(static_cast<int64_t>(seconds.size()) - 1);
    for (const int64_t value : seconds) out.Put(value);
    out.PutFloat("research.time_exponent");
    if (energy.empty()) Fail("research.rows[0].energy", "is missing");
    out.Put(static_cast<int64_t>(energy.size()) - 1);
    for (const int64_t value : energy) out.Put(value);
    out.Put(int64_t{0});  // a field that the game reads past
}

void WriteOffers(Writer& out) {
    const toml::array& offers = out.Array("offers.rows", NUMOFFERS);
    out.Put(static_cast<int64_t>(offers.size()));
    for (size_t i = 0; i < offers.size(); ++i) {
        const std::string key = fmt::format("offers.rows[{}]", i);
        for (const char* amount : {".gems", ".gold", ".mana", ".energy"}) {
            // An amount that an offer does not mention is written as 0, so that each offer fills
            // the same five fields.
            if (out.Has(key + amount)) {
                out.PutInt(key + amount);
            } else {
                out.Put(int64_t{0});
            }
        }
        // The stacks share one field, parted by commas, so their number does not shift the fields
        // after it. Stacks of [5, 2] and [60, 1] become 5,2,60,1, and an offer without any leaves
        // the field empty.
        std::vector<std::string> speedUps;
        if (out.Has(key + ".speed_ups")) {
            const toml::array& stacks = out.Array(key + ".speed_ups");
            for (size_t s = 0; s < stacks.size(); ++s) {
                const std::string stackKey = fmt::format("{}.speed_ups[{}]", key, s);
                const toml::array& stack = out.ArrayAt(stacks[s], stackKey, 2);
                for (size_t k = 0; k < 2; ++k) {
                    speedUps.push_back(std::to_string(out.IntAt(stack[k], fmt::format("{}[{}]", stackKey, k))));
                }
            }
        }
        out.PutText(Join(speedUps, ','));
    }
}

/// The presents: what each size gives of each kind, and how often each kind comes.
void WritePresents(Writer& out) {
    // The file groups the rewards by kind but the text groups them by size: the first four fields
    // are the money, mana, gems and energy of the smallest index, then come those of the next.
    // Ints has checked each length, so the indexing below stays in range.
    std::array<std::vector<int64_t>, 4> rewards{
        out.Ints("presents.money", NUMREWARDSIZES), out.Ints("presents.mana", NUMREWARDSIZES),
        out.Ints("presents.gems", NUMREWARDSIZES), out.Ints("presents.energy", NUMREWARDSIZES)};
    for (int size = 0; size < NUMREWARDSIZES; ++size) {
        for (const std::vector<int64_t>& kind : rewards) out.Put(kind[size]);
    }
    for (const std::string_view kind : REWARDKINDS) out.PutInt(fmt::format("presents.weights.{}", kind));
    out.PutFloat("presents.bonus_scale");
    out.PutInt("presents.max_bonus_level");
}

/// The minter's yield of each mint at each level.
void WriteMinter(Writer& out) {
    // Writes no counts: the versions form the outer list and the mints the inner one, in the order
    // of PriceTable::mintValues.
    const toml::array& yields = out.Array("minter.yields", NUMVERSIONS);
    for (size_t version = 0; version < yields.size(); ++version) {
        const std::string key = fmt::format("minter.yields[{}]", version);
        const toml::array& mints = out.ArrayAt(yields[version], key, NUMMINTS);
        for (size_t size = 0; size < mints.size(); ++size)
            out.Put(out.IntAt(mints[size], fmt::format("{}[{}]", key, size)));
    }
}

/// The zombies' health and speeds, and the waves' timings.
void WriteZombies(Writer& out) {
    out.PutInt("gold_zombie.small_chest");
    out.PutInt("gold_zombie.big_chest");
    for (const char* health : {"zombie", "blood", "giant", "dog", "cheetah"}) {
        out.PutInt(fmt::format("zombies.health.{}", health));
    }
    for (const char* value :
         {"dog_speed", "cheetah_speed", "cheetah_aura_seconds", "cheetah_aura_range", "giant_speed_mult"}) {
        out.PutFloat(fmt::format("zombies.{}", value));
    }
    out.PutInt("waves.single_zombie_seconds");
    for (const char* value :
         {"min_interval", "giant_mult", "dog_mult_min", "dog_mult_max", "gold_seconds", "cheetah_seconds",
          "knights_seconds_min", "knights_seconds_max", "bunch_seconds_min", "bunch_seconds_max"}) {
        out.PutFloat(fmt::format("waves.{}", value));
    }
    out.PutInt("waves.bunch_size_min");
    out.PutInt("waves.bunch_size_max");
}

/// Changes whenever any field does, so that a game with an older table asks for the new one.
int64_t VersionOf(std::string_view body) {
    uint32_t hash = 2166136261u;
    // Unsigned arithmetic wraps by definition, so one text gives the same number on every
    // platform. The cast keeps bytes above 127 from turning negative where char is signed.
    for (const char c : body) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    // The remainder runs from 0 to 2147483645, so the version runs from 1 to 2147483646. It fits
    // an int and cannot be 0, which is the version of a default PriceTable.
    return 1 + hash % static_cast<uint32_t>(std::numeric_limits<int>::max() - 1);
}

}  // namespace

// The parameter shares its name with the library's namespace, but a name in front of :: is looked
// up only among namespaces and types, so toml::parse still means the library.
std::string PriceTextFromToml(std::string_view toml) {
    toml::table root;
    try {
        root = toml::parse(toml);
    } catch (const toml::parse_error& error) {
        // The parser keeps the position apart from its description, so the two are joined here to
        // show people the line to mend.
        throw std::runtime_error(fmt::format("prices: line {}: {}", error.source().begin.line, error.description()));
    }
    Writer out(root);

    // From here on the order of the calls is the format. The fields carry no names, so adding,
    // dropping or moving a call shifts the values after it, and ParsePriceTable has to change in
    // step.
    out.PutInts("gems.refresh_title_fight", 22);
    out.PutFloat("gems.seconds_per_gem");
    out.PutInts("gems.fast_cash", NUMFASTCASH);
    out.PutInts("gems.fast_cash_price", NUMFASTCASH);
    out.PutList("wall.prices");
    out.PutInt("wall.price_step");
    for (const std::string_view defence : DEFENCES) {
        // The growth precedes the price, the reverse of the objects, whose growth follows their
        // list.
        out.PutFloat(fmt::format("defences.{}.growth", defence));
        out.PutInt(fmt::format("defences.{}.price", defence));
    }
    for (const ObjectKey& object : UPGRADABLE) out.PutInts(fmt::format("objects.{}.upgrades", object.key), NUMUPGRADES);
    out.PutInt("objects.lab.price");
    out.PutInt("objects.battle_hall.price");
    out.PutList("objects.machine_gun.prices");
    out.PutFloat("objects.machine_gun.growth");
    for (const std::string_view object : LISTED) {
        out.PutList(fmt::format("objects.{}.prices", object), -1);
        out.PutFloat(fmt::format("objects.{}.growth", object));
    }
    WriteTube(out);
    for (int skill = 0; skill < NUMSKILLS; ++skill) {
        // The text does not carry these lengths, so its reader must assume the same 16, 5 and 6.
        const int levels = skill == SKILL_WALLDAMAGE ? 16 : skill == SKILL_EXTRASLOT ? 5 : 6;
        out.PutInts(fmt::format("skills.{}", SKILLS[skill]), levels);
    }
    WriteResearch(out);
    out.PutList("difficulty.seconds");
    out.PutInt("difficulty.step_growth");

    WritePresents(out);

    WriteMinter(out);
    out.PutInts("spring.hours", NUMVERSIONS);
    out.PutInt("battle.money_per_rank");
    out.PutInt("battle.mana_per_rank");
    out.PutFloat("battle.max_reward_mult");
    out.PutInt("gems.hot_pot_boost");
    out.PutInt("gems.hot_pot_boost_seconds");
    out.PutInts("gems.packs", NUMGEMPACKS);
    WriteOffers(out);
    WriteZombies(out);
    // Must follow the last read, or keys that are still to be read would be reported as unknown.
    out.CheckAllUsed();

    // The version is computed over the fields without itself and then put in front as the first
    // field.
    const std::string body = Join(out.TakeFields(), '/');
    return fmt::format("{}/{}", VersionOf(body), body);
}

}  // namespace Rules
