#pragma once

// The windows that hand out rewards. Each opener sets `windowState` and the window's own start state.
namespace Passive {

void OpenQuestsWindow();
void DrawQuestsWindow();

void OpenSpeedUpsWindow();
void DrawSpeedUpsWindow();

void OpenEggsWindow();
void DrawEggsWindow();

void OpenOffersWindow();
void DrawOffersWindow();

void DrawFlyingStartWindow();

}  // namespace Passive
