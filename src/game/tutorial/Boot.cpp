#include "game/tutorial/Boot.h"

#include <algorithm>

#include "engine/Chance.h"
#include "engine/Devices.h"
#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/Windows.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/Session.h"
#include "game/tutorial/Objectives.h"

namespace SaveLoad {
namespace {

constexpr Vec2 DRALVELOCITY{1200, -520};  ///< canvas units a second
constexpr float DRALFADE = 0.5f;          ///< of the mascot's opacity, a second
constexpr Vec2 BUTTONSTART{0, 200};       ///< the title buttons rise from below the screen

/// The steps of the sequence keep to their own sequenceStart, counted from its start, so that a wait which a frame
/// rounds up is made good by the next one.
float sequenceStart = 0;

Wait Until(float secondsIn) { return Seconds(sequenceStart + secondsIn - Time::Now()); }

/// Moves an offset toward its target, slower as it comes near; on arrival it picks a new target close by.
void Drift(Vec2& offset, Vec2& target) {
    const Vec2 way = target - offset;
    const float distance = Length(way);
    const float stride = (distance + 2) * Time::Delta();
    if (stride >= distance) {
        target = {static_cast<float>(Chance::Int(-10, 10)), static_cast<float>(Chance::Int(-20, 20))};
        return;
    }
    offset += way / distance * stride;
}

/// A load that stopped half-way leaves its warning up, and no base comes for the base screen to draw it over: it takes
/// the loading window's place, so that the player is told instead of kept waiting.
void DrawLoadingOrWarning() {
    if (Passive::windowState == Passive::DEBUGWARNING) {
        Passive::DrawSaveWarningWindow();
    } else {
        DrawLoadingWindow();
    }
}

}  // namespace

void StartBoot() {
    if (Config::developerBuild) {
        if (std::string name = LoadLocal(DEBUGNAME); !name.empty()) debugName = std::move(name);
    }
    fixedFrameRate = false;
    fastForwarding = false;
    ID = LoadLocal(LOCALID);
    LoadAttackSkills();
    LoadReject();
    loadState = INTRO;
}

Routine PlayIntro() {
    sequenceStart = Time::Now();
    zombieButtons = false;
    accountLoader = false;
    dralLoc = DRALSTART;
    introPause = Time::Now() + INTROPAUSETIME;
    co_yield Until(0.5f);

    Sounds::PlaySound(Sounds::DRALVICK);
    float at = 0.5f;
    for (int i = 0; i < 20; ++i) {
        at += 0.05f;
        co_yield Until(at);
        dralLogoAlpha += 0.05f;
    }
    at += 3;
    for (int i = 0; i < 20; ++i) {
        at += 0.05f;
        co_yield Until(at);
        dralLogoAlpha -= 0.05f;
    }
    dralLogoAlpha = 0;

    // Only a game that was put in play some other way has left the logo by now.
    if (loadState != INTRO) co_return;
    if (Config::developerBuild) {
        loadState = CHOOSING;
        co_return;
    }
    if (!ID.empty()) {
        LoadServer(ID);
        co_return;
    }

    presentsAlpha = 0;
    for (int i = 0; i < 10; ++i) {
        at += 0.04f;
        co_yield Until(at);
        presentsAlpha += 0.1f;
    }
    at += 2.5f;
    for (int i = 0; i < 20; ++i) {
        at += 0.05f;
        co_yield Until(at);
        presentsAlpha -= 0.05f;
    }

    gameLogoAlpha = 0;
    for (int i = 0; i < 10; ++i) {
        at += 0.04f;
        co_yield Until(at);
        gameLogoAlpha += 0.1f;
    }
    at += 0.5f;
    co_yield Until(at);

    zombieButtons = true;
    lOffset = rOffset = BUTTONSTART;
    lTarget = rTarget = {0, 0};
}

void AnimateIntro() {
    if (loadState != INTRO) return;
    if (Time::Now() > introPause) {
        if (dralLoc.x < DRALEND.x) {
            dralLoc += DRALVELOCITY * Time::Delta();
        } else {
            dralLoc = DRALEND;
            dralAlpha = std::max(0.0f, dralAlpha - DRALFADE * Time::Delta());
        }
    }
    if (zombieButtons) {
        Drift(lOffset, lTarget);
        Drift(rOffset, rTarget);
    }
}

void ContinueLoad() {
    if (!battleVideo.empty()) Launch(ProcessBattleVideo(battleVideo));
    if (data.empty()) {
        // The account has no base yet.
        Objectives::NewGame();
        loadState = LOADED;
        return;
    }
    ClearMap();
    loadState = LOADING;
    Launch(LoadPersonal(data, mySecureData));
}

void DrawBootScreens() {
    switch (loadState) {
        case CHOOSING: DrawDeveloperChooser(); break;
        case UPDATENEEDED: DrawForcedUpdate(); break;
        case NOTICE: DrawServerNotice(); break;
        case UPDATEAVAILABLE: DrawOptionalUpdate(); break;
        case LOADING: DrawLoadingOrWarning(); break;
        case NOTLOADED: DrawLoadFailedWindow(); break;
        case INTRO: DrawTitleScreen(); break;
        default: break;
    }
}

void GoToStore() {
    Sounds::PlaySound(Sounds::INTERACT);
    Devices::desktop->OpenLink(Config::LINK_STOREPAGE);
    Devices::desktop->Quit();
}

void BootScreens::Start() {
    StartBoot();
    Launch(PlayIntro());
}

void BootScreens::LateUpdate() { AnimateIntro(); }

void BootScreens::DrawGui() { DrawBootScreens(); }

}  // namespace SaveLoad
