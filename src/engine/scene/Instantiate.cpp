// Copies of scene objects: the scene's clone step and the Instantiate forms over it.
#include "engine/scene/Instantiate.h"

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

std::atomic<ComponentFieldCopier>& FieldCopierSlot() {
    // Program code rather than state (like the type registry): installed once by the module that
    // knows the fields, it survives resets of the global state.
    static std::atomic<ComponentFieldCopier> copier{nullptr};
    return copier;
}

// Without a parent, local and world pose are the same thing, so `inWorldSpace` matters only when
// `parent` is set: (null, false) gives World, (parent, false) gives Local.
ClonePlacement PlacementFor(Transform* parent, bool inWorldSpace) {
    ClonePlacement p;
    p.parent = parent;
    p.pose = parent && !inWorldSpace ? ClonePlacement::Pose::Local : ClonePlacement::Pose::World;
    return p;
}

}  // namespace

// The release store pairs with the acquire load in the getter, so a thread that sees the pointer
// also sees what was set up before it was installed. Null turns the fallback copying off.
void SetComponentFieldCopier(ComponentFieldCopier copier) {
    FieldCopierSlot().store(copier, std::memory_order_release);
}

ComponentFieldCopier GetComponentFieldCopier() { return FieldCopierSlot().load(std::memory_order_acquire); }

// Works in passes: list the tree, make the objects, make the components, copy state, place the
// root, activate it. State is copied only once every copy is in the map, because a component may
// refer to one made later. Returns null, with an error logged, for a destroyed original or a
// parent inside a template.
SceneObject* Scene::Clone(const SceneObject& original, const ClonePlacement& placement, CloneMap* mapOut) {
    if (!original.IsAlive()) {
        Logger::Write(LogType::Error, "Instantiate: the original '" + original.name_ + "' is destroyed");
        return nullptr;
    }
    // A destroyed parent counts as none, so the copy then ends up as a root of the scene.
    Transform* parent = placement.parent && placement.parent->IsAlive() ? placement.parent : nullptr;
    if (parent && parent->GameObject().template_) {
        Logger::Write(LogType::Error, "Instantiate: a copy of '" + original.name_ + "' cannot go into the template '" +
                                          parent->GameObject().name_ + "'");
        return nullptr;
    }

    // The original tree is listed before anything is made: the copy may go under one of its nodes.
    struct Node {
        const SceneObject* original;
        size_t parent;  // index of the parent's node (the root's own index for the root)
    };
    // Breadth first, so a parent's index is below its children's. For A with children B and C, and
    // D under B, the list is A0, B0, C0, D1. The loop goes by index because `push_back` may move
    // the vector's storage.
    std::vector<Node> nodes{{&original, 0}};
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const auto& child : nodes[i].original->children_) {
            if (child->IsAlive()) {
                nodes.push_back({child.get(), i});
            }
        }
    }

    CloneMap ownMap;
    CloneMap& map = mapOut ? *mapOut : ownMap;
    std::vector<SceneObject*> copies(nodes.size(), nullptr);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const SceneObject& o = *nodes[i].original;
        // Already filled in, as the parent comes earlier in the list.
        SceneObject* copyParent = i == 0 ? nullptr : copies[nodes[i].parent];
        std::unique_ptr<SceneObject> obj(new SceneObject(*this, i == 0 ? o.name_ + "(Clone)" : o.name_));
        SceneObject* raw = obj.get();
        raw->parent_ = copyParent;
        // The root stays inactive until the whole copy exists, so nothing below it wakes early.
        raw->active_ = i == 0 ? false : o.active_;
        raw->RefreshActiveChain();
        raw->layer_ = o.layer_;
        raw->tag_ = o.tag_;
        if (o.transform_->HasKind(Component::kKindRectTransform)) {
            raw->InstallTransform(std::make_unique<RectTransform>());
        } else {
            raw->InstallTransform(std::make_unique<Transform>());
        }
        (copyParent ? copyParent->children_ : roots_).push_back(std::move(obj));
        copies[i] = raw;
        map.Add(&o, raw);
        map.Add(o.transform_, raw->transform_);
    }

    // Original and copy of each component that was really made, in creation order, for the state
    // pass below.
    std::vector<std::pair<const Component*, Component*>> made;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const SceneObject& o = *nodes[i].original;
        for (size_t k = 1; k < o.components_.size(); ++k) {  // the transform is made with the object
            const Component* c = o.components_[k].get();
            if (!c->IsAlive()) {
                continue;
            }
            if (!c->maker_) {
                Logger::Write(LogType::Warning, "Instantiate: a component of '" + o.name_ +
                                                    "' has no default constructor and is left out of the copy");
                continue;
            }
            Component* copy = c->maker_(*copies[i]);
            if (!copy || !copy->IsAlive()) {
                continue;
            }
            // Written straight to the field, so no enable or disable hook runs; the cached flag
            // derived from it must then be refreshed by hand.
            copy->enabled_ = c->enabled_;
            copy->RefreshActiveAndEnabled();
            // Components skipped above never get here, so `Map` hands back the original for them
            // and `CopyOf` gives null.
            map.Add(c, copy);
            made.emplace_back(c, copy);
        }
    }

    for (size_t i = 0; i < nodes.size(); ++i) {
        // The result of `CopyTo` is ignored: transforms never go to the field copier.
        const Component* from = nodes[i].original->transform_;  // the hook is reached as a component's
        from->CopyTo(*copies[i]->transform_, map);
    }
    const ComponentFieldCopier copier = GetComponentFieldCopier();
    for (const auto& [from, to] : made) {
        // The field copier is only the fallback for a component whose own `CopyTo` returns false.
        if (!from->CopyTo(*to, map) && copier) {
            copier(*from, *to, map);
        }
    }

    SceneObject* root = copies[0];
    Transform& t = root->transform();
    const Transform& ot = original.transform();
    switch (placement.pose) {
        // The original's world position and rotation are set again after the move under the
        // parent; scale is not adjusted for that parent here.
        case ClonePlacement::Pose::World: {
            const Vector3 pos = ot.position();
            const Quaternion rot = ot.rotation();
            t.SetParent(parent, false);
            t.SetPosition(pos);
            t.SetRotation(rot);
            break;
        }
        case ClonePlacement::Pose::Local:
            t.SetParent(parent, false);
            break;
        case ClonePlacement::Pose::Given:
            t.SetParent(parent, false);
            t.SetPosition(placement.position);
            t.SetRotation(placement.rotation);
            break;
    }
    // Must come last, since activation can wake components, which then find state, references and
    // placement complete. It takes the original's own flag, so an original that is inactive only
    // through an ancestor still gives an active root.
    root->SetActive(original.active_);
    return root;
}

// The copy is made in the original's scene; the parent's scene is not consulted.
SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool instantiateInWorldSpace) {
    return original.scene().Clone(original, PlacementFor(parent, instantiateInWorldSpace));
}

SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    ClonePlacement p;
    p.parent = parent;
    p.pose = ClonePlacement::Pose::Given;
    p.position = position;
    p.rotation = rotation;
    return original.scene().Clone(original, p);
}

// Copies the component's whole object tree, then looks up the counterpart in the map. The result
// is also null when this component was left out of the copy, though the copied objects then remain
// in the scene.
Component* InstantiateComponent(const Component& original, Transform* parent, bool instantiateInWorldSpace) {
    if (!original.IsAlive()) {
        Logger::Write(LogType::Error, "Instantiate: the original component is destroyed");
        return nullptr;
    }
    CloneMap map;
    const SceneObject& obj = original.GameObject();
    if (!obj.scene().Clone(obj, PlacementFor(parent, instantiateInWorldSpace), &map)) {
        return nullptr;
    }
    return map.CopyOf(&original);
}

}  // namespace eng
