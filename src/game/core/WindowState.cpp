/*
 * Closes window and panels at once; lastWindow and openWindowTime stay.
 */
#include "game/core/WindowState.h"

void Passive::ResetWindowState() {
    windowState = NONE;
    infoScreen = false;
    loading = false;
    interacting = false;
    upgraderGUI = false;
    showMana = false;
}
