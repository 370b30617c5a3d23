/*
 * Keeps the tree of objects, their poses and their components. World values are not stored: each
 * call works them out by walking up through parent_, so a change to a parent shows at once in
 * everything below it. An object in the scene sits in one list, its parent's children_ or the
 * registry's roots, and Link and Unlink keep that list and parent_ in step. Destroy only marks and
 * queues an object; its parent's list drops the entry when it is next read through Children.
 */
#include "engine/Object.h"

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"

namespace {

// The product of the scales down to the object, axis by axis: what re-parenting keeps.
Vec3 LossyScale(const Object& object) {
    Vec3 scale = object.localScale;
    for (const Object* up = object.Parent(); up; up = up->Parent()) scale *= up->localScale;
    return scale;
}

// An inactive object hides its whole subtree from the search, even descendants whose own flag is
// set.
Object* FindActive(Object& object, std::string_view name) {
    if (!object.active) return nullptr;
    if (object.name == name) return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Object& Object::Create(std::string name, Vec3 position, Quat rotation) {
    auto* object = new Object;
    object->name = std::move(name);
    object->localPosition = position;
    object->SetLocalRotation(rotation);
    object->Link(nullptr);
    return *object;
}

Object::~Object() {
    for (Object* child : children_) {
        // A buried child is in the registry's buried list and is freed from there; deleting it
        // here as well would free it twice.
        if (!child->buried_) delete child;
    }
}

Vec3 Object::Position() const {
    return parent_ ? TransformPoint(parent_->WorldMatrix(), localPosition) : localPosition;
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

Mat4 Object::WorldMatrix() const {
    const Mat4 local = Compose(localPosition, localRotation_, localScale);
    return parent_ ? parent_->WorldMatrix() * local : local;
}

void Object::SetPosition(Vec3 position) {
    localPosition = parent_ ? TransformPoint(glm::inverse(parent_->WorldMatrix()), position) : position;
}

void Object::SetRotation(Quat rotation) {
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * Normalized(rotation) : rotation);
}

void Object::LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

const std::vector<Object*>& Object::Children() const {
    if (childrenDestroyed_) {
        // Destroy sets only the flag, so the list keeps its entries until this call. Only buried
        // children go: those destroyed along with this object stay listed, and the destructor
        // deletes them.
        std::erase_if(children_, [](const Object* child) { return child->buried_; });
        childrenDestroyed_ = false;
    }
    return children_;
}

Object& Object::AddChild(std::string childName, Vec3 position, Quat rotation) {
    auto* child = new Object;
    child->name = std::move(childName);
    child->localPosition = position;
    child->SetLocalRotation(rotation);
    child->inScene_ = inScene_;
    child->Link(this);
    return *child;
}

void Object::SetParent(Ref<Object> parent) {
    Object* newParent = parent.Get();
    if (IsDestroyed() || newParent == parent_) return;
    if (newParent && newParent->inScene_ != inScene_)
        return Log("{} cannot move between the scene and a specimen", name);
    // A cycle would make every walk up through parent_ endless, so the new parent's ancestors are
    // checked, itself included.
    for (const Object* up = newParent; up; up = up->parent_) {
        if (up == this) return Log("{} cannot be put under its own descendant {}", name, newParent->name);
    }
    // The pose and the scales must be read before Unlink, which clears the parent they depend on.
    const Mat4 world = WorldMatrix();
    // Only its signs matter: those of the old scales over the new parent's.
    const Vec3 scaleHint = LossyScale(*this) * (newParent ? LossyScale(*newParent) : Vec3{1, 1, 1});
    Unlink();
    Link(newParent);
    SetLocalPose(newParent ? glm::inverse(newParent->WorldMatrix()) * world : world, scaleHint);
}

void Object::SetLocalPose(const Mat4& local, Vec3 scaleHint) {
    localPosition = Vec3(local[3]);
    // Column lengths are never negative, so a mirrored axis is lost here and shows only in the
    // determinant below.
    Vec3 scale{Length(Vec3(local[0])), Length(Vec3(local[1])), Length(Vec3(local[2]))};
    // A mirrored pose needs one negative scale: on the axis that was mirrored before, if any.
    if (glm::determinant(glm::mat3(local)) < 0) {
        // A hint of (1, -1, 1) flips y; with no negative sign in y or z, x is flipped.
        const int axis = scaleHint.y < 0 ? 1 : scaleHint.z < 0 ? 2 : 0;
        scale[axis] = -scale[axis];
    }
    glm::mat3 turn(1);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis scaled to zero has no direction left, so it keeps the identity's column rather
        // than dividing by zero.
        if (scale[axis] != 0) turn[axis] = Vec3(local[axis]) / scale[axis];
    }
    SetLocalRotation(glm::quat_cast(turn));
    localScale = scale;
}

Object* Object::Child(std::string_view childName) const {
    for (Object* child : Children()) {
        if (child->name == childName) return child;
        if (Object* found = child->Child(childName)) return found;
    }
    return nullptr;
}

bool Object::IsActiveInScene() const {
    if (IsDestroyed() || !inScene_) return false;
    for (const Object* object = this; object; object = object->parent_) {
        if (!object->active) return false;
    }
    return true;
}

std::vector<Renderer*> Object::Renderers() const {
    std::vector<Renderer*> renderers;
    for (const auto& component : components_) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) renderers.push_back(renderer);
    }
    for (const Object* child : Children()) {
        std::vector<Renderer*> below = child->Renderers();
        renderers.insert(renderers.end(), below.begin(), below.end());
    }
    return renderers;
}

// The component is owned and listed before its Init runs, so Init can already reach the object and
// its other components. On a destroyed object it is kept but marked destroyed, and neither
// registered nor initialised. During building it is registered, but its Init is left to InitTree.
void Object::Attach(std::unique_ptr<Component> component, unsigned callbacks) {
    Component& attached = *component;
    attached.owner_ = this;
    components_.push_back(std::move(component));
    if (IsDestroyed()) attached.destroyed_ = true;
    if (!inScene_ || IsDestroyed()) return;
    SceneRegistry::Register(attached, callbacks);
    if (!IsBuilding()) {
        // Set before the call, so that an InitTree reached from within Init does not run it again.
        attached.initialised_ = true;
        attached.Init();
    }
}

void Object::Link(Object* parent) {
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else if (inScene_) {
        SceneRegistry::Get().roots.push_back(this);
    }
}

void Object::Unlink() {
    std::vector<Object*>& siblings = parent_ ? parent_->children_ : SceneRegistry::Get().roots;
    if (auto found = std::find(siblings.rbegin(), siblings.rend(), this); found != siblings.rend()) {
        // The base of a reverse iterator points one past its element, hence the step on before
        // converting. Erasing in place keeps the siblings' order.
        siblings.erase(std::next(found).base());
    }
    parent_ = nullptr;
}

void Object::MarkDestroyed() {
    destroyed_ = true;
    for (const auto& component : components_) component->destroyed_ = true;
    for (Object* child : children_) {
        // A child already marked had its whole subtree marked with it.
        if (!child->destroyed_) child->MarkDestroyed();
    }
}

void Object::InitTree() {
    if (!inScene_) return;
    // By index: an Init may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.initialised_ || component.IsDestroyed()) continue;
        component.initialised_ = true;
        component.Init();
    }
    const std::vector<Object*>& children = Children();
    // The reference is to the live list and its size is read on each turn, so a child that an Init
    // appends here is visited too.
    for (size_t i = 0; i < children.size(); ++i) children[i]->InitTree();
}

bool Object::IsBuilding() const {
    for (const Object* object = this; object; object = object->parent_) {
        if (object->building_) return true;
    }
    return false;
}

void Destroy(Ref<Object> object) {
    Object* target = object.Get();
    if (!target || !target->inScene_) return;
    target->MarkDestroyed();
    // Only the target is buried; its descendants are just marked destroyed, and go when the
    // target's destructor deletes them.
    target->buried_ = true;
    SceneRegistry::Lists& lists = SceneRegistry::Get();
    lists.buried.push_back(target);
    if (target->parent_) {
        // The entry is left in place, so that a loop over the siblings is not disturbed by the
        // destruction itself.
        target->parent_->childrenDestroyed_ = true;
    } else {
        lists.rootsDestroyed = true;
    }
}

Object* FindObject(std::string_view name) {
    const std::vector<Object*>& roots = Scene::Roots();
    for (size_t i = 0; i < roots.size(); ++i) {
        if (Object* found = FindActive(*roots[i], name)) return found;
    }
    return nullptr;
}
