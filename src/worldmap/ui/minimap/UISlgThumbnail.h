// The world overview: the whole map as one diamond picture with the own city, the alliance and every system city.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/SingleInstanceUI.h"
#include "worldmap/ui/tiles/SlgMiniMapInfo.h"

namespace eng {
struct BaseEventData;
class Image;
class RectTransform;
class ScrollRect;
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct MsgRspSlgSysCity;
class UISlgThumbnailCell;

/// Opened by the mini map with no context. Each showing asks for every system city's holder and for the alliance
/// members' cities, and places the own city. The picture pans in its scroll view and zooms by pinch or wheel between
/// 1 and 2.5 times its width at creation; a tap inside the diamond places the jump marker, whose tap moves the map
/// camera there and disposes the overview. Each reply replaces the markers of its own kind, so markers never stack.
class UISlgThumbnail : public SingleInstanceUI<UISlgThumbnail> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/UISlgThumbnail";  ///< layout
    static constexpr float MIN_ZOOM = 1.0F;    ///< smallest picture width, in creation widths
    static constexpr float MAX_ZOOM = 2.5F;    ///< largest picture width, in creation widths
    static constexpr float ZOOM_SPEED = 0.2F;  ///< zoom factor per wheel unit
    static constexpr int32_t kMapCells = 500;  ///< cells along each side of the world

    /// What a marker stands for; a reply or a showing replaces the markers of its kind.
    enum class MarkerKind : uint8_t { MyCity, UnionCity, SysCity, Click };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes to both replies, sends both requests and places the own city.
    void OnUIEnable() override;
    /// Drops the dialog's subscriptions.
    void OnUIDisable() override;
    /// Pinch zoom, then wheel zoom.
    void Update() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Grid cell to a point of a picture of size `size`, relative to its centre; each axis is clamped to the map.
    [[nodiscard]] static eng::Vector2 GridToPicture(eng::Vector2Int cell, eng::Vector2 size);
    /// A point relative to the picture's centre to a grid cell: halves round to even, each axis clamped to 0–500.
    [[nodiscard]] static eng::Vector2Int PictureToGrid(eng::Vector2 point, eng::Vector2 size);
    /// Whether a grid cell lies inside the diamond (1–499 on each axis).
    [[nodiscard]] static bool InsideDiamond(eng::Vector2Int cell);

    /// The map picture's current size.
    [[nodiscard]] eng::Vector2 MapSize() const;
    /// The zoom: the map picture's width over its creation width.
    [[nodiscard]] float ZoomRatio() const;
    /// The markers of one kind, in placing order.
    [[nodiscard]] std::vector<UISlgThumbnailCell*> Cells(MarkerKind kind) const;

    std::shared_ptr<SlgMiniMapInfo::BelongMap> _cityBelongInfo;       ///< system city → holding alliance
    std::shared_ptr<SlgMiniMapInfo::UnionList> _unions;               ///< the holding alliances
    std::shared_ptr<SlgMiniMapInfo::MarkerList> _slgMiniMapDataList;  ///< point lists of the mini-map reply
    std::unique_ptr<SlgMiniMapInfo> _slgMiniMapInfo;                  ///< look-ups over the three above
    std::vector<eng::Ref<UISlgThumbnailCell>> _slgThumbnailCells;     ///< every marker, in placing order
    eng::Ref<eng::SceneObject> _goBtnSelect;                          ///< the overlay button's selected look
    eng::Ref<eng::Image> _goShowBg1;                                  ///< the overlay picture
    eng::Ref<eng::SceneObject> _goSysCity;                            ///< system-city marker template
    eng::Ref<eng::SceneObject> _goUninCity;                           ///< alliance-member marker template (sic)
    eng::Ref<eng::SceneObject> _goMyCity;                             ///< own-city marker template
    eng::Ref<eng::SceneObject> _goClick;                              ///< tapped-point marker template
    eng::Ref<eng::Image> _imgRootMap;                                 ///< the diamond; markers are its children
    eng::Ref<eng::ScrollRect> _scrollRect;                            ///< pans the map picture
    float _initialDistance = 0;                                       ///< finger distance at a pinch's start
    eng::Vector2 _initialSize;                                        ///< map picture size at a pinch's start
    eng::Vector2 _initialSize1;                                       ///< overlay size at a pinch's start
    float _initialWidth = 0;                                          ///< map picture width at creation
    float _initialWidth1 = 0;                                         ///< overlay width at creation
    eng::Ref<UISlgThumbnailCell> _clickCell;                          ///< the jump marker, once placed
    bool _isDragging = false;                                         ///< a one-finger drag is running

protected:
    void Awake() override;

private:
    /// The overview's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgThumbnail>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void OnMiniMapInfo(const std::shared_ptr<std::vector<std::shared_ptr<SlgMiniMapData>>>& infos);
    void OnAllSysCityInfo(const std::shared_ptr<MsgRspSlgSysCity>& info);
    void RebuildInfo();
    /// A marker cloned from `tmpl` under the map at `cell`, remembered with its kind; null without a template.
    UISlgThumbnailCell* Place(eng::SceneObject* tmpl, MarkerKind kind, eng::Vector2Int cell);
    /// Destroys the markers of one kind.
    void RemoveCells(MarkerKind kind);
    void PinchZoom();
    void WheelZoom();
    /// Sets the map picture's and the overlay's widths, each keeping its aspect, then refreshes the markers.
    void Resize(float mapWidth, eng::Vector2 mapFrom, float overlayWidth, eng::Vector2 overlayFrom);
    void RefreshCells();
    void OnClickMap(eng::BaseEventData& data);
    void OnBeginDrag(eng::BaseEventData& data);
    void OnDrag(eng::BaseEventData& data);
    void OnEndDrag(eng::BaseEventData& data);
    void OnSelect();
    void Jump(eng::Vector2Int cell);

    std::vector<MarkerKind> _cellKinds;  ///< the kind of each marker of `_slgThumbnailCells`
};

}  // namespace wendle
