// The sea map's view: the tiles, water, islands and waves built once, the markers placed on every refresh, and
// the camera's pan and pinch inside the map.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/AutoCreateSaveData.gen.h"
#include "battle/seamap/ISeaMapView.h"
#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "ui/common/GameObjectPool.h"

namespace eng {
class Camera;
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

class SeaBtnGroupItem;
class SeaPlayerInfoItem;

/// `SeaMapView`: the component at the root of the sea-map template. It builds itself the first time it becomes
/// active; while shown it takes pinches, selections and player-list replies. The root's collider takes the drags.
class SeaMapView : public eng::Component,
                   public ISeaMapView,
                   public CEventOwner,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
public:
    /// Zoom per unit of pinch (`_ScaleRatio`).
    static constexpr float kScaleRatio = 0.01f;
    /// The markers the player pool makes in advance.
    static constexpr int kPreloadMarkers = 10;
    /// The key of the list request's cool-down and its length in milliseconds.
    static constexpr const char* kRefreshKey = "__Sea__Map__Refresh";
    static constexpr int64_t kRefreshCooldownMs = 2000;

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> seaGrid;          ///< one sprite, cloned for every tile, water strip, island and wave
    eng::Ref<SeaPlayerInfoItem> island_my;       ///< the own island's marker
    eng::Ref<eng::SceneObject> island_player;    ///< the template of every other marker
    eng::Ref<SeaBtnGroupItem> btnGroup;          ///< the action bar
    eng::Ref<eng::SceneObject> goSeaMap;         ///< the map's scroll object
    eng::Ref<eng::Transform> seaMapTrans;        ///< tiles
    eng::Ref<eng::Transform> seaMapThingsTrans;  ///< water
    eng::Ref<eng::Transform> seaMapStaticTrans;  ///< static islands
    eng::Ref<eng::Transform> seaMapAITrans;      ///< AI markers
    eng::Ref<eng::Transform> seaMapSearchTrans;  ///< own, search and activity markers
    eng::Ref<eng::Transform> seaMapPLayerTrans;  ///< player markers
    eng::Ref<eng::Transform> seaMapDiTrans;      ///< waves
    /// The package path of the island layout asset (`autoCreateSaveData`), read when the view is built.
    std::string autoCreateSaveData;

    ~SeaMapView() override;

    // ---- ISeaMapView ----
    void RefreshSeaMap() override;
    void SetEnAbleToMovingCamera(bool canMoving) override { enAbleToMovingCamera = canMoving; }
    void OnEventShakeLand() override;
    [[nodiscard]] eng::Vector2 AIPositionToScreenPosition() const override;

    /// Camera over the own island, over the first AI marker; default size; a size clamped to the camera's range.
    void SetSeaMapCameraAtMyItem();
    void SetSeaMapCameraAtAIItem();
    void SetSeaMapCameraOrthographicSizeDefault();
    void SetSeaMapCameraOrthographicSize(float size);
    /// Closes the bar and sets the range the camera's centre may take at its size.
    void RefreshMoveRange();

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override { (void)e; }

    /// `tools.CheckUnActiveParent`: gives `pool` a parking parent "UnActiveNode" under `ui` at the world's origin
    /// when `ui` has no child of that name.
    static void CheckUnActiveParent(eng::Component& ui, GameObjectPool& pool);

    // ---- read by tests and the road ----
    [[nodiscard]] eng::Camera* Camera() const { return camera_.get(); }
    [[nodiscard]] bool Built() const { return built_; }
    [[nodiscard]] const AutoCreateSaveData& Layout() const { return layout_; }
    [[nodiscard]] const GameObjectPool* PlayerPool() const { return _pool.get(); }
    [[nodiscard]] const GameObjectPool* OtherPool() const { return _pool_others.get(); }
    [[nodiscard]] size_t PlayerSlots() const { return _playerObjList.size(); }
    [[nodiscard]] const std::vector<int32_t>& RandomPlayerList() const { return _randomPlayerList; }
    [[nodiscard]] eng::Vector2 RangeX() const { return _rangeX; }
    [[nodiscard]] eng::Vector2 RangeY() const { return _rangeY; }
    [[nodiscard]] bool IsMultPoint() const { return isMultPoint; }
    [[nodiscard]] eng::Vector3 AIUsePosition() const { return aiUsePosition_; }
    /// The layer of the player islands ("goAciveunit_sprite").
    [[nodiscard]] eng::Transform* ActiveUnitLayer() const { return activeLayer_.get(); }

    bool enAbleToMovingCamera = true;  ///< panning and zooming are allowed
    bool isMultPoint = false;          ///< a pinch came since the last drag began; blocks panning

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build_();
    void SpawnerSeaMap();
    void SeaMapGrid(const eng::SceneObject& tmpl, int width, int height);
    void SeaMapThing(const eng::SceneObject& tmpl);
    void SeaMapUnit(const AutoCreateSaveData& layout, const eng::SceneObject& tmpl);
    /// The plain form: a static, AI or search island.
    void CreateUnitView(eng::Transform* layer, const eng::SceneObject& tmpl, const GridData& entry, bool withWaves,
                        bool aiRegistration);
    /// The player-slot form: an island of `active_unit`.
    void CreateUnitView(eng::Transform* layer, const eng::SceneObject& tmpl, const std::vector<GridData>& list,
                        const GridData& entry, bool withWaves);
    /// The wave form.
    void CreateUnitView(eng::Transform* layer, const eng::SceneObject& tmpl, const eng::SceneObject& island,
                        eng::Vector2 size, float factor);
    eng::SceneObject* CloneIsland_(eng::Transform* layer, const eng::SceneObject& tmpl, const GridData& entry);
    void SetMySelfUnit();
    void SetSearchUnit();
    void SetAIUnit();
    void SetActiveUnits();
    void ComputeRange_();
    /// A marker from `pool` under `layer`, seen through the map's camera.
    SeaPlayerInfoItem* TakeMarker_(GameObjectPool& pool, eng::Transform* layer, bool keepWorld);
    void SeeThroughCamera_(eng::SceneObject& o) const;
    void OnScrollBeginDrag_(eng::BaseEventData& e);  ///< the scroll object's begin-drag closes the bar
    void OnMapScale_(float distanceOffset);          ///< `_OnMapScale`
    void OnEventGetSeaPlayerList_();                 ///< `_OnEventGetSeaPlayerList`
    static void RemoveRandom_(std::vector<int32_t>& slots, std::vector<eng::Ref<eng::SceneObject>>& objects,
                              std::vector<GridData>& entries, size_t index);  ///< `_RemoveRandom`

    bool built_ = false;
    AutoCreateSaveData layout_;
    eng::Ref<eng::Camera> camera_;
    eng::Ref<eng::Transform> activeLayer_;  ///< "goAciveunit_sprite"
    eng::Ref<eng::Transform> aiLayer_;      ///< "goAIunit_sprite"
    eng::Ref<eng::Transform> searchLayer_;  ///< "goSearchunit_sprite"
    std::unique_ptr<GameObjectPool> _pool;
    std::unique_ptr<GameObjectPool> _pool_others;
    std::vector<int32_t> _randomPlayerList;
    std::vector<eng::Ref<eng::SceneObject>> _playerObjList;
    std::vector<GridData> _playerGridList;
    std::vector<GridData> aiGridList_;                   ///< `_AIGridList`
    std::vector<eng::Ref<eng::SceneObject>> aiObjList_;  ///< `_AIObjList`
    float _curSize = 1;
    int32_t _childSortingIndex = 0;
    eng::Vector3 _orginPos;
    eng::Vector3 aiUsePosition_{0, 0, 0};  ///< `_AIUsePosition`: the first AI marker placed
    eng::Vector2 _rangeX;
    eng::Vector2 _rangeY;
};

}  // namespace wendle
