// The quests: the claim of a finished quest when one waits, else the open quests by kind, with the rewards of the one
// that the player taps.
#include <array>
#include <string>

#include "engine/Time.h"
#include "game/core/QuestTable.h"
#include "game/core/WindowState.h"
#include "game/economy/Quests.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

int selectedQuest = NONE;
int questsLeft = 0;     ///< Quests listed in the last pass, which size the list in this one.
float claimHeight = 0;  ///< Of the claim's reward lines in the last pass; the frame of this one fits round them.

// The kinds of quest that the list shows, each under its heading.
constexpr std::array<const char*, 5> HEADINGS{
    "Base Building:", "Upgrading:", "Researching:", "Kill Zombies:", "Stay Unpaused:"};
constexpr int QUESTSPERKIND = 5;

void CloseQuests() {
    windowState = NONE;
    currentWindow = {0, 0, 0, 0};
}

/// One line a reward that the quest gives, from `(x, y)` down; returns the height of the lines. The gems' icon sits
/// `gemsDrop` lower than the other icons.
float DrawRewardLines(const Quest& quest, float x, float y, float gemsDrop) {
    float k = 0;
    if (quest.time != 0) {
        Picture({x, y, 60, 60}, SpeedUpIcon(quest.time));
        Label({x + 60, y + 10, 500, 64}, "x" + std::to_string(QUESTSPEEDUPS), "Font20White");
        k = 65;
    }
    const auto line = [&](std::string_view icon, int amount, std::string_view style, float iconDrop) {
        if (amount == 0) return;
        Picture({x, y + k + iconDrop, 40, 40}, icon);
        Label({x + 40, y + k - 10, 500, 64}, std::to_string(amount), style);
        k += 45;
    };
    line("DollarSign", quest.gold, "Font24Yellow", 0);
    line("EnergyIcon", quest.energy, "Font24Purple", 0);
    line("GemsMedium", quest.gems, "Font24Purple", gemsDrop);
    return k;
}

void DrawClaim(int quest) {
    const Quest& q = quests[static_cast<size_t>(quest)];
    DrawWindow({320, 120, 390, claimHeight + 218},
               {.border = BROWNBORDERS, .titleBar = TITLEBARBLACK, .glow = GLOWANIMGOLD, .alpha = 0.8f});
    Label({260, 130, 520, 64}, "Quest Complete!", "Font28YellowBoldC");
    Label({270, 190, 500, 64}, GetQuestTitle(quest), "Font24WhiteBoldC");
    claimHeight = DrawRewardLines(q, 465, 250, 2);
    constexpr Rect BUTTON{460, 0, 110, 40};
    const Rect button{BUTTON.x, claimHeight + 270, BUTTON.width, BUTTON.height};
    ShieldBase(Enlarged(button), BOXPOS);
    // The spinner keeps one place, however many lines there are.
    if (BusySpinner({441, 345, 60, 60})) return;
    if (DecoratedButton(button, "ButtonGreen", "Claim")) ClaimQuest(quest);
}

void DrawQuestList() {
    int listed = 0;
    // The view ends with the rows, so that its marker runs down their edge and not beside them.
    const ScrollList list({273, 185, 298, 350}, {120, 40.0f * static_cast<float>(questsLeft) + 150});
    float y = 0;
    for (int type = 0; type < static_cast<int>(HEADINGS.size()); ++type) {
        const std::vector<int> open = GetQuests(type, QUESTSPERKIND);
        if (open.empty()) continue;
        Label({10, y, 298, 40}, HEADINGS[static_cast<size_t>(type)], "Font16YellowBold");
        y += 30;
        for (int quest : open) {
            if (PlainButton({0, y, 298, 40}, quest == selectedQuest ? "Selected" : "Unselected")) {
                selectedQuest = quest;
            }
            Label({10, y, 298, 40}, GetQuestTitle(quest), "Font20White");
            y += 40;
            ++listed;
        }
    }
    questsLeft = listed;
}

void DrawListFace() {
    if (ClickedOutside({270, 120, 500, 418})) CloseQuests();
    DrawWindow({273, 183, 493, 371});
    DrawTombStone({267, 184, 500, 364});
    Label({366, 116, 520, 64}, "Quests", "Font50HorrorPurple");
    if (CloseIcon(715, 140)) CloseQuests();
    DrawQuestList();
    if (selectedQuest == NONE) return;
    Label({400, 200, 520, 64}, "Rewards:", "Font24GreenBoldC");
    DrawRewardLines(quests[static_cast<size_t>(selectedQuest)], 600, 280, 0);
}

}  // namespace

void OpenQuestsWindow() {
    OpenWindow(QUESTS);
    questsLeft = 0;
    selectedQuest = NONE;
}

void DrawQuestsWindow() {
    const int waiting = ClaimableQuest();
    if (waiting != NONE) {
        DrawClaim(waiting);
    } else {
        DrawListFace();
    }
}

}  // namespace Passive
