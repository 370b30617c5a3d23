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

class FaultyHttp;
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
    /// Keeps notes in `folder` for the next run on the same data folder: the wall clock, now and then and after every
    /// absence, so that the next run goes on from where this one left the server's clock even if it was killed; and
    /// what the server last acknowledged.
    void KeepNotesIn(std::filesystem::path folder) { notes_ = std::move(folder); }
    /// The clock that an earlier run noted in `folder`, or `now` on a new one. The game's clock runs as the driver
    /// plays, faster or slower than the real one; the player comes back where the last run stopped, however long the
    /// machine took, and a time away is only what --clock-offset adds.
    static double ClockAfter(const std::filesystem::path& folder, double now);
    void WriteClock() const;

    /// The network between the game and its server, whose faults the monkey turns on; null when there is none.
    void SetNetwork(FaultyHttp* network) { network_ = network; }
    FaultyHttp* Network() const { return network_; }

    /// From that frame on, the program is killed at a moment within the frame, as a player's machine may lose power.
    void KillAtFrame(int64_t frame) { killFrame_ = frame; }

    /// Where keep notes values and same finds them: a file of the device's, so that a later run reads it too.
    void KeepIn(std::filesystem::path file) { keptFile_ = std::move(file); }

    /// Plays one line; false with the reason in `error` when it fails. A repeat or its end is played by PlayAll.
    bool Play(const DriveLine& line, std::string& error);
    /// Plays a whole script, its repeats included; false with the line that failed and the reason.
    bool PlayAll(const std::vector<DriveLine>& lines, const DriveLine*& failed, std::string& error);

    /// One frame of the game.
    void Step();
    /// The game has asked to close, as some of its windows do: its player would start it again.
    bool Closed() const;

    /// Sends the base to the server, with faults of the network turned off, and waits until one sync has been applied.
    /// A game that cannot sync yet, before its first lessons or with another base on show, is left as it is, and
    /// `synced` is false.
    bool Sync(bool& synced, std::string& error);
    /// Whether the game and the server's store hold the same base; see AgreesWithServer.
    bool Agree(std::string& error);

    // What a player does, in screen pixels from the bottom left.
    void TapScreen(Vec2 screen) { Tap(screen); }
    void DragScreen(Vec2 from, Vec2 to);
    /// Presses and holds still for `seconds`, then lets go where it was, or after a drag to `to`.
    void HoldScreen(Vec2 at, float seconds, std::optional<Vec2> to = {});
    void WheelBy(float notches);
    void TypeText(const std::string& text);
    /// The window takes a new size; the game lays itself out afresh over the next frames.
    void Resize(int width, int height);
    void GoAway(float seconds) { Away(seconds); }
    /// As many frames as make up the game seconds.
    void Run(float seconds);

  private:
    /// Before the first frame nothing is on the screen yet, not even the scene's own start.
    void EnsureAFrame();
    /// A point of the 1024 x 600 canvas, top left first, in screen pixels from the bottom left.
    Vec2 FromCanvas(float x, float y) const;
    void Tap(Vec2 screen);
    /// Where a point of the ground is on the screen, if it is.
    std::optional<Vec2> GroundOnScreen(float x, float z, std::string& error) const;
    bool Ground(float x, float z, std::string& error);
    bool Press(const std::string& label, std::string& error);
    /// Puts down the piece that is being placed, as a player does: OK where it fits, else a tap somewhere else.
    void FinishPlacing(int tries);
    bool Check(const DriveLine& line, bool& holds, std::string& error) const;
    void Away(float seconds);
    bool See(const std::string& text) const;
    bool Shot(const std::string& file, std::string& error);
    bool Keep(const std::string& names, std::string& error);
    bool Same(const std::string& names, std::string& error) const;
    /// Notes what the base held when the server last applied something: the difficulty it heard of and the pieces.
    void NoteAcknowledged();
    /// Whether the base holds at least what the last run noted.
    bool Kept(std::string& error) const;
    void KillSoon();
    /// SIGKILL, at once.
    [[noreturn]] void KillNow();
    /// "full" or "free": the server's disk, as the network's faults have it.
    bool SetDisk(const std::string& state, std::string& error);

    Graphics& graphics_;
    Machine& machine_;
    std::ostream& out_;
    std::filesystem::path keptFile_;
    double wallClock_ = 0;
    std::filesystem::path notes_;
    int noted_ = -1;  ///< the request counter when the acknowledged base was last noted
    FaultyHttp* network_ = nullptr;
    int64_t killFrame_ = 0;
    std::optional<std::chrono::steady_clock::time_point> busySince_;  ///< Since when requests have been in flight.
};
