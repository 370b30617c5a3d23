/*
 * Turns a saved base into one string of sections and reads such a string back. The sections carry
 * no names, so the Format functions and the Parse functions must visit them in the same order:
 * running state, progress, battlefield. Reading goes through a single Parser that checks each
 * value's form and range and notes the step it has reached. The parse functions run on after a
 * failed check, and ParseSaveRecord looks at the outcome once, at the end, returning either the
 * whole record or nothing.
 */
#include "rules/SaveRecord.h"

#include <concepts>
#include <limits>

#include "rules/FieldReader.h"
#include "rules/Numbers.h"

namespace Rules {
namespace {

// An egg's picture travels as one letter: "Egg1" is "r", "Egg6" is "t".
constexpr std::string_view COLOURLETTERS = "rybgpt";

// The zombie section begins with this mark in the present layout; without it the type and the state are a digit each.
constexpr char ZOMBIELAYOUT = 'f';

constexpr char NOTHING = 'N';  // no rockets in flight, no revive timer
constexpr char NOTIMER = 'n';  // no boost, no next egg
constexpr char IDLEMINTER = '?';
constexpr char FULLWALL = 'f';
constexpr char NOEXPLOSIVES = 'x';
constexpr char TARGET = '|';

// Held in 64 bits, so that Parser::Int can compare a value with them before narrowing it.
constexpr int64_t INTMAX = std::numeric_limits<int>::max();
constexpr int64_t INTMIN = std::numeric_limits<int>::min();

// Where a load of the record stopped, as the player reports it. A section's number is shown while it is read.
enum Step : int {
    // The numbers are labels for reports, not an order: paused, 10, is read before the boosts, 8.
    STEP_PAUSED = 10,
    STEP_BOOSTS = 8,
    STEP_OFFERCLOCK = 22,
    STEP_OFFERS = 23,
    STEP_PLAYTIME = 24,
    STEP_FRAMERATE = 25,
    STEP_POPUP = 26,
    STEP_LIKED = 27,
    STEP_OBJECTIVE = 28,
    STEP_RATED = 32,
    STEP_DIFFICULTY = 35,
    STEP_SPARE = 36,
    STEP_BATTLES = 37,
    STEP_REWARDSEED = 38,
    STEP_SPACESEED = 39,
    STEP_NEXTREWARD = 40,
    STEP_CURRENTREWARD = 41,
    STEP_REWARDS = 42,
    STEP_QUESTS = 43,
    STEP_WALLS = 46,
    STEP_EXPLOSIVES = 47,
    STEP_CYCLE = 56,
    STEP_PHASE = 58,
    STEP_BUNCH = 59,
    STEP_SINGLE = 60,
    STEP_GIANT = 61,
    STEP_DOGS = 62,
    STEP_GOLD = 63,
    STEP_KNIGHTS = 64,
    STEP_CHEETAH = 65,
    STEP_ZOMBIES = 66,
    STEP_LATETIMERS = 68,
};

// The mark ends each value instead of parting it from the next, so a list finishes with a comma
// before the section's own mark.
template <std::integral Int>
void Append(std::string& out, Int value, char end = ',') {
    out += std::to_string(value);
    out += end;
}

void Append(std::string& out, float value, char end = ',') {
    out += FormatFloat(value);
    out += end;
}

void AppendColour(std::string& out, int colour) {
    // Colour 2 is written as "y". A colour outside 1 to 6 writes no letter, which ParsePresentHead
    // reads back as 0.
    if (colour >= 1 && colour <= static_cast<int>(COLOURLETTERS.size())) out += COLOURLETTERS[colour - 1];
}

/// Reads the sections in order and refuses the record at the first value that breaks its form or its range.
class Parser {
  public:
    // The reader and text_ must view the same characters, because Ended and Next look up the
    // reader's position in text_.
    explicit Parser(std::string_view text) : text_(text), reader_(text) {}

    bool Ok() const { return reader_.Ok(); }
    /// The step that failed stays the one reported.
    void Step(int step) {
        if (Ok()) step_ = step;
    }
    int FailedStep() const { return step_; }

    // Compares in 64 bits before the cast, so a number too big for an int is refused and not cut
    // down. After a failure it gives 0, which lets callers carry on without testing each value.
    int Int(int64_t min, int64_t max, char end = ',') {
        const int64_t value = reader_.GetInt();
        Require(value >= min && value <= max);
        Ended(end);
        return Ok() ? static_cast<int>(value) : 0;
    }
    int Timer(char end = ',') { return Int(-MAXSAVEDTIMER, MAXSAVEDTIMER, end); }
    int64_t Int64(int64_t min, char end) {
        const int64_t value = reader_.GetInt();
        Require(value >= min);
        Ended(end);
        return Ok() ? value : 0;
    }
    float Float(float min, float max, char end = ',') {
        const float value = reader_.GetFloat();
        // A NaN fails both comparisons, so it is refused too.
        Require(value >= min && value <= max);
        Ended(end);
        return Ok() ? value : 0.0f;
    }
    /// A timer that a letter stands in for while it is not running.
    std::optional<int> OptionalTimer(char idle, char end) {
        // The letter needs its end mark as well: "N/" gives no timer and "250/" gives 250.
        if (Skip(idle)) {
            Require(Skip(end));
            return std::nullopt;
        }
        return Timer(end);
    }
    int Digit(int max) { return reader_.GetDigit(max); }
    bool Skip(char c) { return reader_.Skip(c); }
    bool Next(char c) const { return reader_.Ok() && !reader_.AtEnd() && text_[reader_.Position()] == c; }
    // The loops over lists leave the section's end mark to this call, as none of them skips it.
    bool More() { return reader_.More(ENDTYPE); }
    bool AtEnd() const { return reader_.AtEnd(); }
    std::string_view Text(char terminator) { return reader_.GetText(terminator); }
    GroundPoint Posn(char end) {
        const GroundPoint point = reader_.GetPosn();
        Require(point.OnGround());
        Ended(end);
        return point;
    }
    void Require(bool condition) { reader_.Require(condition); }

    /// A list may hold no more than `max` entries.
    template <class T>
    void Push(std::vector<T>& list, T entry, int max) {
        // An entry beyond the limit fails the whole record; it is not quietly dropped.
        Require(static_cast<int>(list.size()) < max);
        if (Ok()) list.push_back(std::move(entry));
    }

  private:
    // The field just read ended in `end`, not in the other terminator.
    void Ended(char end) {
        // Looks back at the character the reader has just passed. For "12/" read as a list entry
        // it finds a slash where a comma was due, so a section that stops halfway through an entry
        // is refused instead of borrowing from the next one.
        const size_t position = reader_.Position();
        Require(position > 0 && position <= text_.size() && text_[position - 1] == end);
    }

    std::string_view text_;
    FieldReader reader_;
    // The first section is read before any call to Step, so its number is the starting value.
    int step_ = STEP_PAUSED;
};

// A full battery is just its count. Otherwise "N" follows if nothing is in flight, or else the
// ages, a bar and the target: 1,0.5,|3.5,7.5, is one rocket left and one in flight for half a
// second towards (3.5, 7.5).
SavedSam ParseSam(Parser& p) {
    SavedSam sam;
    sam.ammo = p.Int(0, MAXROCKETS);
    if (sam.ammo == MAXROCKETS || p.Skip(NOTHING)) return sam;
    // The test of Ok ends the loop when the text runs out before the bar is found.
    while (p.Ok() && !p.Skip(TARGET)) {
        // A record taken on another clock than the one the battery fired on (the one at a defeat while away) can
        // find a rocket launched a moment after it: such an age is below 0.
        const float limit = static_cast<float>(MAXSAVEDTIMER);
        // Rockets left and rockets in flight may not add up to more than MAXROCKETS.
        p.Push(sam.rocketAges, p.Float(-limit, limit), MAXROCKETS - sam.ammo);
    }
    // A bar with no age before it is refused, since "N" is the form for nothing in flight.
    p.Require(!sam.rocketAges.empty());
    sam.target = p.Posn(',');
    return sam;
}

// Unlike OptionalTimer, this refuses a negative time.
std::optional<int> ParseBoost(Parser& p) {
    if (p.Skip(NOTIMER)) {
        p.Require(p.Skip(','));
        return std::nullopt;
    }
    return p.Int(0, MAXSAVEDTIMER);
}

// Three forms: "?," is idle, "1,250,," is mint 1 with 250 to go, and "1,,," is mint 1 already due.
// The index takes its own comma, the time or its absence takes the second, and the last one closes
// the entry.
SavedMint ParseMint(Parser& p) {
    SavedMint mint;
    if (p.Skip(IDLEMINTER)) {
        p.Require(p.Skip(','));
        return mint;
    }
    mint.mintIndex = p.Int(0, NUMSAVEDMINTS - 1);
    if (p.Skip(',')) {
        mint.remaining = NONE;  // due
    } else {
        const int remaining = p.Timer();
        // A time of 0 or less also counts as due, so `remaining` ends up as either NONE or at
        // least 1.
        mint.remaining = remaining >= 1 ? remaining : NONE;
    }
    p.Require(p.Skip(','));
    return mint;
}

/// The colour letter, if there is one, and the level.
SavedPresent ParsePresentHead(Parser& p, char end) {
    SavedPresent present;
    // Stays 0 when no letter comes first: "y12," gives colour 2 and level 12, while "12," gives
    // colour 0.
    present.colour = 0;
    for (size_t i = 0; i < COLOURLETTERS.size(); ++i) {
        if (p.Skip(COLOURLETTERS[i])) {
            present.colour = static_cast<int>(i) + 1;
            break;
        }
    }
    // A load early in a session counts no bonus level yet, and a present made then is of level 0.
    present.level = p.Int(0, MAXPRESENTLEVEL, end);
    return present;
}

SavedPresent ParsePresent(Parser& p) {
    SavedPresent present = ParsePresentHead(p, ',');
    present.gifterName = std::string(p.Text(','));
    present.gifterTitle = p.Int(NONE, MAXGIFTERTITLE);
    return present;
}

// In the present layout 4,2,1250,-40,7, is type 4, state 2, side 1, health 250, x -40 and z 7. The
// older layout writes the same zombie as 421250,-40,7, which leaves room for neither a type above
// 9 nor a state of NONE.
SavedZombie ParseZombie(Parser& p, bool currentLayout) {
    SavedZombie zombie;
    if (currentLayout) {
        zombie.zombieType = p.Int(0, NUMZOMBIETYPES - 1);
        zombie.state = p.Int(NONE, NUMZOMBIESTATES - 1);
    } else {
        zombie.zombieType = p.Digit(NUMZOMBIETYPES - 1);
        zombie.state = p.Digit(NUMZOMBIESTATES - 1);
    }
    // A single digit with no comma after it in both layouts, so the health starts right behind it.
    zombie.mapSide = p.Digit(NUMMAPSIDES - 1);
    zombie.health = p.Int(0, INTMAX);
    const auto reach = static_cast<int64_t>(MAXZOMBIEREACH);
    zombie.x = p.Int(-reach, reach);
    zombie.z = p.Int(-reach, reach);
    return zombie;
}

void ParseRunningState(Parser& p, SaveRecord& r) {
    // Any whole number is accepted here, but only 1 means paused.
    r.paused = p.Int(INTMIN, INTMAX, ENDTYPE) == 1;
    while (p.More()) p.Push(r.sams, ParseSam(p), MAXSAVEDOBJECTS);
    r.metal = p.Float(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), ENDTYPE);
    // A negative amount is raised to 0; it does not cost the player the record.
    if (r.metal < 0.0f) r.metal = 0.0f;

    p.Step(STEP_BOOSTS);
    while (p.More()) p.Push(r.boosts, ParseBoost(p), MAXSAVEDOBJECTS);
    while (p.More()) p.Push(r.springs, p.Int(0, MAXSAVEDTIMER), MAXSAVEDOBJECTS);
    while (p.More()) p.Push(r.mints, ParseMint(p), MAXSAVEDOBJECTS);
    r.energy = p.Int64(NONE, ENDTYPE);
    r.reviveTimer = p.OptionalTimer(NOTHING, ENDTYPE);

    p.Step(STEP_OFFERCLOCK);
    r.offerClock = p.Timer(ENDTYPE);
    p.Step(STEP_OFFERS);
    while (p.More()) {
        SavedOffer offer;
        offer.bought = p.Int(0, INTMAX);
        offer.state = p.Int(NONE, 0);
        p.Push(r.offers, offer, MAXSAVEDOFFERS);
    }
}

void ParseProgress(Parser& p, SaveRecord& r) {
    p.Step(STEP_PLAYTIME);
    r.playTime = p.Timer(ENDTYPE);
    p.Step(STEP_FRAMERATE);
    r.myFramerate = p.Float(0.0f, MAXFRAMERATE, ENDTYPE);
    p.Step(STEP_POPUP);
    r.popup = p.Int(INTMIN, INTMAX, ENDTYPE);
    p.Step(STEP_LIKED);
    r.liked = p.Int(INTMIN, INTMAX, ENDTYPE);
    p.Step(STEP_OBJECTIVE);
    r.objective = p.Int(INTMIN, INTMAX, ENDTYPE);
    p.Step(STEP_RATED);
    r.rated = p.Int(INTMIN, INTMAX, ENDTYPE);
    p.Step(STEP_DIFFICULTY);
    r.nextDifficultyTime = p.Timer(ENDTYPE);
    p.Step(STEP_SPARE);
    // Read for its form and dropped. FormatProgress writes a 0 in this place.
    p.Int(INTMIN, INTMAX, ENDTYPE);
    p.Step(STEP_BATTLES);
    r.numBattles = p.Int(0, INTMAX, ENDTYPE);
    p.Step(STEP_REWARDSEED);
    // A second dropped number, ahead of the seed itself; leaving this call out would take it for
    // the seed.
    p.Int(INTMIN, INTMAX, ENDTYPE);
    r.rewardSeed = p.Int(INTMIN, INTMAX, ENDTYPE);
    p.Step(STEP_SPACESEED);
    r.rewardSpaceSeed = p.Int(INTMIN, INTMAX, ENDTYPE);

    p.Step(STEP_NEXTREWARD);
    r.nextRewardTime = p.OptionalTimer(NOTIMER, ENDTYPE);
    p.Step(STEP_CURRENTREWARD);
    // An empty section means that there is no current reward.
    if (!p.Skip(ENDTYPE)) r.currentReward = ParsePresentHead(p, ENDTYPE);
    p.Step(STEP_REWARDS);
    // Eggs laid since the base was last loaded can take the list past its length. Loading trims it from the end, where
    // the newest eggs are, so those past the length are read and dropped.
    while (p.More()) {
        SavedPresent present = ParsePresent(p);
        // The one list here that may run too long without failing: it bypasses Push, yet each
        // surplus entry must still be well formed.
        if (p.Ok() && r.rewards.size() < static_cast<size_t>(MAXSAVEDREWARDS)) r.rewards.push_back(std::move(present));
    }

    p.Step(STEP_QUESTS);
    const std::optional<std::string> states = DecodeQuestStates(p.Text(ENDTYPE), MAXQUESTSTATES);
    // Each state must be 0, 1 or 2 after decoding, and a text that cannot be decoded fails the
    // record as well.
    p.Require(states.has_value() && states->find_first_not_of("012") == std::string::npos);
    if (p.Ok()) r.questStates = *states;
}

void ParseBattlefield(Parser& p, SaveRecord& r) {
    p.Step(STEP_WALLS);
    while (p.More()) {
        // Stays empty for a wall at full health. "f,120," is three walls: one full, one at 0 and
        // one at 120. The "f" takes no comma, so the comma after it is a wall of its own.
        std::optional<int> health;
        if (p.Skip(',')) {
            health = 0;
        } else if (!p.Skip(FULLWALL)) {
            health = p.Int(0, INTMAX);
        }
        p.Push(r.wallHealths, health, NUMSAVEDWALLS);
    }
    p.Step(STEP_EXPLOSIVES);
    r.explosivesTime = p.OptionalTimer(NOEXPLOSIVES, ENDTYPE);

    SavedWaves& w = r.waves;
    p.Step(STEP_CYCLE);
    w.nextCycleTime = p.Timer(ENDTYPE);
    p.Step(STEP_PHASE);
    w.difficultyCycle = p.Int(0, NUMCYCLEPHASES - 1, ENDTYPE);
    // The order of the pairs is the order of the sections. The blood timer shares the cheetah's
    // step, so a failure in either is reported under the same number.
    const std::pair<int*, int> timers[] = {
        {&w.nextBunchTime, STEP_BUNCH},     {&w.nextSpawnTime, STEP_SINGLE},  {&w.nextGiantTime, STEP_GIANT},
        {&w.nextDogTime, STEP_DOGS},        {&w.nextGoldTime, STEP_GOLD},     {&w.nextKnightsTime, STEP_KNIGHTS},
        {&w.nextCheetahTime, STEP_CHEETAH}, {&w.nextBloodTime, STEP_CHEETAH},
    };
    for (const auto& [timer, step] : timers) {
        p.Step(step);
        *timer = p.Timer(ENDTYPE);
    }
    w.numBloodZombies = p.Int(0, MAXSAVEDZOMBIES, ENDTYPE);

    p.Step(STEP_ZOMBIES);
    // Decided once for the section, so the two layouts cannot be mixed in one record.
    const bool currentLayout = p.Skip(ZOMBIELAYOUT);
    while (p.More()) p.Push(r.zombies, ParseZombie(p, currentLayout), MAXSAVEDZOMBIES);

    // Records from before the shaman and the ladder zombie end here.
    p.Step(STEP_LATETIMERS);
    if (!p.AtEnd()) {
        w.nextShamanTime = p.Timer(ENDTYPE);
        w.nextLadderTime = p.Timer(ENDTYPE);
        // The tail is both timers or neither, and nothing may follow them.
        p.Require(p.AtEnd());
    }
}

void FormatRunningState(std::string& out, const SaveRecord& r) {
    Append(out, r.paused ? 1 : 0, ENDTYPE);
    for (const SavedSam& sam : r.sams) {
        Append(out, sam.ammo);
        // A full battery ends at its count, just where ParseSam returns early.
        if (sam.ammo >= MAXROCKETS) continue;
        if (sam.rocketAges.empty()) {
            out += NOTHING;
            continue;
        }
        for (float age : sam.rocketAges) Append(out, age);
        out += TARGET;
        Append(out, sam.target.x);
        Append(out, sam.target.z);
    }
    out += ENDTYPE;
    Append(out, r.metal, ENDTYPE);
    for (const std::optional<int>& boost : r.boosts) {
        if (boost) {
            Append(out, *boost);
        } else {
            out += "n,";
        }
    }
    out += ENDTYPE;
    for (int spring : r.springs) Append(out, spring);
    out += ENDTYPE;
    for (const SavedMint& mint : r.mints) {
        if (mint.mintIndex == NONE) {
            out += "?,";
            continue;
        }
        Append(out, mint.mintIndex);
        // A mint that is due leaves the place between the commas empty.
        if (mint.remaining >= 1) out += std::to_string(mint.remaining);
        out += ",,";
    }
    out += ENDTYPE;
    Append(out, r.energy, ENDTYPE);
    if (r.reviveTimer) {
        Append(out, *r.reviveTimer, ENDTYPE);
    } else {
        out += "N/";
    }
    Append(out, r.offerClock, ENDTYPE);
    for (const SavedOffer& offer : r.offers) {
        Append(out, offer.bought);
        Append(out, offer.state);
    }
    out += ENDTYPE;
}

void FormatProgress(std::string& out, const SaveRecord& r) {
    Append(out, r.playTime, ENDTYPE);
    Append(out, r.myFramerate, ENDTYPE);
    // The two literal zeros fill the places that ParseProgress reads and drops; without them the
    // numbers after them would move up into the wrong fields.
    for (int value : {r.popup, r.liked, r.objective, r.rated, r.nextDifficultyTime, 0, r.numBattles, 0, r.rewardSeed,
                      r.rewardSpaceSeed}) {
        Append(out, value, ENDTYPE);
    }
    if (r.nextRewardTime) {
        Append(out, *r.nextRewardTime, ENDTYPE);
    } else {
        out += "n/";
    }
    if (r.currentReward) {
        AppendColour(out, r.currentReward->colour);
        out += std::to_string(r.currentReward->level);
    }
    out += ENDTYPE;
    for (const SavedPresent& present : r.rewards) {
        AppendColour(out, present.colour);
        Append(out, present.level);
        // A comma would end the name early and leave the rest of the record unreadable.
        for (char c : present.gifterName) {
            // Dropping the comma changes the name for good: "a,b" is read back as "ab".
            if (c != ',') out += c;
        }
        out += ',';
        Append(out, present.gifterTitle);
    }
    out += ENDTYPE;
    out += EncodeQuestStates(r.questStates);
    out += ENDTYPE;
}

void FormatBattlefield(std::string& out, const SaveRecord& r) {
    for (const std::optional<int>& health : r.wallHealths) {
        if (!health) {
            out += FULLWALL;
        } else if (*health == 0) {
            // A wall at 0 is the comma alone, which saves the digit and is what ParseBattlefield
            // looks for first.
            out += ',';
        } else {
            Append(out, *health);
        }
    }
    out += ENDTYPE;
    if (r.explosivesTime) {
        Append(out, *r.explosivesTime, ENDTYPE);
    } else {
        out += "x/";
    }
    const SavedWaves& w = r.waves;
    for (int value :
         {w.nextCycleTime, w.difficultyCycle, w.nextBunchTime, w.nextSpawnTime, w.nextGiantTime, w.nextDogTime,
          w.nextGoldTime, w.nextKnightsTime, w.nextCheetahTime, w.nextBloodTime, w.numBloodZombies}) {
        Append(out, value, ENDTYPE);
    }
    out += ZOMBIELAYOUT;
    for (const SavedZombie& zombie : r.zombies) {
        Append(out, zombie.zombieType);
        Append(out, zombie.state);
        // Has to stay a single digit, because it is read without an end mark.
        out += static_cast<char>('0' + zombie.mapSide);
        Append(out, zombie.health);
        Append(out, zombie.x);
        Append(out, zombie.z);
    }
    out += ENDTYPE;
    // Both timers are written as soon as one is set, since the reader wants the pair. The one that
    // was not set goes out as 0 and comes back as a timer of 0, not as an empty one.
    if (w.nextShamanTime || w.nextLadderTime) {
        Append(out, w.nextShamanTime.value_or(0), ENDTYPE);
        Append(out, w.nextLadderTime.value_or(0), ENDTYPE);
    }
}

}  // namespace

std::string FormatSaveRecord(const SaveRecord& r) {
    std::string out;
    // The three parts follow one another with nothing between them, as each ends with its own
    // mark.
    FormatRunningState(out, r);
    FormatProgress(out, r);
    FormatBattlefield(out, r);
    return out;
}

std::optional<SaveRecord> ParseSaveRecord(std::string_view text, int* failedStep) {
    SaveRecord record;
    Parser parser(text);
    ParseRunningState(parser, record);
    ParseProgress(parser, record);
    ParseBattlefield(parser, record);
    if (parser.Ok()) return record;
    // Written only on failure and only if the caller passed a place for it, so the caller's value
    // is untouched after a good load.
    if (failedStep) *failedStep = parser.FailedStep();
    return std::nullopt;
}

}  // namespace Rules
