/*
 * Moves the rows of the quest table from open (QNOTDONE) to claimable (QCLAIMING) to done (QDONE).
 * CheckQuestComplete tests the rows of one type with IsMet and marks the met ones; ClaimQuest pays
 * a marked row, closes it and has SetCurrentQuest choose the next row for the bar. IsMet reads the
 * present state of the game and counts no events, so a check may come late or be repeated.
 * questComplete is raised with the first met row, lasts until no claimable row is left, and drives
 * the jumping button.
 */
#include "game/economy/Quests.h"

#include <algorithm>

#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Numbers.h"
#include "game/core/WindowState.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/Researcher.h"
#include "game/economy/SpeedUps.h"
#include "game/persistence/LoadState.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/server/Sync.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/BattleRules.h"
#include "rules/SpeedUps.h"

namespace Passive {

namespace {

/// The quest bar flashes this long after the last quest is claimed.
constexpr float QUESTFLASHTIME = 10.2f;

// Guards the lookups by type in placedObjects and buyables below, since a quest's object can be
// NONE.
bool ValidType(int type) { return type >= 0 && type < NUMOBJECTTYPES; }

/// How many placed objects of a type have reached a level.
int CountAtLevel(int type, int level, int enough) {
    // Buttresses are counted from their own level list, where NONE marks an empty entry. `enough`
    // plays no part here, so the full count comes back.
    if (type == BUTTRESS) {
        return static_cast<int>(
            std::ranges::count_if(buttressLevels, [level](int b) { return b != NONE && b >= level; }));
    }
    // The lab and the arena count as 0, so an upgrade quest that named one would not be met.
    if (!ValidType(type) || type == RESEARCHER || type == ARENA) return 0;
    int count = 0;
    for (const Ref<Object>& placed : placedObjects[static_cast<size_t>(type)]) {
        const Object* object = placed.Get();
        // Stops as soon as the answer is known: with levels 5, 1, 4, 6, 7, a level of 4 and
        // `enough` at 3, the count reaches 3 at the 6 and the 7 is not looked at.
        if (object && PlacedVersion(*object) >= level && ++count >= enough) break;
    }
    return count;
}

// The length of the type's list, whatever the levels; a type outside the table counts as 0.
int Placed(int type) { return ValidType(type) ? static_cast<int>(placedObjects[static_cast<size_t>(type)].size()) : 0; }

// What `object` and `needed` mean depends on the quest type: `object` is an object type, a
// research row, a defence or a skill, and `needed` a count, a level or, for QPAUSE, seconds.
bool IsMet(const Quest& quest) {
    switch (quest.type) {
        case QBUILD:
            // The lab is known by its own reference, so `needed` is ignored for it.
            if (quest.object == RESEARCHER) return static_cast<bool>(myResearcher);
            return Placed(quest.object) >= quest.needed;
        case QUPGRADE: return CountAtLevel(quest.object, quest.needed, 1) >= 1;
        case QUPGRADE3: return CountAtLevel(quest.object, quest.needed, 3) >= 3;
        case QRESEARCH:
            // IsResearch comes first because the index into `upgrades` relies on it.
            return Researcher::IsResearch(quest.object) &&
                   Researcher::upgrades[static_cast<size_t>(quest.object)]->done;
        case QKILL: return zombiesKilled >= quest.needed;
        case QPAUSE: return playTime >= quest.needed;
        case QWALL:
            // NONE stands for the wall itself. A defence must be among defenceIndeces as well as
            // have the version.
            if (quest.object == NONE) return wallLevel >= quest.needed;
            return quest.object >= 0 && quest.object < NUMDEFENCES &&
                   std::ranges::find(defenceIndeces, quest.object) != defenceIndeces.end() &&
                   defenceVersions[static_cast<size_t>(quest.object)] >= quest.needed;
        case QLEARN:
            return quest.object >= 0 && quest.object < NUMSKILLS &&
                   Arena::skillLevels[static_cast<size_t>(quest.object)] >= quest.needed;
        case QTUBE: return tubeState >= quest.needed;
        case QBEAT: return Arena::numWins >= quest.needed;
        case QDIFFICULTY: return difficulty >= quest.needed;
    }
    return false;
}

/// The difficulty that upgrade `level` of a type needs; the quest shows one difficulty earlier.
bool UpgradeInReach(int type, int level) {
    // Upgrade levels count from 1 and upgradeReqs from 0, so level 0 would read before the first
    // entry.
    if (!ValidType(type) || level < 1 || level > NUMUPGRADES) return false;
    // For example, level 3 reads entry 2; if that asks for difficulty 12, the quest shows from
    // difficulty 11.
    return difficulty >= buyables[static_cast<size_t>(type)].upgradeReqs[static_cast<size_t>(level - 1)] - 1;
}

// Decides only what the quest bar may offer. CheckQuestComplete does not ask it, so a row can be
// met and claimed without ever having been eligible.
bool IsEligible(const Quest& quest) {
    switch (quest.type) {
        case QRESEARCH:
            return Researcher::IsResearch(quest.object) &&
                   difficulty >= Researcher::upgrades[static_cast<size_t>(quest.object)]->level;
        case QBUILD:
            // A type already at its maxOwned is not offered. A research that raises maxOwned makes
            // the row eligible again.
            return quest.object == RESEARCHER ||
                   (ValidType(quest.object) &&
                    Placed(quest.object) < buyables[static_cast<size_t>(quest.object)].maxOwned);
        case QUPGRADE: return Placed(quest.object) >= 1 && UpgradeInReach(quest.object, quest.needed);
        case QUPGRADE3: return Placed(quest.object) >= 3 && UpgradeInReach(quest.object, quest.needed);
        case QLEARN: {
            if (quest.object < 0 || quest.object >= NUMSKILLS) return false;
            // One entry for each skill level: `needed` 1 reads entry 0, and a level past the end
            // of the list is not eligible.
            const std::vector<int>& reqs = Rules::GetSkillInfo(quest.object).difficultyReq;
            const int entry = quest.needed - 1;
            return entry >= 0 && entry < static_cast<int>(reqs.size()) &&
                   difficulty >= reqs[static_cast<size_t>(entry)];
        }
        case QWALL:
            // Finished rows count too, so wall quests stay eligible once the wall has been
            // researched.
            return std::ranges::any_of(Researcher::upgrades, [](const auto& row) {
                return row->type == TYPE_WALL && row->level <= difficulty;
            });
        case QKILL:
        case QPAUSE:
        case QTUBE:
        case QBEAT:
        case QDIFFICULTY: return true;
    }
    return false;
}

std::string TypeName(int type) { return ValidType(type) ? std::string(buyables[static_cast<size_t>(type)].name) : ""; }

/// The tally of the speed-ups of that many minutes, or null for a length that is not counted.
int* SpeedTally(int minutes) {
    // An index past the end of questSpeeds gives null, as an unknown length does, and the caller
    // must test for it.
    const int index = Rules::SpeedUpIndex(minutes);
    // The day-long item is never a quest's reward.
    return index == NONE || index >= static_cast<int>(questTally.questSpeeds.size())
               ? nullptr
               : &questTally.questSpeeds[static_cast<size_t>(index)];
}

}  // namespace

void CheckQuestComplete(int qType) {
    // Rows that are met during a load are not lost: IsMet still holds at the next check of their
    // type.
    if (SaveLoad::isLoading || Objectives::objective < 0) return;
    int lastMet = NONE;
    for (int i = 0; i < NUMQUESTS; ++i) {
        Quest& quest = quests[static_cast<size_t>(i)];
        // Only QDONE rows are passed over, so a claimable row that is still met is marked again,
        // to no effect, and can be announced again.
        if (quest.doneState == QDONE || quest.type != qType || !IsMet(quest)) continue;
        quest.doneState = QCLAIMING;
        lastMet = i;
    }
    if (lastMet == NONE) return;
    // Reached once however many rows were met: one banner, with the title of the last row, stands
    // for them all.
    questComplete = true;
    helpState = NONE;
    Objectives::GUIArrow = false;
    SetBroadcast("Quest Complete: " + GetQuestTitle(lastMet));
}

void CheckAllQuests() {
    // A type with several rows is checked once for each of them. The marks come out the same as
    // after one check.
    for (int i = 0; i < NUMQUESTS; ++i) CheckQuestComplete(quests[static_cast<size_t>(i)].type);
}

void SetCurrentQuest() {
    // Both values are set for the case that nothing is found: the loop clears finishedQuests at
    // the first open row and replaces QLEVELUP at the first eligible one.
    currentQuest = QLEVELUP;
    finishedQuests = true;
    for (int i = 0; i < NUMQUESTS; ++i) {
        const Quest& quest = quests[static_cast<size_t>(i)];
        // Claimable rows are not open, so finishedQuests can be true while a reward still waits.
        if (quest.doneState != QNOTDONE) continue;
        finishedQuests = false;
        if (IsEligible(quest)) {
            currentQuest = i;
            return;
        }
    }
}

std::vector<int> GetQuests(int type, int num) {
    std::vector<int> found;
    for (int i = 0; i < NUMQUESTS && static_cast<int>(found.size()) < num; ++i) {
        const Quest& quest = quests[static_cast<size_t>(i)];
        if (quest.type == type && quest.doneState == QNOTDONE) found.push_back(i);
    }
    return found;
}

bool StartsWithVowel(std::string_view theString) {
    // Goes by the first letter, not by sound; the empty test must come first because front() needs
    // a character.
    return !theString.empty() && std::string_view("AEIOUaeiou").find(theString.front()) != std::string_view::npos;
}

std::string GetQuestTitle(int quest) {
    if (quest < 0 || quest >= NUMQUESTS) return "";
    const Quest& q = quests[static_cast<size_t>(quest)];
    const std::string needed = std::to_string(q.needed);
    // The titles are the game's own, spacing and all.
    switch (q.type) {
        case QBUILD: return "Build " + needed + " " + TypeName(q.object) + "s";
        case QPAUSE: return "Stay Unpaused for " + SecsToHours(q.needed) + " ";
        case QKILL: return "Kill " + needed + " Zombies";
        case QDIFFICULTY: return "Reach Difficulty " + needed;
        case QRESEARCH: {
            if (!Researcher::IsResearch(q.object)) return "Research ";
            const ResearchRow& row = *Researcher::upgrades[static_cast<size_t>(q.object)];
            // A turret row's own name is empty until a lab has started, so the name is taken from
            // the type.
            std::string title = "Research " + (row.type == TYPE_TURRET ? TypeName(row.myTurret) : row.name);
            if (row.amount >= 2) title += " " + std::to_string(row.amount);
            return title;
        }
        case QUPGRADE: {
            const std::string name = TypeName(q.object);
            // A type called "Oven" with `needed` 3 gives "Upgrade an Oven to 3".
            return (StartsWithVowel(name) ? "Upgrade an " : "Upgrade a ") + name + " to " + needed;
        }
        case QUPGRADE3: return "Upgrade x3 " + TypeName(q.object) + "s to " + needed;
        case QWALL: {
            // Level 1 is the building itself: `needed` 1 gives "Build Wall" and 3 gives "Upgrade
            // Wall to 3".
            std::string title = q.needed == 1 ? "Build " : "Upgrade ";
            title += q.object == NONE ? std::string("Wall") : std::string(defences[static_cast<size_t>(q.object)].name);
            if (q.needed >= 2) title += " to " + needed;
            return title;
        }
        case QLEARN: {
            const std::string skill(q.object >= 0 && q.object < NUMSKILLS ? Rules::GetSkillInfo(q.object).name : "");
            if (q.needed == 1) return "Learn " + skill + " Skill";
            return "Upgrade " + skill + " Skill to " + needed;
        }
        case QBEAT: return q.needed == 1 ? "Beat another player" : "Beat " + needed + " players";
        case QTUBE: return "Upgrade Energy Tube to " + needed;
    }
    return "";
}

int ClaimableQuest() {
    for (int i = 0; i < NUMQUESTS; ++i) {
        if (quests[static_cast<size_t>(i)].doneState == QCLAIMING) return i;
    }
    return NONE;
}

void ClaimQuest(int quest) {
    if (quest < 0 || quest >= NUMQUESTS) return;
    Quest& q = quests[static_cast<size_t>(quest)];
    // Keeps a reward from being paid twice: after the first claim the row is QDONE and a second
    // call ends here.
    if (q.doneState != QCLAIMING) return;
    // A row may pay several kinds at once; an amount of 0 means none of that kind, and its tally
    // stays as it was.
    if (q.gold != 0) {
        BigPay(q.gold);
        questTally.questMoney += q.gold;
        moneyChanged = true;
    }
    if (q.gems != 0) {
        DeliverGems(q.gems);
        questTally.questGems += q.gems;
        gemsChanged = true;
    }
    if (q.energy != 0) {
        Launch(DeliverEnergy(q.energy));
        questTally.questEnergy += q.energy;
    }
    if (q.time != 0) {
        GiveSpeedUp(q.time, QUESTSPEEDUPS);
        // The speed-ups are given even when their length has no tally; they are then just not
        // counted.
        if (int* tally = SpeedTally(q.time)) *tally += QUESTSPEEDUPS;
        timeChanged = true;
    }
    // Must come before ClaimableQuest is asked below, which would otherwise find this same row and
    // never let the window close.
    q.doneState = QDONE;
    questTitle.clear();
    SetCurrentQuest();
    ++questTally.questsCompleted;
    // While another row waits, the window stays open and the button keeps jumping.
    if (ClaimableQuest() != NONE) return;
    windowState = NONE;
    questFlashEnd = Time::Now() + QUESTFLASHTIME;
    questButton = {};
    questComplete = false;
    // Comes last, when the tallies and changed flags of this claim are set, so a run of claims
    // ends in one sync.
    SyncWithServer();
}

void QuestAnimUpdate() {
    // The button jumps about 20 units and settles back, every 3 seconds.
    if (!questComplete) return;
    const float now = Time::Now();
    if (now > questButton.nextJump) {
        questButton.nextJump = now + 3;
        questButton.y = 0;
        questButton.goingUp = true;
    }
    // Four times the distance to 20 each second: at y 0 a frame of 0.02 s moves 1.6, at y 10 only
    // 0.8. The rise slows towards the top and the fall, with the same step, gathers speed; each
    // takes about 0.75 s.
    const float step = Time::Delta() * (20 - questButton.y) * 4;
    if (questButton.goingUp) {
        questButton.y += step;
        // Turns at 19 because the steps shrink towards 20 and would hardly get there.
        if (questButton.y > 19) questButton.goingUp = false;
    } else {
        // The clamp also holds the button at 0 for the rest of the 3 seconds.
        questButton.y = std::max(questButton.y - step, 0.0f);
    }
}

void ResetQuests() {
    // Only the progress is undone; the rows' conditions and rewards are table data. currentQuest,
    // questTitle and questTally are left alone.
    for (Quest& quest : quests) quest.doneState = QNOTDONE;
    questComplete = false;
    finishedQuests = false;
    questButton = {};
}

}  // namespace Passive
