// The tutorial's own things on the base: the hand that shows a press.
#pragma once

#include <vector>

#include "content/Catalog.h"
#include "engine/Template.h"

namespace Content {

/// Gives the tutorial its hand.
void InstallTutorial();

/// Its meshes, for the gallery and for checks that sweep all models.
std::vector<Model> TutorialModels();

/// A cartoon hand, index finger out, its fingertip at the origin and pointing along +z. It is made tipped forward a
/// little, which is how it hangs when lifted.
Template HelperHandTemplate();

}  // namespace Content
