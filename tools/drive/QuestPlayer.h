// A plain player who follows the quest line: three short visits a day, hours away between them while the base fights
// on. At each visit it collects, repairs the wall, claims and works on the quests, researches and opens its eggs, and
// spends no gems. What it logs per visit shows whether the prices give a player something worth doing each time.
#pragma once

#include <iosfwd>
#include <string>

class Driver;

namespace QuestPlayer {

/// Plays `days` days from the base in play, which must be past the lessons. False, with the reason, if the game got
/// stuck in a way that a player could not get out of.
bool Play(Driver& driver, int days, std::ostream& log, std::string& error);

}  // namespace QuestPlayer
