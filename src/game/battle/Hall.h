#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/economy/Building.h"
#include "rules/None.h"

class Interactable;

// The battle hall: the building on the own base where skills are learnt and opponents chosen. There is one at a
// time, rebuilt with the base by every load and by the return from a battle, so what must outlive it is class-wide
// and lives in `Arena`; the component keeps only what its windows show while it stands.
namespace Arena {

/// The hall's windows.
enum HallWindow : int {
    MAIN = 0,
    AVATAR = 1,
    CHOOSE = 2,  ///< the opponent list
    ATTACKED = 4,
    NEWNAME = 5,
    INFO = 6,
    REVENGE = 7,
    REFRESHTITLE = 8,
};

/// Canvas units from one skill's place in the main window's strip to the next.
inline constexpr float SKILLSLOTWIDTH = 90;

/// The tabs of the main window.
enum HallTab : int {
    MYSKILLS = 0,     ///< the attack skills learnt
    LEARNSKILLS = 1,  ///< the skills still to learn, and the passive ones
    UPGRADING = 2,    ///< the skill being learnt
};

// The tints of the hall's three materials.
inline constexpr Color WHITEMARBLE{0.62f, 0.62f, 0.62f, 1};
inline constexpr Color GOLDCHICKEN{0.9f, 0.9f, 0.9f, 1};
inline constexpr Color GREENPOND{0.8f, 0.8f, 0.8f, 1};

/// The stock mottos that a player may pick.
inline constexpr std::string_view originalMottos[] = {
    "Save the planet!",           "One belt, one road..",           "Buy low, sell high..",
    "Say no to plastic.",         "Always report illicit behavior", "Velocity is distance over time",
    "Diversify your portfolio..", "Down with the bankers!",         "Peace in the Middle East..",
    "No worry be happy..",
};

inline Vec2 scrollPosition{};  ///< Offset of the hall's sideways lists, moved by swipes.
inline int rejectWins = 0;     ///< Practice bases beaten; below 4 the player is still practising.
inline int numBattles = 0;     ///< Battles fought, kept with the base.
/// The base that the player keeps as the dummy reject, as the server sent it; "" for none.
inline std::string myReject;

inline bool canRevenge = false;  ///< The player's rank was taken, and the attack on the base has been watched.

// The three arrows that slide along the learning bar, 18.33 apart.
inline float arrow1 = 0;
inline float arrow2 = 18.33f;
inline float arrow3 = 36.66f;

/// Opens (true) or closes the hall's window, if there is a hall.
void Interact(bool open);

/// What a new game or another account starts the hall's state with.
void ResetHall();

}  // namespace Arena

class BattleHall : public Building {
  public:
    void Start() override;
    void Update() override;
    void DrawGui() override;
    void Interact(bool interact) override;

    /// Puts the three tints back on the model.
    void Lighten();
    /// Puts the tints back once the hall is no longer the selected object, whose highlight changes them.
    void CheckBrightness();
    /// Refills the skill strip for a tab, or empties it for `NONE`.
    void PutSkillsInWindow(int tab);

    /// The hall's windows, drawn while it is open.
    void DrawWindow();

    int window = Arena::MAIN;
    int currentTab = Arena::MYSKILLS;
    int selectedSkill = NONE;         ///< the row chosen in the main window
    std::vector<int> skillsInWindow;  ///< the skill strip, in display order
    float hintAnim = NONE;
    float fadeColour = 0;  ///< fade-in of the lower half of the main window
    float qFlash = 0;      ///< a pulse from 0 to 1 and back, for flashing parts
    float myOpenWindowTime = 0;
    std::string oldMotto;
    int lastWindow = NONE;

    // The opponent list.
    int opponentAnim = NONE;  ///< the card being played out, or NONE
    float animStartTime = 0;
    int numRejects = 5;  ///< practice bases that head the next list

    // The revenge window's wait for the attacker's base.
    bool loadingMap = false;
    float nextCheckTime = 0;
    int mapCalls = 0;

    bool sendToChooseScreen = false;  ///< the name window came from the attack button: the list follows the name

  private:
    void DragStrip();
    void AnimateOpen();

    Interactable* myInteractable_ = nullptr;
    bool selected_ = false;
};

namespace Passive {

inline Ref<BattleHall> MyArena;  ///< the own base's hall, if one stands

}  // namespace Passive
