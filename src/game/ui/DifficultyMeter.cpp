// The difficulty meter at the top of the screen, its count-down, and the page on what the difficulty means.
#include "game/ui/DifficultyMeter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "game/battle/Skills.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Numbers.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Controls.h"
#include "game/ui/Scopes.h"
#include "game/ui/Window.h"
#include "game/zombies/Capture.h"
#include "game/zombies/Zombie.h"

namespace Passive {
namespace {

constexpr std::string_view COUNTDOWNSTYLE = "CountDownFont2";
constexpr Rect INFOWINDOW{320, 120, 400, 360};

/// In a window or a battle the meter sits at the bottom, left of the skill slots.
Vec2 MeterOffset() {
    if (windowState == NONE) return {0, 0};
    // The skill row is centred, so half its width is taken off, and 180 more to clear it.
    // Truncating keeps the offset in whole canvas units.
    return {std::trunc(static_cast<float>(numSlots * STEP) * -0.5f - 180), 518};
}

// Drawn on the main screen only, where `MeterOffset` is zero, so the label can stand at fixed
// coordinates.
void DrawTimeToNextStep() {
    if (windowState != NONE || difficulty < 2) return;
    if (paused) {
        // Measured from the moment of the pause instead of from now, so the red figure stands
        // still until play resumes.
        const int left = static_cast<int>(nextDifficultyTime - timePaused);
        Label({650, 70, 64, 20}, SecsToHours(left), "Font18RedC");
    } else {
        const int left = static_cast<int>(std::floor(nextDifficultyTime - Time::Now()));
        Label({650, 70, 64, 20}, SecsToHours(left), "Font18WhiteC");
    }
}

void DrawStill(Vec2 at) {
    Picture({at.x + 620, at.y + 8, 56, 56}, "ZombieDifficulty");
    Label({at.x + 675, at.y + 16, 200, 64}, fmt::format("x{}", difficulty), "Font30HorrorRed");
    DrawTimeToNextStep();
}

/// Each number of the count-down grows to full size, and the new level grows on and fades as it drifts away.
void DrawCountDown(Vec2 at) {
    const Rect icon{at.x + 620, at.y + 8, 56, 56};
    if (animEnding) {
        Picture(icon, "ZombieDifficulty");
    } else {
        // The turn runs from 0 to 10 and back every 0.2 seconds, about a point within the icon, so
        // it trembles until the ending begins.
        const ScopedTurn shake(PingPong(Time::Now() * 0.1f, 0.01f) * 1000,
                               ScaleTarget({at.x + 638, at.y + 36}, BOXPOS));
        Picture(icon, "ZombieDifficulty");
    }
    const float age = Time::Now() - difficultySetTime;
    // A number is half size at 0.4 seconds and full at 0.8. The announced level grows on at the
    // same rate and reaches three times the size at 2.4 seconds. The age counts from
    // `difficultySetTime`, so the growth starts over only when that is set anew.
    const ScopedFontSize grown(COUNTDOWNSTYLE, std::min(age / 0.8f, animEnding ? 3.0f : 1.0f));
    Vec2 textAt = at;
    // The numbers keep the opacity already in force; only the ending replaces it with its own
    // fade.
    float alpha = Gui::tint.a;
    if (animEnding) {
        // Runs from 0 to 1 over four seconds and stays there, so the text ends up invisible
        // instead of going below zero opacity. At two seconds it is half faded and has drifted by
        // 20 and 30 units.
        const float h = std::min(age * 0.25f, 1.0f);
        alpha = 1 - h;
        textAt = {std::trunc(40 * h), std::trunc(60 * h)};
    }
    const ScopedTint fade(Color{1, 1, 1, alpha});
    Label({textAt.x + 675, textAt.y + 8, 60, 60}, difficultyText, COUNTDOWNSTYLE);
}

// Clears the flag without stopping the pass, so the page is still drawn to its end once more.
void CloseInfo() {
    infoScreen = false;
    Sounds::PlaySound(Sounds::INTERACT);
}

}  // namespace

void ShowDifficulty() {
    if (!Objectives::canSeeDifficulty) return;
    // Over the HUD's pause group at the top; in a battle, down by the skills bar.
    const ScopedVertical edge(windowState == NONE ? TOP_EDGE : BOTTOM_EDGE);
    const Vec2 at = MeterOffset();
    const float e = extraButtonWidth;
    // The touch area takes in the number beside the icon, and reaches half of `extraButtonWidth`
    // further on every side.
    if (HitButton({at.x + 620 - e / 2, at.y + 8 - e / 2, e + 100, e + 56})) {
        if (windowState == ATTACKING) {
            // `windowState` stays at ATTACKING, so the page comes up over the battle instead of
            // taking its place.
            infoScreen = true;
        } else {
            // Cleared so that the page is not up together with the window opened next.
            infoScreen = false;
            OpenWindow(DIFFICULTY);
        }
    }
    // While another player's base is loaded the count-down is not shown, even if the animation is
    // running.
    if (!difficultyAnim || loadedOtherPlayer) {
        DrawStill(at);
    } else {
        DrawCountDown(at);
    }
}

void ShowZombieInfo() {
    if (ClickedOutside(INFOWINDOW)) CloseInfo();
    DrawWindow(INFOWINDOW, {.corners = CUTCORNERS, .border = BROWNBORDERS, .alpha = 0.8f});
    Label({420, 135, 400, 50}, fmt::format("Difficulty {}", difficulty), "Font20HorrorRed");
    if (CloseIcon(670, 130, "CloseLight")) CloseInfo();
    // Like the health figures below, worked out anew in each pass, so the page follows a change of
    // difficulty while it is up.
    const int revive = static_cast<int>(CalcReviveTime(difficulty));
    Label({420, 185, 200, 25}, "Revive Time: " + SecsToHours(revive), "Font16WhiteC");
    Label({420, 240, 200, 25}, fmt::format("Zombie health = {}", Zombie::AdjustHealthForDifficulty(Zombie::ZOMBIE)),
          "Font20WhiteC");
    Label({420, 270, 200, 25}, fmt::format("Dog health = {}", Zombie::AdjustHealthForDifficulty(Zombie::DOG)),
          "Font20WhiteC");
    Label({420, 300, 200, 25}, fmt::format("Giant health = {}", Zombie::AdjustHealthForDifficulty(Zombie::GIANT)),
          "Font20WhiteC");
    Label({370, 360, 300, 200},
          "Beat the offline game to increase your Zombies' power, when you attack other players they will feel the "
          "wrath of YOUR Zombie Difficulty!",
          "Font16WhiteFixed300");
}

}  // namespace Passive
