// What the UI would draw this frame: canvases in order and, per visible widget, its state.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace eng {

/// One visible widget (an object with a graphic or a selectable).
struct UiSnapshotWidget {
    std::string path;      ///< from the scene root
    std::string kind;      ///< Button, Toggle, Slider, InputField, Dropdown, ScrollRect, Text, Image, RawImage, Graphic
    Rect screenRect;       ///< in screen pixels (clipped by nothing)
    float alpha = 1;       ///< effective alpha (colour, renderer, groups)
    std::string text;      ///< a text's text, a field's text, a drop-down's caption
    std::string sprite;    ///< an image's sprite name
    std::string material;  ///< the material's shader name
    bool interactable = false;  ///< a selectable that reacts now
    std::string value;          ///< "on"/"off", a slider's value, a drop-down's index, a scroll position
};

/// One canvas and its visible widgets in draw order.
struct UiSnapshotCanvas {
    std::string path;                       ///< the canvas object's path
    int sortingLayer = 0;                   ///< its sorting layer's position
    int sortingOrder = 0;                   ///< its order within the layer
    std::vector<UiSnapshotWidget> widgets;  ///< in draw order
};

/// The whole UI of the current engine.
struct UiSnapshot {
    std::vector<UiSnapshotCanvas> canvases;  ///< in draw order

    /// The snapshot of the current engine's UI now. A widget is visible when it is active, its
    /// effective alpha is above zero, its rect has an area and lies at least partly inside the
    /// masks above it; an object hidden by a mask graphic that does not show is not listed.
    [[nodiscard]] static UiSnapshot Capture();
    /// The widget with this path, or null.
    [[nodiscard]] const UiSnapshotWidget* Find(const std::string& path) const;
    /// The snapshot as JSON: {"canvases": [{"path", "sortingLayer", "sortingOrder", "widgets": [...]}]}.
    [[nodiscard]] std::string ToJson() const;
};

}  // namespace eng
