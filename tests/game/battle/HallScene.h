// The own base with a battle hall standing on it, the tuning file in force and a server of the test's making.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Devices.h"
#include "game/battle/Hall.h"
#include "game/core/Buyables.h"
#include "game/core/Rotations.h"
#include "game/defences/Placement.h"
#include "game/persistence/GamePrices.h"
#include "game/server/ServerFixture.h"
#include "rules/Ids.h"
#include "support/HomeScene.h"

/// What the device would have been asked to remind the player of.
class HallReminders : public NotificationService {
  public:
    void ScheduleCustom(std::string_view request) override { scheduled.emplace_back(request); }
    void CancelAll() override {}

    std::vector<std::string> scheduled;
};

class HallScene : public ServerFixture {
  protected:
    HallScene() {
        LoadHomeScene();
        Devices::notifications = &reminders;
        Step();
        Object& hall = Passive::buyableObjects[ARENA].Spawn({0, 0, 20}, Passive::INITROT);
        Passive::placedObjects[ARENA].emplace_back(hall);
        Step();
    }
    ~HallScene() override { Devices::notifications = nullptr; }

    static BattleHall& Hall() { return *Passive::MyArena.Get(); }

    HallReminders reminders;
};
