// The launcher's UI root: the interface camera, the drag threshold, the parent of launcher UI and
// the pointer-over-UI test. It stays for the game.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace eng {
class Camera;
class EventSystem;
}  // namespace eng

namespace wendle {

/// The component on the first scene's object "UISystem".
class UISystem : public eng::Component {
public:
    /// The registered instance; else the component of the scene object "UISystem", if any.
    [[nodiscard]] static UISystem* Instance();
    /// The scene object "UI", made at the origin when there is none.
    [[nodiscard]] static eng::SceneObject* UIParent();
    /// 10 x the screen height / 640, rounded to nearest (halves to even), at least 1 before the factor.
    [[nodiscard]] static int32_t DragThreshFor(int screenHeight);

    eng::EventSystem* EventSystem = nullptr;
    eng::Camera* Camera = nullptr;  ///< found among the children on creation

    [[nodiscard]] int32_t DragThresh() const { return _dragThresh; }
    /// The pointer is over a UI element; else the first touch just began over one.
    [[nodiscard]] bool IsPointerOverUI() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int32_t _dragThresh = 10;
    static inline UISystem* _instance = nullptr;
};

}  // namespace wendle
