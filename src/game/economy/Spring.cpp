/*
 * Keeps a spring's mana without counting it up frame by frame. The only stored state is readyTime,
 * the moment when the spring is full; Fill, ManaHeld and CanCollect are worked out from it and the
 * clock. Collect pays out and moves readyTime ahead, which empties the spring again.
 */
#include "game/economy/Spring.h"

#include <cmath>

#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/Researcher.h"
#include "game/server/Sync.h"

namespace {

constexpr float SECSPERHOUR = 60 * 60;
/// Degrees a second of the swirl on the water.
constexpr float SWIRLSPEED = 100;
/// After "Collect All", the sync waits for the mana to reach its bar.
constexpr float COLLECTSYNCDELAY = 4;

}  // namespace

// Skips references whose object is gone. The result holds plain pointers, so use it at once and do
// not store it.
std::vector<Spring*> Spring::Placed() {
    std::vector<Spring*> springs;
    for (const Ref<Object>& placed : Passive::placedObjects[SPRING]) {
        if (const Object* object = placed.Get()) {
            if (auto* spring = object->Get<Spring>()) springs.push_back(spring);
        }
    }
    return springs;
}

bool Spring::CanCollectAll() {
    if (!Passive::canAutoSpring) return false;
    for (const Spring* spring : Placed()) {
        if (spring->CanCollect()) return true;
    }
    return false;
}

void Spring::CollectAll() {
    for (Spring* spring : Placed()) {
        if (spring->CanCollect()) spring->Collect();
    }
    Passive::syncTimer = Time::Now() + COLLECTSYNCDELAY;
}

int Spring::HoursWorking() const { return Passive::prices.springHours[static_cast<size_t>(version)]; }

// Truncation drops the last part of a second, so 0.9 seconds left already counts as full.
int Spring::SecondsToFull() const { return static_cast<int>(std::trunc(static_cast<float>(readyTime) - Time::Now())); }

float Spring::Fill() const {
    const float capacity = static_cast<float>(HoursWorking()) * SECSPERHOUR;
    // Without hours there is nothing to divide by, and the spring counts as full.
    if (capacity <= 0) return 1;
    // With 8 hours of capacity and 7200 seconds left, this is 1 - 7200 / 28800 = 0.75, or 6 mana.
    // Time past readyTime would give more than 1, hence the cap.
    return std::min(1 - static_cast<float>(SecondsToFull()) / capacity, 1.0f);
}

// With 8 hours and 2.25 mana held, 2 are paid and readyTime lands 28800 - 900 = 27900 seconds
// ahead, which reads as 0.25 mana again.
void Spring::Collect() {
    const float held = ManaHeld();
    if (held < 1) return;
    const float whole = std::floor(held);
    Passive::GiveMana(static_cast<int>(whole));
    Passive::productionTally.manaBrewed =
        static_cast<int>(static_cast<float>(Passive::productionTally.manaBrewed) + held);
    Passive::manaChanged = true;
    // It starts again from the fraction that it kept.
    readyTime =
        static_cast<int>(static_cast<float>(HoursWorking()) * SECSPERHOUR + Time::Now() - (held - whole) * SECSPERHOUR);
}

void Spring::Start() { GoGreen(false); }

void Spring::Update() {
    // Filling loses nothing by this, since it depends on the clock and not on Update.
    if (SaveLoad::fastForwarding) return;
    OpenIfTapped();
    if (Object* water = swirl.Get()) water->Rotate(0, 0, SWIRLSPEED * Time::Delta());
}

void Spring::Interact(bool interact) {
    Passive::showMana = interact;
    InteractGreen(interact);
}
