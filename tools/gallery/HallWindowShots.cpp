// The battle hall's windows in the states that change their look, the emblems and the hall's pictures.
#include <fmt/core.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/Component.h"
#include "engine/Gui.h"
#include "engine/GuiDraw.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "gallery/Shots.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/battle/Titles.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/ui/Layout.h"
#include "game/ui/Window.h"
#include "game/zombies/Zombie.h"
#include "platform/Graphics.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"
#include "rules/None.h"

namespace Gallery {

namespace {

/// Every rank's emblem, with its number, in rows.
class EmblemPage : public Component {
  public:
    // Seven emblems to a row, in cells of 140 by 195: rank 9 falls in column 2 of row 1, at x 300
    // and y 215. The name box starts 10 to the left and is 20 wider than the emblem, which keeps
    // it centred below.
    void DrawGui() override {
        for (int rank = 0; rank <= Rules::MAXTITLE; ++rank) {
            const float x = 20 + 140 * static_cast<float>(rank % 7), y = 20 + 195 * static_cast<float>(rank / 7);
            Passive::DrawWindow({x, y, 112, 143}, {.border = Passive::SILVERBORDERS, .alpha = 0.8f}, 0);
            Arena::DrawChicken({x, y, 112, 143}, 0, rank, true);
            Gui::Box(Passive::Place({x - 10, y + 145, 132, 30}, 0), Arena::titles[static_cast<size_t>(rank)].name,
                     "Font18WhiteC");
        }
    }
};

/// The skill icons and the hall's own pieces, at the sizes the windows draw them.
class HallPicturesPage : public Component {
  public:
    // Nine skills to a row, in cells of 110 by 120, so skill 10 lands at x 130 and y 140. The name
    // of a skill is also the style that draws its icon.
    void DrawGui() override {
        for (int skill = 0; skill < NUMSKILLS; ++skill) {
            const float x = 20 + 110 * static_cast<float>(skill % 9), y = 20 + 120 * static_cast<float>(skill / 9);
            const Rules::SkillInfo& info = Rules::GetSkillInfo(skill);
            Gui::Box(Passive::Place({x, y, 80, 80}, 0), "", info.name);
            Gui::Box(Passive::Place({x - 15, y + 82, 110, 24}, 0), info.name, "Font14WhiteC");
        }
        // Stands where the sixth cell of the second row would be, at 20 + 5 * 110. A fifteenth
        // skill would land on it, and the pieces below would have to move.
        Gui::Box(Passive::Place({570, 140, 90, 90}, 0), "", "SelectedSkill");
        // Drawn after the frame and inset by 5 on each side, so that the frame shows as a border
        // round the icon.
        Gui::Box(Passive::Place({575, 145, 80, 80}, 0), "", "Giant");
        Gui::Box(Passive::Place({20, 270, 400, 100}, 0), "", "SkillsBar");
        Gui::Box(Passive::Place({440, 270, 140, 178}, 0), "", "OpponentColourOrange");
        // Lies along the bottom edge of the card above: both end at y 448.
        Gui::Box(Passive::Place({440, 398, 140, 50}, 0), "", "TitleFightRibbon");
        Gui::Box(Passive::Place({600, 270, 64, 21}, 0), "", "RankDownArrow");
        Gui::Box(Passive::Place({680, 270, 64, 21}, 0), "", "RankUpArrow");
        Gui::Box(Passive::Place({20, 450, 500, 140}, 0), "", "DefeatBackground");
        Gui::Box(Passive::Place({600, 450, 400, 140}, 0), "", "VictoryBackground");
        // The steps of 25 and 60 are smaller than the 112 by 143 pieces, so the nine overlap,
        // later ones over earlier. Piece 5 is in column 2 of row 1, at x 810 and y 310.
        for (int j = 0; j < 9; ++j)
            Gui::Box(Passive::Place(
                         {760 + 25 * static_cast<float>(j % 3), 250 + 60 * static_cast<float>(j / 3), 112, 143}, 0),
                     "", "RankUpBit" + std::to_string(j));
    }
};

/// A state of the hall's windows to take a picture of, and how to set it.
struct HallShot {
    // Becomes part of the file name, so two states with the same name would overwrite each other's
    // picture.
    const char* name;
    // Run once, just before the picture. It may hold a reference to the hall, so the hall must
    // outlive the list.
    std::function<void()> set;
};

/// The opponents that the choice of a fight lists, the practice bases first.
void ListOpponents(int count, int rejectWins) {
    // The four arrays below are cleared and filled together, so that one index means the same
    // opponent in each of them.
    Arena::rejectWins = rejectWins;
    Arena::nameArray.clear();
    Arena::titleArray.clear();
    Arena::moneyArray.clear();
    Arena::manaArray.clear();
    // Ten names and ten ranks, so `count` must not pass 10. A count of 5 lists the practice bases
    // alone.
    const char* names[] = {"reject1",  "reject2", "reject3", "reject4", "reject5",
                           "Gertrude", "Bruiser", "Mavis",   "Dorothy", "Cluckers"};
    const int ranks[] = {0, 0, 0, 0, 0, 2, 3, 3, 4, 4};
    for (int i = 0; i < count; ++i) {
        Arena::nameArray.emplace_back(names[i]);
        Arena::titleArray.push_back(ranks[i]);
        // Money and mana climb with the index so that the rows differ: the last of ten has 7800
        // and 175.
        Arena::moneyArray.push_back(1500 + 700 * i);
        Arena::manaArray.push_back(40 + 15 * i);
    }
}

/// Puts every skill in the hall's window.
void ListAllSkills(BattleHall& hall) {
    // Cleared first, so that a skill already in the window is not listed twice.
    hall.skillsInWindow.clear();
    for (int s = 0; s < NUMSKILLS; ++s) hall.skillsInWindow.push_back(s);
}

// A table, one row for each state, each set from the one before.
std::vector<HallShot> HallStates(BattleHall& hall) {  // NOLINT(readability-function-size)
    // A row sets only what differs from the row before, so moving, adding or removing one can
    // change every later picture. The times are read when a row runs, not when the table is built,
    // and so stay relative to the moment of its picture.
    return {
        {"main", [&hall] { ListAllSkills(hall); }},
        {"main-skill",
         [&hall] {
             hall.currentTab = Arena::MYSKILLS;
             hall.selectedSkill = SKILL_HORDE;
         }},
        {"main-learn",
         [&hall] {
             hall.currentTab = Arena::LEARNSKILLS;
             hall.selectedSkill = SKILL_DOGS;
         }},
        {"main-learning",
         [&hall] {
             Arena::upgradingSkill = SKILL_GIANT;
             Arena::upgradeTime = 3600;
             // Ready in 1500 against a length of 3600, which puts the learning 2100 along rather
             // than at either end.
             Arena::readyTime = Time::Now() + 1500;
             hall.currentTab = Arena::UPGRADING;
             hall.selectedSkill = SKILL_GIANT;
         }},
        {"main-rankup",
         [&hall] {
             // Takes back the learning of the row before, which would otherwise still be set here
             // and in the rows after.
             Arena::upgradingSkill = NONE;
             hall.selectedSkill = NONE;
             Arena::rankUp = true;
             // A start in the past shows the animation partway through without running the frames
             // that lead up to it. The other start times set back from now work the same way.
             Arena::rankAnimStart = Time::Now() - 4;
             Arena::rankUpShake = Time::Now() - 0.7f;
         }},
        {"choose-practice",
         [&hall] {
             Arena::rankUp = false;
             hall.window = Arena::CHOOSE;
             Arena::lowerLevels = true;
             ListOpponents(5, 2);
         }},
        {"choose-ranks",
         [] {
             Arena::lowerLevels = false;
             ListOpponents(10, 4);
             Arena::titleFightTime = Time::Now() + 5000;
         }},
        {"choose-zoom",
         [&hall] {
             // Leaves the window and the list alone: the choice of a fight and its ten opponents
             // still stand from the rows before.
             hall.opponentAnim = 6;
             hall.animStartTime = Time::Now() - 0.8f;
         }},
        {"refresh-title",
         [&hall] {
             hall.opponentAnim = NONE;
             hall.window = Arena::REFRESHTITLE;
         }},
        {"attacked",
         [&hall] {
             hall.window = Arena::ATTACKED;
             SaveLoad::win = true;
             SaveLoad::attackerName = "Bruiser";
             SaveLoad::attackerTitle = 4;
             Arena::titleChallenged = true;
             Passive::openWindowTime = Time::Now() - 0.9f;
         }},
        {"attacked-held",
         [] {
             // Keeps the window and the attacker of the row before, and turns only the outcome and
             // the title challenge round.
             Arena::titleChallenged = false;
             SaveLoad::win = false;
         }},
        {"revenge",
         [&hall] {
             hall.window = Arena::REVENGE;
             hall.loadingMap = false;
         }},
        {"revenge-loading",
         [&hall] {
             hall.loadingMap = true;
             hall.animStartTime = Time::Now() - 1.2f;
             Arena::revengeData.clear();
         }},
        {"avatar",
         [&hall] {
             // Ends the loading state first, or the flag would stay set through the remaining
             // windows.
             hall.loadingMap = false;
             hall.window = Arena::AVATAR;
             Arena::newName = "Hen Solo";
         }},
        {"new-name",
         [&hall] {
             hall.window = Arena::NEWNAME;
             Arena::newName = "Henny";
         }},
        {"info",
         [&hall] {
             hall.window = Arena::INFO;
             hall.lastWindow = Arena::MAIN;
         }},
    };
}

/// The emblems of every rank, and the hall's own pictures, each on a page of its own.
bool HallPictureShots(Graphics& graphics, const fs::path& dir) {
    // Takes away the farm and the hall, so that the page is alone in drawing the interface.
    // References to the hall must not be used after this.
    Scene::Clear();
    Object::Create("Emblems").Add<EmblemPage>();
    Frame::Step();
    std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
    bool ok = Save(ShootGuiOnly(graphics, gui), dir / "emblems.png");
    // Without this second clearing, the emblems would be drawn along with the pictures.
    Scene::Clear();
    Object::Create("Hall pictures").Add<HallPicturesPage>();
    Frame::Step();
    gui.assign(Gui::DrawList().begin(), Gui::DrawList().end());
    return Save(ShootGuiOnly(graphics, gui), dir / "hall-pictures.png") && ok;
}

}  // namespace

/// Each window of the battle hall over the farm, in the states that change its look.
bool HallWindowShots(Graphics& graphics, const fs::path& dir) {
    FreshFarm(5);
    // The scene owns the hall, and this reference holds until the scene is cleared, which happens
    // only after the last of the window shots.
    BattleHall& hall = Object::Create("Battle hall").Add<BattleHall>();
    hall.EnsureStarted();
    // The base is loaded: the title screen must not come up over the windows.
    SaveLoad::loadState = SaveLoad::LOADED;
    Arena::myName = "Henrietta";
    Arena::myTitle = 3;
    Arena::bestTitle = 4;
    Arena::myMotto = "Peace in the Middle East..";
    Arena::numWins = 12;
    Passive::difficulty = 9;
    Arena::skillLevels = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2};
    // Holds for the first rows only: each listing of opponents sets it anew, to 2 and then to 4.
    Arena::rejectWins = 2;
    // Only builds the functions. None of the states is set until the loop calls them, in order.
    const std::vector<HallShot> shots = HallStates(hall);
    bool ok = true;
    Arena::interacting = true;
    for (const HallShot& shot : shots) {
        shot.set();
        RunFrames(2);
        // Set after the two frames and right before the one that is pictured, so that each window
        // is shot with the same flash and fade however long the loop has run.
        hall.qFlash = 0.8f;
        hall.fadeColour = 1;
        Frame::Step();
        // Copied after the step, so the list holds what the frame just run has drawn.
        std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        ok = Save(Shoot(graphics, gui), dir / fmt::format("hall-{}.png", shot.name)) && ok;
    }
    Arena::interacting = false;
    // Called before `ok` is looked at, so the two pages are drawn even when a window failed to
    // save.
    return HallPictureShots(graphics, dir) && ok;
}

}  // namespace Gallery
