#pragma once

namespace Passive {

/// Puts offers, presents, quest progress, stocks and pickup lists back to those of a new game. Safe to repeat.
void ResetEconomy();

}  // namespace Passive
