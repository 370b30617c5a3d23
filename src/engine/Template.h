#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"

/// A recipe for an object. Meshes are made once and captured, so that spawning is cheap:
///
///     aSpark = Template("Spark", [mesh = SparkMesh()](Object& spark) {
///         spark.Add<Renderer>(mesh);
///         spark.Add<Spark>();
///     });
class Template {
  public:
    using Builder = std::function<void(Object&)>;

    Template() = default;
    Template(std::string name, Builder build);

    /// Builds the object, places it, and then runs Init of each of its components. The scale is the builder's.
    Object& Spawn(Vec3 position = {}, Quat rotation = {}) const;
    /// Builds the object as a part of another, at a place relative to it.
    Object& SpawnUnder(Object& parent, Vec3 localPosition = {}, Quat localRotation = {}) const;

    /// An inert specimen to read meshes, materials and fields from. It is never initialised, updated or drawn.
    const Object& Specimen() const;

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const Template&) const = default;

  private:
    struct Recipe;

    Recipe& RequireRecipe() const;
    Object& Build(Object& object) const;

    std::shared_ptr<Recipe> recipe_;
};
