// The periodic sync: the device reports what it earned and moved, and stores its save.
#include <algorithm>
#include <deque>
#include <initializer_list>
#include <mutex>

#include "backend/Ledger.h"
#include "rules/BattleRules.h"
#include "rules/Encode.h"
#include "rules/Numbers.h"
#include "rules/Offers.h"
#include "rules/SaveRecord.h"
#include "rules/SpeedUps.h"
#include "rules/Tallies.h"
#include "rules/Text.h"

namespace Backend {
namespace {

constexpr int SYNCFIELDS = 14;
constexpr int64_t MAXCOUNT = 1'000'000'000;  // no honest sync reports more of anything
constexpr int64_t MAXDIFFICULTY = 100'000;

/// The counters a sync states, totals since the last sync that the device saw acknowledged.
struct Reported {
    int64_t kills = 0;
    Rules::PresentTally presents;
    Rules::QuestTally quests;
    int64_t minted = 0;
    int64_t brewed = 0;
    int64_t goldCollected = 0;
    int64_t goldChests = 0;

    std::vector<int64_t> Counters() {
        std::vector<int64_t> counters{kills};
        for (int* counter : presents.Counters()) counters.push_back(*counter);
        for (int* counter : quests.Counters()) counters.push_back(*counter);
        counters.insert(counters.end(), {minted, brewed, goldCollected, goldChests});
        return counters;
    }

    void SetCounters(const std::vector<int64_t>& counters) {
        size_t i = 0;
        kills = counters[i++];
        for (int* counter : presents.Counters()) *counter = static_cast<int>(counters[i++]);
        for (int* counter : quests.Counters()) *counter = static_cast<int>(counters[i++]);
        minted = counters[i++];
        brewed = counters[i++];
        goldCollected = counters[i++];
        goldChests = counters[i++];
    }
};

struct SyncBody {
    int64_t request = 0;
    int difficulty = 0;
    Reported reported;
    std::string turretChanges;
    std::string buttressChanges;
    std::string defenceChanges;
    std::optional<Rules::GroundPoint> chicken;
    std::string save;
    std::string plainSave;  ///< unscrambled
};

template <size_t N>
bool ReadBlock(std::string_view text, std::array<int*, N> counters) {
    if (text.empty()) return true;
    const std::vector<std::string> parts = Rules::Split(text, '|');
    if (parts.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        const std::optional<int64_t> value = Number(parts[i], 0, MAXCOUNT);
        if (!value) return false;
        *counters[i] = static_cast<int>(*value);
    }
    return true;
}

std::optional<SyncBody> ParseSync(std::string_view text) {
    const std::optional<Counted> counted = ParseCounted(text);
    if (!counted) return std::nullopt;
    SyncBody body;
    body.request = counted->request;
    // Only the first 14 "^" cut: the scrambled save after them may hold any separator.
    std::string_view rest = counted->rest;
    std::array<std::string_view, SYNCFIELDS> fields;
    for (std::string_view& field : fields) {
        const std::optional<std::string_view> taken = Rules::TakeUntil(rest, '^');
        if (!taken) return std::nullopt;
        field = *taken;
    }
    const auto count = [](std::string_view field) { return Number(field, 0, MAXCOUNT); };
    const std::optional<int64_t> difficulty = Number(fields[0], 0, MAXDIFFICULTY);
    const std::optional<int64_t> kills = count(fields[2]);
    const std::optional<int64_t> minted = count(fields[9]);
    const std::optional<int64_t> brewed = count(fields[10]);
    const std::optional<int64_t> gold = count(fields[11]);
    const std::optional<int64_t> chests = count(fields[12]);
    if (!difficulty || !kills || !minted || !brewed || !gold || !chests) return std::nullopt;
    body.difficulty = static_cast<int>(*difficulty);
    body.reported.kills = *kills;
    body.reported.minted = *minted;
    body.reported.brewed = *brewed;
    body.reported.goldCollected = *gold;
    body.reported.goldChests = *chests;
    if (!ReadBlock(fields[7], body.reported.presents.Counters()) ||
        !ReadBlock(fields[8], body.reported.quests.Counters())) {
        return std::nullopt;
    }
    body.turretChanges = fields[4];
    body.buttressChanges = fields[5];
    body.defenceChanges = fields[6];
    if (!fields[13].empty()) {
        body.chicken = Rules::ParsePosition(fields[13]);
        if (!body.chicken) return std::nullopt;
    }
    body.save = rest;
    body.plainSave = Encode::Decrypt(body.save);
    return body;
}

/// A sync as it arrived: its fields, whether its save reads as the game would read it on the next load, and the
/// offers bought by its save and by the one stored before it, as it was when the sync arrived.
struct ArrivedSync {
    std::optional<SyncBody> body;
    bool saveReads = false;
    std::vector<int64_t> offersAfter;
    std::string previousSave;
    std::vector<int64_t> offersBefore;
};

/// "type,index!x/z,index!x/z|type,..." moves placed objects. An entry past the end of its list is dropped: the
/// device may report a move of an object that it has not bought yet.
bool MoveObjects(Rules::SecureRecord& base, std::string_view changes) {
    if (changes.empty()) return true;
    for (const std::string& group : Rules::Split(changes, '|')) {
        const std::vector<std::string> entries = Rules::Split(group, ',');
        const std::optional<int64_t> type = Number(entries[0], 0, NUMOBJECTTYPES - 1);
        if (!type || *type == BUTTRESS) return false;
        auto& placed = base.objects[static_cast<size_t>(*type)];
        for (size_t i = 1; i < entries.size(); ++i) {
            std::string_view entry = entries[i];
            const std::optional<std::string_view> index = Rules::TakeUntil(entry, '!');
            const std::optional<int64_t> at = index ? Number(*index, 0, Rules::MAXBUILDINGS) : std::nullopt;
            const std::optional<Rules::GroundPoint> position = Rules::ParsePosition(entry);
            if (!at || !position) return false;
            if (*at < static_cast<int64_t>(placed.size())) placed[static_cast<size_t>(*at)].position = *position;
        }
    }
    return true;
}

/// The buttresses as the device last placed them. Their levels are bought, never reported: a log whose levels
/// differ from those held predates a purchase and is left for the next sync.
bool MoveButtresses(Rules::SecureRecord& base, std::string_view changes) {
    if (changes.empty()) return true;
    std::optional<std::vector<Rules::PlacedButtress>> moved = Rules::ParseButtresses(changes);
    if (!moved) return false;
    const auto levels = [](const std::vector<Rules::PlacedButtress>& list) {
        std::vector<int> result;
        result.reserve(list.size());
        for (const auto& buttress : list) result.push_back(buttress.level);
        std::ranges::sort(result);
        return result;
    };
    if (levels(*moved) != levels(base.buttresses)) return true;
    std::ranges::sort(*moved, {}, &Rules::PlacedButtress::wall);
    base.buttresses = std::move(*moved);
    return true;
}

/// The defences as the device last arranged them. One that was built after the log was written goes back to its
/// slot, and one that was never built is left out.
bool ArrangeDefences(Rules::SecureRecord& base, std::string_view changes) {
    if (changes.empty()) return true;
    std::optional<std::array<int, Rules::NUMDEFENCESLOTS>> layout = Rules::ParseDefenceLayout(changes);
    if (!layout) return false;
    for (int& defence : *layout) {
        if (defence != NONE && base.defenceVersions[static_cast<size_t>(defence)] == 0) defence = NONE;
    }
    for (size_t slot = 0; slot < layout->size(); ++slot) {
        const int held = base.defenceIndeces[slot];
        if (held != NONE && std::ranges::find(*layout, held) == layout->end() && (*layout)[slot] == NONE) {
            (*layout)[slot] = held;
        }
    }
    base.defenceIndeces = *layout;
    return true;
}

/// How often each offer has been bought, from the offers section of a save; empty when it has none.
std::vector<int64_t> OffersBought(std::string_view save) {
    constexpr size_t OFFERSECTION = 9;
    const std::vector<std::string> sections = Rules::Split(save, '/');
    if (sections.size() <= OFFERSECTION) return {};
    const std::vector<std::string> cells = Rules::Split(sections[OFFERSECTION], ',');
    std::vector<int64_t> bought;
    for (size_t i = 0; i + 1 < cells.size() && bought.size() < Rules::NUMOFFERS; i += 2) {
        bought.push_back(Number(cells[i], 0, MAXCOUNT).value_or(0));
    }
    return bought;
}

/// The offers that recent saves record, by the saves' scrambled texts. What a sync stores is what the next one
/// replaces, and this spares it unscrambling that save again. A pure function of the text, so never stale.
class OffersMemo {
  public:
    std::vector<int64_t> Of(const std::string& save) {
        {
            const std::lock_guard lock(mutex_);
            for (const auto& [text, bought] : entries_) {
                if (text == save) return bought;
            }
        }
        return OffersBought(Encode::Decrypt(save));
    }

    void Keep(const std::string& save, std::vector<int64_t> bought) {
        const std::lock_guard lock(mutex_);
        if (entries_.size() >= SIZE) entries_.pop_front();
        entries_.emplace_back(save, std::move(bought));
    }

  private:
    static constexpr size_t SIZE = 64;
    std::mutex mutex_;
    std::deque<std::pair<std::string, std::vector<int64_t>>> entries_;
};

OffersMemo offersMemo;

/// Delivers one take of an offer: its contents and its own effect. False when a balance would pass what the record
/// holds.
bool DeliverOffer(Call& call, int row) {
    Account& account = *call.account;
    Rules::SecureRecord& base = account.base;
    const Rules::OfferContents& offer = call.prices.offers[static_cast<size_t>(row)];
    if (!Add(base.gems, offer.gems) || !Add(base.money, offer.gold) || !Add(base.mana, offer.mana)) return false;
    for (const Rules::SpeedUpStack& stack : Rules::SpeedUpStacks(offer)) {
        const int kind = Rules::SpeedUpIndex(stack.minutes);
        if (kind != NONE && !Add(base.speedUps[static_cast<size_t>(kind)], std::max(0, stack.count))) return false;
    }
    switch (row) {
        case Rules::OFFER_BATTLES:
            // As in the game: the battles are refilled, and the day's own refill stays when it was due.
            base.battlesLeft = STARTBATTLES;
            account.timers.titleFight = call.now;
            break;
        case Rules::OFFER_LIVES: return Add(base.revivalPotions, Rules::OFFERPOTIONS);
        case Rules::SKILLMASTER: {
            // The hall sells no slot past the last; a level beyond it would leave a base that cannot be read.
            int& slots = base.skillLevels[SKILL_EXTRASLOT];
            slots = std::min(slots + 1, Rules::GetSkillInfo(SKILL_EXTRASLOT).TopLevel());
            break;
        }
        default: break;
    }
    return true;
}

/// Offers leave no counter: their only trace is the save's count of each bought, so a rise over the stored save
/// delivers the offer once more. The game takes an offer once while it is on show, and shows it again only late in
/// its next cycle, so each offer is granted at most once a sync and once in `OFFERAGAIN` seconds; a rise beyond that
/// is forgotten with the save it came in. Gives how many were taken, or nothing when the contents would take a balance
/// past what the record holds.
std::optional<int> CreditOffers(Call& call, const ArrivedSync& arrived) {
    Account& account = *call.account;
    // Another sync of the account may have come in between: then its save is the one to compare with.
    const std::vector<int64_t> before =
        account.save == arrived.previousSave ? arrived.offersBefore : offersMemo.Of(account.save);
    const std::vector<int64_t>& after = arrived.offersAfter;
    // A game that went so long without a sync may have loaded its base after as long away, or come back from as long
    // a look at a friend's base: either starts its cycle at a fresh point, with every offer available again.
    if (call.now - account.lastSave > Rules::OFFERRESTART) account.timers.offersTaken = {};
    int taken = 0;
    for (size_t row = 0; row < after.size(); ++row) {
        if (after[row] <= (row < before.size() ? before[row] : 0)) continue;
        int64_t& last = account.timers.offersTaken[row];
        if (last != 0 && call.now - last < Rules::OFFERAGAIN) continue;
        last = call.now;
        if (!DeliverOffer(call, static_cast<int>(row))) return std::nullopt;
        ++taken;
    }
    return taken;
}

/// Credits what the device earned, and sends each friend its eggs. False when a sum would pass what the record holds:
/// the caller then refuses the sync, and the store keeps nothing of it.
bool Credit(Call& call, const Reported& earned, int offersTaken) {
    Rules::SecureRecord& base = call.account->base;
    const Rules::PresentTally& p = earned.presents;
    const Rules::QuestTally& q = earned.quests;
    const auto sum = [](std::initializer_list<int64_t> amounts) {
        int64_t total = 0;
        for (const int64_t amount : amounts) total += amount;  // each at most a billion: no overflow
        return total;
    };
    bool fits = Add(base.gems, sum({p.rewardGems, q.questGems})) &&
                Add(base.money, sum({p.rewardMoney, q.questMoney, earned.minted, earned.goldCollected})) &&
                Add(base.mana, sum({p.rewardMana, earned.brewed})) && Add(base.revivalPotions, p.numPotionRewards);
    for (size_t kind = 0; kind < base.speedUps.size(); ++kind) {
        const int64_t reward = kind < p.rewardSpeeds.size() ? p.rewardSpeeds[kind] : 0;
        const int64_t quest = kind < q.questSpeeds.size() ? q.questSpeeds[kind] : 0;
        fits = fits && Add(base.speedUps[kind], reward + quest);
    }
    if (!fits) return false;
    base.zombiesKilled = static_cast<int>(std::min<int64_t>(INT32_MAX, base.zombiesKilled + earned.kills));

    // Each egg opened and each offer taken sends one to every friend.
    const int64_t eggs = sum({p.numGiftRewards, offersTaken});
    if (eggs <= 0) return true;
    Statement friends = call.store.Prepare("SELECT other FROM links WHERE owner = ? AND state = 1");
    friends.Bind(call.account->id);
    std::vector<std::string> ids;
    while (friends.Step()) ids.push_back(friends.Text(0));
    // The total bounds every friend's count of this player's eggs too.
    if (!Add(base.totalGifts, eggs * static_cast<int64_t>(ids.size()))) return false;
    for (const std::string& id : ids) {
        call.store
            .Prepare(
                "INSERT INTO gifts (recipient, sender, count) VALUES (?, ?, ?) "
                "ON CONFLICT (recipient, sender) DO UPDATE SET count = count + excluded.count")
            .Bind(id)
            .Bind(call.account->id)
            .Bind(eggs)
            .Run();
    }
    return true;
}

}  // namespace

void PrepareSync(Call& call) {
    ArrivedSync arrived;
    arrived.body = ParseSync(call.body);
    if (arrived.body) {
        const std::string& plain = arrived.body->plainSave;
        arrived.saveReads =
            !plain.empty() && plain != Encode::FAIL && Rules::ParseSaveRecord(Encode::Decompress(plain)).has_value();
        arrived.offersAfter = OffersBought(plain);
        offersMemo.Keep(arrived.body->save, arrived.offersAfter);
        if (call.ahead) {
            arrived.previousSave = call.ahead->save;
            arrived.offersBefore = offersMemo.Of(arrived.previousSave);
        }
    }
    call.prepared = std::move(arrived);
}

Reply Sync(Call& call) {
    std::optional<SyncBody>& body = std::any_cast<ArrivedSync&>(call.prepared).body;
    if (!body) return Reply::Error(std::string(INVALID));
    // A save that would not load is refused whole, before it can take the place of one that does.
    if (!std::any_cast<ArrivedSync&>(call.prepared).saveReads) return Reply::Error(std::string(DAMAGEDSAVE));
    Account& account = *call.account;
    SyncMark& mark = account.sync;
    // A sync older than the last one brings nothing new.
    if (mark.request >= 0 && body->request < mark.request) return Reply::Success(SocialData(call, account));

    // Counters are totals since the last sync the device saw acknowledged. When no reply has been applied since the
    // last sync, this may repeat it, and only its rise counts.
    std::vector<int64_t> stated = body->reported.Counters();
    const bool repeat =
        mark.request >= 0 && body->request - mark.request <= mark.appliedSince && mark.counters.size() == stated.size();
    std::vector<int64_t> earned = stated;
    if (repeat) {
        for (size_t i = 0; i < earned.size(); ++i) earned[i] = std::max<int64_t>(0, stated[i] - mark.counters[i]);
        for (size_t i = 0; i < stated.size(); ++i) stated[i] = std::max(stated[i], mark.counters[i]);
    }
    Reported credit;
    credit.SetCounters(earned);

    Rules::SecureRecord& base = account.base;
    if (!MoveObjects(base, body->turretChanges) || !MoveButtresses(base, body->buttressChanges) ||
        !ArrangeDefences(base, body->defenceChanges)) {
        return Reply::Error(std::string(INVALID));
    }
    const std::optional<int> offersTaken = CreditOffers(call, std::any_cast<const ArrivedSync&>(call.prepared));
    if (!offersTaken || !Credit(call, credit, *offersTaken)) return Reply::Error(std::string(OUTOFRANGE));
    base.difficulty = body->difficulty;
    if (body->chicken) base.chickenPos = *body->chicken;
    account.save = std::move(body->save);
    account.lastSave = std::max(account.lastSave, call.now);
    mark = {body->request, stated, 0};
    std::string social = SocialData(call, account);
    return Reply::Success(std::move(social));
}

Reply SetAcceptingFlag(Call& call) {
    if (call.body != "0" && call.body != "1") return Reply::Error(std::string(INVALID));
    call.account->accepting = call.body == "1";
    return Reply::Success();
}

}  // namespace Backend
