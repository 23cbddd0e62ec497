// The name look-up of the pass rows: a row or cell binds its widgets through its own name list when it carries one,
// else by the child of that name.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::pass_rows {

/// The widget `name` of `root`: the name list's entry, or the child of that name; null when neither exists.
inline eng::SceneObject* Named(eng::SceneObject& root, std::string_view name) {
    if (UILink* link = root.GetComponent<UILink>()) {
        if (eng::SceneObject* o = link->Get(name)) {
            return o;
        }
    }
    return root.FindChild(name);
}

}  // namespace wendle::pass_rows
