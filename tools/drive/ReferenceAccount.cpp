#include "drive/ReferenceAccount.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "drive/Driver.h"
#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/core/WindowState.h"
#include "game/defences/ReferenceBases.h"
#include "game/economy/BattleRefill.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/LocalStore.h"
#include "game/server/Account.h"
#include "game/tutorial/Objectives.h"
#include "rules/BattleRules.h"
#include "rules/Encode.h"

namespace DriveAccount {
namespace {

// The base that the lessons leave a new player: the first gun and one more across the base, a SAM, a minter, the lab
// and the hall, the first wall, and the chicken walked to the middle. The practice bases have been beaten, and the
// battle hall offers players of the rank.
constexpr Passive::BasePiece TUTORED_PIECES[]{
    {MACHINEGUN, 14.0f, 10.0f, 0}, {MACHINEGUN, -14.0f, -12.0f, 0}, {SAM, 0.0f, -17.0f, 0},
    {MINTER, -18.0f, 22.0f, 0},    {RESEARCHER, 20.0f, 20.0f, 0},   {ARENA, -5.0f, -16.0f, 0},
};
constexpr int TUTORED_RESEARCHED[]{SAM, ARENA};
constexpr Passive::ReferenceBase TUTORED{.name = "tutored",
                                         .difficulty = 4,
                                         .wallLevel = 1,
                                         .pieces = TUTORED_PIECES,
                                         .money = 300,
                                         .chickenInMiddle = true,
                                         .energy = 50,
                                         .researched = TUTORED_RESEARCHED};

std::optional<Passive::ReferenceBase> FindStart(std::string_view name) {
    if (name == TUTORED.name) return TUTORED;
    return Passive::FindReferenceBase(name);
}

// A player back at the base closes what the game greets them with: the summary of the time away and, for a veteran,
// the offers after it. The script starts from the base in play.
bool CloseArrivalWindows(Driver& driver, std::string& error) {
    using Passive::windowState;
    for (int window = 0; window < 2 && (windowState == Passive::OFFLINEBATTLE || windowState == Passive::OFFERS);
         ++window) {
        DriveLine press;
        press.kind = DriveLine::Kind::Press;
        press.text = windowState == Passive::OFFLINEBATTLE ? "CloseLight" : "Close";
        press.source = fmt::format("press \"{}\"", press.text);
        if (!driver.Play(press, error)) return false;
    }
    return true;
}

}  // namespace

bool StartOnReferenceBase(Driver& driver, const Backend::ServerSettings& server, std::string_view name,
                          const BaseChanges& changes, std::string& error) {
    const std::optional<Passive::ReferenceBase> found = FindStart(name);
    if (!found) {
        error = fmt::format("there is no reference base \"{}\"", name);
        return false;
    }
    // The game's own start runs in its first frame; the reference base then takes the new base's place, and is written
    // out as the game itself would sync it.
    driver.Step();
    Passive::ReferenceBase base = changes.noTurrets ? Passive::WithoutTurrets(*found) : *found;
    if (changes.beforePractice) base = Passive::BeforeThePractice(base);
    // Every base lists its minter first.
    if (changes.noLabOrHall) base.buildings = base.buildings.first(std::min<size_t>(base.buildings.size(), 1));
    Passive::BuildReferenceBase(base);
    if (changes.battlesRefillIn > 0) Passive::battlesResetTime = Time::Now() + changes.battlesRefillIn;
    // The server starts the tutorial afresh for a save from before its first steps.
    if (Objectives::objective < Objectives::MINSAVEOBJECTIVE) {
        error = "the base has not been through the tutorial's first steps";
        return false;
    }
    const std::string save = Encode::Encrypt(Encode::Compress(SaveLoad::Save()));
    // The server counts in whole seconds: made and loaded within one of them, the account comes back with no time
    // away to catch up, and every run of a script from the same start goes the same way.
    driver.SetWallClock(std::ceil(driver.WallClock()));
    try {
        SaveLoad::ID = Backend::CreateAccountWithBase(server, SaveLoad::SecureState(), save);
    } catch (const std::exception& failure) {
        error = fmt::format("cannot make the account: {}", failure.what());
        return false;
    }
    SaveLoad::SaveLocal(SaveLoad::LOCALID, SaveLoad::ID);

    SaveLoad::LoadServer(SaveLoad::ID);
    const float giveUp = Time::Now() + LOAD_PATIENCE;
    while (SaveLoad::loadState != SaveLoad::LOADED) {
        if (SaveLoad::loadState == SaveLoad::NOTLOADED || Time::Now() > giveUp) {
            error = fmt::format("the account did not load: {}", SaveLoad::data);
            return false;
        }
        driver.Step();
    }
    return CloseArrivalWindows(driver, error);
}

}  // namespace DriveAccount
