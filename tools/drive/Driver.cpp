/*
 * Plays a parsed script on the running game by feeding it input and stepping its frames as fast as
 * the machine allows. PlayAll walks the lines and handles repeats, Play carries out the others,
 * and game time passes through Step, which lets the server answer, runs one frame and moves the
 * wall clock on by that frame's length. Away is the exception: it moves the clock without a step.
 * Input is pushed first and takes effect in the steps that follow, so an action ends with at least
 * one. Two notes in the data folder, the clock and what the server acknowledged, outlive a kill
 * and are read by the next run.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>

#include "app/Start.h"
#include "drive/Agreement.h"
#include "drive/CanvasPoints.h"
#include "drive/FaultyHttp.h"
#include "drive/Monkey.h"
#include "drive/QuestPlayer.h"
#include "drive/Values.h"
#include "engine/Camera.h"
#include "engine/GuiDraw.h"
#include "engine/Input.h"
#include "engine/InputFeed.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/persistence/LoadState.h"
#include "game/server/Session.h"
#include "game/server/Sync.h"
#include "game/server/Transport.h"
#include "game/tutorial/Objectives.h"
#include "platform/Graphics.h"
#include "platform/Machine.h"
#include "platform/MainLoop.h"
#include "platform/Png.h"

namespace {

using Kind = DriveLine::Kind;

/// Frames for a tap to land and for the GUI to answer it.
constexpr int TAP_FRAMES = 3;
// Game time, not real time: a drag is spread over this many seconds' worth of frames, with one
// pointer move in each.
constexpr float DRAG_SECONDS = 0.5f;
/// Game seconds that a sync may take, tries and waits for a busy game included.
constexpr float SYNC_PATIENCE = 120;
/// Frames between two notes of the wall clock.
constexpr int64_t CLOCK_NOTE_FRAMES = 10 * Time::FRAME_RATE;

// Rounds to the nearest frame, and takes negative times as none. At 60 frames a second, 0.5 s
// gives 30 frames and 0.005 s gives 0.
int Frames(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * Time::FRAME_RATE))); }

InputEvent Pointer(InputEvent::Kind kind, Vec2 position) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    return event;
}

// The return value tells whether the two can be compared, and `holds` the outcome. The value's
// type decides how: a number 10 is greater than "9", which as text it would not be.
bool Compare(const DriveValues::Value& value, const std::string& op, const std::string& wanted, std::string& error,
             bool& holds) {
    if (const auto* number = std::get_if<double>(&value)) {
        char* end = nullptr;
        const double other = std::strtod(wanted.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12x" leaves `end` on the x. An
        // empty text leaves it on the terminator, as a good number does, and needs its own test.
        if (wanted.empty() || *end != '\0') {
            error = fmt::format("\"{}\" is not a number", wanted);
            return false;
        }
        // Equality is exact, without a tolerance, and an operator that is not named here counts as
        // >=.
        holds = op == "=="   ? *number == other
                : op == "!=" ? *number != other
                : op == "<"  ? *number < other
                : op == "<=" ? *number <= other
                : op == ">"  ? *number > other
                             : *number >= other;
        return true;
    }
    const std::string& text = std::get<std::string>(value);
    if (op != "==" && op != "!=") {
        error = "a text can only be compared with == or !=";
        return false;
    }
    // With "!=" the right side is false, so two equal texts give true == false, which does not
    // hold.
    holds = (text == wanted) == (op == "==");
    return true;
}

/// The value names of a keep or same line.
std::vector<std::string> Names(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> names;
    for (std::string name; in >> name;) names.push_back(name);
    return names;
}

/// What keep has noted, a line "name<tab>value" each.
std::map<std::string, std::string> ReadKept(const std::filesystem::path& file) {
    // A missing file gives an empty map. The first tab splits the line, so a value may hold tabs
    // itself, and of two lines with one name the later wins.
    std::map<std::string, std::string> kept;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) kept[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return kept;
}

bool ReadValue(const std::string& name, std::string& text, std::string& error) {
    const DriveValues::Reader* reader = DriveValues::Find(name);
    if (reader == nullptr) {
        error = fmt::format("there is no value \"{}\"", name);
        return false;
    }
    text = DriveValues::ToText((*reader)());
    return true;
}

/// The numbers of a line, with each that a value gives read now.
bool ReadNumbers(const DriveLine& line, std::vector<float>& numbers, std::string& error) {
    numbers = line.numbers;
    for (size_t i = 0; i < line.names.size() && i < numbers.size(); ++i) {
        // The names run beside the numbers, and an empty name keeps the script's own number. With
        // numbers {0, 5} and a name for the first alone, the 0 is replaced by the value and the 5
        // stays.
        if (line.names[i].empty()) continue;
        const DriveValues::Reader* reader = DriveValues::Find(line.names[i]);
        const DriveValues::Value value = reader ? (*reader)() : DriveValues::Value{};
        const double* number = std::get_if<double>(&value);
        if (number == nullptr) {
            error = fmt::format("\"{}\" is not a value that holds a number", line.names[i]);
            return false;
        }
        numbers[i] = static_cast<float>(*number);
    }
    return true;
}

}  // namespace

Driver::Driver(Graphics& graphics, Machine& machine, std::ostream& out)
    : graphics_(graphics), machine_(machine), out_(out) {
    // Input and graphics must agree on the size before the first frame, and the canvas's
    // rectangles must be noted from that frame on.
    InputFeed::SetScreenSize(graphics_.Width(), graphics_.Height());
    CanvasPoints::Watch();
}

void Driver::Step() {
    // Game time waits for the server, as it would pass for a player while a reply is on its way. A server that keeps
    // the game waiting longer than our patience is left to the game's own time-outs.
    HttpClient& http = machine_.Http();
    const auto now = std::chrono::steady_clock::now();
    // The wait counts from the step that first found the client busy and is not started anew by
    // later ones. A server that hangs thus costs the patience once; after that each step goes on
    // without waiting until the client is idle again.
    if (!http.IsBusy()) {
        busySince_.reset();
    } else if (!busySince_) {
        busySince_ = now;
    }
    const auto giveUp = busySince_.value_or(now) + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<float>(REPLY_PATIENCE));
    while (http.IsBusy() && std::chrono::steady_clock::now() < giveUp) http.Poll(0.05f);
    // Polled once more without waiting, so that requests still move on when the loop above did not
    // run or has given up.
    http.Poll(0);
    machine_.Tick(false);
    // The two calls enclose the frame, so that later taps are placed by the rectangles of this
    // frame and not by those of an earlier one.
    CanvasPoints::BeginFrame();
    Frame::Step(true);
    CanvasPoints::EndFrame();
    // One frame's length whatever the frame took in real time, which keeps the game's clock in
    // line with its frames.
    wallClock_ += 1.0 / Time::FRAME_RATE;
    // Tested with >= in case the count is already past the frame when it is looked at.
    if (killFrame_ > 0 && Time::Frame() >= killFrame_) KillSoon();
    if (Time::Frame() % CLOCK_NOTE_FRAMES == 0) WriteClock();
    // Comes after the frame, so that it sees what the game did with an answer in it.
    NoteAcknowledged();
}

void Driver::KillNow() {
    // SIGKILL runs no destructors and flushes no streams, so the output so far would be lost
    // without this.
    out_.flush();
    std::raise(SIGKILL);
    std::abort();  // SIGKILL is never caught: this is not reached
}

bool Driver::SetDisk(const std::string& state, std::string& error) {
    if ((state != "full" && state != "free") || network_ == nullptr) {
        error = "disk takes full or free";
        return false;
    }
    // FaultyHttp plays the full disk, so this works once SetNetwork has been called.
    network_->SetDiskFull(state == "full");
    return true;
}

void Driver::KillSoon() {
    // Cleared at once, since further frames may pass before the signal comes and each would start
    // another thread.
    killFrame_ = 0;
    // Somewhere within the next frame or so, wherever the game and its server happen to be.
    const auto delay = std::chrono::microseconds(Time::Frame() * 7919 % 40'000);
    // The thread sleeps in real time while the game goes on stepping. It is detached and holds the
    // delay by value, so it needs nothing of the driver.
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        std::raise(SIGKILL);
    }).detach();
}

namespace {

constexpr std::string_view CLOCKNOTE = "drive-clock";
constexpr std::string_view ACKNOWLEDGEDNOTE = "drive-acknowledged";

/// Replaced whole, so that a kill half-way leaves the last note.
void WriteNote(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path next = file;
    next += ".new";
    {
        std::ofstream out(next, std::ios::trunc);
        out << text;
        if (!out) return;
    }
    std::error_code ignored;
    std::filesystem::rename(next, file, ignored);
}

/// Whether the game holds credits that no sync has carried to the server yet.
bool CreditsUnsent() {
    const auto any = [](auto tally) {
        for (const int* counter : tally.Counters()) {
            if (*counter != 0) return true;
        }
        return false;
    };
    // One counter that is not zero, in any of the three tallies, is enough.
    return any(Passive::presentTally) || any(Passive::questTally) || any(Passive::productionTally);
}

/// Whether rewards are still flying to their bars: the server has them already, and the game books them as they land.
bool RewardsInTheAir() {
    // While this holds, the balances in the game trail those of the server, so Sync does not
    // report success yet.
    return Passive::AmountInFlight(MONEY) > 0 || Passive::AmountInFlight(GEMS) > 0 || Passive::AmountInFlight(MANA) > 0;
}

/// The pieces on the base, buttresses included.
int64_t Pieces() {
    int64_t pieces = 0;
    for (const auto& placed : Passive::placedObjects) pieces += static_cast<int64_t>(placed.size());
    return pieces;
}

}  // namespace

// A note wins over `now` even when it lies ahead of it. After a run that was away for an hour, the
// next one starts that hour later too, and the server does not see time run backwards.
double Driver::ClockAfter(const std::filesystem::path& folder, double now) {
    std::ifstream in(folder / CLOCKNOTE);
    double kept = 0;
    return in >> kept ? kept : now;
}

void Driver::WriteClock() const {
    if (!notes_.empty()) WriteNote(notes_ / CLOCKNOTE, fmt::format("{:.3f}\n", wallClock_));
}

void Driver::NoteAcknowledged() {
    // Called in each step, but writes once for each new request number.
    if (notes_.empty() || Passive::requestID == noted_) return;
    // Another base on show says nothing of the own one, and a piece that is being put down may not be bought yet.
    if (SaveLoad::loadState != SaveLoad::LOADED || Passive::loadedOtherPlayer || SaveLoad::isLoading ||
        Passive::isPositioning) {
        return;
    }
    noted_ = Passive::requestID;
    // Taken from `syncedDifficulty` and not from `difficulty`, which may have risen since the last
    // sync.
    WriteNote(notes_ / ACKNOWLEDGEDNOTE, fmt::format("{} {}\n", Passive::syncedDifficulty, Pieces()));
}

bool Driver::Kept(std::string& error) const {
    if (notes_.empty()) return true;
    std::ifstream in(notes_ / ACKNOWLEDGEDNOTE);
    int difficulty = 0;
    int64_t pieces = 0;
    if (!(in >> difficulty >> pieces)) return true;  // the server acknowledged nothing
    // More than was noted is fine, since the game may have gone on after the note; less means a
    // loss. With 12 and 40 noted, a base at 12 with 41 pieces passes and one with 39 fails.
    if (Passive::difficulty >= difficulty && Pieces() >= pieces) return true;
    error = fmt::format("the base came back at difficulty {} with {} pieces; the server had acknowledged {} and {}",
                        Passive::difficulty, Pieces(), difficulty, pieces);
    return false;
}

void Driver::EnsureAFrame() {
    // Before the first frame nothing has been drawn, so there would be no label to find and no
    // text to read.
    if (Time::Frame() == 0) Step();
}

void Driver::Run(float seconds) {
    for (int frame = Frames(seconds); frame > 0; --frame) Step();
}

Vec2 Driver::FromCanvas(float x, float y) const {
    const Vec2 gui = CanvasPoints::ToScreen({x, y});
    // The GUI counts from the top left.
    return {gui.x, static_cast<float>(Screen::Height()) - gui.y};
}

void Driver::Tap(Vec2 screen) {
    // The position counts from the bottom left, as FromCanvas, Press and Ground give it. The move
    // goes first, so that the pointer is already there when it goes down.
    InputFeed::Push(Pointer(InputEvent::Kind::PointerMove, screen));
    InputFeed::Push(Pointer(InputEvent::Kind::PointerDown, screen));
    InputFeed::Push(Pointer(InputEvent::Kind::PointerUp, screen));
    for (int frame = 0; frame < TAP_FRAMES; ++frame) Step();
}

void Driver::DragScreen(Vec2 from, Vec2 to) {
    InputFeed::Push(Pointer(InputEvent::Kind::PointerMove, from));
    InputFeed::Push(Pointer(InputEvent::Kind::PointerDown, from));
    // The press gets a frame of its own, so the game sees it at `from` before the pointer moves.
    Step();
    const int frames = Frames(DRAG_SECONDS);
    for (int frame = 1; frame <= frames; ++frame) {
        // The fraction reaches 1 in the last round, so the pointer is exactly at `to` before it is
        // lifted there.
        InputFeed::Push(Pointer(InputEvent::Kind::PointerMove, Lerp(from, to, float(frame) / float(frames))));
        Step();
    }
    InputFeed::Push(Pointer(InputEvent::Kind::PointerUp, to));
    for (int frame = 0; frame < TAP_FRAMES; ++frame) Step();
}

void Driver::HoldScreen(Vec2 at, float seconds, std::optional<Vec2> to) {
    InputFeed::Push(Pointer(InputEvent::Kind::PointerMove, at));
    InputFeed::Push(Pointer(InputEvent::Kind::PointerDown, at));
    Run(seconds);
    Vec2 end = at;
    // The pointer stays down from the hold into the drag, as when a piece is picked up and
    // carried. Without `to` it is lifted where it was pressed.
    if (to) {
        const int frames = Frames(DRAG_SECONDS);
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::Push(Pointer(InputEvent::Kind::PointerMove, Lerp(at, *to, float(frame) / float(frames))));
            Step();
        }
        end = *to;
    }
    InputFeed::Push(Pointer(InputEvent::Kind::PointerUp, end));
    // One frame for the release.
    Run(1.0f / Time::FRAME_RATE);
}

void Driver::WheelBy(float notches) {
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::Wheel;
    wheel.amount = notches;
    InputFeed::Push(wheel);
    for (int frame = 0; frame < TAP_FRAMES; ++frame) Step();
}

void Driver::TypeText(const std::string& text) {
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = text;
    InputFeed::Push(typed);
    Step();
}

void Driver::Resize(int width, int height) {
    graphics_.Resize(width, height);
    // Read back from the graphics and not taken from the arguments, so that input follows the size
    // that the graphics really have.
    InputFeed::SetScreenSize(graphics_.Width(), graphics_.Height());
    // Lets the GUI lay itself out at the new size, since the next point of the canvas is placed by
    // the last frame's rectangles.
    Run(0.1f);
}

std::optional<Vec2> Driver::GroundOnScreen(float x, float z, std::string& error) const {
    const std::vector<const Camera*> cameras = Scene::ActiveCameras();
    if (cameras.empty()) {
        error = "no camera looks at the ground";
        return std::nullopt;
    }
    const Vec3 screen = cameras.front()->WorldToScreen({x, 0, z});
    // A z of 0 or less lies behind the camera, where x and y would mislead. The far edges are
    // excluded: on a screen 800 wide, x = 800 is already outside.
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(Screen::Width()) ||
        screen.y >= static_cast<float>(Screen::Height())) {
        error = "that point of the ground is not on the screen";
        return std::nullopt;
    }
    return Vec2{screen.x, screen.y};
}

bool Driver::Ground(float x, float z, std::string& error) {
    const std::optional<Vec2> screen = GroundOnScreen(x, z, error);
    if (screen) Tap(*screen);
    return screen.has_value();
}

bool Driver::Press(const std::string& label, std::string& error) {
    // Searches what the last frame drew, so a label that has just come up needs a step before it
    // can be pressed.
    const std::optional<Vec2> centre = Gui::FindDrawn(label);
    if (!centre) {
        error = fmt::format("nothing on the screen is drawn with \"{}\"", label);
        return false;
    }
    // The GUI counts from the top left.
    Tap({centre->x, static_cast<float>(Screen::Height()) - centre->y});
    return true;
}

bool Driver::Check(const DriveLine& line, bool& holds, std::string& error) const {
    const DriveValues::Reader* reader = DriveValues::Find(line.text);
    if (reader == nullptr) {
        error = fmt::format("there is no value \"{}\"", line.text);
        return false;
    }
    // False means that the value is unknown or cannot be compared; whether the condition is met is
    // in `holds`. Callers have to look at both.
    return Compare((*reader)(), line.op, line.value, error, holds);
}

void Driver::Away(float seconds) {
    Frame::SetMinimised(true);
    InputFeed::Reset();
    // What was sent before the player left is answered before the time away is counted.
    MainLoop::FinishRequests(machine_, REPLY_PATIENCE);
    // The time away is one jump of the clock with no step in between, however long it is.
    wallClock_ += seconds;
    // Noted at once: the next regular note may be ten game seconds off, and a kill before it would
    // bring the next run back to the time before the leave.
    WriteClock();
    // Answers that fall due meanwhile reach the game while it is still away, as they would.
    machine_.Http().Poll(0);
    machine_.Tick(true);
    Frame::SetMinimised(false);
}

bool Driver::Closed() const { return machine_.Desktop().IsQuitting(); }

// False means that the patience ran out. When there is nothing that could be synced, it prints why
// and answers true with `synced` still false.
bool Driver::Sync(bool& synced, std::string& error) {
    synced = false;
    // Takes back the faults that a monkey may have left on, which could use up the patience below.
    if (network_ != nullptr) network_->SetOdds({}, 0);
    EnsureAFrame();
    if (SaveLoad::loadState != SaveLoad::LOADED) {
        out_ << fmt::format("sync: no base is loaded (load state {})\n", SaveLoad::loadState);
        return true;
    }
    if (Objectives::objective <= Objectives::MINSAVEOBJECTIVE) {
        out_ << "sync: nothing is synced before the first lessons are done\n";
        return true;
    }
    // The base waits for the player to watch what happened while away, or to come back from another one.
    if (Passive::loadedOtherPlayer || Passive::windowState == Passive::REPLAY) {
        out_ << "sync: another player's base, or a replay, is on show\n";
        return true;
    }
    // Its one button quits: the next start loads what the server holds.
    if (Passive::windowState == Passive::DISCONNECTED) {
        out_ << "sync: the game has given up on its server\n";
        return true;
    }
    // Whatever the game still has in flight is answered first; then one sync of our own must come back applied, with
    // nothing credited since that it did not carry.
    std::optional<int> sentAt;
    int placingTries = 0;
    for (int frame = Frames(SYNC_PATIENCE); frame > 0; --frame) {
        // Nothing is saved while a piece follows the finger, and there is no way back but to put it down.
        if (Passive::isPositioning && !Passive::waitingForServer && frame % Frames(1) == 0) {
            FinishPlacing(placingTries++);
            continue;
        }
        const bool idle = !Passive::saving && !WWWPHP::IsBusy() && Passive::serverCalls == 0;
        bool answered = idle && sentAt && Passive::requestID > *sentAt;
        // These credits came in after our sync had left, so its answer does not cover them, and
        // another sync is sent below.
        if (answered && CreditsUnsent()) {
            sentAt.reset();
            answered = false;
        }
        // The player lets the rewards in the air reach their bars before looking at the balances.
        if (answered && !RewardsInTheAir()) {
            WriteClock();
            synced = true;
            return true;
        }
        // Once answered, no further sync is sent while rewards are in the air: the loop just steps
        // until they have landed.
        if (idle && !answered) {
            const int before = Passive::requestID;
            Passive::SyncWithServer();
            // SyncWithServer may decline to send. `saving` shows that it did send, and without it
            // the next idle round tries again.
            if (Passive::saving) sentAt = before;
        }
        Step();
    }
    error = fmt::format(
        "no sync was answered in {:.0f} s (window {}, paused {}, {} tries of a spend out, busy {}, positioning {} of "
        "type {}, bought {}, which can be put down {}, with its OK {} and the upgrade panel {})",
        SYNC_PATIENCE, Passive::windowState, Passive::paused, Passive::serverCalls, WWWPHP::IsBusy(),
        Passive::isPositioning, Passive::positioningType, Passive::bought, Passive::canPlace, Passive::confirmWindow,
        Passive::upgraderGUI);
    return false;
}

void Driver::FinishPlacing(int tries) {
    std::string ignored;
    // The OK is tried on even tries alone. If the piece is still in hand after it, the odd try in
    // between moves the piece, so a spot that the game refuses is not pressed for ever.
    if (tries % 2 == 0 && Passive::canPlace && Press("ButtonOk", ignored)) return;
    // Else held somewhere else, round and round, for the piece to follow the finger there.
    const float angle = 2.4f * static_cast<float>(tries);
    // Runs through 8, 14, 20 and so on to 44, then starts over, while the angle turns by 2.4
    // radians a try. Try 3 is at reach 26 and angle 7.2, well away from tries 2 and 4.
    const float reach = 8.0f + 6.0f * static_cast<float>(tries % 7);  // out to the wall, for a buttress
    const std::optional<Vec2> at = GroundOnScreen(reach * std::cos(angle), reach * std::sin(angle), ignored);
    // With the view scrolled away from the base, somewhere on the screen instead, round its middle.
    const Vec2 middle{0.5f * static_cast<float>(Screen::Width()), 0.5f * static_cast<float>(Screen::Height())};
    // The circle's radius is 0.3 of half the screen's height: at a height of 600 that is 90 pixels
    // round the middle.
    HoldScreen(at.value_or(middle + Vec2{std::cos(angle), std::sin(angle)} * (0.3f * middle.y)), 0.3f);
}

bool Driver::Agree(std::string& error) {
    EnsureAFrame();
    const Backend::ServerSettings* server = App::OwnServerSettings();
    if (server == nullptr) {
        error = "only the game's own server can be compared with";
        return false;
    }
    // Differences come back through `error`, so a failed line prints them all.
    return DriveAccount::AgreesWithServer(*server, error);
}

bool Driver::See(const std::string& text) const {
    std::string screen;
    for (const GuiDrawCommand& command : Gui::DrawList()) {
        if (command.kind != GuiDrawCommand::Kind::Text) continue;
        if (command.text.find(text) != std::string::npos) return true;
        // Joined in the order of drawing with a space between, so "is under attack" is found in
        // the lines "Your base is" and "under attack".
        screen += command.text + ' ';
    }
    // A sentence may be wrapped over several lines.
    return screen.find(text) != std::string::npos;
}

bool Driver::Shot(const std::string& file, std::string& error) {
    // Draws what the last step left without stepping further, so taking a picture does not change
    // the run.
    graphics_.Render();
    const Image picture = graphics_.Capture();
    if (picture.width == 0) {
        error = "no picture: the game is drawing nothing";
        return false;
    }
    return WritePng(picture, file, &error);
}

bool Driver::Keep(const std::string& names, std::string& error) {
    // Starts from what is already in the file, so that a keep adds to earlier ones and replaces
    // just the names it is given. The values are all read before the file is emptied, so an
    // unknown name leaves it as it was.
    std::map<std::string, std::string> kept = ReadKept(keptFile_);
    for (const std::string& name : Names(names)) {
        if (!ReadValue(name, kept[name], error)) return false;
    }
    std::ofstream out(keptFile_, std::ios::trunc);
    for (const auto& [name, text] : kept) out << name << '\t' << text << '\n';
    // Flushed before the test, as a full disk may show only when the buffer is written.
    if (out.flush()) return true;
    error = fmt::format("cannot write {}", keptFile_.string());
    return false;
}

bool Driver::Same(const std::string& names, std::string& error) const {
    const std::map<std::string, std::string> kept = ReadKept(keptFile_);
    std::vector<std::string> checked = Names(names);
    // A same line without names checks everything that was kept.
    if (checked.empty()) {
        for (const auto& [name, text] : kept) checked.push_back(name);
    }
    std::string differ;
    for (const std::string& name : checked) {
        std::string now;
        if (!ReadValue(name, now, error)) return false;
        const auto was = kept.find(name);
        if (was == kept.end()) {
            error = fmt::format("nothing was kept of {}", name);
            return false;
        }
        if (now != was->second) {
            // Differences are gathered over all the names, while an unknown name or one that was
            // not kept ends the check at once.
            differ += fmt::format("{}{} is {}, kept {}", differ.empty() ? "" : "; ", name, now, was->second);
        }
    }
    error = differ;
    return differ.empty();
}

namespace {

/// Every text that the last frame drew, a line each.
void PrintTexts(std::ostream& out) {
    for (const GuiDrawCommand& command : Gui::DrawList()) {
        if (command.kind == GuiDrawCommand::Kind::Text) out << command.text << '\n';
    }
}

}  // namespace

bool Driver::Play(const DriveLine& line, std::string& error) {
    const std::vector<float>& n = line.numbers;
    // These lines use what a frame has drawn or where its camera stands, so at the very start of a
    // run a frame is stepped for them.
    const bool looks = line.kind == Kind::Press || line.kind == Kind::Ground || line.kind == Kind::Texts ||
                       line.kind == Kind::See || line.kind == Kind::Shot;
    if (looks) EnsureAFrame();
    // Once the game has closed, any further line fails, even one that would just read a value.
    if (Closed()) {
        error = "the game has closed";
        return false;
    }
    switch (line.kind) {
        case Kind::Wait: Run(n[0]); return true;
        case Kind::Away: Away(n[0]); return true;
        case Kind::Tap: Tap(FromCanvas(n[0], n[1])); return true;
        case Kind::Hold: HoldScreen(FromCanvas(n[0], n[1]), n[2]); return true;
        case Kind::Drag: DragScreen(FromCanvas(n[0], n[1]), FromCanvas(n[2], n[3])); return true;
        case Kind::Wheel: WheelBy(n[0]); return true;
        case Kind::Type: TypeText(line.text); return true;
        case Kind::Size: Resize(static_cast<int>(n[0]), static_cast<int>(n[1])); return true;
        case Kind::Press: return Press(line.text, error);
        case Kind::Ground: {
            std::vector<float> point;
            return ReadNumbers(line, point, error) && Ground(point[0], point[1], error);
        }
        case Kind::Get: {
            const DriveValues::Reader* reader = DriveValues::Find(line.text);
            if (reader == nullptr) {
                error = fmt::format("there is no value \"{}\"", line.text);
                return false;
            }
            out_ << line.text << " = " << DriveValues::ToText((*reader)()) << '\n';
            return true;
        }
        case Kind::Expect: {
            bool holds = false;
            if (!Check(line, holds, error)) return false;
            // Check has already found the value by its name, so the second Find can be
            // dereferenced.
            if (!holds)
                error = fmt::format("{} is {}", line.text, DriveValues::ToText((*DriveValues::Find(line.text))()));
            return holds;
        }
        case Kind::Until: {
            bool holds = false;
            // Looks before it steps and once more after the last step: 2 frames give 3 looks, and
            // 0 seconds one look without a step.
            for (int frame = Frames(n[0]); frame >= 0; --frame) {
                if (!Check(line, holds, error)) return false;
                if (holds) return true;
                if (frame > 0) Step();
            }
            error = fmt::format("{} is still {}", line.text, DriveValues::ToText((*DriveValues::Find(line.text))()));
            return false;
        }
        case Kind::Texts: PrintTexts(out_); return true;
        case Kind::See:
            if (See(line.text)) return true;
            error = fmt::format("\"{}\" is not on the screen", line.text);
            return false;
        case Kind::Shot: return Shot(line.text, error);
        case Kind::Monkey: return Monkey::Play(*this, static_cast<uint32_t>(n[0]), n[1], out_, error);
        case Kind::Keep: return Keep(line.text, error);
        case Kind::Same: return Same(line.text, error);
        case Kind::Include: error = "an include is read with its script"; return false;
        case Kind::Sync: {
            bool synced = false;
            // `synced` is dropped here: the line also passes when there was nothing to sync, and
            // the printed reason tells the two apart.
            return Sync(synced, error);
        }
        case Kind::Kept: EnsureAFrame(); return Kept(error);
        case Kind::Agree: return Agree(error);
        case Kind::QuestPlayer: return QuestPlayer::Play(*this, static_cast<int>(n[0]), out_, error);
        // Needs no return, since KillNow does not come back.
        case Kind::Kill: KillNow();
        case Kind::Disk: return SetDisk(line.text, error);
        // PlayAll deals with these two itself, as they change which line comes next.
        case Kind::Repeat:
        case Kind::End: error = "a repeat is played with its lines"; return false;
    }
    return false;
}

bool Driver::PlayAll(const std::vector<DriveLine>& lines, const DriveLine*& failed, std::string& error) {
    std::vector<int> rounds(lines.size(), 0);  // of each repeat, so far
    for (size_t at = 0; at < lines.size(); ++at) {
        const DriveLine& line = lines[at];
        // Set before the line is played, so that any failure below already names its line.
        failed = &line;
        if (line.kind == Kind::End) {
            // The loop's ++at then lands on the repeat: with a repeat at 2 and its end at 5, this
            // gives 1 and the next line is 2. For a repeat at 0 the unsigned value wraps round and
            // the increment brings it back to 0.
            at = line.partner - 1;  // back to its repeat, which looks again
            continue;
        }
        if (line.kind != Kind::Repeat) {
            if (!Play(line, error)) return false;
            continue;
        }
        bool holds = false;
        if (!Check(line, holds, error)) return false;
        if (holds) {
            // Cleared for the next time, since a repeat inside another one is entered again in
            // each round of the outer one.
            rounds[at] = 0;
            // The partner of a repeat is its end, and the loop's ++at steps past that.
            at = line.partner;
            continue;
        }
        // The condition is looked at before the limit: with a limit of 3 the lines are played up
        // to 3 times and the condition gets a fourth look before this fails.
        if (rounds[at] >= static_cast<int>(line.numbers[0])) {
            error = fmt::format("{} is still {} after {} rounds", line.text,
                                DriveValues::ToText((*DriveValues::Find(line.text))()), rounds[at]);
            return false;
        }
        ++rounds[at];
    }
    return true;
}
