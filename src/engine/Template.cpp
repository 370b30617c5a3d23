/*
 * Makes objects from a shared recipe: a name and a function that fills an object in. Spawning
 * builds, then places, and only then runs InitTree, so that Init finds the parts and the position
 * set. The specimen is built by the same function but gets no InitTree.
 */
#include "engine/Template.h"

#include "engine/Log.h"

struct Template::Recipe {
    std::string name;
    Builder build;
    std::unique_ptr<Object> specimen;  // made when first asked for
};

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), nullptr})) {}

Object& Template::Spawn(Vec3 position, Quat rotation) const {
    Object& object = Build(Object::Create(RequireRecipe().name));
    object.localPosition = position;
    object.SetLocalRotation(rotation);
    object.InitTree();
    return object;
}

Object& Template::SpawnUnder(Object& parent, Vec3 localPosition, Quat localRotation) const {
    Object& object = Build(parent.AddChild(RequireRecipe().name));
    object.localPosition = localPosition;
    object.SetLocalRotation(localRotation);
    // Made as a part of an object that is still being built: that one's Init round covers this.
    if (!object.IsBuilding()) object.InitTree();
    return object;
}

const Object& Template::Specimen() const {
    Recipe& recipe = RequireRecipe();
    // Copies of a template share the recipe, and so this one specimen too.
    if (!recipe.specimen) {
        recipe.specimen.reset(new Object);
        recipe.specimen->name = recipe.name;
        // Set before Build, so that it already holds while the builder adds parts.
        recipe.specimen->inScene_ = false;
        Build(*recipe.specimen);
    }
    return *recipe.specimen;
}

Template::Recipe& Template::RequireRecipe() const {
    if (!recipe_) Fatal("an empty template was used");
    return *recipe_;
}

Object& Template::Build(Object& object) const {
    // Marks the object while its builder runs, so that parts spawned under it leave InitTree to
    // the outer spawn.
    object.building_ = true;
    RequireRecipe().build(object);
    object.building_ = false;
    return object;
}
