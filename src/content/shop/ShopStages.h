#pragma once

namespace Content {

/// A preview stage for every object type that the shop sells: a camera of its own over a patch of grass, its own
/// light, and a model of the object. Call after the objects' own templates are installed.
void InstallShopStages();

}  // namespace Content
