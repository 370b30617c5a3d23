// A base with the tuning file in force and its buildings placed by hand, for the tests of the economy.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Devices.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "platform/FilePreferences.h"
#include "platform/HeadlessHttp.h"
#include "support/SceneFixture.h"

class Gold;

/// What the device would have been asked to remind the player of.
class Reminders : public NotificationService {
  public:
    void ScheduleCustom(std::string_view request) override { scheduled.emplace_back(request); }
    void CancelAll() override {}

    std::vector<std::string> scheduled;
};

using MemoryStore = MemoryPreferences;

class EconomyScene : public SceneFixture {
  protected:
    EconomyScene();
    ~EconomyScene() override;

    /// A building of that type standing at (x, 0, z), listed as placed, started.
    template <class T>
    T& Build(int type, float x = 0, float z = 0);

    /// Every coin made since the scene began, in the order made.
    static std::vector<Ref<Gold>>& Coins();
    /// The worth of each coin made since `first`.
    static std::vector<int> CoinValues(size_t first = 0);
    /// Frames until every coin has paid and gone, or a minute; false if some never arrive.
    bool LetCoinsLand();

    /// Whether the error banner shows that error.
    static bool Shows(int error);

    /// Lets the server answer what was asked of it: it agrees to every spend that the gems cover, at the table's price.
    void ServerAnswers();

    Object* camera = nullptr;
    Reminders reminders;
    MemoryStore store;
    HeadlessHttp server;
};

/// Places an object with its component and tap flags.
Object& PlaceBuilding(int type, float x, float z);

template <class T>
T& EconomyScene::Build(int type, float x, float z) {
    Object& object = PlaceBuilding(type, x, z);
    T& building = object.Add<T>();
    building.EnsureStarted();
    return building;
}
