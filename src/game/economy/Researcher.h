#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/economy/Building.h"
#include "game/economy/StatusMarks.h"
#include "rules/None.h"

enum ResearchType : int {
    TYPE_TURRET,  ///< more objects of one type may be placed
    TYPE_WALL,
    TYPE_OPEN_PRESENTS,
    TYPE_COLLECT_MINTERS,
    TYPE_COLLECT_SPRINGS,
    TYPE_UNKNOWN,  ///< a research of a later version of the game
};

struct ResearchRow {
    std::string name;
    int64_t cost = 0;  ///< energy
    int time = 0;      ///< seconds
    int level = 1;     ///< the difficulty that it needs
    std::string icon;
    bool done = false;
    int myTurret = NONE;  ///< the object type of a TYPE_TURRET row
    int amount = 1;       ///< by how much it raises that type's limit
    ResearchType type = TYPE_TURRET;
    std::string description;
};

/// The research lab. The state of research is class-wide, because the lab is rebuilt by every load and every move.
class Researcher : public Building {
  public:
    /// The width of one slot of the window's list.
    static constexpr float XSPACE = 155;
    static constexpr const char* LABTITLE = "Research Lab";

    /// The research table; a row's index is its identity. Rows that name the same built-in research are one row.
    static inline std::vector<std::shared_ptr<ResearchRow>> upgrades;

    static inline std::vector<int> visibleList;  ///< the rows on offer
    static inline std::vector<int> ordered;      ///< the same, as the window lists them

    static inline int researchIndex = NONE;  ///< the row that is running, or finished and not yet claimed
    static inline float readyTime = 0;
    static inline bool finishedResearching = false;

    static inline int animatedTurret = NONE;  ///< the object type that the shop highlights
    static inline float animatedColour = 0;   ///< the strength of that highlight

    /// Makes the table anew from the price table. The built-in rows keep their progress.
    static void BuildTable();
    /// One of the researches of the game's own, by its number; past them, the row of a research that this version
    /// does not know. Always the same row for the same number.
    static std::shared_ptr<ResearchRow> GetUniqueTemplate(int i);
    static bool IsResearch(int row) { return row >= 0 && row < static_cast<int>(upgrades.size()); }
    static void ResetResearches();

    /// Chooses the rows on offer, and scrolls the list to where its opening slide begins.
    static void SetVisibleList();
    /// The rows by rising cost; equal costs keep their order.
    static std::vector<int> SortResearches(std::vector<int> researches);
    /// Whether the lab offers that row now.
    static bool IsInWindowHack(int unlockedResearch);

    /// Asks the server to start a row, if the energy suffices.
    static void RequestResearch(int row);
    /// Whether a row needs more difficulty than the player has.
    static bool IsLocked(int row);
    /// The window's text for a row.
    static std::string Description(int row);
    /// Starts the row that the server has accepted.
    static void Research(int row);

    /// Whole seconds that the running research still needs.
    static int SecondsLeft();
    /// Asks the server to finish the running research, if the gems suffice.
    static void RequestFinish();
    /// Finishes the row, once the server has accepted, if it is still the one running. Its time is up as well, so
    /// that it stays finished when the lab is rebuilt.
    static void FinishNow(int row);

    /// Marks a row done and applies its effect. `reloading` is for a research that was claimed before a load.
    static void Upgrade(int i, bool reloading);

    void Start() override;
    void Update() override;
    void DrawGui() override;
    void Interact(bool interact) override;
    void ClearSleepMarks() override { sleepMarks_.Clear(); }

    /// Takes the finished research, closes the window, and remembers the claim on the device.
    void Claim();

    /// Takes the green of a selection or placement off every part.
    void Brighten();

    int selected = NONE;       ///< the row whose details the window shows
    bool shopPreview = false;  ///< the shop's copy, which only turns its gears

    Ref<Object> wheel1;
    Ref<Object> wheel2;
    Ref<Object> wheel3;
    Ref<Object> conRod;
    Ref<Object> pegPosition;  ///< what the rod points at

  private:
    static inline int scrollStart_ = 0;
    static inline bool scrollAnim_ = false;

    static Routine AnimateWallButton();

    Routine BrightenSoon();
    void RaiseHalo();
    void DrawList();
    void DrawDetail();
    void DrawRunning();
    void DrawFinished();
    void ShowList();
    void SlideListIn();
    void TurnGears();
    void DrawWindow();
    void DrawFlyingIcon();

    Quat initWheel1_;
    Quat initWheel2_;
    Quat initWheel3_;
    float gearAngle_ = 0;

    SleepMarks sleepMarks_{{0, 5, 2}, 6.6f};
    Ref<Object> myHalo_;

    bool initialized_ = false;
    std::string title_;
    int iconAnim_ = NONE;  ///< the claimed row whose icon is flying to the shop button
    float iconStartTime_ = 0;
};

namespace SaveLoad {

/// Followed by the account: "1" once a finished research has been claimed on this device, "" once one is asked for.
inline constexpr const char* RESEARCHCLAIM = "VENDRIKAL_RCLAIM";

}  // namespace SaveLoad

namespace Passive {

inline Ref<Researcher> myResearcher;  ///< the base's lab

// The conveniences that research unlocks.
inline bool canOpenAll = false;
inline bool canAutoMint = false;
inline bool canAutoSpring = false;

}  // namespace Passive
