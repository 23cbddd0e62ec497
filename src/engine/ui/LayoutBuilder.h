// Building a layout tree into scene objects: nodes, components, fields, references, listeners.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/LayoutData.h"

namespace eng {

class SceneObject;
class Package;

/// Builds layouts. The root is built inactive, so nothing wakes before every field is set and
/// every reference and listener is wired; then it takes its own active flag. Unknown types,
/// fields, paths and methods are logged, noted in `problems` and skipped.
struct LayoutBuilder {
    /// Builds `root` under `parent` (null: at the scene root); returns the root object.
    static SceneObject* Build(const LayoutNode& root, SceneObject* parent,
                              std::vector<std::string>* problems = nullptr);
    /// Builds `root` as a template (`Scene::CreateTemplate`): held outside the scene, nothing of
    /// it wakes, and `Instantiate` makes the copies; null without an engine.
    static SceneObject* BuildTemplate(const LayoutNode& root, std::vector<std::string>* problems = nullptr);
    /// Parses and builds the layout asset at `location` of `package`; null (with a logged
    /// reason) when it cannot be read or parsed.
    static SceneObject* Load(Package& package, std::string_view location, SceneObject* parent,
                             std::vector<std::string>* problems = nullptr);
    /// The object at `path` below `root` ("" or "." is the root itself), or null.
    [[nodiscard]] static SceneObject* Resolve(SceneObject& root, std::string_view path);
};

}  // namespace eng
