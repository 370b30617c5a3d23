#pragma once

// The numbers that the game and the server both know things by. They are stored and sent, so they never change.

/// Everything that can be bought and placed; indexes `buyables` and `placedObjects`.
enum ObjectType : int {
    MACHINEGUN,
    SAM,
    SNIPER,
    CANNON,
    SPRING,
    HOTPOT,
    TAR,
    MINTER,
    ARENA,
    RESEARCHER,
    BUTTRESS,
    LOGTHROWER,
};
inline constexpr int NUMOBJECTTYPES = LOGTHROWER + 1;

/// The chicken as the target of a tap. It shares `selectedType` with the object types but is never an index.
inline constexpr int CHICKEN = -4;

enum Currency : int { GEMS, MONEY, MANA };

/// What gems are being spent on.
enum GemsSpend : int {
    GEMS_TITLEFIGHT,
    GEMS_LEARNSKILL,
    GEMS_RESEARCH,
    GEMS_REVIVE,
    GEMS_FASTCASH1,
    GEMS_FASTCASH2,
    GEMS_FASTCASH3,
    GEMS_FASTCASH4,
    GEMS_FASTCASH5,
    GEMS_HOTPOT,
};

/// What money is being spent on.
enum MoneySpend : int {
    MONEY_SPIKES,
    MONEY_ELECTRICITY,
    MONEY_EXPLOSIVES,
    MONEY_GRINDWHEEL,
    MONEY_WALL,
    MONEY_UPGRADETURRET,
    MONEY_BUYTURRET,
    MONEY_UPGRADETUBE,
};

/// The other things that the server has to agree to before they happen.
enum RoutineKind : int {
    ROUTINE_RESEARCH,
    ROUTINE_SPEEDUPS,
    ROUTINE_POTION,
    ROUTINE_MOTTO,
    ROUTINE_FLYINGSTART,
    ROUTINE_RATED,
};

/// The defences that line a side of the wall.
enum DefenceKind : int { DEFENCE_SPIKES, DEFENCE_ELECTRICITY, DEFENCE_EXPLOSIVES, DEFENCE_GRINDWHEEL };
inline constexpr int NUMDEFENCES = DEFENCE_GRINDWHEEL + 1;

/// The battle hall's skills. The last two are passive.
enum SkillId : int {
    SKILL_ZOMBIES,
    SKILL_HORDE,
    SKILL_SPEED,
    SKILL_GIANT,
    SKILL_JUMP,
    SKILL_ARMOUR,
    SKILL_CLONE,
    SKILL_DOGS,
    SKILL_STONE,
    SKILL_SMOKE,
    SKILL_EMP,
    SKILL_WALLDAMAGE,
    SKILL_EXTRASLOT,
};
inline constexpr int NUMSKILLS = SKILL_EXTRASLOT + 1;
