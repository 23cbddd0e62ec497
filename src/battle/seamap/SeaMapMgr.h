// The sea-map manager: creates the map scene once, shows and hides it, and answers the hall.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/fwd.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"

namespace eng {
class Camera;
}  // namespace eng

namespace wendle {

class ISeaMapView;

/// `SeaMapMgr`: owns the sea map the hall shows in its sea state. `InitSeaMap` creates the root "SeaMap" and
/// loads the map template under it once; `EnterSeaMap` shows or hides it and moves the hall between its home
/// and sea states. Made on first access under "Boot".
class SeaMapMgr : public MonoSingleton<SeaMapMgr>, public AutoCreateSingletonAttribute {
public:
    /// The map scene template.
    static constexpr const char* LoadMapObject = "Assets/ArtResources/Prefabs/Scene/SeaMap";
    /// Name of the root object.
    static constexpr const char* kRootName = "SeaMap";

    ~SeaMapMgr() override;

    /// Creates the root and starts loading the template under it; nothing once a load has started.
    void InitSeaMap();
    /// Shows (`isEnter`) or hides the map; nothing before `InitSeaMap` or while the hall shows the world map.
    /// Entering sets `UIBackToSeaMap`, puts the hall in its sea state, refreshes the view (once it is built,
    /// when it is still loading), shows the revenge guide when due and checks the defence log's red dot;
    /// leaving puts the hall home. Both fire `CEvent.ChangeHallState`.
    void EnterSeaMap(bool isEnter);
    /// Whether the player may pan and zoom the map; nothing before the view exists.
    void SetSeaMapCameraType(bool canMoving);
    /// `ShakeIsland()`: shakes the player islands; nothing before the view exists.
    void ShakeIsland();
    /// The screen point of the first AI marker; none before the view exists.
    [[nodiscard]] std::optional<eng::Vector2> AIPositionToScreenPosition() const;

    /// `CameraSize(camera)`: the half extents (size x width / height, size) of the camera's view.
    [[nodiscard]] static eng::Vector2 CameraSize(const eng::Camera& camera);
    /// `CheckCameraSizeIsLegal(camera, size)`: a view of `size` at the camera's position stays strictly
    /// inside the map.
    [[nodiscard]] static bool CheckCameraSizeIsLegal(const eng::Camera& camera, float size);

    /// The root object, or null until `InitSeaMap`.
    [[nodiscard]] eng::SceneObject* seaMap() const { return seaMap_.get(); }
    /// `seaMapView`: the view of the loaded template, or null until the load has finished.
    [[nodiscard]] ISeaMapView* seaMapView() const;

    /// Name of the AI or activity island whose fight button was pressed last.
    std::string selectAIUnitName;
    /// The hall reopens the sea map when it is shown again.
    bool UIBackToSeaMap = false;
    /// Set when the load starts and never cleared: the map is created at most once per manager.
    bool isLoadingSeaMap = false;

    /// Fills the sea-map port with this manager.
    static void InstallPort();

private:
    [[nodiscard]] eng::Routine CreateSeaMap();
    void FireChangeHallState();

    eng::Ref<eng::SceneObject> seaMap_;       ///< `seaMap`
    eng::Ref<eng::Component> viewComponent_;  ///< the component that is `seaMapView`, for its life
    ISeaMapView* seaMapView_ = nullptr;       ///< `seaMapView`
    bool refreshWhenBuilt_ = false;           ///< an entry came while the template was loading
};

}  // namespace wendle
