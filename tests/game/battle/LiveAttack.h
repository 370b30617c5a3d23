// An attack fought as a player fights it, frame by frame on the engine's clock, for the defender's game to check.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace LiveAttack {

/// The opponent's base on the map, the attack granted and counted down, as the picking window leaves it. The
/// opponent list must already name it.
void Open(const std::string& record, const std::function<void()>& frame);

/// Fights to the end, placing a skill of the slots whenever its slot is ready. Area skills go where the zombies are.
void Fight(std::mt19937& random, const std::vector<int>& slots, const std::function<void()>& frame);

}  // namespace LiveAttack
