// What happened while time was skipped: the battle's outcome, or only the time that passed while paused, then the
// kills, the rises in difficulty and bonus, the eggs, and what the buildings made. Closing it lets the span's
// consequences through: the new enemies, the offers on a first return, the difficulty's announcement.
#include <string>

#include "engine/Time.h"
#include "game/core/Away.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/NewEnemy.h"
#include "game/core/Notifications.h"
#include "game/core/Numbers.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/Minter.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/economy/SpeedUps.h"
#include "game/economy/Spring.h"
#include "game/persistence/Loading.h"
#include "game/persistence/OwnBase.h"
#include "game/screens/MainScreen.h"
#include "game/screens/Windows.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/server/Account.h"
#include "game/ui/Animations.h"
#include "game/ui/DifficultyMeter.h"
#include "game/ui/Kit.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

constexpr float QUESTFLASHSECONDS = 10.2f;
constexpr float CHARWIDTH = 7;  ///< A rough width of a digit, for the marks that follow a value.

struct SpanLook {
    std::string_view title;
    std::string_view titleStyle;
    std::string_view heading;
    int seconds;
};

SpanLook LookOfSpan() {
    if (fastPaused) return {"Game Paused", "FontHorror60GoldC", "Time Passed", totalFFSeconds};
    if (offlineDefeat) return {"Defeat", "FontHorror60RedC", "Offline Battle", offlineBattleTime};
    return {"Victory!", "FontHorror60GreenC", "Offline Battle", offlineBattleTime};
}

std::string_view Unit(int seconds) { return seconds > 3599 ? "hours" : seconds > 59 ? "mins" : "secs"; }

template <typename Building, typename Test>
bool AllPlaced(int type, Test test) {
    for (const Ref<Object>& placed : placedObjects[static_cast<std::size_t>(type)]) {
        const Building* building = placed ? placed->Get<Building>() : nullptr;
        if (building && !test(*building)) return false;
    }
    return true;
}

void Line(float y, const std::string& text, std::string_view style = "Font20BlackC") {
    Label({-10, y, 1024, 80}, text, style);
}

void Mark(float x, float y, std::string_view text, std::string_view style = "Font18GreenItalic") {
    Label({x, y, 1024, 80}, text, style);
}

float Chars(const std::string& text) { return CHARWIDTH * static_cast<float>(text.size()); }

void DrawResults() {
    Line(250, "Zombies Killed: " + std::to_string(offlineZombiesKilled));
    float k = 0;
    if (offlineDifficultyEnd != offlineDifficultyStart) {
        Label({-10, 280, 1024, 80},
              "Difficulty Increased: " + std::to_string(offlineDifficultyStart) + " to " +
                  std::to_string(offlineDifficultyEnd),
              "Font20RedC");
        k = 30;
    }
    if (offlineBonusEnd != offlineBonusStart) {
        Line(280 + k, "Playtime Bonus Increased: " + std::to_string(offlineBonusStart) + " to " +
                          std::to_string(offlineBonusEnd));
        k += 30;
    }
    Line(280 + k, "Eggs Laid: " + std::to_string(offlineBonuses));
    const std::string mint = SecsToHours(offlineMintTime);
    Line(310 + k, "Minting time: " + mint);
    if (AllPlaced<Minter>(MINTER, [](const Minter& m) { return m.finishedMinting; })) {
        Mark(572 + Chars(mint), 310 + k, "Mint ready!");
    }
    const std::string research = SecsToHours(offlineResearchTime);
    Line(340 + k, "Research time: " + research);
    if (Researcher::finishedResearching) Mark(576 + Chars(research), 340 + k, "researched!");
    float metalY = 370 + k;
    if (!placedObjects[SPRING].empty()) {
        Line(370 + k, "Mana brewed: " + Rules::FormatFloat(Rules::RoundTo(offlineManaMade, 100)));
        // The springs fill by the interface's clock, which the time played through has not moved on.
        const float now = Time::Now();
        if (AllPlaced<Spring>(SPRING, [now](const Spring& s) { return now >= static_cast<float>(s.readyTime); })) {
            Mark(582 + Chars(Rules::FormatFloat(offlineManaMade)), 370 + k, "springs full!");
        }
        metalY = 400 + k;
    }
    const std::string metalMade = std::to_string(offlineMetalMade);
    Line(metalY, "Metal made: " + metalMade);
    if (metal == static_cast<float>(maxMetal)) Mark(576 + Chars(metalMade), metalY, "max capacity", "Font18RedItalic");
}

bool UnlocksEnemy(int level) {
    for (int unlock : {UNLOCK_GIANT, UNLOCK_GOLD, UNLOCK_DOG, UNLOCK_KNIGHTS, UNLOCK_CHEETAH, UNLOCK_BLOOD}) {
        if (level == unlock) return true;
    }
    return false;
}

void CloseSummary() {
    Sounds::PlaySound(Sounds::INTERACT);
    if (fastPaused) {
        windowState = NONE;
        return;
    }
    questFlashEnd = Time::Now() + QUESTFLASHSECONDS;
    // The last kind unlocked in the span is the one shown.
    for (int level = offlineDifficultyStart + 1; level <= offlineDifficultyEnd; ++level) {
        if (UnlocksEnemy(level)) NewEnemyScreen(level);
        SetUpgradableTurrets();
    }
    if (windowState != NEWENEMY) {
        if (difficulty > 9 && appJustOpened) {
            appJustOpened = false;
            OpenOffersWindow();
        } else {
            windowState = NONE;
            CheckNotifications();
            if (offlineDifficultyEnd != offlineDifficultyStart) Launch(DifficultyAnim(true));
        }
    }
    zombiesKilled += offlineZombiesKilled;
}

}  // namespace

void DrawOfflineBattleWindow() {
    const ScopedTint fadeIn(std::min((Time::Now() - loadedTime) * 0.5f, 1.0f));
    Picture({264, 70, 500, 470}, "OfflineBattleBackground");
    const SpanLook look = LookOfSpan();
    Label({0, 180, 1024, 80}, look.title, look.titleStyle);
    Label({0, 80, 1024, 80}, look.heading, "Font40BlackC");
    Label({0, 130, 1024, 80}, SecsToHours(look.seconds) + std::string(Unit(look.seconds)), "Font28BlackC");
    DrawResults();
    ShieldBase(Enlarged({710, 100, 32, 32}));
    if (CloseIcon(710, 100, "CloseLight")) CloseSummary();
}

}  // namespace Passive
