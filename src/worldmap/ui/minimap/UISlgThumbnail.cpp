// The world overview: its binding, the projection, the markers of both replies, the zoom and the jump marker.
#include "worldmap/ui/minimap/UISlgThumbnail.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/EventTriggerUtility.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/tiles/UISlgThumbnailCell.h"

namespace wendle {

namespace {

// Shows the whole world as a diamond on a picture that can be panned and zoomed, with markers for
// cities and for the tapped cell. Awake hooks the picture's events and records the unzoomed
// widths; OnUIEnable subscribes to two replies, sends both requests and places the player's city.
// Each reply handler stores its data, rebuilds _slgMiniMapInfo and replaces the markers of its
// kind. Markers are made by Place, which projects the cell with GridToPicture; a zoom goes through
// Resize, which projects them again. A tap goes back through PictureToGrid, and the click marker
// then leads to Jump.
constexpr float kCells = static_cast<float>(UISlgThumbnail::kMapCells);

eng::RectTransform* RectOf(const eng::Component* c) {
    return c ? c->GameObject().GetComponent<eng::RectTransform>() : nullptr;
}

// A missing component or rect gives (0, 0), which the callers treat as no size: Resize skips such
// a picture, and PictureToGrid returns cell (0, 0), which InsideDiamond refuses.
eng::Vector2 SizeOf(const eng::Component* c) {
    const eng::RectTransform* rect = RectOf(c);
    if (!rect) {
        return {};
    }
    const eng::Rect r = rect->rect();
    return {r.width, r.height};
}

void SetSize(eng::Component* c, eng::Vector2 size) {
    if (eng::RectTransform* rect = RectOf(c)) {
        rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, size.y);
    }
}

eng::PointerEventData* PointerOf(eng::BaseEventData& data) { return dynamic_cast<eng::PointerEventData*>(&data); }

constexpr const char* kView = "ScrollView";       ///< the map's scroll view
constexpr const char* kSysCity = "goSysCity";     ///< the system city marker template
constexpr const char* kUnionCity = "goUninCity";  ///< the alliance city marker template
constexpr const char* kMyCity = "goMyCity";       ///< the own city marker template
constexpr const char* kClick = "goClick";         ///< the pressed place marker template

/// The map picture, the scroll view's content.
std::string MapPicture() { return std::string(kView) + "/imgRootMap"; }

// A marker template at `name`, filling `member`.
BoundWidget<UISlgThumbnail> Marker(const std::string& name, eng::Ref<eng::SceneObject> UISlgThumbnail::*member) {
    return Bind::Widget(eng::WidgetRow{name, eng::WidgetKind::Registered, "UISlgThumbnailCell"}, member);
}

// A marker template's layout: saved hidden, the cell with its names panel (the owner's name; a system city's also the
// holder's), the names' rows after it.
LayoutHintTable MarkerHints(const std::string& name, bool withAlliance) {
    using K = eng::WidgetKind;
    const std::string names = name + "/goNames/";
    const std::string own = "txtOwnName";
    const std::string alliance = "txtUninName";
    eng::WidgetRow cell = HiddenHint(name);
    // The own name is keyed without an underscore, the alliance name with one. For goSysCity they
    // hold "goSysCity/goNames/txtOwnName" and "goSysCity/goNames/txtUninName".
    cell.values = {{own, eng::LayoutValue::String(names + own)}};
    if (withAlliance) {
        cell.values.emplace_back("_" + alliance, eng::LayoutValue::String(names + alliance));
    }
    LayoutHintTable rows{std::move(cell), {names + own, K::Txt, {}}};
    if (withAlliance) {
        rows.push_back({names + alliance, K::Txt, {}});
    }
    return rows;
}

}  // namespace

// The overview's widgets, each named once: the scroll view with the map picture, the overlay picture and the overlay
// button's selected look, the four marker templates, and the close and overlay buttons.
const BindTable<UISlgThumbnail>& UISlgThumbnail::Bindings() {
    static const BindTable<UISlgThumbnail> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgThumbnail;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{kView, K::Svf, {}}, &U::_scrollRect),
            Bind::Image(MapPicture(), &U::_imgRootMap),
            Bind::Widget(eng::WidgetRow{"goShowBg1", K::Img, {}}, &U::_goShowBg1),
            Bind::Object("goBtnSelect", &U::_goBtnSelect),
            Marker(kSysCity, &U::_goSysCity),
            Marker(kUnionCity, &U::_goUninCity),
            Marker(kMyCity, &U::_goMyCity),
            Marker(kClick, &U::_goClick),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::OnClick("btnSelect", &U::OnSelect),
        };
    }();
    return table;
}

// How the widgets are laid out: the map picture is the scroll view's content, so it pans inside the view, which clips
// it; the marker templates are saved hidden with their names' rows.
const LayoutHintTable& UISlgThumbnail::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow scroll = HintFor(kView);
        scroll.values = {{"content", eng::LayoutValue::String(MapPicture())}};
        LayoutHintTable t{std::move(scroll)};
        Append(t, MarkerHints(kSysCity, true));
        Append(t, MarkerHints(kUnionCity, false));
        Append(t, MarkerHints(kMyCity, false));
        Append(t, MarkerHints(kClick, false));
        return t;
    }();
    return hints;
}

void UISlgThumbnail::RegisterClass() {
    RegisterBoundWithHints<UISlgThumbnail, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgThumbnail::Awake() {
    SingleInstanceUI::Awake();
    if (eng::Image* map = _imgRootMap.get()) {
        using E = eng::EventTriggerType;
        using H = EventTriggerUtility::Handler;
        // The drag events arrive at the picture, so the three drag handlers pass them on to
        // _scrollRect, which does the panning.
        EventTriggerUtility::AddEventTriggerHandler(map, E::PointerClick, H(this, &UISlgThumbnail::OnClickMap));
        EventTriggerUtility::AddEventTriggerHandler(map, E::BeginDrag, H(this, &UISlgThumbnail::OnBeginDrag));
        EventTriggerUtility::AddEventTriggerHandler(map, E::Drag, H(this, &UISlgThumbnail::OnDrag));
        EventTriggerUtility::AddEventTriggerHandler(map, E::EndDrag, H(this, &UISlgThumbnail::OnEndDrag));
        if (_scrollRect) {
            _scrollRect->SetContent(RectOf(map));
        }
    }
    // Taken once, before any zoom. These widths are the base of the limits in Resize and of
    // ZoomRatio; read again after a zoom, they would shift both.
    _initialWidth = SizeOf(_imgRootMap.get()).x;
    _initialWidth1 = SizeOf(_goShowBg1.get()).x;
}

void UISlgThumbnail::OnUIEnable() {
    // The handlers are registered before the requests go out, so that a reply cannot arrive with
    // nobody listening. They capture this, so OnUIDisable has to unregister them.
    RegEventHandler<CEvent::GetAllSysCityInfo>(
        [this](const EventSender&, const CEvent::GetAllSysCityInfo& e) { OnAllSysCityInfo(e.info); });
    RegEventHandler<CEvent::GetSlgMiniMapInfo>(
        [this](const EventSender&, const CEvent::GetSlgMiniMapInfo& e) { OnMiniMapInfo(e.infos); });
    SLGHelpMgr::Instance()->ReqAllSysCityInfo();
    SlgMapTileMgr::Instance()->MsgReqSlgMiniMap(1);
    // A showing again replaces the own city rather than stacking a second one over it.
    RemoveCells(MarkerKind::MyCity);
    if (UISlgThumbnailCell* own = Place(_goMyCity.get(), MarkerKind::MyCity, SlgMapTileMgr::Instance()->GetMyPos())) {
        own->SetInfo(own->Pos(), "", nullptr);
    }
}

void UISlgThumbnail::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// ---- projection ----

eng::Vector2 UISlgThumbnail::GridToPicture(eng::Vector2Int cell, eng::Vector2 size) {
    // On the picture x leads up to the right and y up to the left. At 800 by 400, cell (kMapCells,
    // 0) gives u = 1, v = 0 and the point (400, 0), the right corner; cell (0, 0) gives (0, -200),
    // the bottom one. Cells off the map are clamped to its edge.
    const float u = std::clamp(static_cast<float>(cell.x) / kCells, 0.0F, 1.0F);
    const float v = std::clamp(static_cast<float>(cell.y) / kCells, 0.0F, 1.0F);
    return {(u - v) * size.x / 2, (u + v) * size.y / 2 - size.y / 2};
}

eng::Vector2Int UISlgThumbnail::PictureToGrid(eng::Vector2 point, eng::Vector2 size) {
    if (size.x <= 0 || size.y <= 0) {
        return {};
    }
    // The inverse of GridToPicture: t is (u + v) / 2 and across is (u - v) / 2, so across + t is u
    // and t - across is v. At 800 by 400, the point (400, 0) makes both 0.5, hence cell
    // (kMapCells, 0).
    const float t = (point.y + size.y / 2) / size.y;
    const float across = point.x / size.x;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const auto axis = [](float value) {
        return static_cast<int32_t>(std::clamp(std::nearbyint(value * kCells), 0.0F, kCells));
    };
    return {axis(across + t), axis(t - across)};
}

bool UISlgThumbnail::InsideDiamond(eng::Vector2Int cell) {
    // Leaves out the values 0 and kMapCells. PictureToGrid clamps a point beside the diamond to
    // one of these, so this test also turns away taps on the picture's empty corners.
    return cell.x >= 1 && cell.x <= kMapCells - 1 && cell.y >= 1 && cell.y <= kMapCells - 1;
}

eng::Vector2 UISlgThumbnail::MapSize() const { return SizeOf(_imgRootMap.get()); }

float UISlgThumbnail::ZoomRatio() const { return _initialWidth > 0 ? MapSize().x / _initialWidth : 1.0F; }

std::vector<UISlgThumbnailCell*> UISlgThumbnail::Cells(MarkerKind kind) const {
    std::vector<UISlgThumbnailCell*> cells;
    // The two vectors are parallel: entry i of _cellKinds is the kind of marker i, so additions
    // and removals must touch both.
    for (size_t i = 0; i < _slgThumbnailCells.size(); ++i) {
        if (_cellKinds[i] == kind && _slgThumbnailCells[i]) {
            cells.push_back(_slgThumbnailCells[i].get());
        }
    }
    return cells;
}

// ---- markers ----

void UISlgThumbnail::RebuildInfo() {
    // Built from the data both handlers keep as members, so either reply can come first and the
    // later one does not lose the other's part.
    _slgMiniMapInfo = std::make_unique<SlgMiniMapInfo>(_slgMiniMapDataList, _cityBelongInfo, _unions);
}

UISlgThumbnailCell* UISlgThumbnail::Place(eng::SceneObject* tmpl, MarkerKind kind, eng::Vector2Int cell) {
    eng::Image* map = _imgRootMap.get();
    if (!tmpl || !map) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(*tmpl, &map->GameObject().transform());
    auto* marker = copy ? copy->GetComponent<UISlgThumbnailCell>() : nullptr;
    if (!marker) {
        return nullptr;
    }
    // The template is saved hidden, so the copy has to be switched on. As a child of the picture
    // it moves along when the map is panned.
    copy->SetActive(true);
    if (eng::RectTransform* rect = RectOf(marker)) {
        // The projection is relative to the map's centre.
        rect->SetAnchorMin({0.5F, 0.5F});
        rect->SetAnchorMax({0.5F, 0.5F});
        rect->SetAnchoredPosition(GridToPicture(cell, MapSize()));
    }
    // Gives the marker its cell, which RefreshCells reads back through Pos() after a zoom. The
    // icon is empty and the action null; callers that need either call SetInfo again.
    marker->SetInfo(cell, "", nullptr);
    _slgThumbnailCells.emplace_back(marker);
    _cellKinds.push_back(kind);
    return marker;
}

void UISlgThumbnail::RemoveCells(MarkerKind kind) {
    // Goes from the end to the front, since erasing entry i moves only entries that have been
    // looked at already. Kinds A, B, A lose index 2 first and then index 0.
    for (size_t i = _slgThumbnailCells.size(); i-- > 0;) {
        if (_cellKinds[i] != kind) {
            continue;
        }
        if (UISlgThumbnailCell* cell = _slgThumbnailCells[i].get()) {
            cell->GameObject().SetActive(false);
            eng::Destroy(&cell->GameObject());
        }
        _slgThumbnailCells.erase(_slgThumbnailCells.begin() + static_cast<std::ptrdiff_t>(i));
        _cellKinds.erase(_cellKinds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void UISlgThumbnail::OnMiniMapInfo(const std::shared_ptr<std::vector<std::shared_ptr<SlgMiniMapData>>>& infos) {
    _slgMiniMapDataList = infos ? infos : std::make_shared<SlgMiniMapInfo::MarkerList>();
    RebuildInfo();
    RemoveCells(MarkerKind::UnionCity);
    if (!SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
        return;
    }
    for (const eng::Vector2Int cell : _slgMiniMapInfo->GetMapPoints(1)) {
        Place(_goUninCity.get(), MarkerKind::UnionCity, cell);
    }
}

void UISlgThumbnail::OnAllSysCityInfo(const std::shared_ptr<MsgRspSlgSysCity>& info) {
    // Fresh containers for each reply: a missing reply or part leaves them empty rather than null,
    // and the cities, which come from Configs(), are still placed.
    _cityBelongInfo = std::make_shared<SlgMiniMapInfo::BelongMap>();
    _unions = std::make_shared<SlgMiniMapInfo::UnionList>();
    if (info && info->data) {
        if (info->data->citys) {
            for (const auto& [city, alliance] : *info->data->citys) {
                (*_cityBelongInfo)[city] = alliance;
            }
        }
        if (info->data->unions) {
            *_unions = *info->data->unions;
        }
    }
    RebuildInfo();
    // Another dialog's request answers here too: its reply replaces the cities rather than doubling them.
    RemoveCells(MarkerKind::SysCity);
    const float zoom = ZoomRatio();
    for (const JCSlgSystemCityData* row : _slgMiniMapInfo->Configs()) {
        if (!row) {
            continue;
        }
        const eng::Vector2Int cell{row->coords.size() > 0 ? row->coords[0] : 0,
                                   row->coords.size() > 1 ? row->coords[1] : 0};
        UISlgThumbnailCell* marker = Place(_goSysCity.get(), MarkerKind::SysCity, cell);
        if (!marker) {
            continue;
        }
        // Puts the city behind the markers placed earlier, such as the player's own city.
        marker->GameObject().transform().SetAsFirstSibling();
        const std::string icon = row->extraData ? row->extraData->icon : std::string();
        marker->SetInfo(cell, icon, nullptr);
        const auto owner = _slgMiniMapInfo->GetUnionInfo(row->id);
        const std::string name = Localization::GetText(row->extraData ? row->extraData->name : std::string()) + "Lv." +
                                 std::to_string(row->lv);
        // A city without an owner gets an empty second text. The first joins name and level
        // without a space, so level 3 ends in "Lv.3".
        marker->SetOwnName(name, owner ? SlgMapTileMgr::GetServiceInfoName(owner->serverId) + owner->name : "");
        // The reply can come after the map was zoomed, so the name is shown or hidden for the
        // current zoom now instead of at the next resize.
        marker->ShowOrCloseName(zoom);
    }
}

// ---- zoom ----

void UISlgThumbnail::Update() {
    PinchZoom();
    WheelZoom();
}

void UISlgThumbnail::PinchZoom() {
    const eng::Input& input = eng::Input::Get();
    if (input.TouchCount() != 2) {
        return;
    }
    const eng::Touch t0 = input.GetTouch(0);
    const eng::Touch t1 = input.GetTouch(1);
    const eng::Vector2 gap = t0.position - t1.position;
    const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    // A finger that has just landed starts a new pinch: the distance and both sizes become the
    // base for the frames that follow, and nothing is resized yet.
    if (t0.phase == eng::TouchPhase::Began || t1.phase == eng::TouchPhase::Began) {
        _initialDistance = distance;
        _initialSize = MapSize();
        _initialSize1 = SizeOf(_goShowBg1.get());
        return;
    }
    if (t0.phase != eng::TouchPhase::Moved && t1.phase != eng::TouchPhase::Moved) {
        return;
    }
    // Two fingers that began on one point give no ratio to zoom by.
    if (_initialDistance <= 0) {
        return;
    }
    // Measured from the start of the pinch, not the last frame, so small errors do not pile up.
    // Fingers 200 apart at first and 300 now give 1.5, and a map that was 1000 wide asks for 1500
    // before the limits.
    const float ratio = distance / _initialDistance;
    Resize(_initialSize.x * ratio, _initialSize, _initialSize1.x * ratio, _initialSize1);
}

void UISlgThumbnail::WheelZoom() {
    const float a = eng::Input::Get().MouseScrollDelta().y;
    if (a == 0) {
        return;
    }
    // Applied to the current size, so repeated scrolls multiply: a factor of 1.1 applied twice
    // gives 1.21. A negative scroll shrinks the map.
    const float factor = 1 + a * ZOOM_SPEED;
    const eng::Vector2 map = MapSize();
    const eng::Vector2 overlay = SizeOf(_goShowBg1.get());
    Resize(map.x * factor, map, overlay.x * factor, overlay);
}

void UISlgThumbnail::Resize(float mapWidth, eng::Vector2 mapFrom, float overlayWidth, eng::Vector2 overlayFrom) {
    const auto apply = [](eng::Component* picture, float width, eng::Vector2 from, float initial) {
        if (!picture || from.x <= 0) {
            return;
        }
        // The limits come from the unzoomed width, so they do not drift with the zoom, and the
        // height keeps the aspect ratio: from 800 by 400, a width clamped to 1200 gives a height
        // of 600. The check above keeps the division from meeting a zero width.
        const float w = std::clamp(width, initial * MIN_ZOOM, initial * MAX_ZOOM);
        SetSize(picture, {w, from.y / from.x * w});
    };
    apply(_imgRootMap.get(), mapWidth, mapFrom, _initialWidth);
    apply(_goShowBg1.get(), overlayWidth, overlayFrom, _initialWidth1);
    // Marker positions are offsets from the picture's centre, so they have to be computed again
    // for the new size.
    RefreshCells();
}

void UISlgThumbnail::RefreshCells() {
    const eng::Vector2 size = MapSize();
    const float zoom = ZoomRatio();
    for (const auto& cell : _slgThumbnailCells) {
        if (!cell) {
            continue;
        }
        if (eng::RectTransform* rect = RectOf(cell.get())) {
            rect->SetAnchoredPosition(GridToPicture(cell->Pos(), size));
        }
        cell->ShowOrCloseName(zoom);
    }
}

// ---- taps and drags ----

void UISlgThumbnail::OnClickMap(eng::BaseEventData& data) {
    eng::PointerEventData* e = PointerOf(data);
    const eng::RectTransform* rect = RectOf(_imgRootMap.get());
    // While a drag is running or more than one finger is down, a click belongs to panning or
    // zooming and must not move the marker.
    if (!e || !rect || _isDragging || eng::Input::Get().TouchCount() > 1) {
        return;
    }
    const auto local = eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, e->position);
    if (!local) {
        return;
    }
    // Moves the origin to the rect's centre, which the projection expects: with the centre at
    // (400, 200), local (400, 200) becomes (0, 0).
    const eng::Vector2 centre = rect->rect().center();
    const eng::Vector2Int cell = PictureToGrid({local->x - centre.x, local->y - centre.y}, MapSize());
    if (!InsideDiamond(cell)) {
        return;
    }
    // One click marker serves all taps: made at the first, moved at later ones. If Place returns
    // null, the reference stays empty and the next tap tries again.
    if (!_clickCell) {
        _clickCell = Place(_goClick.get(), MarkerKind::Click, cell);
    }
    if (UISlgThumbnailCell* marker = _clickCell.get()) {
        if (eng::RectTransform* at = RectOf(marker)) {
            at->SetAnchoredPosition(GridToPicture(cell, MapSize()));
        }
        // Sets the action that Place left null; through it the marker leads to Jump, which moves
        // the map and closes the overview.
        marker->SetInfo(cell, "", [this](eng::Vector2Int target) { Jump(target); });
    }
}

void UISlgThumbnail::Jump(eng::Vector2Int cell) {
    SlgMapTileMgr::Instance()->JumpPos(cell);
    Dispose();
}

void UISlgThumbnail::OnBeginDrag(eng::BaseEventData& data) {
    eng::PointerEventData* e = PointerOf(data);
    // With two fingers down the gesture is a pinch, so the scroll view is not told that a drag
    // began.
    if (!e || eng::Input::Get().TouchCount() >= 2) {
        return;
    }
    _isDragging = true;
    if (_scrollRect) {
        _scrollRect->OnBeginDrag(*e);
    }
}

void UISlgThumbnail::OnDrag(eng::BaseEventData& data) {
    if (eng::PointerEventData* e = PointerOf(data); e && _scrollRect) {
        _scrollRect->OnDrag(*e);
    }
}

void UISlgThumbnail::OnEndDrag(eng::BaseEventData& data) {
    // Cleared before any check, because a flag left set would make OnClickMap ignore later taps.
    _isDragging = false;
    if (eng::PointerEventData* e = PointerOf(data); e && _scrollRect) {
        _scrollRect->OnEndDrag(*e);
    }
}

void UISlgThumbnail::OnSelect() {
    eng::Image* overlay = _goShowBg1.get();
    if (!overlay) {
        return;
    }
    const bool show = !overlay->GameObject().ActiveSelf();
    overlay->GameObject().SetActive(show);
    if (_goBtnSelect) {
        _goBtnSelect->SetActive(show);
    }
    if (eng::Image* map = _imgRootMap.get()) {
        // Under the picture the overlay pans with it, and as first sibling it goes behind the
        // markers already there.
        overlay->GameObject().transform().SetParent(&map->GameObject().transform(), false);
        overlay->GameObject().transform().SetAsFirstSibling();
    }
}

}  // namespace wendle
