/*
 * Runs the lab, where one research at a time is paid for with energy, waited for and claimed.
 * researchIndex and finishedResearching hold its state for the whole class: NONE is idle, a row
 * with the flag clear is under way, and a row with the flag set waits for Claim. RequestResearch
 * and RequestFinish only check the price and send a purchase; Research and FinishNow make the
 * change. Update raises the flag once readyTime has passed, and Claim has Upgrade apply the unlock
 * and free the lab. The rest builds the scrolling list and animates the lab.
 */
#include "game/economy/Researcher.h"

#include <cmath>

#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/Pointer.h"
#include "game/core/QuestTable.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Upgrades.h"
#include "game/economy/Economy.h"
#include "game/economy/Quests.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/tutorial/Objectives.h"
#include "game/tutorial/StarField.h"
#include "game/ui/Animations.h"
#include "game/ui/ScrollList.h"

namespace {

// The gears: degrees a second of the big one, and the teeth that gear it to the others.
constexpr float BIGSPEED = 80;
// Only the ratio to TEETH2 matters: at 6 to 4 the other gears make 1.5 turns for one of the big
// gear, 120 degrees a second against its 80.
constexpr float TEETH1 = 6;
constexpr float TEETH2 = 4;

/// Slots the list opens scrolled by, before it slides back.
constexpr int SCROLLSLOTS = 3;
/// Locked researches shown after the available ones.
constexpr int COMINGSOON = 3;
/// The list slides back at this many of its opening offsets a second.
constexpr float SLIDESPEED = 1.5f;

// These rows, and any research of a day or more, remind the player when they are done.
constexpr int REMINDEDROW1 = 10;
constexpr int REMINDEDROW2 = 15;
// One second short of a day, because Research compares with `>`: 86400 seconds must pass.
constexpr int LONGRESEARCH = 86399;

constexpr float WALLBUTTONDELAY = 0.4f;
constexpr float BRIGHTENDELAY = 0.2f;

/// Where the tutorial's stars hang while the window is open, from the lab.
constexpr Vec3 STARSOFFSET{150, 100, 200};

/// Rows that let more of a type stand take the type's name and picture.
void GetStringsFromPassive() {
    for (const auto& row : Researcher::upgrades) {
        if (row->type != TYPE_TURRET || row->myTurret < 0 || row->myTurret >= NUMOBJECTTYPES) continue;
        const Passive::Buyable& buyable = Passive::buyables[static_cast<size_t>(row->myTurret)];
        row->name = buyable.name;
        row->icon = buyable.icon;
    }
}

// The ID in the key keeps a claim mark for each ID. RequestResearch empties the mark and Claim
// sets it to "1".
std::string ClaimKey() { return std::string(SaveLoad::RESEARCHCLAIM) + SaveLoad::ID; }

}  // namespace

// A level equal to the difficulty is already open. The row must be a valid index, as it is not
// checked here.
bool Researcher::IsLocked(int row) { return upgrades[static_cast<size_t>(row)]->level > Passive::difficulty; }

std::string Researcher::Description(int row) {
    const ResearchRow& research = *upgrades[static_cast<size_t>(row)];
    if (!research.description.empty()) return research.description;
    if (research.myTurret < 0 || research.myTurret >= NUMOBJECTTYPES) return "";
    // While maxOwned is 0 the text describes the type itself; once a research has raised it, the
    // next one reads, for an amount of 2, "Allows you to place 2 more."
    const Passive::Buyable& buyable = Passive::buyables[static_cast<size_t>(research.myTurret)];
    // The first research of a type is what introduces it.
    if (buyable.maxOwned != 0) return "Allows you to place " + std::to_string(research.amount) + " more.";
    return std::string(buyable.description);
}

// Builds the list in two passes over the table, available rows first and then the next locked
// ones, and starts the opening slide.
void Researcher::SetVisibleList() {
    visibleList.clear();
    for (int i = 0; i < static_cast<int>(upgrades.size()); ++i) {
        const ResearchRow& row = *upgrades[static_cast<size_t>(i)];
        if (row.done || row.level > Passive::difficulty) continue;
        // One research a type at a time; the game's own all count as one type.
        bool sameType = false;
        for (int listed : visibleList)
            sameType = sameType || upgrades[static_cast<size_t>(listed)]->myTurret == row.myTurret;
        // The earliest unfinished row of a type wins: with rows 3 and 7 for one turret, 7 stays
        // hidden until 3 is done.
        if (!sameType) visibleList.push_back(i);
    }
    int coming = 0;
    for (int i = 0; i < static_cast<int>(upgrades.size()) && coming < COMINGSOON; ++i) {
        const ResearchRow& row = *upgrades[static_cast<size_t>(i)];
        // Locked rows skip the test for equal types, so several of one type may be announced here.
        if (row.done || row.level <= Passive::difficulty) continue;
        visibleList.push_back(i);
        ++coming;
    }
    const int listed = static_cast<int>(visibleList.size());
    // A list of one or two rows starts scrolled by its own length, so that a short list does not
    // slide in from too far away.
    scrollStart_ = listed <= 2 ? listed : SCROLLSLOTS;
    Passive::scrollPosition.x = static_cast<float>(scrollStart_) * XSPACE;
    scrollAnim_ = true;
    // `ordered` is a sorted copy; visibleList keeps the order in which the rows were found.
    ordered = SortResearches(visibleList);
}

std::vector<int> Researcher::SortResearches(std::vector<int> researches) {
    // A stable sort: rows of one cost keep the table's order.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 1; i < researches.size(); ++i) {
            // The strict `<` keeps equal costs in place and also lets the loop end: with `<=`, two
            // rows of one cost would be swapped for ever.
            if (upgrades[static_cast<size_t>(researches[i])]->cost <
                upgrades[static_cast<size_t>(researches[i - 1])]->cost) {
                std::swap(researches[i], researches[i - 1]);
                swapped = true;
            }
        }
    }
    return researches;
}

bool Researcher::IsInWindowHack(int unlockedResearch) {
    // Rebuilds the list before looking, so a call also sets the scroll position and restarts the
    // slide.
    SetVisibleList();
    return std::ranges::find(visibleList, unlockedResearch) != visibleList.end();
}

void Researcher::RequestResearch(int row) {
    // A finished research blocks a new one too, until Upgrade clears researchIndex at the claim.
    if (!IsResearch(row) || researchIndex != NONE) return;
    const int64_t cost = upgrades[static_cast<size_t>(row)]->cost;
    if (Passive::energy < cost) {
        // With the tube full, waiting cannot bring the missing energy, so the error is about the
        // tube and not the energy.
        Passive::SetError(Passive::energy == Passive::energyMax ? Passive::ERROR_TUBE : Passive::ERROR_ENERGY);
        return;
    }
    // Wipes the mark left by the previous claim, which would otherwise still read "1" while the
    // new research runs.
    SaveLoad::SaveLocal(ClaimKey(), "");
    Passive::SendPurchase({.kind = Passive::BUYRESEARCH, .row = row});
}

void Researcher::Research(int row) {
    if (!IsResearch(row) || researchIndex != NONE) return;
    if (Researcher* lab = Passive::myResearcher.Get()) lab->sleepMarks_.Clear();
    const ResearchRow& research = *upgrades[static_cast<size_t>(row)];
    Passive::energy -= research.cost;
    Passive::GiveEnergy(0);
    researchIndex = row;
    // An end time on the clock of Time::Now(), not a countdown, so nothing has to be updated while
    // it runs.
    readyTime = Time::Now() + static_cast<float>(research.time);
    if (row == REMINDEDROW1 || row == REMINDEDROW2 || research.time > LONGRESEARCH) {
        Passive::ShowNotification("Researched " + research.name + "!", "Jump on to collect and start a new Research!",
                                  research.time);
    }
}

// Cuts towards zero: 12.9 seconds left give 12. The result turns negative once readyTime is a full
// second past.
int Researcher::SecondsLeft() { return static_cast<int>(std::trunc(readyTime - Time::Now())); }

void Researcher::RequestFinish() {
    if (researchIndex == NONE || finishedResearching) return;
    const int price = Passive::GemsNeeded(static_cast<float>(SecondsLeft()));
    if (Passive::gems < price) {
        Passive::SetError(Passive::ERROR_GEMS);
        return;
    }
    // The row goes along with the purchase because FinishNow ignores one that is not the research
    // under way.
    Passive::SendPurchase({.kind = Passive::BUYFINISHSEARCH, .gems = price, .row = researchIndex});
}

// Ends the wait but applies nothing; the unlock still needs Claim.
void Researcher::FinishNow(int row) {
    if (row == NONE || row != researchIndex || finishedResearching) return;
    finishedResearching = true;
    // Start clears the flag when the lab is rebuilt, and a readyTime in the past lets Update find
    // the research finished again. The minimum keeps an earlier time as it is.
    readyTime = std::min(readyTime, Time::Now());
}

// With `reloading` set, only the lasting effects are applied: no animation starts, and the
// research under way and the lab are left alone.
void Researcher::Upgrade(int i, bool reloading) {
    if (!IsResearch(i)) return;
    if (!reloading) Passive::unlockedResearch = i;
    ResearchRow& row = *upgrades[static_cast<size_t>(i)];
    row.done = true;
    switch (row.type) {
        case TYPE_TURRET:
            if (row.myTurret >= 0 && row.myTurret < NUMOBJECTTYPES) {
                // Adds each time it is called, so a row must be applied once per fresh table: 2
                // plus an amount of 3 gives 5, and a second call would give 8.
                Passive::buyables[static_cast<size_t>(row.myTurret)].maxOwned += row.amount;
                if (!reloading) animatedTurret = row.myTurret;
            }
            break;
        case TYPE_WALL:
            Objectives::canBuyWall = true;
            if (!reloading) ::Launch(AnimateWallButton());
            break;
        case TYPE_OPEN_PRESENTS: Passive::canOpenAll = true; break;
        case TYPE_COLLECT_MINTERS: Passive::canAutoMint = true; break;
        case TYPE_COLLECT_SPRINGS: Passive::canAutoSpring = true; break;
        case TYPE_UNKNOWN: break;
    }
    if (!reloading) {
        // Kept aside because researchIndex is cleared before the lab takes the row for its icon
        // animation.
        const int claimed = researchIndex;
        finishedResearching = false;
        researchIndex = NONE;
        if (Researcher* lab = Passive::myResearcher.Get()) {
            lab->iconStartTime_ = Time::Now();
            lab->iconAnim_ = claimed;
            Destroy(lab->myHalo_);
            lab->myHalo_ = {};
            if (lab->interacting) lab->Interact(false);
        }
    }
    // Has to follow row.done, which the QRESEARCH test reads. During a load the check does
    // nothing.
    Passive::CheckQuestComplete(Passive::QRESEARCH);
}

Routine Researcher::AnimateWallButton() {
    co_yield Seconds(WALLBUTTONDELAY);
    Passive::wallUpdated = true;
}

void Researcher::Claim() {
    if (!finishedResearching || researchIndex == NONE) return;
    // Upgrade gets the index by value, so clearing researchIndex inside it does not disturb the
    // row it works on.
    Upgrade(researchIndex, false);
    SaveLoad::SaveLocal(ClaimKey(), "1");
}

void Researcher::Start() {
    // A second run would take the gears' turned positions for their rest positions.
    if (initialized_) return;
    // A lab shown in the shop must not replace myResearcher or touch the state of the real one.
    if (!shopPreview) {
        // The research itself is class-wide and survives the rebuilt lab; only its finish is looked at again.
        finishedResearching = false;
        Passive::myResearcher = this;
        GetStringsFromPassive();
        animatedTurret = NONE;
        animatedColour = 0;
    }
    if (Object* gear = wheel1.Get()) initWheel1_ = gear->LocalRotation();
    if (Object* gear = wheel2.Get()) initWheel2_ = gear->LocalRotation();
    if (Object* gear = wheel3.Get()) initWheel3_ = gear->LocalRotation();
    title_ = LABTITLE;
    initialized_ = true;
}

void Researcher::Update() {
    if (SaveLoad::fastForwarding) return;
    if (interacting) {
        SlideListIn();
        Objectives::StarsFlicker();
    } else {
        OpenIfTapped();
    }
    // A shop preview turns its gears with no research at all. Once the flag is set this branch is
    // left, so the notification check and the halo come once.
    if ((researchIndex != NONE || shopPreview) && !finishedResearching) {
        TurnGears();
        if (!shopPreview && Time::Now() > readyTime) {
            finishedResearching = true;
            Passive::CheckNotifications();
            RaiseHalo();
        }
    }
    if (researchIndex == NONE && !shopPreview) sleepMarks_.Update(Owner());
}

void Researcher::RaiseHalo() {
    // Without a halo to raise, myHalo_ stays as it was.
    if (Passive::aHalo) myHalo_ = Passive::RaiseHalo(Owner());
}

void Researcher::SlideListIn() {
    if (!scrollAnim_) return;
    // The speed grows with the opening offset, so the slide takes about 0.67 seconds for a list of
    // any length.
    Passive::scrollPosition.x -= static_cast<float>(scrollStart_) * XSPACE * SLIDESPEED * Time::Delta();
    if (Passive::scrollPosition.x <= 0) scrollAnim_ = false;
}

void Researcher::TurnGears() {
    // Wraps after 4 turns, 1440 degrees, where the other gears stand at 2160, exactly 6 turns, and
    // nothing jumps. A wrap at 360 would leave them at 540, half a turn off.
    gearAngle_ = std::fmod(gearAngle_ + BIGSPEED * Time::Delta(), TEETH2 * 360);
    const float small = gearAngle_ * TEETH1 / TEETH2;
    if (Object* gear = wheel1.Get()) {
        // Each frame starts from the rest position and applies the whole angle, so rounding errors
        // do not add up.
        gear->SetLocalRotation(initWheel1_);
        gear->Rotate(0, 0, gearAngle_);
    }
    if (Object* gear = wheel2.Get()) {
        gear->SetLocalRotation(initWheel2_);
        // Turns against the big gear, as meshing gears do; the third gear turns with the big one
        // again.
        gear->Rotate(0, 0, -small);
    }
    if (Object* gear = wheel3.Get()) {
        gear->SetLocalRotation(initWheel3_);
        gear->Rotate(0, 0, small);
    }
    // The rod follows the peg on the big gear, as a crank's does.
    if (Object* rod = conRod.Get(); rod && pegPosition) rod->LookAt(pegPosition->Position());
}

void Researcher::ShowList() {
    SetVisibleList();
    // The rebuilt list may hold other rows, so an old selection is dropped.
    selected = NONE;
    title_ = researchIndex == NONE ? LABTITLE : upgrades[static_cast<size_t>(researchIndex)]->name;
}

void Researcher::Interact(bool interact) {
    if (interact) {
        Passive::horizontalScroll = true;
        const Vec3 at = Owner().Position();
        Objectives::SpawnStars(at + STARSOFFSET, at);
        // Fills the list and the title before the window opens on them.
        ShowList();
        SetWindowOpen(true);
        return;
    }
    Passive::horizontalScroll = false;
    Destroy(Objectives::myStars);
    // Emptied after the destruction so that no reference to the old stars is kept.
    Objectives::myStars = {};
    SetWindowOpen(false);
    Launch(BrightenSoon());
}

Routine Researcher::BrightenSoon() {
    co_yield Seconds(BRIGHTENDELAY);
    Brighten();
}

void Researcher::Brighten() {
    for (Renderer* renderer : Owner().Renderers()) {
        // front() below needs at least one material.
        if (renderer->materials.empty()) continue;
        Material& first = renderer->materials.front();
        first.color = Color{1, 1, 1, 1};
        // Only the tinted shader is changed back; a renderer with another one keeps it and just
        // gets the white colour.
        if (first.shader == Shader::Tinted) first.shader = Shader::Lit;
    }
}
