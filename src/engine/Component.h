#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"

class Object;

/// A piece of state or behaviour on a scene object. It lives as long as the object does.
class Component : public Entity {
  public:
    Object& Owner() const { return *owner_; }

    /// Launches a routine that ends with this component's object. It goes on while the component is disabled.
    Task Launch(Routine routine);

    /// Runs Start now, unless it has run already.
    void EnsureStarted();

    /// As soon as the whole object is built and placed.
    virtual void Init() {}
    /// Once, just before the first update. To have it run sooner, call EnsureStarted: a call to Start itself would
    /// not stop the frame from running it again.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Twice a frame: for input, then to paint.
    virtual void DrawGui() {}
    /// The window was minimised (true) or restored (false).
    virtual void OnPause(bool /*paused*/) {}
    /// The window is closing. Requests sent here are given a moment to finish.
    virtual void OnQuit() {}

    bool enabled = true;  ///< A disabled component gets no update or GUI, and is not drawn.
    int guiDepth = 0;     ///< Lower is nearer the player: it paints on top and gets input first.

    bool HasStarted() const { return started_; }

    // Bits for the callbacks that a kind of component overrides; the frame calls only those.
    static constexpr unsigned UPDATE = 1, LATE_UPDATE = 2, DRAW_GUI = 4, ON_PAUSE = 8, ON_QUIT = 16, START = 32;

  private:
    friend class Object;

    Object* owner_ = nullptr;
    bool initialised_ = false;
    bool started_ = false;
};
