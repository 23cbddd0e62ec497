// Small helpers the war-room screens share: finding a named widget below a cell, showing a node, folding a row
// open or shut, and making a name from the server safe to join into coloured text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/shared/WidgetShow.h"

namespace eng {
class Component;
class SceneObject;
}  // namespace eng

namespace wendle::warroom {

/// The first object named `name` at or below `root`, depth first in child order (inactive ones too); null when none.
[[nodiscard]] eng::SceneObject* FindNamed(eng::SceneObject* root, std::string_view name);
/// The component `T` of the first object named `name` below `root`, or null.
template <class T>
[[nodiscard]] T* FindNamedComponent(eng::SceneObject* root, std::string_view name);
/// Shows or hides an object, or the object of a component; nothing for null.
using widget_show::SetShown;
/// Folds a row open or shut: shows or hides its fold-out `node`, turns `arrow` about the view axis to `arrowZ`
/// degrees, gives `row` (when it is a rectangle) the height `height` and lays out the row's parent again at once, so
/// the rows below it move. Null `node` or `arrow` is left alone.
void SetFoldOut(eng::SceneObject& row, eng::SceneObject* node, eng::SceneObject* arrow, bool open, float arrowZ,
                float height);
/// A name from the server with its markup brackets turned harmless, so it cannot open or close a colour tag of the
/// text it is joined into; plain names come out unchanged.
[[nodiscard]] std::string SafeName(std::string_view name);
/// Drops the marches that have arrived (under a second left) from a warning list, keeping the others in their
/// order, in one pass: erasing them one by one moved the rest of the list each time, so a long list cost its length
/// squared.
template <class Path>
void DropArrived(std::vector<Path>& list) {
    std::erase_if(list, [](const Path& path) { return path.PathTime() < 1; });
}

}  // namespace wendle::warroom

#include "engine/scene/SceneObject.h"

namespace wendle::warroom {

template <class T>
T* FindNamedComponent(eng::SceneObject* root, std::string_view name) {
    eng::SceneObject* o = FindNamed(root, name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace wendle::warroom
