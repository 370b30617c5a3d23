#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "rules/None.h"

// The battle hall's own state that the base screen reads.
namespace Arena {

inline Vec2 scrollPosition{};  ///< Offset of the hall's sideways lists, moved by swipes.
inline int rejectWins = 0;
inline int numBattles = 0;
inline std::string
    myReject;  ///< The base that the player keeps as the dummy reject, as the server sent it.  ///< Battles fought,
               ///< kept with the base.     ///< Practice bases beaten; from the first, money can be bought with gems.

}  // namespace Arena

// The hall's windows, and what they keep between passes. There is one hall, so its component's fields live here.
namespace Arena {

/// The hall's windows. 3 is not used.
enum HallWindow : int {
    MAIN = 0,
    AVATAR = 1,
    CHOOSE = 2,
    ATTACKED = 4,
    NEWNAME = 5,
    INFO = 6,
    REVENGE = 7,
    REFRESHTITLE = 8,
};

/// The tabs of the main window.
enum HallTab : int { MYSKILLS, LEARNSKILLS, UPGRADING };

inline int window = MAIN;                ///< the hall window shown
inline int lastWindow = NONE;            ///< where the ranking rules go back to
inline float myOpenWindowTime = 0;       ///< the last tap inside the window, or its opening
inline int currentTab = MYSKILLS;        ///< of the main window
inline std::vector<int> skillsInWindow;  ///< the skill strip, rebuilt by `PutSkillsInWindow`
inline int selectedSkill = NONE;         ///< whose details are shown
inline float fadeColour = 0;             ///< alpha of the main window's lower half, which fades in after each change
inline float qFlash = 0;                 ///< a pulse from 0 to 1 and back, for what flashes
inline float hintAnim = NONE;            ///< until when the learnable skills flash
inline std::string oldMotto;             ///< the motto as the profile was opened
inline bool sendToChooseScreen = false;  ///< once a new name is accepted, go on to the opponents

inline int upgradingSkill = NONE;  ///< the skill being learnt
inline int upgradeTime = 0;        ///< seconds that its learning takes in all

/// Three arrows that slide along the tab of the skill being learnt, 0 to 55 each.
inline float arrow1 = 0, arrow2 = 18.33f, arrow3 = 36.66f;

// The rank-up: the old emblem shakes, bursts into pieces, and the new one flies in.
inline bool rankUp = false;
inline float rankUpShake = NONE;  ///< end of the shaking
inline float rankAnimStart = 0;
inline constexpr Vec2 newChickenLoc{1000, 1200};  ///< where the new emblem flies in from
/// Where the pieces of the old emblem fly to.
inline constexpr std::array<Vec2, 9> rankUpTargets{
    {{0, 300}, {0, 200}, {0, 100}, {0, 20}, {100, 0}, {200, 0}, {320, 0}, {450, 0}, {650, 0}}};

inline bool nameChecking = false;  ///< a name is with the server
inline std::string newName;        ///< the name being typed

/// Fills the skill strip for a tab, or empties it for `NONE`, and has it slide in.
void PutSkillsInWindow(int tab);
/// How far left a cost line starts, so that a longer number stays centred.
int GetOffset(int64_t cost, int perDigit);
/// Ends the learning now, once its gems are paid.
void QuickFinish();
/// Starts learning a skill, once its mana is paid.
void StartUpgrading(int skill);
/// The gems that bring the next title fight forward.
int GetRefreshGems();

}  // namespace Arena
