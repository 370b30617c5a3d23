#include "game/core/Notifications.h"

#include <fmt/format.h>

#include <string>

#include "engine/Devices.h"
#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Minter.h"
#include "game/economy/Offers.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/persistence/NoticeKeys.h"
#include "game/server/LinkedEmail.h"

namespace Passive {
namespace {

// The prompts come round once every hundred checks that may show one.
constexpr int PROMPTCYCLE = 100;
constexpr int LIKEPROMPT = 66;
constexpr int EMAILPROMPT = 33;
constexpr int RATEPROMPT = 0;
constexpr int MAXLIKEPROMPTS = 3;
constexpr int MAXRATEPROMPTS = 4;
/// Below this the player is too new to be pestered.
constexpr int PROMPTDIFFICULTY = 10;

constexpr float ADVERTDELAY = 0.8f;

/// The daily collection of the flying start is due.
bool CollectionDue() { return FlyingStartRunning() && static_cast<int>(nextCollection - Time::Now()) <= 0; }

/// One of the recurring prompts, while the player has paused a well-started game. True if it opened something.
bool Prompt() {
    const bool knockedOut = reviveTimer - Time::Now() > 0.0f;
    if (difficulty <= PROMPTDIFFICULTY || loadedOtherPlayer || knockedOut || !paused) return false;
    bool opened = false;
    if (popup == LIKEPROMPT && liked < MAXLIKEPROMPTS) {
        windowState = LIKEUS;
        ++liked;
        opened = true;
    }
    if (popup == EMAILPROMPT) {
        // The check opens the securing window only for an account without an address.
        Launch(CheckLinkedEmail());
        infoScreen = true;
        opened = true;
    }
    if (popup == RATEPROMPT && rated < MAXRATEPROMPTS) {
        windowState = FIVESTARS;
        openWindowTime = Time::Now();
        ++rated;
        opened = true;
    }
    popup = (popup + 1) % PROMPTCYCLE;
    return opened;
}

/// The title of the player just attacked, which decides whether they can become the reject.
int OpponentTitle() {
    if (Arena::revengeAttack) return SaveLoad::attackerTitle + 1;
    const auto opponent = static_cast<size_t>(Arena::opponent);
    return opponent < Arena::titleArray.size() ? Arena::titleArray[opponent] : 0;
}

/// The flying start once, then each offer once, per device. True if there is news.
bool AnnounceOffers() {
    if (flyingStart == 0 && (difficulty >= FLYINGSTARTDIFFICULTY || Arena::numWins > 0) &&
        SaveLoad::LoadLocal(SaveLoad::FLYINGSPAM).empty()) {
        SaveLoad::SaveLocal(SaveLoad::FLYINGSPAM, "1");
        return true;
    }
    if (difficulty <= FLYINGSTARTDIFFICULTY) return false;

    const std::string stored = SaveLoad::LoadLocal(SaveLoad::OFFERSPAM);
    std::string digits(NUMOFFERS, '0');
    for (size_t i = 0; i < digits.size() && i < stored.size(); ++i) digits[i] = stored[i] == '1' ? '1' : '0';
    bool changed = false;
    for (int i = 0; i < NUMOFFERS; ++i) {
        // Every offer is asked, for the timing that the question also works out.
        if (!OfferVisible(i) || digits[i] != '0') continue;
        digits[i] = '1';
        changed = true;
    }
    if (changed) SaveLoad::SaveLocal(SaveLoad::OFFERSPAM, digits);
    return changed;
}

/// A newly unlocked or a finished research. Nothing without a lab.
int ResearchBadge() {
    if (!myResearcher) return NONE;
    if (unlockedResearch != NONE) {
        if (Researcher::IsInWindowHack(unlockedResearch)) {
            Sounds::PlaySound(Sounds::WOW);
            return UNLOCKED;
        }
        // The row is no longer on offer: the news is stale.
        SetUnlockedResearch(NONE);
    }
    return Researcher::finishedResearching ? RESEARCHED : NONE;
}

bool MintReady() {
    for (const Ref<Object>& placed : placedObjects[MINTER]) {
        const Minter* minter = placed ? placed->Get<Minter>() : nullptr;
        if (minter && minter->finishedMinting) return true;
    }
    return false;
}

/// The badge that the game has news for, best first, or NONE.
int ChooseBadge() {
    bool reject = false;
    if (windowState == TIMEOUT && rejectify) reject = OpponentTitle() > 0;
    if (windowState == OBSERVING && rejectify) reject = true;
    rejectify = false;
    if (reject) return REJECTIFY;

    if (!closedOffers && AnnounceOffers()) return INSHOP;
    if (const int research = ResearchBadge(); research != NONE) return research;
    return MintReady() ? MINTREADY : NONE;
}

}  // namespace

void CheckNotifications() {
    if (notification != NONE) return;
    if (windowState != NONE && windowState != TIMEOUT && windowState != OBSERVING) return;
    if (CollectionDue()) {
        windowState = FLYINGSTART;
        return;
    }
    if (Prompt()) return;

    const int badge = ChooseBadge();
    if (badge == NONE) return;
    notification = badge;
    notificationAnim = Time::Now() + (badge == REJECTIFY ? REJECTGROWTIME : TOASTGROWTIME);
    notificationState = GROWING;
}

void ShowNotification(std::string_view title, std::string_view message, int seconds) {
    if (!notificationsEnabled || !Devices::notifications) return;
    Devices::notifications->ScheduleCustom(fmt::format("{}/{}/{}", title, message, seconds));
}

void ClearNotifications() {
    if (Devices::notifications) Devices::notifications->CancelAll();
}

void AdvertLoaded() { interstitialLoaded = true; }

void AdvertUnloaded() {
    interstitialLoaded = false;
    // The advert has gone: the sound comes back.
    if (!showingAdvert) return;
    showingAdvert = false;
    Sounds::SetVolume(oldVolume);
}

Routine ShowAdvert() {
    showingAdvert = true;
    co_yield Seconds(ADVERTDELAY);
    advertStarted = Time::Now();
    oldVolume = Sounds::volume;
    Sounds::SetVolume(0.0f);
    if (Devices::adverts) Devices::adverts->ShowInterstitial();
}

void ResetNotifications() {
    notificationsEnabled = SaveLoad::LoadLocal(SaveLoad::NOTIFICATIONS) != "f";
    if (Devices::adverts) {
        Devices::adverts->onLoadedChanged = [](bool loaded) { loaded ? AdvertLoaded() : AdvertUnloaded(); };
    }
    notification = NONE;
    notificationState = GROWING;
    rejectify = false;
    closedOffers = false;
    popup = 0;
    liked = 0;
    rated = 0;
    interstitialLoaded = false;
    showingAdvert = false;
}

}  // namespace Passive
