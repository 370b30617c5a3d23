#pragma once

// The battle hall's windows, over the base screen.
namespace Arena {

/// The hall's pass of the GUI: the one window of the open hall, and nothing while it is closed. The hall's component
/// runs it in every pass.
void HallGui();

}  // namespace Arena
