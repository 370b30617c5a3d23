// Plays the real game headless, line by line, as fast as the machine allows. Time moves only as the driver steps
// the game, and waits for requests in flight, so a slow answer never looks like a time-out.
#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "drive/Script.h"
#include "engine/Math.h"

class Graphics;
class Machine;

class Driver {
  public:
    /// Real seconds that the game's clock waits for replies before it goes on without them.
    static constexpr float REPLY_PATIENCE = 30;

    /// Output of get and texts goes to `out`.
    Driver(Graphics& graphics, Machine& machine, std::ostream& out);

    /// The wall clock that the game is given: the start, moved on by every step and absence.
    double WallClock() const { return wallClock_; }
    void SetWallClock(double seconds) { wallClock_ = seconds; }

    /// Where keep notes values and same finds them: a file of the device's, so that a later run reads it too.
    void KeepIn(std::filesystem::path file) { keptFile_ = std::move(file); }

    /// Plays one line; false with the reason in `error` when it fails. A repeat or its end is played by PlayAll.
    bool Play(const DriveLine& line, std::string& error);
    /// Plays a whole script, its repeats included; false with the line that failed and the reason.
    bool PlayAll(const std::vector<DriveLine>& lines, const DriveLine*& failed, std::string& error);

    /// One frame of the game.
    void Step();

    // What a player does, in screen pixels from the bottom left.
    void TapScreen(Vec2 screen) { Tap(screen); }
    void DragScreen(Vec2 from, Vec2 to);
    void WheelBy(float notches);
    void TypeText(const std::string& text);
    void GoAway(float seconds) { Away(seconds); }
    /// As many frames as make up the game seconds.
    void Run(float seconds);

  private:
    /// Before the first frame nothing is on the screen yet, not even the scene's own start.
    void EnsureAFrame();
    /// A point of the 1024 x 600 canvas, top left first, in screen pixels from the bottom left.
    Vec2 FromCanvas(float x, float y) const;
    void Tap(Vec2 screen);
    bool Ground(float x, float z, std::string& error);
    bool Press(const std::string& label, std::string& error);
    bool Check(const DriveLine& line, bool& holds, std::string& error) const;
    void Away(float seconds);
    bool See(const std::string& text) const;
    bool Shot(const std::string& file, std::string& error);
    bool Keep(const std::string& names, std::string& error);
    bool Same(const std::string& names, std::string& error) const;

    Graphics& graphics_;
    Machine& machine_;
    std::ostream& out_;
    std::filesystem::path keptFile_;
    double wallClock_ = 0;
    std::optional<std::chrono::steady_clock::time_point> busySince_;  ///< Since when requests have been in flight.
};
