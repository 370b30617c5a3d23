// The meter's count-down to a new difficulty, and the announcement of it.
#include <fmt/format.h>

#include "engine/Skin.h"
#include "engine/Time.h"
#include "game/core/Difficulty.h"
#include "game/core/Sounds.h"
#include "game/ui/DifficultyMeter.h"

namespace Passive {
namespace {

constexpr std::string_view COUNTDOWNSTYLE = "CountDownFont2";
constexpr Color ANNOUNCECOLOUR{1.0f, 0.1f, 0.1f, 1.0f};
constexpr float ANNOUNCETIME = 2.0f;
/// The count-down ends as the step falls due, and the clock takes the step on its first reading past that time: as a
/// rule a frame later. The announcement waits that long for it, and no longer than this: a clock that stands still
/// meanwhile (paused, or in an attack) has no new level to name.
constexpr int STEPFRAMES = 15;

void ShowText(std::string text) {
    difficultyText = std::move(text);
    difficultySetTime = Time::Now();
}

}  // namespace

Routine DifficultyAnim(bool offlineBattle) {
    difficultyAnim = true;
    animEnding = false;
    // The meter grows each text from the style's size on the screen as it draws it, so the style's size is not ours
    // to keep or give back.
    if (!offlineBattle) {
        const int before = difficulty;
        for (int count = 5; count >= 1; --count) {
            ShowText(fmt::format("{}", count));
            co_yield Seconds(1.0f);
        }
        for (int frame = 0; frame < STEPFRAMES && difficulty == before; ++frame) {
            co_yield NextFrame();
        }
    }
    ShowText(fmt::format("x{}", difficulty));
    const Color normalColour = Skin::Get(COUNTDOWNSTYLE).textColor;
    Skin::Get(COUNTDOWNSTYLE).textColor = ANNOUNCECOLOUR;
    animEnding = true;
    difficultySetTime = Time::Now();
    Sounds::PlaySound(Sounds::HORN);
    co_yield Seconds(ANNOUNCETIME);

    Skin::Get(COUNTDOWNSTYLE).textColor = normalColour;
    difficultyAnim = false;
}

}  // namespace Passive
