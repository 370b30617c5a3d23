// The tips: the chicken's word after an early death, a nudge to keep the minter minting, a reminder of the eggs that
// are piling up, and what the difficulty is for. They come one at a time and keep away from busy moments.
#include "game/tutorial/Tips.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Minter.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/persistence/Revive.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/tutorial/Hints.h"
#include "game/ui/Animations.h"
#include "game/ui/Layout.h"
#include "game/zombies/Capture.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "rules/Ids.h"

namespace Objectives {
namespace {

constexpr const char* DEATHTEXT =
    "No worries, death happens to the best of us.. Try improving your defences before pressing Play.";
constexpr const char* MINTREMINDER = "Don't forget to set another Mint Cycle at your Minter!";
constexpr const char* MINTPRAISE = "Keeping your Minter Minting is key to advancing your defences..";
constexpr const char* EGGREMINDER = "Don't forget to collect your Eggs!";
constexpr const char* EGGADVICE = "The longer you can survive Unpaused for, the better rewards you'll get!";
constexpr const char* PLAYADVICE = "Play unpaused to increase your difficulty!";
constexpr const char* DIFFICULTYADVICE = "As you advance you'll unlock new abilities!";

// Seconds.
constexpr float BETWEENTIPS = 10;  ///< From the end of one tip to the start of the next, and between looks.
constexpr float DEATHDELAY = 2;    ///< The caught window stays this long before the chicken speaks.
constexpr float IDLEMINTER = 30;   ///< An idle minter is pointed out after this long.
constexpr float EGGWAIT = 30;      ///< A pile of eggs is pointed out after this long.
constexpr float BUSYDELAY = 7;     ///< A reminder that comes at a bad moment waits this long.
constexpr float HINTTIME = 7;      ///< A closing word stays this long.
constexpr float PRAISETIME = 8;
constexpr float DIFFICULTYTIME = 5;
constexpr float BUNCHSOON = 7;  ///< A bunch of zombies due this soon makes it a bad moment.
constexpr float NOEGGSAFTERPRAISE = 100;
constexpr float CROWDED = 20;  ///< Zombies nearer the chicken than this make it a bad moment.

constexpr int MAXDEATHTIPS = 2;
constexpr int EASYDIFFICULTY = 5;  ///< Death tips are for the first levels only.
constexpr size_t EGGPILE = 2;      ///< More eggs than this are a pile.

// Where the arrow points, on the canvas.
constexpr Vec2 QUESTBUTTON{170, 530};
constexpr Vec2 QUESTTITLE{550, 515};
constexpr Vec2 EGGDISPLAY{356, 90};
constexpr Vec2 PLAYBUTTON{512, 70};
constexpr Vec2 DIFFICULTYMETER{630, 60};

float Now() { return Time::Now(); }

bool Passed(float time) { return Now() > time; }

bool WindowOpen() { return Passive::windowState != NONE || Passive::interacting; }

void EndTip() {
    currentTip = NONE;
    tipTime = Now();
}

void ClearTip() {
    objectiveText = "";
    GUIArrow = false;
    tipState = NONE;
}

void ClearAndEnd() {
    ClearTip();
    EndTip();
}

void PointAt(Vec2 target, int angle, int constraint, float anchor, float vertical = 0.5f) {
    GUIArrow = true;
    GUIArrowTarget = target;
    GUIArrowAngle = angle;
    constrain = constraint;
    constrainP = anchor;
    constrainV = vertical;
}

/// The first minter placed, if there is one.
Minter* TheMinter() {
    const auto& minters = Passive::placedObjects[MINTER];
    if (minters.empty()) return nullptr;
    const Object* placed = minters.front().Get();
    return placed ? placed->Get<Minter>() : nullptr;
}

bool Minting(const Minter& minter) { return minter.mintIndex != NONE; }

// Looking for a tip.

/// The chicken has just been caught, early in the game: she says a word in the caught window itself.
bool StartDeathTip() {
    if (Passive::windowState != Passive::GOTYOU || deathTipShown >= MAXDEATHTIPS ||
        Passive::difficulty > EASYDIFFICULTY) {
        return false;
    }
    Log("starting death tip");
    StartTip(TIP_DEATH);
    tipTime = Now() + DEATHDELAY;
    ++deathTipShown;
    return true;
}

void LookForEggs() {
    if (Passive::rewards.size() <= EGGPILE) return;
    if (bonusCheckTime == NONE) {
        bonusCheckTime = Now() + EGGWAIT;
    } else if (Passed(bonusCheckTime)) {
        if (BadMoment()) {
            bonusCheckTime = Now() + BUSYDELAY;
        } else {
            // Ahead of a minter tip found in the same look.
            bonusCheckTime = NONE;
            StartTip(TIP_BONUS);
        }
    }
}

void LookForTip() {
    if (StartDeathTip()) return;
    if (Now() - tipTime < BETWEENTIPS || WindowOpen()) return;
    if (!Passed(tipCheckTime)) return;
    const Minter* minter = TheMinter();
    if (minter && !Minting(*minter)) {
        StartTip(TIP_MINTER);
        tipTime = Now() + IDLEMINTER;
    }
    LookForEggs();
    tipCheckTime = Now() + BETWEENTIPS;
}

// The tips, a state at a time.

void DeathTip() {
    switch (tipState) {
        case 0:
            if (!Passed(tipTime)) return;
            tipTime = Now();
            objectiveText = DEATHTEXT;
            Launch(Passive::FadeScreen("FadeBlack", false, 1));
            tipState = 1;
            return;
        case 1:
            // The caught window fades over a second, and she is up again.
            Passive::gotYouAlpha = std::clamp(1 - (Now() - tipTime), 0.0f, 1.0f);
            if (Passive::gotYouAlpha > 0) return;
            Passive::Revive();
            if (!WindowOpen()) {
                // The quests say what to build next.
                if (Passive::questComplete) {
                    PointAt(QUESTBUTTON, 120, WIDTH, Passive::LEFT_ANCHOR);
                } else {
                    PointAt(QUESTTITLE, 120, WIDTH, Passive::BOXPOS, Passive::BOTTOM_EDGE);
                }
            }
            tipState = 2;
            tipTime = Now() + HINTTIME;
            return;
        default:
            if (Passed(tipTime) || Passive::helpState != NONE || Passive::windowState != NONE) ClearAndEnd();
    }
}

void MinterTip() {
    const Minter* minter = TheMinter();
    if (tipState <= 1 && (minter == nullptr || Passive::repositioning)) return;
    switch (tipState) {
        case 0:
            if (Minting(*minter)) {
                EndTip();
            } else if (!Passed(tipTime)) {
                // A lesson or another hint has the panel: this one can wait for the next look.
                if (!objectiveText.empty()) EndTip();
            } else if (BadMoment()) {
                tipTime = Now() + BUSYDELAY;
            } else {
                objectiveText = MINTREMINDER;
                tipState = 1;
                tipTime = Now();
            }
            return;
        case 1:
            if (Minting(*minter)) {
                objectiveText = MINTPRAISE;
                tipState = 2;
                tipTime = Now();
            } else if (objectiveText == MINTREMINDER) {
                if (Now() - tipTime >= BETWEENTIPS) objectiveText = "";
            } else if (!objectiveText.empty()) {
                EndTip();
            }
            return;
        default:
            if (Now() - tipTime < PRAISETIME) return;
            objectiveText = "";
            bonusCheckTime = Now() + NOEGGSAFTERPRAISE;
            currentTip = NONE;
    }
}

void EggTip() {
    const bool eggWindow = Passive::windowState == Passive::REWARDS;
    if ((Passive::windowState != NONE && !eggWindow) || Passive::interacting || Passive::helpState != NONE) {
        ClearAndEnd();
        return;
    }
    switch (tipState) {
        case 0:
            objectiveText = EGGREMINDER;
            // The egg is laid out centred across the width like the rest of the top row; stretched, the arrow would
            // miss it on a squarer screen.
            PointAt(EGGDISPLAY, 240, WIDTH, Passive::BOXPOS, Passive::TOP_EDGE);
            tipState = 1;
            return;
        case 1:
            if (!eggWindow) return;
            objectiveText = "";
            GUIArrow = false;
            tipState = 2;
            return;
        case 2:
            if (Passive::windowState != NONE) return;
            objectiveText = "";
            tipState = 3;
            tipTime = Now() + 0.5f;
            return;
        case 3:
            if (!Passed(tipTime)) return;
            objectiveText = EGGADVICE;
            tipState = 4;
            tipTime = Now() + HINTTIME;
            return;
        default:
            if (!Passed(tipTime)) return;
            objectiveText = "";
            EndTip();
    }
}

void DifficultyTip() {
    if (WindowOpen()) {
        ClearAndEnd();
        return;
    }
    if (tipState == 0) {
        tipState = 1;
        // Playing already: straight on to what the difficulty brings.
        if (Passive::paused) {
            objectiveText = PLAYADVICE;
            PointAt(PLAYBUTTON, 270, WIDTH, Passive::BOXPOS, Passive::TOP_EDGE);
            return;
        }
    }
    if (tipState == 1) {
        if (Passive::paused) return;
        objectiveText = DIFFICULTYADVICE;
        // The meter is centred like the play button, whether or not the arrow was on that first.
        PointAt(DIFFICULTYMETER, 310, WIDTH, Passive::BOXPOS, Passive::TOP_EDGE);
        tipState = 2;
        tipTime = Now() + DIFFICULTYTIME;
        return;
    }
    if (Passed(tipTime)) ClearAndEnd();
}

}  // namespace

void StartTip(Tip tip) {
    currentTip = tip;
    tipState = 0;
}

void CheckTips() {
    switch (currentTip) {
        case NONE: LookForTip(); return;
        case TIP_DEATH: DeathTip(); return;
        case TIP_MINTER: MinterTip(); return;
        case TIP_BONUS: EggTip(); return;
        case TIP_DIFFICULTY: DifficultyTip(); return;
        default: EndTip();
    }
}

bool BadMoment() {
    if (Passive::isPositioning || Passive::helpState != NONE || Passive::windowState == Passive::OFFERS) return true;
    if (Passive::paused) return false;
    if (ZombieSpawner::difficultyCycle != 0) return true;
    // The waves run on the simulation clock.
    if (ZombieSpawner::nextBunchTime - (Now() + SaveLoad::secondsOfflineUnpaused) <= BUNCHSOON) return true;
    if (Zombie::numZombies > Passive::difficulty) return true;
    return std::ranges::any_of(Zombie::Live(), [](const Zombie* zombie) {
        return Length(zombie->myPosition - Passive::chickenPos) < CROWDED;
    });
}

}  // namespace Objectives
