#pragma once

// What every window of the battle hall is made of. The hall's windows keep to the left of the screen, so that the
// hall stays in view beside them.
#include "game/battle/Hall.h"
#include "game/ui/Kit.h"

namespace Arena {

inline constexpr float HALL_ANCHOR = Passive::PANEL_ANCHOR;

/// The dark, silver-edged frame of a hall window, with a black title bar.
void HallFrame(Rect rect);
/// The same frame without its title bar, behind an emblem or an opponent's card.
void CardFrame(Rect rect, Passive::Glow glow = Passive::NOGLOW);
/// A card `u` seconds into its flight from `card`: it grows, and rises to the middle of the screen over the hall's
/// animation time. The caller turns it by 50 degrees a second about its middle.
Rect FlyingCard(Rect card, float u);
/// A frame with no border that veils what is under it.
void Veil(Rect rect, float alpha);

/// True when a release outside `area` should close the window: never within half a second of the last tap inside,
/// nor while the tutorial waits for its "Next" button (which then holds the window a moment longer).
bool ClickedAway(BattleHall& hall, Rect area);

/// The light cross at a window's top right: its plate, and a larger touch area.
bool CloseButton(Rect plate, Rect area);
/// The small "i" at `x` that opens the ranking rules, which come back to `from`.
void InfoButton(BattleHall& hall, float x, int from);

// The windows, one to a file.
void DrawMainWindow(BattleHall& hall);
void DrawSkillDetails(BattleHall& hall);
void DrawChooseWindow(BattleHall& hall);
void DrawRefreshTitleWindow(BattleHall& hall);
void DrawAttackedWindow(BattleHall& hall);
void DrawRevengeWindow(BattleHall& hall);
void DrawAvatarWindow(BattleHall& hall);
void DrawNewNameWindow(BattleHall& hall);
void DrawInfoWindow(BattleHall& hall);

}  // namespace Arena
