#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/QuestTable.h"
#include "game/ui/Animations.h"

namespace Passive {

/// `currentQuest` while every open quest needs a higher difficulty.
inline constexpr int QLEVELUP = -2;
/// A quest that pays speed-ups pays this many.
inline constexpr int QUESTSPEEDUPS = 3;

inline int currentQuest = 0;         ///< the row on the quest bar, or QLEVELUP
inline std::string questTitle;       ///< its title; the quest bar builds it anew when it is empty
inline bool questComplete = false;   ///< a quest waits to be claimed
inline bool finishedQuests = false;  ///< no quest is open any more
inline ButtonBob questButton;
inline float questFlashEnd = 0;  ///< the quest bar flashes until then

/// Marks every met quest of one type claimable and announces the last of them. Idle while a base is being loaded.
void CheckQuestComplete(int qType);
void CheckAllQuests();

/// Picks the first open quest that the player can work on now.
void SetCurrentQuest();

/// The first `num` open rows of one type, in table order.
std::vector<int> GetQuests(int type, int num);

/// The title of a row; empty for QLEVELUP.
std::string GetQuestTitle(int quest);
bool StartsWithVowel(std::string_view theString);

/// The first row that waits to be claimed, or NONE.
int ClaimableQuest();

/// Pays a claimable quest. Claiming the last one closes the window and syncs.
void ClaimQuest(int quest);

void ResetQuests();
void QuestAnimUpdate();

}  // namespace Passive
