// Turns SDL's events into what the engine's input feed takes, in pixels from the bottom left of the drawable.
#pragma once

#include <map>
#include <optional>

#include "engine/InputFeed.h"

union SDL_Event;
struct SDL_Window;

class SdlInput {
  public:
    /// What the loop itself must do about an event.
    enum class Action { None, Minimised, Restored, Close };

    /// Null is a window of the design size with one pixel to a point.
    explicit SdlInput(SDL_Window* window);

    /// Feeds the engine whatever the event means for the player's hands and the screen's size.
    Action Handle(const SDL_Event& event);

    /// For the tests: the input event that an SDL event becomes, if any.
    std::optional<InputEvent> Translate(const SDL_Event& event);
    /// Reads the window's size afresh and tells the engine.
    void Resize();

  private:
    Vec2 FromWindow(float x, float y) const;
    int FingerOf(int64_t touchFinger, bool lifting);

    SDL_Window* window_;
    float pointsWide_ = 1024, pointsHigh_ = 600;
    int pixelsWide_ = 1024, pixelsHigh_ = 600;
    std::map<int64_t, int> fingers_;  ///< SDL's finger ids to the small numbers the engine uses
    bool minimised_ = false;
};
