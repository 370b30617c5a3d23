#pragma once

#include <source_location>

/// The body of a function that a later part of the game provides. It logs its caller once and returns.
void Unbuilt(std::source_location where = std::source_location::current());
