#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Routine.h"

// Every purchase and every action that the server must confirm: a request that carries the counter, tried up to five
// times with growing waits. The server's answer gives the balance, on top of which the device keeps what it has
// credited since the last sync; then the effect follows, once.
namespace Passive {

inline constexpr int MAXSERVERCALLS = 5;

/// What an agreed spend does, given the purpose that the answer names.
using SpendEffect = std::function<void(int purpose)>;
/// What a refused one undoes.
using SpendRefusal = std::function<void()>;

Routine SpendGems(int type, int64_t cost, SpendEffect effect, SpendRefusal refused = {});
Routine SpendMoney(int type, std::string info, int64_t cost, SpendEffect effect, SpendRefusal refused = {});
Routine SpendMana(int type, SpendEffect effect, SpendRefusal refused = {});
Routine StartRoutine(int type, std::string info, SpendEffect effect);

/// Parses an answer to a spend, "balance^purpose"; nothing when it is not one.
struct SpendAnswer {
    int64_t balance = 0;
    int purpose = 0;
};
bool ParseSpendAnswer(const std::string& text, SpendAnswer& answer);

}  // namespace Passive
