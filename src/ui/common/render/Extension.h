// Render-depth helpers: a canvas's or a subtree's sorting layer and order in one call.
#pragma once

#include <string_view>

namespace eng {
class SceneObject;
}

// The render members of the game's extension helpers (the family of `Extension::GetShowName`).
namespace wendle::Extension {

/// The canvas of `go` (one is added when it has none) gets override sorting, the sorting layer
/// `layerName` and the order `order`. Nothing for an object that is missing or destroyed.
void SetUiRenderDepth(eng::SceneObject* go, std::string_view layerName, int order);
/// Every renderer of `go`'s subtree, on inactive objects too, gets the sorting layer `layerName`
/// and the order `order`. Nothing for an object that is missing or destroyed.
void SetRenderDepth(eng::SceneObject* go, std::string_view layerName, int order);

}  // namespace wendle::Extension
