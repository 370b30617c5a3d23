// What the interface calls of the base's purchases until they are part of the game. Each gives way to the real one.
#include "engine/Unbuilt.h"

#include "game/core/Buyables.h"
#include "game/defences/Purchases.h"
#include "game/defences/Upgrades.h"
#include "game/zombies/Zombie.h"

[[gnu::weak]] void Passive::SpendMoney(int /*purpose*/, std::string /*info*/) { Unbuilt(); }

[[gnu::weak]] void Passive::UpgradeTurret(Object& /*turret*/, int /*type*/) { Unbuilt(); }

[[gnu::weak]] Vec2 Passive::GetTurretLevel(const Object& turret, int type) {
    if (type < 0 || type >= NUMOBJECTTYPES || !buyables[type].upgradable) return {0, 0};
    return {static_cast<float>(PlacedVersion(turret)), static_cast<float>(NUMUPGRADES)};
}

[[gnu::weak]] int Zombie::AdjustHealthForDifficulty(int /*type*/) {
    Unbuilt();
    return 0;
}
