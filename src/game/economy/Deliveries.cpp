#include "game/economy/Deliveries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Camera.h"
#include "game/core/Randy.h"
#include "game/core/Rotations.h"
#include "game/core/Sounds.h"
#include "game/economy/Earnings.h"
#include "game/economy/Pickups.h"
#include "game/ui/Animations.h"
#include "game/ui/Celebrations.h"
#include "game/ui/Layout.h"

namespace Passive {
namespace {

constexpr float ICONDEPTH = 32;      ///< in front of the camera, where the icons appear
constexpr float TARGETDEPTH = 1.5f;  ///< and where their bar is
constexpr float ARRIVEDIST = 0.12f;
constexpr float STEPSHARE = 0.1f;  ///< of its remaining way that an icon moves each step
constexpr float SPINSPEED = 500;   ///< degrees a second
constexpr float ENERGYHEIGHT = 5;
constexpr float ICONSIZE = 1.5f;  ///< of the icon models, where they appear

/// One delivery of money, gems or mana on its way. Each keeps its own icons and its own account of what is still to
/// be booked, so that deliveries that overlap can neither lose nor double an amount.
struct Flight {
    int id = 0;
    Currency kind = MONEY;
    int64_t owed = 0;  ///< not booked yet
    int64_t inc = 0;   ///< what each icon brings
    int numIcons = 0;
    int spawned = 0;
    std::vector<Ref<Object>> icons;
};

std::vector<Flight> flights;
int lastFlightId = 0;

Flight* FindFlight(int id) {
    for (Flight& flight : flights) {
        if (flight.id == id) return &flight;
    }
    return nullptr;
}

int64_t& Balance(Currency kind) {
    switch (kind) {
        case GEMS: return gems;
        case MANA: return mana;
        default: return money;
    }
}

float Cap(Currency kind) {
    switch (kind) {
        case GEMS: return MAXGEMMONEY;
        case MANA: return MAXMANAMONEY;
        default: return MAXDOLLARMONEY;
    }
}

const Template& Icon(Currency kind) {
    switch (kind) {
        case GEMS: return aGem;
        case MANA: return aMana;
        default: return aDollar;
    }
}

void Book(Flight& flight, int64_t amount) {
    amount = std::min(amount, flight.owed);
    Balance(flight.kind) += amount;
    flight.owed -= amount;
}

/// A screen point in pixels from the bottom left, at a depth in front of the main camera.
Vec3 ScreenPoint(float x, float y, float depth) {
    if (const Camera* camera = mainCam.Get()) return camera->ScreenToWorld({x, y}, depth);
    return {};
}

Quat CameraRotation() {
    if (const Object* camera = mainCamTrans.Get()) return camera->Rotation();
    return {};
}

/// The bar that a kind flies to: gems to theirs, money and mana to the top left corner.
Vec3 Target(Currency kind) {
    const auto h = static_cast<float>(screenHeight);
    return ScreenPoint(0, kind == GEMS ? 0.9f * h : h, TARGETDEPTH);
}

void Arrive(Flight& flight, Object& icon) {
    firstHit = true;
    if (flight.kind == GEMS) {
        gemFlash = !gemFlash;
    } else {
        moneyFlash = !moneyFlash;
    }
    Sounds::PlaySound(Sounds::MONEY);
    Book(flight, flight.inc);
    Destroy(&icon);
}

/// An icon keeps about the size on screen that it had where it appeared, as it rushes toward the camera.
void KeepScreenSize(Object& icon) {
    const Object* camera = mainCamTrans.Get();
    if (!camera) return;
    const Vec3 away = icon.Position() - camera->Position();
    const Vec3 ahead = camera->Forward();
    const float depth = away.x * ahead.x + away.y * ahead.y + away.z * ahead.z;
    icon.localScale = Vec3{ICONSIZE * std::clamp(depth / ICONDEPTH, 0.02f, 1.0f)};
}

/// Moves every icon one step; true once none is left to move or to make.
bool StepIcons(Flight& flight) {
    const Vec3 target = Target(flight.kind);
    const float spin = SPINSPEED * Time::Delta();
    for (size_t i = 0; i < flight.icons.size();) {
        Object* icon = flight.icons[i].Get();
        if (!icon) {
            // Swept away with the scene: its share is booked all the same.
            Book(flight, flight.inc);
            flight.icons.erase(flight.icons.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        icon->SetPosition(icon->Position() + (target - icon->Position()) * STEPSHARE);
        if (flight.kind == MONEY) icon->Rotate(0, spin, 0);
        if (flight.kind == GEMS) icon->Rotate(0, spin, spin);
        KeepScreenSize(*icon);
        if (Length(target - icon->Position()) < ARRIVEDIST) {
            Arrive(flight, *icon);
            flight.icons.erase(flight.icons.begin() + static_cast<std::ptrdiff_t>(i));
            // The icon that moves up into its place waits for the next step.
        }
        ++i;
    }
    return flight.icons.empty() && flight.spawned >= flight.numIcons;
}

void EndFlight(int id) {
    if (Flight* flight = FindFlight(id)) Book(*flight, flight->owed);  // what the icons could not share out evenly
    std::erase_if(flights, [id](const Flight& flight) { return flight.id == id; });
    dollarsFlying = std::any_of(flights.begin(), flights.end(), [](const Flight& f) { return f.kind != GEMS; });
    gemsFlying = std::any_of(flights.begin(), flights.end(), [](const Flight& f) { return f.kind == GEMS; });
    if (flights.empty()) firstHit = moneyFlash = gemFlash = false;
}

void StartFlight(int64_t amount, Currency kind) {
    if (dollarsFlying || gemsFlying) {
        // One stream of icons at a time: the rest is booked at once.
        Balance(kind) += amount;
        return;
    }
    Flight flight;
    flight.id = ++lastFlightId;
    flight.kind = kind;
    flight.owed = amount;
    flights.push_back(std::move(flight));
    Launch(RewardSpawner(lastFlightId));
    if (kind == GEMS) {
        gemsFlying = true;
    } else {
        dollarsFlying = true;
    }
    Launch(RewardMover(lastFlightId));
}

}  // namespace

int IconCount(int64_t amount, Currency kind) {
    const float cap = Cap(kind);
    const float a = std::min(static_cast<float>(amount), cap);
    const float p = a / cap + (1 - a / cap) / 20;
    return static_cast<int>(p * static_cast<float>(MAXDOLLARS));
}

Routine RewardSpawner(int flightId) {
    Flight* flight = FindFlight(flightId);
    if (!flight) co_return;
    flight->numIcons = IconCount(flight->owed, flight->kind);
    flight->inc = flight->owed / flight->numIcons;
    const Currency kind = flight->kind;
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    while (true) {
        flight = FindFlight(flightId);
        if (!flight || flight->spawned >= flight->numIcons) co_return;
        const Vec3 start = ScreenPoint(0.9f * w, 0.1f * h, ICONDEPTH);
        const Template& icon = Icon(kind);
        Object& made =
            icon ? icon.Spawn(start, CameraRotation()) : Object::Create("RewardIcon", start, CameraRotation());
        if (kind == MANA) made.Rotate(0, 180, 0);
        if (mainCamTrans) made.SetParent(mainCamTrans);
        // The order of the draws is part of the game's run of chance.
        const float dx = Randy::RandomFloat(-6, 6);
        const float dz = Randy::RandomFloat(-6, 6);
        const float dy = Randy::RandomFloat(2, 5);
        made.Move({dx, dy, dz});
        KeepScreenSize(made);
        flight->icons.emplace_back(&made);
        ++flight->spawned;
        const float pause = Randy::RandomFloat(0.04f, 0.1f);
        co_yield Seconds(pause);
    }
}

Routine RewardMover(int flightId) {
    while (true) {
        Flight* flight = FindFlight(flightId);
        if (!flight) co_return;
        if (StepIcons(*flight)) break;
        co_yield Seconds(MAXSPEED);
    }
    EndFlight(flightId);
}

void BigPay(int amount) { StartFlight(amount, MONEY); }

void DeliverGems(int amount) { StartFlight(amount, GEMS); }

void GiveMana(int amount) { StartFlight(amount, MANA); }

Routine DeliverEnergy(int amount) {
    for (int unit = 0; unit < amount; ++unit) {
        const Vec3 centre =
            ScreenPoint(0.5f * static_cast<float>(screenWidth), 0.5f * static_cast<float>(screenHeight), ICONDEPTH);
        Energy& pickup = SpawnEnergy({centre.x, ENERGYHEIGHT, centre.z});
        pickup.energyValue = 1;
        const Ref<Energy> made(&pickup);
        const float pause = Randy::RandomFloat(0.01f, 0.05f);
        co_yield Seconds(pause);
        // A pickup that a clear of the base took meanwhile is left alone.
        if (Energy* energy = made.Get()) energy->Pick();
    }
}

void GivePotions(int num) {
    revivalPotions += num;
    constexpr int BURSTX = 512;
    constexpr int BURSTY = 300;
    PrettyExplosion(BURSTX, BURSTY, num, daisy, 0.08f, 0.38f, false);
}

void GiveGold(int val, bool zombieDrop) {
    money += val;
    if (zombieDrop) {
        moneyChanged = true;
        ++productionTally.goldChests;
        productionTally.goldCollected += val;
    }
    Sounds::PlaySound(Sounds::MONEY);
    Launch(GoldAnim());
}

void SettleDeliveries() {
    for (Flight& flight : flights) Book(flight, flight.owed);
    SettleCoins();
}

void EmptyDeliveries() {
    for (Flight& flight : flights) flight.owed = flight.inc = 0;
    EmptyCoins();
}

int64_t AmountInFlight(Currency kind) {
    int64_t owed = kind == MONEY ? CoinsInFlight() : 0;
    for (const Flight& flight : flights) {
        if (flight.kind == kind) owed += flight.owed;
    }
    return owed;
}

void ResetDeliveries() {
    for (Flight& flight : flights) {
        for (const Ref<Object>& icon : flight.icons) Destroy(icon);
    }
    flights.clear();
    dollarsFlying = gemsFlying = firstHit = moneyFlash = gemFlash = false;
    revivalPotions = 0;
}

}  // namespace Passive
