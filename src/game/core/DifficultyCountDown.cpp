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
        for (int count = 5; count >= 1; --count) {
            ShowText(fmt::format("{}", count));
            co_yield Seconds(1.0f);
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
