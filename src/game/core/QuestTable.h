#pragma once

#include <array>

namespace Passive {

/// What a quest asks for. `object` and `needed` are the quest's own fields.
enum QuestType : int {
    QBUILD,       ///< `needed` objects of the type `object` are placed.
    QUPGRADE,     ///< One object of that type has reached level `needed`.
    QRESEARCH,    ///< The research row `object` is done.
    QKILL,        ///< `needed` zombies have been killed in all.
    QPAUSE,       ///< `needed` seconds have been played without a pause.
    QWALL,        ///< The wall (`object` is NONE) or the defence `object` has reached level `needed`.
    QLEARN,       ///< The skill `object` has reached level `needed`.
    QTUBE,        ///< The energy tube has reached level `needed`.
    QBEAT,        ///< `needed` battles have been won.
    QUPGRADE3,    ///< Three objects of the type `object` have reached level `needed`.
    QDIFFICULTY,  ///< The difficulty has reached `needed`.
};

enum QuestState : int {
    QNOTDONE,
    QCLAIMING,  ///< The goal is met, and the reward waits to be taken.
    QDONE,
};

struct Quest {
    QuestType type = QBUILD;
    int object = 0;
    int needed = 0;
    int gold = 0;
    int gems = 0;
    int energy = 0;
    int time = 0;  ///< Pays three speed-ups of this many minutes each.
    QuestState doneState = QNOTDONE;
};

inline constexpr int NUMQUESTS = 334;

/// The quest line, in the order in which quests are offered. The save record goes by position, so the order is fixed.
extern std::array<Quest, NUMQUESTS> quests;

}  // namespace Passive
