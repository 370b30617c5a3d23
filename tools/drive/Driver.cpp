#include "drive/Driver.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "drive/Monkey.h"
#include "drive/Values.h"
#include "engine/Camera.h"
#include "engine/GuiDraw.h"
#include "engine/InputFeed.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/Graphics.h"
#include "platform/Machine.h"
#include "platform/MainLoop.h"
#include "platform/Png.h"

namespace {

using Kind = DriveLine::Kind;

constexpr float CANVAS_WIDTH = 1024;
constexpr float CANVAS_HEIGHT = 600;
/// Frames for a tap to land and for the GUI to answer it.
constexpr int TAP_FRAMES = 3;
constexpr float DRAG_SECONDS = 0.5f;

int Frames(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * Time::FRAME_RATE))); }

InputEvent Pointer(InputEvent::Kind kind, Vec2 position) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    return event;
}

bool Compare(const DriveValues::Value& value, const std::string& op, const std::string& wanted, std::string& error,
             bool& holds) {
    if (const auto* number = std::get_if<double>(&value)) {
        char* end = nullptr;
        const double other = std::strtod(wanted.c_str(), &end);
        if (wanted.empty() || *end != '\0') {
            error = fmt::format("\"{}\" is not a number", wanted);
            return false;
        }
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
    InputFeed::SetScreenSize(graphics_.Width(), graphics_.Height());
}

void Driver::Step() {
    // Game time waits for the server, as it would pass for a player while a reply is on its way. A server that keeps
    // the game waiting longer than our patience is left to the game's own time-outs.
    HttpClient& http = machine_.Http();
    const auto now = std::chrono::steady_clock::now();
    if (!http.IsBusy()) {
        busySince_.reset();
    } else if (!busySince_) {
        busySince_ = now;
    }
    const auto giveUp = busySince_.value_or(now) + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<float>(REPLY_PATIENCE));
    while (http.IsBusy() && std::chrono::steady_clock::now() < giveUp) http.Poll(0.05f);
    http.Poll(0);
    machine_.Tick(false);
    Frame::Step(true);
    wallClock_ += 1.0 / Time::FRAME_RATE;
}

void Driver::EnsureAFrame() {
    if (Time::Frame() == 0) Step();
}

void Driver::Run(float seconds) {
    for (int frame = Frames(seconds); frame > 0; --frame) Step();
}

Vec2 Driver::FromCanvas(float x, float y) const {
    const auto width = static_cast<float>(graphics_.Width()), height = static_cast<float>(graphics_.Height());
    return {x * width / CANVAS_WIDTH, height - y * height / CANVAS_HEIGHT};
}

void Driver::Tap(Vec2 screen) {
    InputFeed::Push(Pointer(InputEvent::Kind::PointerMove, screen));
    InputFeed::Push(Pointer(InputEvent::Kind::PointerDown, screen));
    InputFeed::Push(Pointer(InputEvent::Kind::PointerUp, screen));
    for (int frame = 0; frame < TAP_FRAMES; ++frame) Step();
}

void Driver::DragScreen(Vec2 from, Vec2 to) {
    InputFeed::Push(Pointer(InputEvent::Kind::PointerMove, from));
    InputFeed::Push(Pointer(InputEvent::Kind::PointerDown, from));
    Step();
    const int frames = Frames(DRAG_SECONDS);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::Push(Pointer(InputEvent::Kind::PointerMove, Lerp(from, to, float(frame) / float(frames))));
        Step();
    }
    InputFeed::Push(Pointer(InputEvent::Kind::PointerUp, to));
    for (int frame = 0; frame < TAP_FRAMES; ++frame) Step();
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

bool Driver::Ground(float x, float z, std::string& error) {
    const std::vector<const Camera*> cameras = Scene::ActiveCameras();
    if (cameras.empty()) {
        error = "no camera looks at the ground";
        return false;
    }
    const Vec3 screen = cameras.front()->WorldToScreen({x, 0, z});
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(graphics_.Width()) ||
        screen.y >= static_cast<float>(graphics_.Height())) {
        error = "that point of the ground is not on the screen";
        return false;
    }
    Tap({screen.x, screen.y});
    return true;
}

bool Driver::Press(const std::string& label, std::string& error) {
    const std::optional<Vec2> centre = Gui::FindDrawn(label);
    if (!centre) {
        error = fmt::format("nothing on the screen is drawn with \"{}\"", label);
        return false;
    }
    // The GUI counts from the top left.
    Tap({centre->x, static_cast<float>(graphics_.Height()) - centre->y});
    return true;
}

bool Driver::Check(const DriveLine& line, bool& holds, std::string& error) const {
    const DriveValues::Reader* reader = DriveValues::Find(line.text);
    if (reader == nullptr) {
        error = fmt::format("there is no value \"{}\"", line.text);
        return false;
    }
    return Compare((*reader)(), line.op, line.value, error, holds);
}

void Driver::Away(float seconds) {
    Frame::SetMinimised(true);
    InputFeed::Reset();
    // What was sent before the player left is answered before the time away is counted.
    MainLoop::FinishRequests(machine_, REPLY_PATIENCE);
    wallClock_ += seconds;
    machine_.Tick(true);
    Frame::SetMinimised(false);
}

bool Driver::See(const std::string& text) const {
    std::string screen;
    for (const GuiDrawCommand& command : Gui::DrawList()) {
        if (command.kind != GuiDrawCommand::Kind::Text) continue;
        if (command.text.find(text) != std::string::npos) return true;
        screen += command.text + ' ';
    }
    // A sentence may be wrapped over several lines.
    return screen.find(text) != std::string::npos;
}

bool Driver::Shot(const std::string& file, std::string& error) {
    graphics_.Render();
    const Image picture = graphics_.Capture();
    if (picture.width == 0) {
        error = "no picture: the game is drawing nothing";
        return false;
    }
    return WritePng(picture, file, &error);
}

bool Driver::Keep(const std::string& names, std::string& error) {
    std::map<std::string, std::string> kept = ReadKept(keptFile_);
    for (const std::string& name : Names(names)) {
        if (!ReadValue(name, kept[name], error)) return false;
    }
    std::ofstream out(keptFile_, std::ios::trunc);
    for (const auto& [name, text] : kept) out << name << '\t' << text << '\n';
    if (out.flush()) return true;
    error = fmt::format("cannot write {}", keptFile_.string());
    return false;
}

bool Driver::Same(const std::string& names, std::string& error) const {
    const std::map<std::string, std::string> kept = ReadKept(keptFile_);
    std::vector<std::string> checked = Names(names);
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
            differ += fmt::format("{}{} is {}, kept {}", differ.empty() ? "" : "; ", name, now, was->second);
        }
    }
    error = differ;
    return differ.empty();
}

bool Driver::Play(const DriveLine& line, std::string& error) {
    const std::vector<float>& n = line.numbers;
    const bool looks = line.kind == Kind::Press || line.kind == Kind::Ground || line.kind == Kind::Texts ||
                       line.kind == Kind::See || line.kind == Kind::Shot;
    if (looks) EnsureAFrame();
    switch (line.kind) {
        case Kind::Wait: Run(n[0]); return true;
        case Kind::Away: Away(n[0]); return true;
        case Kind::Tap: Tap(FromCanvas(n[0], n[1])); return true;
        case Kind::Hold: {
            const Vec2 at = FromCanvas(n[0], n[1]);
            InputFeed::Push(Pointer(InputEvent::Kind::PointerMove, at));
            InputFeed::Push(Pointer(InputEvent::Kind::PointerDown, at));
            Run(n[2]);
            InputFeed::Push(Pointer(InputEvent::Kind::PointerUp, at));
            Run(1.0f / Time::FRAME_RATE);
            return true;
        }
        case Kind::Drag: DragScreen(FromCanvas(n[0], n[1]), FromCanvas(n[2], n[3])); return true;
        case Kind::Wheel: WheelBy(n[0]); return true;
        case Kind::Type: TypeText(line.text); return true;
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
            if (!holds)
                error = fmt::format("{} is {}", line.text, DriveValues::ToText((*DriveValues::Find(line.text))()));
            return holds;
        }
        case Kind::Until: {
            bool holds = false;
            for (int frame = Frames(n[0]); frame >= 0; --frame) {
                if (!Check(line, holds, error)) return false;
                if (holds) return true;
                if (frame > 0) Step();
            }
            error = fmt::format("{} is still {}", line.text, DriveValues::ToText((*DriveValues::Find(line.text))()));
            return false;
        }
        case Kind::Texts:
            for (const GuiDrawCommand& command : Gui::DrawList()) {
                if (command.kind == GuiDrawCommand::Kind::Text) out_ << command.text << '\n';
            }
            return true;
        case Kind::See:
            if (See(line.text)) return true;
            error = fmt::format("\"{}\" is not on the screen", line.text);
            return false;
        case Kind::Shot: return Shot(line.text, error);
        case Kind::Monkey: return Monkey::Play(*this, static_cast<uint32_t>(n[0]), n[1], out_, error);
        case Kind::Keep: return Keep(line.text, error);
        case Kind::Same: return Same(line.text, error);
        case Kind::Include: error = "an include is read with its script"; return false;
        case Kind::Repeat:
        case Kind::End: error = "a repeat is played with its lines"; return false;
    }
    return false;
}

bool Driver::PlayAll(const std::vector<DriveLine>& lines, const DriveLine*& failed, std::string& error) {
    std::vector<int> rounds(lines.size(), 0);  // of each repeat, so far
    for (size_t at = 0; at < lines.size(); ++at) {
        const DriveLine& line = lines[at];
        failed = &line;
        if (line.kind == Kind::End) {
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
            rounds[at] = 0;
            at = line.partner;
            continue;
        }
        if (rounds[at] >= static_cast<int>(line.numbers[0])) {
            error = fmt::format("{} is still {} after {} rounds", line.text,
                                DriveValues::ToText((*DriveValues::Find(line.text))()), rounds[at]);
            return false;
        }
        ++rounds[at];
    }
    return true;
}
