// The sweep of what a player can press: every active selectable below an object, each ray-cast at its centre.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiPresser.h"

namespace eng {

class SceneObject;
class Selectable;

/// The pieces of a sweep of what a player could press on a screen: the selectables, a key naming each, and whether
/// a refusal (`UiPresser::ReachPoint`) is only a scroll away. A selectable counts when its object is
/// active, the component enabled and it accepts input (interactable, and allowed by the canvas groups above).
class ReachSweep {
public:
    /// Every selectable below `root` (its own included) that counts, in hierarchy order.
    [[nodiscard]] static std::vector<Selectable*> Selectables(const SceneObject& root);
    /// The names from `root` down to `o` joined by "/" (`root`'s own name first), a name that more than one sibling
    /// carries followed by the child's place among them ("goList/Content/goRow[2]/btnBuy"), so each widget of a
    /// screen has a key of its own that stays the same while the screen shows it.
    [[nodiscard]] static std::string KeyOf(const SceneObject& root, const SceneObject& o);
    /// Whether `refusal` of `widget` only says that its centre lies outside the viewport of a list above it that
    /// scrolls that way, while the list itself takes a press at its viewport's centre: a player reaches it by
    /// scrolling the list.
    [[nodiscard]] static bool ReachedByScrolling(const SceneObject& widget, const PressRefusal& refusal);
};

}  // namespace eng
