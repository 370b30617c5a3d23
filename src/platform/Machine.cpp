/*
 * Builds one of two sets of devices, for a desktop or for running headless, and lends them to the
 * engine as raw pointers in Devices. The machine owns them throughout: a factory makes them,
 * Install publishes them, Tick drives the services from the main loop, and the destructor
 * withdraws the pointers.
 */
#include "platform/Machine.h"

#include "engine/Devices.h"
#include "engine/Log.h"
#include "platform/CurlHttp.h"
#include "platform/FilePreferences.h"
#include "platform/SdlAudio.h"

namespace {

/// Made before the engine hands out the wall clock, so read through this.
std::unique_ptr<DesktopNotifications> MakeNotifications(std::function<double()>& clock,
                                                        DesktopNotifications::Shower show) {
    // The lambda holds a reference, so the function must outlive the notifications and stay where
    // it is. Machine sees to both: it cannot be copied, and it declares clock_ first, so that is
    // destroyed after them. Until a clock is set the time reads 0.
    return std::make_unique<DesktopNotifications>([&clock] { return clock ? clock() : 0.0; }, std::move(show));
}

}  // namespace

std::unique_ptr<Machine> Machine::OnDesktop(const std::filesystem::path& dataFolder) {
    // The constructor is private, out of reach of make_unique.
    std::unique_ptr<Machine> machine(new Machine());
    machine->audio_ = SdlAudio::Open();
    if (!machine->audio_) machine->audio_ = std::make_unique<SilentAudio>();
    machine->http_ = std::make_unique<CurlHttp>();
    machine->preferences_ = std::make_unique<FilePreferences>(dataFolder / "preferences");
    machine->desktop_ = std::make_unique<SdlDesktop>();
    machine->notifications_ = MakeNotifications(machine->clock_, &DesktopNotifications::ShowOnDesktop);
    machine->adverts_ = std::make_unique<StandInAdverts>();
    machine->social_ = std::make_unique<StandInSocial>();
    return machine;
}

std::unique_ptr<Machine> Machine::Headless(std::unique_ptr<HttpClient> http,
                                           std::unique_ptr<PreferenceStore> preferences) {
    std::unique_ptr<Machine> machine(new Machine());
    machine->audio_ = std::make_unique<SilentAudio>();
    machine->http_ = std::move(http);
    machine->preferences_ = std::move(preferences);
    machine->desktop_ = std::make_unique<HeadlessDesktop>();
    // Nobody is there to see a reminder: it is only logged.
    machine->notifications_ = MakeNotifications(machine->clock_, [](const DesktopNotifications::Reminder& reminder) {
        Log("Reminder: {}: {}", reminder.title, reminder.message);
    });
    machine->adverts_ = std::make_unique<StandInAdverts>();
    machine->social_ = std::make_unique<StandInSocial>();
    return machine;
}

// Runs before the members are destroyed, so the engine is not left pointing at dead devices. It
// clears the pointers whoever set them, so install a replacement only after this machine is gone.
Machine::~Machine() {
    Devices::audio = nullptr;
    Devices::http = nullptr;
    Devices::preferences = nullptr;
    Devices::desktop = nullptr;
    Devices::notifications = nullptr;
    Devices::adverts = nullptr;
    Devices::social = nullptr;
    Devices::wallClock = nullptr;
}

void Machine::Install(std::function<double()> wallClock) {
    // Copied before the move below empties the parameter; the notifications see the new clock at
    // once.
    clock_ = wallClock;
    Devices::wallClock = std::move(wallClock);
    Devices::audio = audio_.get();
    Devices::http = http_.get();
    Devices::preferences = preferences_.get();
    Devices::desktop = desktop_.get();
    Devices::notifications = notifications_.get();
    Devices::adverts = adverts_.get();
    Devices::social = social_.get();
}

// Requests are not served here: the main loop polls the HTTP client itself.
void Machine::Tick(bool minimised) {
    notifications_->Tick(minimised);
    adverts_->Tick();
    social_->Tick();
}
