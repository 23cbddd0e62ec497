// The camera that draws the user interface, as the start-up sequence stores it.
#pragma once

namespace eng {
class Camera;  // the gfx module is a dependency of util's .cpp files only
}  // namespace eng

namespace wendle {

/// The UI camera slot (`Global.uiCamera` of the start-up layer, which fills it once the UI root
/// exists). Code below the start-up layer reads it here; until it is set there is no UI camera.
/// Global state: a reset empties it.
struct UiCameraSlot {
    /// The stored camera, or null when none was stored or it was destroyed since.
    [[nodiscard]] static eng::Camera* Get();
    /// Stores `camera` (null empties the slot).
    static void Set(eng::Camera* camera);
};

}  // namespace wendle
