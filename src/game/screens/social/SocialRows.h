#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

// What the lists of the social windows are made of: the rank plate, the row actions and the confirmation panel.
namespace Passive {

inline constexpr float ROWHEIGHT = 72;

/// A plate in the given colour with the emblem of the rank over it; a rank that is none of ours shows a question mark.
void RankPlate(Rect rect, std::string_view plateStyle, int title);

/// A faint row background.
void RowBackground(Rect rect, std::string_view style);

/// A picture with a hit area of its own, not the usual enlargement. True in the pass of its press.
bool RowAction(Rect picture, std::string_view style, Rect area);

/// The eye that visits a player's base; a spinner `spinnerShift` to the right of it while a request is in flight.
void VisitButton(float x, float y, Rect area, const std::string& record, bool fromSearch, float spinnerShift = 13);

/// The question about one player, with its plate, and Yes or the refusal. True when Yes is pressed.
bool ConfirmPanel(std::string_view record, std::string_view plateStyle, const std::string& question,
                  std::string_view refuse, std::string& pending);

}  // namespace Passive
