// Text placeholders filled from a value tree, and the placement of a scene object in hundredths.
#pragma once

#include <string>
#include <string_view>

#include "config/legacy/Data.h"
#include "engine/scene/fwd.h"

namespace wendle {

/// Static helpers of the legacy text and scene code.
class MainExtensionMethods {
public:
    /// `str` with every "#k#" replaced by the text of key k of `values`, key by key in the tree's
    /// order, each on the text the previous one left. "" for a null tree or an empty text; the
    /// text unchanged when the tree holds no keys.
    [[nodiscard]] static std::string Replace(std::string_view str, const Data* values);
    /// Sets the local position of `go` to (x / 100, y / 100, 0); nothing for a null object.
    static void SetPosition(eng::SceneObject* go, float x, float y);
};

}  // namespace wendle
