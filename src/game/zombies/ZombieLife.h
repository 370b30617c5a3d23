#pragma once

#include <array>

#include "engine/Math.h"
#include "rules/None.h"

/// Everything about a zombie that can change how a fight ends: plain fields, all but the position and type started
/// afresh for each life. What every tick reads comes first.
struct ZombieLife {
    /// `KNIGHT` only names the armoured wave: its members are ordinary zombies and giants.
    enum Type : int { ZOMBIE, GIANT, DOG, GOLD, CHEETAH, KNIGHT, BLOOD, SHAMAN, LADDER };

    enum State : int {
        FOLLOWING,  ///< Walks to the chicken, or to an EMP chip.
        CHASING,    ///< Runs the last stretch.
        SPIKED,
        MOVETOWALL,
        ATTACKWALL,
        FINDPLAYER,  ///< Has just come inside the ring.
        JUMPING,
        CLONING,  ///< Slides away from its twin.
        STILL,
        FLYING,
        SHAMANMOVE,
        SHAMANSTAND,
        SHAMANSMOKE,
    };

    Vec3 myPosition;
    float currentSpeed = 0;
    float myWalkSpeed = 0;
    int zombieType = ZOMBIE;
    int state = NONE;
    int myHealth = 0;
    int initHealth = 0;

    bool dead = false;
    bool justSpawned = true;  ///< Set until its second tick; tells a holder that this is another life.
    bool arrivedAtTarget = false;
    bool armoured = false;
    bool stone = false;
    bool inSmoke = false;
    bool inTar = false;
    bool slowedByTar = false;
    int spawnFrames = 0;
    int mySmokeIndex = 0;
    float tarEndTime = NONE;  ///< When the speed comes back; `NONE` while still in the tar.
    float speedTimer = NONE;  ///< When its speed buff ends.

    // The way to the wall
    int targetWall = NONE;
    int closestBreak = NONE;
    int mapSide = 0;      ///< 0 is +z, 1 +x, 2 -z and 3 -x. Also the defence slot that acts on it.
    int nextMapSide = 0;  ///< The side beyond `cornerWaypoint`.
    bool moveToCorner = false;
    bool arrivedAtWall = false;  ///< It has landed a hit on its segment.
    Vec3 cornerWaypoint;
    Vec3 myStandPoint{NONE, 0, 0};
    float wallHitTimer = 0;

    // Over or through the wall
    Vec3 jumpTarget;
    float jumpStart = 0;
    float lastHeight = NONE;
    Vec3 findPlayerPoint;
    float wallPassedTime = 0;

    // Wall defences
    bool spikeChecking = false;
    bool electricityChecking = false;
    bool explosionChecking = false;
    bool closeEnough = false;  ///< It has entered the band in which spikes stand.
    bool grindHit = false;     ///< The grind wheel has had its hit of this jump.
    /// The nearest spike pieces or charges, nearest first.
    std::array<int, 4> closestDefences{};
    int numClosestDefences = 0;
    int mySpike = NONE;
    float mySpikeDist = 0;  ///< Squared: how near a spike piece must be to catch it.
    float spikedTime = 0;
    float spikeDamageInterval = 0;  ///< When the spike next hurts.
    float elecHitTime = 0;          ///< When the fence next shocks.

    // Clones
    Vec3 cloneLoc;
    int cloneState = NONE;  ///< The state it takes up at `cloneLoc`.

    // Shamans
    float shamanStandTime = 0;
    bool gauguedSmoke = false;  ///< It has looked for something to hide during this stand.
};
