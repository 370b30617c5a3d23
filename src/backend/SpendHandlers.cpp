// Spending gems, money and mana, and the routines that the server must agree to. The server prices each one
// itself; the game's own price never travels.
#include <fmt/format.h>

#include <algorithm>

#include "backend/Ledger.h"
#include "rules/BasePrices.h"
#include "rules/BattleRules.h"
#include "rules/Numbers.h"
#include "rules/SpeedUps.h"
#include "rules/Text.h"

namespace Backend {
namespace {

// The server's own amounts: a revive costs 100 gems whatever the request says.
constexpr int64_t REVIVEPRICE = 100;
constexpr int64_t FLYINGSTARTMONEY = 1000;
constexpr int64_t FLYINGSTARTGEMS = 50;
constexpr int64_t RATINGGEMS = 100;
// Starting from a count of zero, 30 collections at most are paid, 30000 money and 1500 gems in
// all.
constexpr int MAXFLYINGSTART = 30;
constexpr int MAXMOTTO = 100;  // UTF-16 units

// Refused answers a balance or a stock that is too small; Invalid answers a request that is
// malformed or that the account's present state does not allow.
Reply Refused() { return Reply::Error(std::string(CANTAFFORD)); }
Reply Invalid() { return Reply::Error(std::string(INVALID)); }

// Base and Clock hand out references into the account, so the handlers below change the record and
// the timers in place.
Rules::SecureRecord& Base(Call& call) { return call.account->base; }
Timers& Clock(Call& call) { return call.account->timers; }

/// A skill being learned is finished at once.
void FinishSkill(Call& call) {
    Rules::SecureRecord& base = Base(call);
    // NONE must not reach the index below. ApplyGems relies on this return too, since it lets
    // GEMS_LEARNSKILL through at cost 0 when no skill is being learned.
    if (base.upgradingSkill == NONE) return;
    ++base.skillLevels[static_cast<size_t>(base.upgradingSkill)];
    base.upgradingSkill = NONE;
    Clock(call).skillReady = 0;
}

// Works in two passes over the type: the first switch only finds the price and can still reject,
// the second hands over what was bought, and the charge stands between them. A type with a case in
// one switch usually needs one in the other, because both defaults take it for a fast cash pack.
Reply ApplyGems(Call& call, std::string_view rest) {
    const std::optional<int64_t> type = Number(rest, GEMS_TITLEFIGHT, GEMS_HOTPOT);
    if (!type) return Invalid();
    Rules::SecureRecord& base = Base(call);
    const Rules::PriceTable& prices = call.prices;
    int64_t cost = 0;
    switch (*type) {
        case GEMS_TITLEFIGHT: cost = Rules::RefreshTitleCost(call.account->rank, prices.refreshTitlePrices); break;
        case GEMS_LEARNSKILL:
            // A skill that finished while the request was on its way costs nothing more.
            cost = base.upgradingSkill == NONE ? 0 : GemsFor(call, Clock(call).skillReady - call.now);
            break;
        case GEMS_RESEARCH:
            // An empty researchReady means that no research is on record, so there is nothing to
            // finish and nothing to price.
            if (const std::optional<int64_t> ready = Clock(call).researchReady) {
                cost = GemsFor(call, *ready - call.now);
            } else {
                return Invalid();
            }
            break;
        case GEMS_REVIVE: cost = REVIVEPRICE; break;
        case GEMS_HOTPOT: cost = prices.boostPrice; break;
        default: cost = prices.fastCashCost[static_cast<size_t>(*type - GEMS_FASTCASH1)]; break;
    }
    if (!Charge(call, base.gems, cost)) return Refused();
    switch (*type) {
        case GEMS_TITLEFIGHT: Clock(call).titleFight = call.now; break;
        case GEMS_LEARNSKILL: FinishSkill(call); break;
        // The research stays listed as running until the next one starts; the device then claims it.
        case GEMS_RESEARCH: Clock(call).researchReady = call.now; break;
        // For these two the payment is the whole of the server's part: nothing else in the record
        // changes.
        case GEMS_REVIVE:
        case GEMS_HOTPOT: break;
        // The price was read at this same index, so fastCash and fastCashCost must stay in the
        // same order.
        default: base.money += prices.fastCash[static_cast<size_t>(*type - GEMS_FASTCASH1)]; break;
    }
    return Reply::Success(fmt::format("{}^{}", base.gems, *type));
}

// Serves both a first purchase and a raise, told apart by the version count: 0 means not owned
// yet. A raise may come without a layout, a first purchase may not.
Reply BuyDefence(Call& call, int defence, std::string_view info) {
    Rules::SecureRecord& base = Base(call);
    int& versions = base.defenceVersions[static_cast<size_t>(defence)];
    if (versions >= Rules::MAXDEFENCELEVEL) return Invalid();
    std::optional<std::array<int, Rules::NUMDEFENCESLOTS>> layout;
    if (!info.empty()) {
        layout = Rules::ParseDefenceLayout(info);
        // A layout that leaves out the defence being paid for is rejected, for a raise as well as
        // for a new one.
        if (!layout || std::ranges::find(*layout, defence) == layout->end()) return Invalid();
        for (const int built : *layout) {
            // Each slot may be empty, hold the defence being bought, or hold one already owned.
            // The bought one is exempt because its count is still 0 here. With versions 2, 0, 0
            // and defence 1 being bought, a layout of 0 and 1 passes, and one that also names 2
            // does not.
            if (built != NONE && built != defence && base.defenceVersions[static_cast<size_t>(built)] == 0) {
                return Invalid();
            }
        }
    } else if (versions == 0) {
        return Invalid();  // a new defence needs a place on the wall
    }
    if (!Charge(call, base.money, Rules::DefenceCost(call.prices.defences[static_cast<size_t>(defence)], versions))) {
        return Refused();
    }
    // Count and layout change only after the charge, which was priced from the count before the
    // raise. Without a layout the old places stay.
    ++versions;
    if (layout) base.defenceIndeces = *layout;
    return Reply::Success();
}

// Expects two parts, the object type and the index in that type's list, as in "2/0".
Reply UpgradeObject(Call& call, std::string_view info) {
    const std::vector<std::string> parts = Rules::Split(info, '/');
    if (parts.size() != 2) return Invalid();
    const std::optional<int64_t> type = Number(parts[0], 0, NUMOBJECTTYPES - 1);
    // This is only a coarse bound; the comparison with the list's real size below decides. With
    // three placed, 0 to 2 pass.
    const std::optional<int64_t> index = Number(parts[1], 0, Rules::MAXBUILDINGS);
    if (!type || !index || *type == ARENA || *type == RESEARCHER) return Invalid();
    Rules::SecureRecord& base = Base(call);
    // Points at a buttress's level or an object's version, so that both share the pricing and the
    // raise below. Nothing may be added to either list while it is in use.
    int* level = nullptr;
    if (*type == BUTTRESS) {
        if (*index >= static_cast<int64_t>(base.buttresses.size())) return Invalid();
        level = &base.buttresses[static_cast<size_t>(*index)].level;
    } else {
        auto& placed = base.objects[static_cast<size_t>(*type)];
        if (*index >= static_cast<int64_t>(placed.size())) return Invalid();
        level = &placed[static_cast<size_t>(*index)].version;
    }
    const std::optional<int64_t> cost = Rules::UpgradeCost(call.prices.objects[static_cast<size_t>(*type)], *level);
    if (!cost) return Invalid();
    if (!Charge(call, base.money, *cost)) return Refused();
    ++*level;
    return Reply::Success();
}

// A buttress comes as type and wall segment, two parts; everything else as type and a position,
// three parts. All checks come before the charge, so a rejected purchase costs nothing.
Reply BuyObject(Call& call, std::string_view info) {
    const std::vector<std::string> parts = Rules::Split(info, '/');
    const std::optional<int64_t> type = parts.empty() ? std::nullopt : Number(parts[0], 0, NUMOBJECTTYPES - 1);
    if (!type) return Invalid();
    Rules::SecureRecord& base = Base(call);
    const Rules::ObjectPrices& prices = call.prices.objects[static_cast<size_t>(*type)];
    if (*type == BUTTRESS) {
        const std::optional<int64_t> wall = parts.size() == 2 ? Number(parts[1], 0, Rules::NUMWALLS - 1) : std::nullopt;
        if (!wall) return Invalid();
        auto& buttresses = base.buttresses;
        // A wall segment holds one buttress at most.
        if (std::ranges::any_of(buttresses, [&](const auto& b) { return b.wall == *wall; })) return Invalid();
        // The price depends on how many are already owned: the third buttress is priced with a
        // count of 2.
        if (!Charge(call, base.money, Rules::ObjectCost(prices, static_cast<int>(buttresses.size())))) {
            return Refused();
        }
        // Kept in segment order, which is how the game names them.
        const auto at = std::ranges::find_if(buttresses, [&](const auto& b) { return b.wall > *wall; });
        // With buttresses on segments 1 and 4, a new one on 3 goes in before 4, and one on 6 goes
        // to the end. Those after it move up one index, and UpgradeObject finds them by index.
        buttresses.insert(at, {0, static_cast<int>(*wall)});
        return Reply::Success();
    }
    const std::optional<Rules::GroundPoint> position =
        parts.size() == 3 ? Rules::ParsePosition(parts[1] + "/" + parts[2]) : std::nullopt;
    if (!position) return Invalid();
    auto& placed = base.objects[static_cast<size_t>(*type)];
    const bool single = *type == ARENA || *type == RESEARCHER;
    // Three limits hold: one arena and one researcher, MAXBUILDINGS for each type, and MAXTURRETS
    // over all turret types together.
    if ((single && !placed.empty()) || placed.size() >= Rules::MAXBUILDINGS ||
        (Rules::IsTurret(static_cast<int>(*type)) && base.NumTurrets() >= Rules::MAXTURRETS)) {
        return Invalid();
    }
    if (!Charge(call, base.money, Rules::ObjectCost(prices, static_cast<int>(placed.size())))) return Refused();
    placed.push_back({0, *position});
    return Reply::Success();
}

// The text is a type, optionally followed by a slash and details for the helper that handles it.
Reply ApplyMoney(Call& call, std::string_view rest) {
    std::string_view info = rest;
    const std::optional<std::string_view> head = Rules::TakeUntil(info, '/');
    const std::optional<int64_t> type = Number(head ? *head : rest, MONEY_SPIKES, MONEY_UPGRADETUBE);
    if (!type) return Invalid();
    // Without a slash the whole text was the type. The details must then be empty, since
    // BuyDefence reads empty text as no layout sent.
    if (!head) info = {};
    Rules::SecureRecord& base = Base(call);
    Reply reply;
    switch (*type) {
        case MONEY_WALL:
            if (base.wallLevel >= Rules::MAXWALLLEVEL) return Invalid();
            if (!Charge(call, base.money, Rules::WallCost(call.prices, base.wallLevel))) return Refused();
            ++base.wallLevel;
            break;
        case MONEY_UPGRADETUBE:
            // The price is that of the level being bought, one past the present one. Were there 4
            // levels, state 2 would read entry 3 and state 3 would be rejected.
            if (base.tubeState + 1 >= Rules::NUMTUBELEVELS) return Invalid();
            if (!Charge(call, base.money, call.prices.tubeDefn[static_cast<size_t>(base.tubeState) + 1].cost)) {
                return Refused();
            }
            ++base.tubeState;
            break;
        case MONEY_UPGRADETURRET:
            reply = UpgradeObject(call, info);
            if (!reply.ok) return reply;
            break;
        case MONEY_BUYTURRET:
            reply = BuyObject(call, info);
            if (!reply.ok) return reply;
            break;
        default:
            // Types without a case of their own serve directly as the defence number, so the two
            // numberings must agree.
            reply = BuyDefence(call, static_cast<int>(*type), info);
            if (!reply.ok) return reply;
            break;
    }
    // The helpers' failures go back as they are, but their empty successes are replaced by this
    // balance, read after the charge.
    return Reply::Success(fmt::format("{}^{}", base.money, *type));
}

Reply ApplyMana(Call& call, std::string_view rest) {
    const std::optional<int64_t> skill = Number(rest, 0, NUMSKILLS - 1);
    if (!skill) return Invalid();
    Rules::SecureRecord& base = Base(call);
    // One skill is learned at a time, as the account has a single skillReady timer.
    if (base.upgradingSkill != NONE) return Invalid();
    const Rules::SkillInfo& info = Rules::GetSkillInfo(static_cast<int>(*skill));
    const std::vector<int>& costs = call.prices.skillCosts[static_cast<size_t>(*skill)];
    const int level = base.skillLevels[static_cast<size_t>(*skill)];
    // A passive skill's costs sit one entry further on: at level 2 an active skill needs entry 2
    // and a passive one entry 3. The entry must exist before SkillCost is given the table.
    const size_t entry = static_cast<size_t>(level) + (info.IsPassive() ? 1 : 0);
    if (level < 0 || entry >= costs.size()) return Invalid();
    // The hall offers no raise past the top level, nor one that the base's difficulty has not reached yet.
    if (level >= info.TopLevel() || base.difficulty < info.Requirement(level)) return Invalid();
    const int cost = Rules::SkillCost(static_cast<int>(*skill), level, costs);
    if (!Charge(call, base.mana, cost)) return Refused();
    const int time = Rules::LearningTime(cost);
    base.upgradingSkill = static_cast<int>(*skill);
    Clock(call).skillReady = call.now + time;
    // A raise that takes no time is completed within the same request.
    if (time == 0) FinishSkill(call);
    return Reply::Success(fmt::format("{}^{}", base.mana, *skill));
}

// Starting a research also settles the one before it, so its gains are booked here and not when
// its time runs out.
Reply StartResearch(Call& call, std::string_view info) {
    const auto& table = call.prices.research;
    // An empty table gives the range 0 to -1, which no number can meet.
    const std::optional<int64_t> row = Number(info, 0, static_cast<int64_t>(table.size()) - 1);
    Rules::SecureRecord& base = Base(call);
    if (!row || std::ranges::find(base.researchDone, *row) != base.researchDone.end()) return Invalid();
    // The last research is claimed on the device and never reported: it counts once the next one starts.
    if (const std::optional<int64_t> ready = Clock(call).researchReady) {
        // A research due exactly now counts as finished. The stored index is checked against the
        // present table before it is used to look up the terms.
        if (*ready > call.now || base.researchIndex < 0 || base.researchIndex >= static_cast<int>(table.size())) {
            return Invalid();
        }
        const Rules::ResearchTerms& done = table[static_cast<size_t>(base.researchIndex)];
        base.researchDone.push_back(base.researchIndex);
        std::ranges::sort(base.researchDone);
        // A research tied to no object type is recorded as done but raises no limit.
        if (done.myTurret >= 0 && done.myTurret < NUMOBJECTTYPES) {
            base.maxOwned[static_cast<size_t>(done.myTurret)] += done.amount;
        }
    }
    // Overwrites the previous index, so this must come after that research has been recorded
    // above.
    base.researchIndex = static_cast<int>(*row);
    Clock(call).researchReady = call.now + table[static_cast<size_t>(*row)].time;
    return Reply::Success();
}

Reply UseSpeedUps(Call& call, std::string_view info) {
    const std::vector<std::string> parts = Rules::Split(info, '/');
    if (parts.size() != 2) return Invalid();
    const std::optional<int64_t> kind = Number(parts[0], 0, Rules::NUMSPEEDUPS - 1);
    // The lower bound of 1 matters: a negative stack would pass the comparison with the stock and
    // then add to it.
    const std::optional<int64_t> stack = Number(parts[1], 1, INT32_MAX);
    if (!kind || !stack) return Invalid();
    int& held = Base(call).speedUps[static_cast<size_t>(*kind)];
    if (held < *stack) return Refused();
    held -= static_cast<int>(*stack);
    // Only the research and the skill are hurried; the rest of the base runs on the device.
    const int64_t skipped = *stack * Rules::SPEEDUPMINUTES[static_cast<size_t>(*kind)] * 60;
    // The research and the skill each get the full time skipped; it is not shared out. The ready
    // time may end up in the past, which StartResearch accepts as finished.
    if (std::optional<int64_t>& ready = Clock(call).researchReady) ready = *ready - skipped;
    if (Base(call).upgradingSkill != NONE) Clock(call).skillReady -= skipped;
    return Reply::Success();
}

Reply ApplyRoutine(Call& call, std::string_view rest) {
    std::string_view info = rest;
    const std::optional<std::string_view> head = Rules::TakeUntil(info, '/');
    const std::optional<int64_t> kind = Number(head ? *head : rest, ROUTINE_RESEARCH, ROUTINE_RATED);
    if (!kind) return Invalid();
    if (!head) info = {};
    Rules::SecureRecord& base = Base(call);
    Reply reply = Reply::Success();
    switch (*kind) {
        case ROUTINE_RESEARCH: reply = StartResearch(call, info); break;
        case ROUTINE_SPEEDUPS: reply = UseSpeedUps(call, info); break;
        case ROUTINE_POTION:
            if (base.revivalPotions < 1) return Refused();
            --base.revivalPotions;
            break;
        // The caret separates the fields of the replies here, so it may not appear in a motto.
        // Characters are dropped before the cut, so they do not use up its length.
        case ROUTINE_MOTTO: base.motto = Rules::Utf16Left(Rules::Without(info, "^%&*"), MAXMOTTO); break;
        case ROUTINE_FLYINGSTART:
            if (call.now < Clock(call).nextCollection || base.flyingStart >= MAXFLYINGSTART) return Invalid();
            ++base.flyingStart;
            // The next day runs from this collection, not from when it fell due, so missed days do
            // not pile up.
            Clock(call).nextCollection = call.now + DAY;
            base.money += FLYINGSTARTMONEY;
            base.gems += FLYINGSTARTGEMS;
            break;
        case ROUTINE_RATED:
            // A repeated rating still succeeds but adds no gems.
            if (!base.ratingRewarded) base.gems += RATINGGEMS;
            base.ratingRewarded = true;
            break;
        default: return Invalid();
    }
    if (!reply.ok) return reply;
    return Reply::Success(std::to_string(*kind));
}

}  // namespace

// The functions handed over here would charge again if run again and have no general guard of
// their own against it, so they are reached only through ApplyOnce.
Reply SpendGems(Call& call) { return ApplyOnce(call, ApplyGems); }
Reply SpendMoney(Call& call) { return ApplyOnce(call, ApplyMoney); }
Reply SpendMana(Call& call) { return ApplyOnce(call, ApplyMana); }
Reply StartRoutine(Call& call) { return ApplyOnce(call, ApplyRoutine); }

}  // namespace Backend
