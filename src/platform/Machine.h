// The machine as the game sees it: every device but the screen, made together and handed to the engine together.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Audio.h"
#include "engine/Http.h"
#include "engine/Services.h"
#include "platform/DesktopNotifications.h"
#include "platform/SdlDesktop.h"
#include "platform/StandInServices.h"

class Machine {
  public:
    /// The player's desktop: the sound card if there is one, the network, the preference file in the data folder.
    static std::unique_ptr<Machine> OnDesktop(const std::filesystem::path& dataFolder);
    /// Silent, with links unopened and the network and preferences given: for the driver and the tests.
    static std::unique_ptr<Machine> Headless(std::unique_ptr<HttpClient> http,
                                             std::unique_ptr<PreferenceStore> preferences);

    /// Takes the devices back from the engine.
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    /// Hands every device to the engine, with this clock of seconds since 1970.
    void Install(std::function<double()> wallClock);

    /// From the main loop, minimised or not: lets the services outside the game answer.
    void Tick(bool minimised);

    HttpClient& Http() { return *http_; }
    AppDesktop& Desktop() { return *desktop_; }
    PreferenceStore& Preferences() { return *preferences_; }
    DesktopNotifications& Notifications() { return *notifications_; }

  private:
    Machine() = default;

    std::function<double()> clock_;  ///< Shared with the notifications.
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<AppDesktop> desktop_;
    std::unique_ptr<DesktopNotifications> notifications_;
    std::unique_ptr<StandInAdverts> adverts_;
    std::unique_ptr<StandInSocial> social_;
};
