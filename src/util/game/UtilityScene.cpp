// Utility operations on the scene tree.
#include "util/game/UtilityScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "util/game/RecycleHook.h"

namespace wendle::Utility {
namespace {

// `layer` on `root` and everything below it, inactive objects included. A walk with its own
// stack, so no depth of tree can exhaust the call stack.
void LayerTree(eng::SceneObject& root, int layer) {
    std::vector<eng::SceneObject*> stack{&root};
    while (!stack.empty()) {
        eng::SceneObject* o = stack.back();
        stack.pop_back();
        o->SetLayer(layer);
        // Pushing from last to first makes the first child come off the stack first, so the tree
        // is handled parent before child and siblings in order.
        for (size_t i = o->ChildCount(); i-- > 0;) {
            stack.push_back(o->GetChild(i));
        }
    }
}

bool ValidLayer(int layer) {
    // The upper bound is exclusive: 31 passes, while 32 and -1 are logged and refused before any
    // object is touched.
    if (layer < 0 || layer >= eng::LayerMask::kLayerCount) {
        eng::Logger::Write(eng::LogType::Error,
                           "Utility.SetLayer: layer " + std::to_string(layer) + " is outside 0..31; nothing changed");
        return false;
    }
    return true;
}

// The children of `t` from the last to the first, each offered to `act` unless its name is kept.
template <class Keep, class Act>
void ForChildrenFromLast(eng::Transform* t, Keep keep, Act act) {
    if (!IsAlive(t)) {
        return;
    }
    eng::SceneObject& o = t->GameObject();
    // Counting down matters because act may take the child out of the list: removing index 2
    // leaves 1 and 0 where they were. The test comes before the decrement, so an object without
    // children does not wrap the unsigned index.
    for (size_t i = o.ChildCount(); i-- > 0;) {
        eng::SceneObject* child = o.GetChild(i);
        if (child && !keep(child->name())) {
            act(child);
        }
    }
}

}  // namespace

void DestroyImmediate(eng::SceneObject* obj) {
    if (IsAlive(obj)) {
        // The eng:: prefix is needed, as the plain name would also find the functions of this
        // namespace.
        eng::DestroyImmediate(obj);
    }
}

void DestroyImmediate(eng::Component* component) {
    if (IsAlive(component)) {
        eng::DestroyImmediate(component);
    }
}

void DestroyImmediate(eng::AssetObject* obj) {
    if (IsAlive(obj)) {
        eng::DestroyImmediate(obj);
    }
}

void SafeDestroy(eng::SceneObject* obj) {
    if (IsAlive(obj)) {
        eng::Destroy(obj);
    }
}

void SafeDestroy(eng::Component* component) {
    if (IsAlive(component)) {
        eng::Destroy(component);
    }
}

void SafeDestroy(eng::AssetObject* obj) {
    if (IsAlive(obj)) {
        eng::Destroy(obj);
    }
}

// Searches depth first and does not test root itself. A match deep under the first child wins over
// a direct child that comes later. Each level of the tree costs one recursive call.
eng::SceneObject* FindDeepChild(const eng::SceneObject& root, std::string_view name) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        eng::SceneObject* child = root.GetChild(i);
        if (!child) {
            continue;
        }
        if (child->name() == name) {
            return child;
        }
        if (eng::SceneObject* found = FindDeepChild(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool TrySetActive(eng::SceneObject* go, bool state) {
    // Compares the object's own flag, so true is returned only when SetActive was really called.
    if (!IsAlive(go) || go->ActiveSelf() == state) {
        return false;
    }
    go->SetActive(state);
    return true;
}

void SetActive(eng::RectTransform* rt, bool isActive) {
    if (IsAlive(rt)) {
        // Visibility is done through scale and leaves the active flag alone. Showing writes a
        // scale of 1, so any other scale the object had is lost.
        rt->SetLocalScale(isActive ? eng::Vector3(1, 1, 1) : eng::Vector3(0, 0, 0));
    }
}

void SetLayer(eng::SceneObject* go, std::string_view name) {
    if (!IsAlive(go)) {
        return;
    }
    const int layer = eng::LayerMask::NameToLayer(name);
    if (layer < 0) {
        eng::Logger::Write(eng::LogType::Error,
                           "Utility.SetLayer: no layer is named '" + std::string(name) + "'; nothing changed");
        return;
    }
    LayerTree(*go, layer);
}

void SetLayer(eng::SceneObject* go, int layer) {
    // The object is tested first, so a dead one returns quietly even when the layer is out of
    // range.
    if (IsAlive(go) && ValidLayer(layer)) {
        LayerTree(*go, layer);
    }
}

// A dead transform is turned into null before its object is asked for, and the overload above
// ignores null.
void SetLayer(eng::Transform* t, int layer) { SetLayer(IsAlive(t) ? &t->GameObject() : nullptr, layer); }

void SetLayerSimple(eng::SceneObject* go, int layer) {
    // Only the top object's layer is compared. When it already matches, nothing below is visited,
    // and descendants on other layers stay there.
    if (IsAlive(go) && go->layer() != layer) {
        SetLayer(go, layer);
    }
}

void SetLayerSimple(eng::Transform* t, int layer) { SetLayerSimple(IsAlive(t) ? &t->GameObject() : nullptr, layer); }

void AdjustToParentLayer(eng::SceneObject* go) {
    if (!IsAlive(go) || !go->parent()) {
        return;
    }
    const int parentLayer = go->parent()->layer();
    // The same shortcut as SetLayerSimple: an object already on its parent's layer leaves its
    // descendants as they are.
    if (parentLayer != go->layer()) {
        LayerTree(*go, parentLayer);
    }
}

void AdjustToParentLayer(eng::Transform* t) { AdjustToParentLayer(IsAlive(t) ? &t->GameObject() : nullptr); }

bool CheckIsSameBranch(const eng::Transform* node, const eng::Transform* parent) {
    if (!parent) {
        return false;
    }
    // The walk starts at node itself, so a node is in its own branch; a null node gives false.
    for (const eng::Transform* t = node; t; t = t->parent()) {
        if (t == parent) {
            return true;
        }
    }
    return false;
}

bool IsChildOf(const eng::Transform* child, const eng::Transform* parent) {
    // A null parent counts as containing everything, the opposite of CheckIsSameBranch, which
    // answers false for it.
    return !parent || CheckIsSameBranch(child, parent);
}

void ResetTransfrom(eng::Transform* node, eng::Transform* parent) {
    if (!IsAlive(node)) {
        return;
    }
    // The parent is set before the local values, because these are relative to it. A dead parent
    // is treated like none.
    node->SetParent(IsAlive(parent) ? parent : nullptr);
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalRotation(eng::Quaternion::Identity());
    node->SetLocalScale({1, 1, 1});
}

eng::SceneObject* FindGoByPath(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    // A leading '?' selects the step-by-step walk below; any other path goes to Find whole. For
    // "?A/B/C", Find looks up A, then B is sought among A's children and C among B's.
    if (path.front() != '?') {
        return eng::SceneObject::Find(path);
    }
    path.remove_prefix(1);
    eng::SceneObject* node = nullptr;
    // The last piece moves start to size + 1, which ends the loop. The <= lets a trailing slash
    // produce one more, empty piece, so "?A/" also looks for a child with an empty name.
    for (size_t start = 0, piece = 0; start <= path.size(); ++piece) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) {
            slash = path.size();
        }
        const std::string_view name = path.substr(start, slash - start);
        start = slash + 1;
        if (piece == 0) {
            node = eng::SceneObject::Find(name);
        } else {
            eng::SceneObject* next = nullptr;
            for (size_t i = 0; i < node->ChildCount() && !next; ++i) {
                eng::SceneObject* c = node->GetChild(i);
                // The first living child with the name is followed, without backtracking: if it
                // lacks the next piece, a later sibling of the same name is not tried.
                if (c->IsAlive() && c->name() == name) {
                    next = c;
                }
            }
            node = next;
        }
        // Stopping here also guarantees that node is not null when the next piece looks through
        // its children.
        if (!node) {
            return nullptr;
        }
    }
    return node;
}

void RemoveAllChild(eng::Transform* t, std::optional<std::string_view> except) {
    // Without except every child is destroyed; with it, each direct child of exactly that name
    // stays, along with whatever is below it.
    ForChildrenFromLast(
        t, [&](const std::string& name) { return except && name == *except; },
        [](eng::SceneObject* child) { Utility::DestroyImmediate(child); });
}

void RemoveAllChild(eng::Transform* t, const std::vector<std::string>& excepted) {
    // An empty list keeps nothing, so all children are destroyed.
    ForChildrenFromLast(
        t, [&](const std::string& name) { return std::find(excepted.begin(), excepted.end(), name) != excepted.end(); },
        [](eng::SceneObject* child) { Utility::DestroyImmediate(child); });
}

void RecycleAllChild(eng::Transform* t, std::optional<std::string_view> except) {
    // Same selection as RemoveAllChild, but the children are handed to RecycleHook instead of
    // being destroyed here.
    ForChildrenFromLast(
        t, [&](const std::string& name) { return except && name == *except; },
        [](eng::SceneObject* child) { RecycleHook::Recycle(child); });
}

}  // namespace wendle::Utility
