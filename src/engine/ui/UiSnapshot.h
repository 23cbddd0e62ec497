// What the UI would draw this frame: canvases in order and, per visible widget, its state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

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
    int sortingLayer = 0;                   ///< its sorting layer's position, counted from "Default"
    int sortingOrder = 0;                   ///< its order within the layer
    std::vector<UiSnapshotWidget> widgets;  ///< in draw order
};

/// One value of a renderer's property block.
struct UiSnapshotProperty {
    std::string name;              ///< property name
    int components = 1;            ///< 1 for a float, 4 for a vector or colour
    std::array<float, 4> value{};  ///< the float in the first place
};

/// One world renderer that is active and enabled (visible or not).
struct UiSnapshotRenderer {
    std::string path;                       ///< its object's path from the scene root
    std::string kind;                       ///< MeshRenderer, SpriteRenderer, ParticleSystemRenderer, Renderer
    std::string sortingLayer;               ///< sorting layer name
    int sortingOrder = 0;                   ///< order within the layer
    bool visible = true;                    ///< seen by a camera
    std::string material;                   ///< the first material's name ("" without a live one)
    std::string shader;                     ///< that material's shader
    int32_t materialId = 0;                 ///< that material's instance id (0: none)
    int renderQueue = -1;                   ///< that material's effective queue (-1: none)
    std::vector<UiSnapshotProperty> block;  ///< the property block's values, in the order set
    int vertexCount = 0;                    ///< of the mesh drawn (mesh renderers)
    int indexCount = 0;                     ///< of the mesh drawn
    std::string sprite;                     ///< the sprite's name (sprite renderers)
    Color color = Color::White();           ///< the sprite's tint (sprite renderers)
    Bounds bounds;                          ///< world-space box it covers
};

/// One video player of the scene.
struct UiSnapshotVideo {
    std::string path;    ///< its object's path from the scene root
    std::string source;  ///< the clip's name or the URL
    std::string state;   ///< "stopped", "preparing", "prepared", "playing" or "paused"
    double time = 0;     ///< seconds into the video
    int64_t frame = 0;   ///< the frame shown
};

/// One immediate-mode label of the last drawing pass.
struct UiSnapshotLabel {
    Rect rect;         ///< in screen pixels from the top-left corner
    std::string text;  ///< what it says
    Color color;       ///< the drawing colour
    int fontSize = 0;  ///< in pixels
};

/// One line drawn in screen pixels after a camera has rendered (x from the left, y from the bottom).
struct UiSnapshotLine {
    Vector2 from;                  ///< first end
    Vector2 to;                    ///< second end
    Color color = Color::White();  ///< the drawing colour
};

/// The whole UI of the current engine, and the world renderers beside it.
struct UiSnapshot {
    std::vector<UiSnapshotCanvas> canvases;     ///< in draw order
    std::vector<UiSnapshotRenderer> renderers;  ///< in draw order (sorting layer, order, enabling)
    std::vector<UiSnapshotVideo> videos;        ///< every video player, oldest first
    std::vector<UiSnapshotLabel> labels;        ///< immediate-mode labels, in drawing order
    std::vector<UiSnapshotLine> lines;          ///< screen lines of the last render pass, in drawing order

    /// The snapshot of the current engine's UI now. A widget is visible when it is active, its
    /// effective alpha is above zero, its rect has an area and lies at least partly inside the
    /// masks above it; an object hidden by a mask graphic that does not show is not listed.
    [[nodiscard]] static UiSnapshot Capture();
    /// The widget with this path, or null.
    [[nodiscard]] const UiSnapshotWidget* Find(const std::string& path) const;
    /// The first renderer on the object of this path, or null.
    [[nodiscard]] const UiSnapshotRenderer* FindRenderer(const std::string& path) const;
    /// The video player on the object of this path, or null.
    [[nodiscard]] const UiSnapshotVideo* FindVideo(const std::string& path) const;
    /// The snapshot as JSON: {"canvases": [{"path", "sortingLayer", "sortingOrder", "widgets": [...]}],
    /// "renderers": [{"path", "kind", "sortingLayer", "sortingOrder", "visible", "material", "shader",
    /// "renderQueue", "block": {name: number or [4]}, "vertexCount", "indexCount", "sprite",
    /// "bounds": {"center": [3], "size": [3]}}], "videos" (only when there are any): [{"path", "source",
    /// "state", "time", "frame"}], "labels" (only when there are any): [{"text", "rect": [x, y, w, h],
    /// "color": [r, g, b, a], "fontSize"}], "lines" (only when there are any): [{"from": [x, y], "to": [x, y],
    /// "color": [r, g, b, a]}]}.
    [[nodiscard]] std::string ToJson() const;
};

}  // namespace eng
