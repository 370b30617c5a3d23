/*
 * Draws a battle's remaining time, or nothing before the start is set.
 */
#include <cmath>

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/core/Clock.h"
#include "game/core/Numbers.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/ui/Kit.h"
#include "rules/Numbers.h"

void Passive::ShowBattleTime(int yOffset) {
    if (battleStart == NONE) return;
    // A replay runs on its own clock.
    const float now = SaveLoad::fixedFrameRate ? SaveLoad::fakeTime : Time::Now();
    const float left = static_cast<float>(BATTLEDURATION) - (now - battleStart);
    std::string_view style = "Font24WhiteBoldC";
    // Odd rounded seconds are red and even ones white: 9.2 left rounds to 9 and is red, 8.2 to 8
    // and is white, so the colour changes every second.
    if (left < 10 && std::fmod(Rules::Round(left), 2.0f) != 0) style = "Font24RedBoldC";
    Gui::Box(RectBuilderConstrain({0, static_cast<float>(yOffset) + 20, 1024, 40}), SecsToHours(Rules::ToInt(left)),
             style);
}
