#include "game/economy/Minter.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Notifications.h"
#include "game/core/Prices.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/Pickups.h"
#include "game/economy/Researcher.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "rules/Numbers.h"

namespace {

// The tutorial's steps at which the medium mint unlocks, and after which a small mint no longer reminds the player.
constexpr int MEDIUMMINTSTEP = 26;
constexpr int SMALLREMINDERSTEP = 30;

/// A minter of this level makes the medium mint's reminder unnecessary.
constexpr int SEASONEDVERSION = 2;
/// Seconds of grace before the device reminds the player of a finished mint.
constexpr int REMINDERDELAY = 120;

/// Each level makes the press this much quicker.
constexpr float PRESSSPEEDUP = 0.8f;
/// The insignia is the fourth material of the stamp.
constexpr size_t INSIGNIASLOT = 3;

// The spray of coins: how far they are flung, how high, and what each pays.
constexpr float SPRAYREACH = 12;
constexpr float SPRAYMINHEIGHT = 30;
constexpr float SPRAYMAXHEIGHT = 80;
constexpr float SPRAYFULLAMOUNT = 3000;
constexpr int BIGCOIN = 100;
constexpr int SMALLCOIN = 50;
/// Above this, only big coins are thrown until it is nearly paid.
constexpr int BIGCOINSONLY = 500;

/// After a refill, the sync waits until the coins have landed.
constexpr float REFILLSYNCDELAY = 5.5f;
/// A tap closing the window opens no building for this long.
constexpr float REOPENDELAY = 0.2f;

}  // namespace

std::string Minter::GetHours(int secs) {
    const float hours = static_cast<float>(secs) / 60 / 60;
    if (hours >= 1) return std::to_string(Rules::RoundToInt(hours)) + "h";
    return std::to_string(Rules::RoundToInt(hours * 60)) + "m";
}

std::vector<Minter*> Minter::Placed() {
    std::vector<Minter*> minters;
    for (const Ref<Object>& placed : Passive::placedObjects[MINTER]) {
        if (const Object* object = placed.Get()) {
            if (auto* minter = object->Get<Minter>()) minters.push_back(minter);
        }
    }
    return minters;
}

bool Minter::CanRefillAll() {
    if (!Passive::canAutoMint) return false;
    const std::vector<Minter*> minters = Placed();
    return !minters.empty() && std::ranges::all_of(minters, [](const Minter* m) { return m->finishedMinting; });
}

void Minter::RefillAll() {
    for (Minter* minter : Placed()) {
        if (!minter->finishedMinting) continue;
        const int size = minter->mintIndex;
        minter->TakeGold();
        minter->Mint(size, true);
    }
    for (Minter* minter : Placed()) {
        if (minter->interacting) minter->Interact(false);
    }
    Passive::syncTimer = Time::Now() + REFILLSYNCDELAY;
}

int Minter::Cash(int size) const {
    if (size < 0 || size >= NUMSIZES) return 0;
    return Passive::prices.mintValues[static_cast<size_t>(version)][static_cast<size_t>(size)];
}

void Minter::Start() {
    if (initialized_) return;
    state_ = 0;
    changeTime_ = Time::Now() + stateTimes_[0];
    SetStates();
    initialized_ = true;
}

void Minter::SetStates() {
    const Vec3 top = topBit ? topBit->Position() : Owner().Position();
    const Vec3 middle = middleBit ? middleBit->Position() : Owner().Position();
    topLocs_.fill(top);
    middleLocs_.fill(middle);
    // The stamp lifts back and comes down; the tray slides out under it and back in.
    topLocs_[1].z += 2;
    topLocs_[2] += Vec3{0, 2, 2};
    topLocs_[3].y += 2;
    middleLocs_[4].x += 1.4f;
    middleLocs_[5] += Vec3{1.4f, 0, -1};
    middleLocs_[6].z -= 1;
}

void Minter::ApplyUpgrade() {
    if (topBit) {
        if (auto* renderer = topBit->Get<Renderer>()) {
            std::vector<Material> materials = renderer->materials;
            if (materials.size() <= INSIGNIASLOT) materials.resize(INSIGNIASLOT + 1);
            materials[INSIGNIASLOT] = insignias[static_cast<size_t>(version - 1)];
            renderer->materials = std::move(materials);
        }
    }
    for (float& time : stateTimes_) time *= PRESSSPEEDUP;
}

void Minter::Update() {
    if (SaveLoad::fastForwarding) return;
    OpenIfTapped();
    if (mintIndex == NONE || finishedMinting) {
        sleepMarks_.Update(Owner());
        return;
    }
    AnimatePress();
    if (Time::Now() > readyTime) Finish();
}

void Minter::AnimatePress() {
    Object* top = topBit.Get();
    Object* middle = middleBit.Get();
    if (!top || !middle) return;
    const float now = Time::Now();
    if (now > changeTime_) {
        top->SetPosition(topLocs_[static_cast<size_t>(state_)]);
        middle->SetPosition(middleLocs_[static_cast<size_t>(state_)]);
        state_ = (state_ + 1) % NUMSTATES;
        changeTime_ = now + stateTimes_[static_cast<size_t>(state_)];
    }
    // Each part travels to its pose of this state in the state's time, and stops there.
    const float remaining = std::max(changeTime_ - now, Time::Delta());
    for (auto [part, goal] : {std::pair{top, topLocs_[static_cast<size_t>(state_)]},
                              std::pair{middle, middleLocs_[static_cast<size_t>(state_)]}}) {
        const Vec3 left = goal - part->Position();
        const Vec3 step = left * std::min(Time::Delta() / remaining, 1.0f);
        part->SetPosition(part->Position() + step);
    }
}

void Minter::Finish() {
    finishedMinting = true;
    Passive::CheckNotifications();
    if (Passive::aHalo) myHalo_ = Passive::RaiseHalo(Owner());
}

void Minter::Interact(bool interact) {
    SetWindowOpen(interact);
    if (!interact) Passive::openWindowTime = Time::Now() + REOPENDELAY;
}

void Minter::ChooseMint(int type) {
    if (type == MEDIUM && Objectives::objective < MEDIUMMINTSTEP) {
        Passive::SetError(Passive::ERROR_MINTER1);
        return;
    }
    if (type == BIG && version < 1) {
        Passive::SetError(Passive::ERROR_MINTER2);
        return;
    }
    Mint(type, false);
}

bool Minter::ShouldNotify(int type) const {
    switch (type) {
        case SMALL: return Objectives::objective < SMALLREMINDERSTEP;
        case MEDIUM:
            return std::ranges::none_of(Placed(), [](const Minter* m) { return m->version >= SEASONEDVERSION; });
        case BIG: return true;
        default: return false;
    }
}

void Minter::Mint(int type, bool autoRefilling) {
    mintIndex = type;
    sleepMarks_.Clear();
    if (type >= SMALL && type < NUMSIZES) {
        // The reminder names what the mint was worth when it began; the collect pays the level of its end.
        const int mintAmount = Cash(type);
        readyTime = Time::Now() + static_cast<float>(MINTTIMES[static_cast<size_t>(type)]);
        if (ShouldNotify(type)) {
            Passive::ShowNotification("Finished Minting $" + std::to_string(mintAmount),
                                      "Hop on to collect and start a new Mint!",
                                      Rules::ToInt(readyTime - Time::Now() + REMINDERDELAY));
        }
    }
    if (!autoRefilling) Passive::SyncWithServer();
}

void Minter::TakeGold() {
    const int amount = Cash(mintIndex);
    finishedMinting = false;
    mintIndex = NONE;
    Passive::productionTally.minted += amount;
    Passive::moneyChanged = true;
    SpawnGold(amount);
    Destroy(myHalo_);
    myHalo_ = {};
}

void Minter::Collect() {
    if (!finishedMinting) return;
    TakeGold();
    Log("pressedCollect");
}

void Minter::SpawnGold(int amount) {
    if (amount <= 0) return;
    const float maxHeight =
        std::clamp(static_cast<float>(amount) / SPRAYFULLAMOUNT * SPRAYMAXHEIGHT, SPRAYMINHEIGHT, SPRAYMAXHEIGHT);
    const Vec3 from = goldLoc ? goldLoc->Position() : Owner().Position();
    const Quat rotation = Passive::mySmallGold ? Passive::mySmallGold.Specimen().Rotation() : Quat{};
    // Big and small coins take turns until the rest is small; the last coin may round the sum up to 50.
    int sum = 0;
    bool alternate = false;
    while (sum < amount) {
        const int rest = amount - sum;
        const bool big = rest > BIGCOINSONLY || (alternate && rest >= BIGCOIN);
        const Template& look = big ? Passive::myBigGold : Passive::mySmallGold;
        Object& coin = look ? look.Spawn(from, rotation) : Object::Create("Coin", from, rotation);
        Gold* gold = coin.Get<Gold>();
        if (!gold) gold = &coin.Add<Gold>();
        gold->mintedValue = big ? BIGCOIN : SMALLCOIN;
        // One draw to a statement, in this order, so that a replay draws the same.
        const float dx = Randy::RandomFloat(-SPRAYREACH, SPRAYREACH);
        const float dz = Randy::RandomFloat(-SPRAYREACH, SPRAYREACH);
        const float dy = Randy::RandomFloat(2, maxHeight);
        gold->Toss(from + Vec3{dx, dy, dz});
        Passive::ExpectCoin(*gold);
        sum += gold->mintedValue;
        alternate = !alternate;
    }
}
