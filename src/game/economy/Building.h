#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Mesh.h"

/// A placed object with a window of its own. Its object also carries an Interactable.
class Building : public Component {
  public:
    /// Opens or closes the window.
    virtual void Interact(bool interact) = 0;

    /// Takes away what the building has put into the scene beside its own object. Whoever removes a building, to
    /// move it or to clear the base, calls this first.
    virtual void ClearSleepMarks() {}

    bool interacting = false;  ///< the window is open

  protected:
    /// The first step of every update: opens the window if a tap has asked for it.
    void OpenIfTapped();

    /// The part of Interact that all buildings share: the flags, and on closing the end of the camera's visit.
    void SetWindowOpen(bool open);

    // The frame that every building's window shares, laid out from the left of the screen so that the building stays
    // in view. A window that either of these closes draws nothing more in that pass.

    /// Closes the window on a release away from `hit`, unless it was on another control or on the arm `armBox`.
    bool ClosedByClickAway(Rect hit, Rect armBox = {});
    /// The cross at the window's top right.
    bool ClosedByCross(const char* style);

    /// A zombie's arm that slides out from behind the window, from `startX`, in the second after the window was
    /// opened or last touched, holding a button that acts on every building of the kind. Draw it before the window.
    struct Arm {
        explicit Arm(float startX);
        /// True when its button is pressed, which counts only once the arm is half out.
        bool Draw(const char* label) const;

        float reach;  ///< 0 at rest, 1 once fully out
        Rect box;
    };
};

/// A minter, spring or hot pot. What it leaves in the scene is part of its object, and goes with it.
class ProductionBuilding : public Building {
  public:
    static constexpr int MAXVERSION = 5;

    /// One level up. Loading and moving rebuild a building by calling this `version` times on a new one.
    void Upgrade();

    int version = 0;
    std::array<MeshRef, MAXVERSION + 1> bodyMeshes;  ///< the look of the object's own renderer, by version

  protected:
    /// The building's own changes, once `version` has risen.
    virtual void ApplyUpgrade() {}

    /// The upgrade panel takes the place of an open window.
    bool IsWindowShown() const;

    /// Switches the green of a spring or hot pot whose window is open.
    void GoGreen(bool green);
    /// Opens or closes the window; the green lingers for a moment after it has closed.
    void InteractGreen(bool interact);

  private:
    Routine FadeGreen();
};
