// Copying the layout references of the common widgets onto their copies, pointed into the copy.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace wendle {

/// `r` as the copy sees it: its counterpart when it lies in the copied tree, else itself.
inline eng::Ref<eng::SceneObject> CopyRef(const eng::Ref<eng::SceneObject>& r, const eng::CloneMap& map) {
    eng::SceneObject* o = r.get();
    return o ? eng::Ref<eng::SceneObject>(map.Map(o)) : eng::Ref<eng::SceneObject>();
}

/// The same for a component reference.
template <class T>
eng::Ref<T> CopyRef(const eng::Ref<T>& r, const eng::CloneMap& map) {
    T* c = r.get();
    return c ? eng::Ref<T>(map.Map(c)) : eng::Ref<T>();
}

/// The same for a list of references, in order.
template <class T>
std::vector<eng::Ref<T>> CopyRefs(const std::vector<eng::Ref<T>>& refs, const eng::CloneMap& map) {
    std::vector<eng::Ref<T>> out;
    out.reserve(refs.size());
    for (const auto& r : refs) {
        out.push_back(CopyRef(r, map));
    }
    return out;
}

}  // namespace wendle
