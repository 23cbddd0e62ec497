// Layouts as data: a node tree read from JSON by a pure parser, with caps on depth and size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ResultFwd.h"
#include "engine/ui/LayoutValue.h"

namespace eng {

/// A layout listener: when the component's event `event` fires, call `method` of the
/// component of type `type` on the object at `target` (a path inside the layout).
struct LayoutListener {
    std::string event;   ///< the event field of the component it sits on ("onClick")
    std::string target;  ///< path from the layout's root ("" is the root)
    std::string type;    ///< registered component type of the target
    std::string method;  ///< method of that type
};

/// One component of a node: its registered type, its field values (in order) and listeners.
struct LayoutComponent {
    std::string type;                                         ///< registered type name
    std::vector<std::pair<std::string, LayoutValue>> fields;  ///< field name -> value
    std::vector<LayoutListener> listeners;                    ///< layout listeners of its events
};

/// A node: an object with its placement, components and children. A node with `rect` gets a
/// rect transform; `transform` values set a plain transform's local values.
struct LayoutNode {
    std::string name;    ///< object name
    bool active = true;  ///< active in itself
    int layer = 0;       ///< object layer
    std::string tag;     ///< object tag ("" leaves the default)
    std::optional<LayoutValue>
        rect;  ///< anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, offsetMin, offsetMax, scale, rotation
    std::optional<LayoutValue> transform;     ///< position, rotation (Euler), scale
    std::vector<LayoutComponent> components;  ///< in order
    std::vector<LayoutNode> children;         ///< in sibling order
};

/// Limits of the reader: a layout is outside data.
struct LayoutLimits {
    size_t maxBytes = 4u << 20;  ///< whole document
    int maxDepth = 32;           ///< node nesting
    size_t maxNodes = 5000;      ///< nodes in all
    int maxValueDepth = 16;      ///< nesting inside a field value
};

/// Parses a layout document. Needs no engine (a fuzzing entry point). Malformed JSON, a root
/// that is not a node, or a document past the limits gives the reason; members of unexpected
/// names or shapes are logged and skipped.
[[nodiscard]] Result<LayoutNode> ParseLayout(std::string_view bytes, const LayoutLimits& limits = {});

/// The number of nodes in a tree (the root included).
[[nodiscard]] size_t CountNodes(const LayoutNode& node);
/// The layout back as JSON text (the shape `ParseLayout` reads).
[[nodiscard]] std::string LayoutToJson(const LayoutNode& node);
/// One value of a layout as JSON text.
[[nodiscard]] std::string LayoutValueToJson(const LayoutValue& value);

}  // namespace eng
