// The scene as a whole, and the loop that steps it. The platform owns the pace; the engine owns the order.
#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"

class Camera;
class Object;
class Renderer;

namespace Scene {

/// Whether the renderer smooths the scene's edges with several samples a pixel, where it can. On a machine without a
/// graphics card that is most of the cost of a large frame: the game gives it up when the machine cannot keep up.
inline bool multisampling = true;

/// Every object at the top of the scene that has not been destroyed, in the order they were made.
const std::vector<Object*>& Roots();

/// The cameras that are enabled on active objects, in drawing order: lowest `order` first.
std::vector<const Camera*> ActiveCameras();

/// Each enabled renderer on an active object, parent first, depth first, with its object's world matrix.
void ForEachRenderer(const std::function<void(const Renderer& renderer, const Mat4& world)>& visit);

/// Destroys every object, as a new scene does, and frees them at once. Only between frames.
void Clear();

}  // namespace Scene

namespace Frame {

/// One step of the game: update, routines, late update, the GUI's input pass, its paint pass, end-of-frame routines,
/// and the freeing of what was destroyed. Time moves on by 1/30 s times Time::scale first. When `render` is false the
/// machine is behind: the paint pass is skipped and Time::IsFrameRendered() reads false.
void Step(bool render = true);

/// The window was minimised (true) or restored (false): tells every component, in no particular order.
void SetMinimised(bool minimised);

/// The window is closing: tells every component once.
void Quit();

}  // namespace Frame
