// How the frame drives the GUI. Only the loop calls these.
#pragma once

namespace GuiPass {

/// Once a frame, before the update: takes this frame's input from the queue, at most one pointer edge.
void BeginFrame();

/// A pass over every component's DrawGui: the input pass (front to back), then the paint pass.
void Begin(bool painting);
/// Before each component's DrawGui: resets the tint, the matrix and the clip, and sets the depth.
void BeginComponent(int guiDepth);
/// Ends the pass; after the paint pass the draw list is complete.
void End();

}  // namespace GuiPass
