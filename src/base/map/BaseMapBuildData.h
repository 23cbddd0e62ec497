// The map record of one building: its model, its place on the grid, its click areas, its
// widgets and the forwards to its view entity.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "base/map/ClickRect.h"
#include "base/map/detail/WidgetList.h"
#include "base/map/MapBuildModel.h"
#include "base/ui/IMapUICtrl.h"
#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {

class BuildingData;
class TurretsData;
struct Item;

/// One building on the map. Positions: `SPosition` packs the world position in hundredths
/// (the server keeps (x, -y)); `VPosition` is where the sprite and its widgets are drawn.
class BaseMapBuildData : public IMapUICtrl, public std::enable_shared_from_this<BaseMapBuildData> {
public:
    /// The id of a building being placed before the server has made it.
    static constexpr int64_t PlacingId = std::numeric_limits<int64_t>::min();

    BaseMapBuildData() = default;

    int64_t Id = 0;                              ///< server id (PlacingId while being placed)
    int32_t LocalConfigID = 0;                   ///< building config id
    int32_t ModelID = 0;                         ///< building kind (art record id, BUILDING_TYPE numbering)
    eng::Vector2Int XY;                          ///< cell one past the far corner of the footprint
    eng::Vector2 _vPosition;                     ///< view position (property VPosition)
    int32_t CacheLevel = 0;                      ///< level last shown
    int32_t PixelEdge = 0;                       ///< footprint edge in hundredths
    int32_t GridNumber = 0;                      ///< footprint side in cells
    wendle::PlaceList PlaceList;                 ///< cells covered (filled by placement)
    std::shared_ptr<Item> Config;                ///< art record (not used for buildings)
    ClickRect SelfRectSize;                      ///< footprint rectangle
    std::shared_ptr<BuildingData> buildingData;  ///< the building's model
    int64_t ParentBuildingId = 0;                ///< first building of a continuous run
    std::shared_ptr<TurretsData> turretData;     ///< a defence platform's turret, looked up when made
    int64_t TurretId = 0;                        ///< turret being mounted on this platform
    std::shared_ptr<TurretsData> Turret;         ///< a turret reference that nothing fills yet
    bool IsSelectingTweenColor = false;          ///< the selection colour pulse runs

    // ---- positions ----
    [[nodiscard]] eng::Vector2Int SPosition() const { return _serverPosition; }
    /// Stores the packed position, then the view position and the click areas follow.
    void SetSPosition(eng::Vector2Int value);
    [[nodiscard]] eng::Vector2Int CacheXY() const { return _cacheXY; }
    [[nodiscard]] eng::Vector2 ClickRectCenter() const;
    [[nodiscard]] float ClickRectSize() const;
    [[nodiscard]] const std::vector<ClickRect>& ClickRects() const { return _clickRects; }
    void UpdateViewPosition();
    /// The view position of `data` shifted by `offsetNum` cells along both iso axes.
    [[nodiscard]] static eng::Vector2 OffsetViewPosition(const BaseMapBuildData& data, float offsetNum);
    /// Rebuilds the footprint rectangle and the click areas around the packed anchor.
    void UpdateRectInfo(eng::Vector2Int anchor);
    /// Saves XY and SPosition when a move starts.
    void CachePosition();
    /// Restores the saved place and moves the view entity back.
    void ResetPosition();

    // ---- forwards to the view entity ----
    void SetBuildingPosition(eng::Vector2 position);
    void SetBuildingPosition(int32_t angle);
    void SetBuildingVisible(bool visible);
    void SetBuildingIsOverlap(bool isOverlap);
    void SetViewEntitySelected(bool selected);
    void SetViewEntityLayer(int32_t layer);
    void SetViewEntityState(std::string_view state);
    void SetViewEntityFixedFrameIndex(int32_t index, int32_t spriteIndex);
    void SetSelectTweenColor(bool select);

    // ---- geometry ----
    /// The footprint's two corners in iso hundredths, low corner first.
    [[nodiscard]] std::vector<eng::Vector2Int> BoundingPoint() const;
    /// The footprints overlap (touching edges do not).
    [[nodiscard]] bool RectCrossTest(const BaseMapBuildData& target) const;
    /// A corner lies outside the inclusive rectangle.
    [[nodiscard]] bool OutMapBoundTest(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) const;
    /// A click area contains the world position.
    [[nodiscard]] bool PositionOnBuilding(eng::Vector2 worldPosition) const;
    /// The corner of the ring cell nearest to the target (the first of equals).
    [[nodiscard]] eng::Vector2 GetNearestAroundPosition(eng::Vector2 targetPosition) const;

    // ---- times (seconds) ----
    [[nodiscard]] int32_t GetUpgradeTime() const;
    [[nodiscard]] int32_t GetRepairTime() const;
    /// A hero base's hero: seconds until it revives; 0 for other kinds or without hero.
    [[nodiscard]] int32_t GetHeroReliveTime() const;
    /// A defence platform: seconds left of its turret's installation; 0 otherwise.
    [[nodiscard]] int32_t GetTurretReplaceTime() const;
    /// A trap base: seconds left of its trap's installation; 0 otherwise.
    [[nodiscard]] int32_t GetTrapReplaceTime() const;
    [[nodiscard]] int32_t GetCureRemainTime() const;

    // ---- IMapUICtrl ----
    [[nodiscard]] UITipType CurTipType() const override { return _curTipType; }
    void SetCurTipType(UITipType type) override { _curTipType = type; }
    [[nodiscard]] eng::Vector2 VPosition() const override { return _vPosition; }
    void SetVPosition(eng::Vector2 position) override { _vPosition = position; }
    [[nodiscard]] int32_t GetRemainTime() override;
    [[nodiscard]] int32_t GetTypeID() override;
    void AddUIData(MapSceneChildUI* ui) override;
    void RemoveUIData(MapSceneChildUI* ui) override;
    void CloseAllUI() override;
    [[nodiscard]] const std::vector<eng::Ref<MapSceneChildUI>>& AttachedUI() const override { return _headUIList; }
    /// The first attached widget of kind T, or null.
    template <class T>
    [[nodiscard]] T* GetUIData() const {
        return detail::FirstWidget<T>(_headUIList);
    }
    /// Closes the first attached widget of kind T, when there is one.
    template <class T>
    void CloseUI() {
        detail::CloseFirstWidget<T>(_headUIList);
    }
    [[nodiscard]] size_t UICount() const { return _headUIList.size(); }

private:
    eng::Vector2Int _serverPosition;                     // packed position
    eng::Vector2Int _cacheXY;                            // XY saved when a move starts
    eng::Vector2Int _cacheSPosition;                     // SPosition saved when a move starts
    std::vector<ClickRect> _clickRects;                  // click areas
    std::vector<eng::Ref<MapSceneChildUI>> _headUIList;  // attached widgets
    UITipType _curTipType = UITipType::none;             // tip kind shown
};

}  // namespace wendle
