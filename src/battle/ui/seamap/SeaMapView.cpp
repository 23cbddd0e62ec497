// The sea map's view: the tiles, water, islands and waves built once, the markers placed on every refresh, and
// the camera's pan and pinch inside the map.
#include "battle/ui/seamap/SeaMapView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "activities/ActivityMgr.h"
#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/seamap/SeaDefine.h"
#include "battle/seamap/SeaLayout.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/ui/seamap/SeaBtnGroupItem.h"
#include "battle/ui/seamap/SeaPlayerInfoCom.h"
#include "battle/ui/seamap/SeaPlayerInfoItem.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Result.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/resources/ResObject.h"
#include "ui/common/resources/ResourceManager.h"
#include "ui/common/widgets/EventTriggerUtility.h"
#include "ui/common/widgets/ScrollRectEx.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/game/UtilityScene.h"
#include "util/time/OperateCD.h"

namespace wendle {
namespace {

using T = SeaMapView;

// Half the map in units, at 100 pixels to a unit: a map 2560 pixels wide would give 12.8.
// `ComputeRange_` takes the map as centred on the world's origin.
constexpr float kHalfMapWidth = static_cast<float>(SeaDefine::mapSize[0]) / 200.0f;
constexpr float kHalfMapHeight = static_cast<float>(SeaDefine::mapSize[1]) / 200.0f;
/// A tile's width in units.
constexpr float kTile = 1.28f;
/// Sorting orders: tiles, water, waves, then islands from this up.
constexpr int kTileOrder = 0;
constexpr int kWaterOrder = 1;
constexpr int kWaveOrder = 2;
constexpr int kIslandOrder = 3;
/// The wave picture's size in pixels the island sizes are divided by, and the wave's growth over the island.
constexpr float kWaveWidth = 187;
constexpr float kWaveHeight = 125;
constexpr float kWaveFactor = 1.5f;
// Markers are canvases laid out in pixels, so they are shrunk to the map's units, the same scale
// as the action bar's resting one.
constexpr float kMarkerScale = 0.01f;

constexpr int32_t kOresWar = 20004;
constexpr int32_t kRevengeWarX = 20006;
constexpr int32_t kRevengeWarV = 20007;
constexpr int32_t kRevengeWarZ = 20008;

// The quoted names are the keys the template's references are bound by. `autoCreateSaveData` is
// plain text rather than a reference and so brings its own getter and setter.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("SeaMapView",
                      {MemberObjectRef<&T::seaGrid>("seaGrid"),
                       MemberComponentRef<SeaPlayerInfoItem, &T::island_my>("island_my", "SeaPlayerInfoItem"),
                       MemberObjectRef<&T::island_player>("island_player"),
                       MemberComponentRef<SeaBtnGroupItem, &T::btnGroup>("btnGroup", "SeaBtnGroupItem"),
                       MemberObjectRef<&T::goSeaMap>("goSeaMap"),
                       MemberComponentRef<eng::Transform, &T::seaMapTrans>("seaMapTrans", "Transform"),
                       MemberComponentRef<eng::Transform, &T::seaMapThingsTrans>("seaMapThingsTrans", "Transform"),
                       MemberComponentRef<eng::Transform, &T::seaMapStaticTrans>("seaMapStaticTrans", "Transform"),
                       MemberComponentRef<eng::Transform, &T::seaMapAITrans>("seaMapAITrans", "Transform"),
                       MemberComponentRef<eng::Transform, &T::seaMapSearchTrans>("seaMapSearchTrans", "Transform"),
                       MemberComponentRef<eng::Transform, &T::seaMapPLayerTrans>("seaMapPLayerTrans", "Transform"),
                       MemberComponentRef<eng::Transform, &T::seaMapDiTrans>("seaMapDiTrans", "Transform"),
                       String<T>(
                           "autoCreateSaveData", [](const T& t) { return t.autoCreateSaveData; },
                           [](T& t, const std::string& v) { t.autoCreateSaveData = v; })});
}

// Initialised for its side effect: handing `RegisterType` over during static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// A missing layer is logged and returned as null. `CloneIsland_` accepts that, so only the islands
// of this layer are left out.
eng::Transform* LayerNamed(eng::SceneObject& root, const std::string& name) {
    eng::SceneObject* o = Utility::FindDeepChild(root, name);
    if (!o) {
        eng::Logger::Write(eng::LogType::Error, "sea map: the template has no layer '" + name + "'");
        return nullptr;
    }
    return &o->transform();
}

/// An island's anchor: its last child when it has children, else the island itself.
eng::SceneObject* AnchorOf(eng::SceneObject* island) {
    // An island made of several parts carries them as children, and the marker stands beside the
    // part added last. A null island comes back as null, which the callers test.
    if (island && island->ChildCount() > 0) {
        return island->GetChild(island->ChildCount() - 1);
    }
    return island;
}

/// A marker's world position beside its anchor, by the anchor entry's island type.
eng::Vector3 MarkerPosition(const eng::SceneObject& anchor, int32_t gridType) {
    // Offsets are in hundredths of a unit: (50, -30) moves the marker by 0.5 and -0.3. A type that
    // is no island type uses row 0, which keeps the index inside the table.
    const eng::Vector3 p = anchor.transform().position();
    const auto& off =
        SeaDefine::isLandPlayerOffest[static_cast<size_t>(SeaDefine::IsIslandType(gridType) ? gridType : 0)];
    return {p.x + static_cast<float>(off[0]) / 100.0f, p.y + static_cast<float>(off[1]) / 100.0f, 0};
}

// The order is set along with the picture, since tiles, water, waves and islands are all copies of
// one template and differ only by what is painted on them here and by their transforms.
void Paint(eng::SceneObject& o, int order, const std::string& sprite, bool nativeSize) {
    auto* r = o.GetComponent<eng::SpriteRenderer>();
    if (!r) {
        return;
    }
    r->SetSortingOrder(order);
    ImageRefHelperExt::SetSpriteDynamic(r, sprite, SeaDefine::TexturePath, nativeSize);
}

// `SpawnerSeaMap` switches the sprite template off before it is copied, so each copy is switched
// on here. Callers have to test for null.
eng::SceneObject* Clone(const eng::SceneObject& tmpl, eng::Transform* parent) {
    eng::SceneObject* o = eng::Instantiate(tmpl, parent);
    if (o) {
        o->SetActive(true);
    }
    return o;
}

}  // namespace

SeaMapView::~SeaMapView() = default;

// Makes the node under which the pool parks idle markers. When the node is already there, the
// method returns early and leaves the pool's parent as it is.
void SeaMapView::CheckUnActiveParent(eng::Component& ui, GameObjectPool& pool) {
    if (ui.transform().Find("UnActiveNode")) {
        return;
    }
    eng::SceneObject* node = eng::SceneObject::Create("UnActiveNode");
    pool.UnActiveTransParent = &node->transform();
    node->transform().SetParent(&ui.transform(), false);
    node->transform().SetPosition({0, 0, 0});
    node->transform().SetRotation(eng::Quaternion::Identity());
}

// The map is built at the first enable only; later ones just register the handlers again, which
// `OnDisable` removed. Building comes first, so the handlers meet a finished map.
void SeaMapView::OnEnable() {
    if (!built_) {
        built_ = true;
        Build_();
    }
    CEventManager::RegEventHandler<CEvent::SeaMapScale>(
        this, [this](const EventSender&, const CEvent::SeaMapScale& e) { OnMapScale_(e.distanceOffset); });
    CEventManager::RegEventHandler<CEvent::SelsectLand>(this, [this](const EventSender&, const CEvent::SelsectLand& e) {
        // The event arrives as const, so a copy is made to fill in `selectType`, which depends on
        // where the camera is now.
        CEvent::SelsectLand select = e;
        const float y = camera_ ? camera_->transform().position().y : 0;
        // With the camera at y 5 and the island at y 3 the type is 2 and the bar uses `up`; with
        // the island at 5 or higher it is 1 and the bar uses `down`. Without a camera the island
        // is compared with 0.
        select.selectType = y > e.position.y ? 2 : 1;
        if (btnGroup) {
            btnGroup->OnSelectEvent(select);
        }
    });
    // The reply to the list requests of `RefreshSeaMap` and of the bar's refresh button; the
    // player markers are placed only from here.
    CEventManager::RegEventHandler<CMessageEvent::MsgEventBattlePlayList>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventBattlePlayList&) { OnEventGetSeaPlayerList_(); });
}

void SeaMapView::OnDisable() { CEventManager::UnregEventHandler(this); }

// The pools exist only once `SpawnerSeaMap` has run, so an object destroyed without ever being
// enabled has none to dispose.
void SeaMapView::OnDestroy() {
    CEventManager::UnregEventHandler(this);
    if (_pool) {
        _pool->DisposePool();
    }
    if (_pool_others) {
        _pool_others->DisposePool();
    }
}

// The order matters. The layers, the camera and the layout are read first because `SpawnerSeaMap`
// uses all three; the camera is then moved to the own island, and the drag limits are computed
// from its view.
void SeaMapView::Build_() {
    activeLayer_ = LayerNamed(GameObject(), "goAciveunit_sprite");
    aiLayer_ = LayerNamed(GameObject(), "goAIunit_sprite");
    searchLayer_ = LayerNamed(GameObject(), "goSearchunit_sprite");
    if (eng::Transform* cam = transform().Find("SeaMapCamera")) {
        camera_ = cam->GameObject().GetComponent<eng::Camera>();
    }
    if (!camera_) {
        eng::Logger::Write(eng::LogType::Error, "sea map: the template has no camera on 'SeaMapCamera'");
    } else if (!camera_->GameObject().GetComponent<eng::Physics2DRaycaster>()) {
        // The drags reach the map's collider only through a raycaster on its camera.
        eng::Logger::Write(eng::LogType::Error, "sea map: the camera has no raycaster, the map cannot be dragged");
    }
    // The tag argument names the type to load. An empty path is not loaded at all and ends in the
    // same error as a failed load.
    const std::shared_ptr<TextAsset> asset =
        autoCreateSaveData.empty() ? nullptr
                                   : ResourceManager::LoadSync(autoCreateSaveData, std::type_identity<TextAsset>{});
    if (!asset) {
        eng::Logger::Write(eng::LogType::Error,
                           "sea map: the island layout '" + autoCreateSaveData + "' did not load, the sea is empty");
    } else if (eng::Result<AutoCreateSaveData> read = ReadSeaLayout(asset->bytes()); !read) {
        eng::Logger::Write(eng::LogType::Error, "sea map: the island layout '" + autoCreateSaveData + "' is refused (" +
                                                    read.error() + "), the sea is empty");
    } else {
        // On either failure above, `layout_` keeps its initial state and the build goes on with
        // it, so the rest of the view is still set up.
        layout_ = std::move(*read);
    }
    SpawnerSeaMap();
    SetSeaMapCameraAtMyItem();
    ComputeRange_();
}

void SeaMapView::SpawnerSeaMap() {
    if (goSeaMap && goSeaMap->GetChild(0)) {
        goSeaMap->GetChild(0)->transform().SetLocalPosition({-2, 0, 0});
    }
    // Two pools over the same marker template: `_pool` holds the players of the server's list and
    // is emptied when a list arrives, `_pool_others` holds the search, AI and activity markers and
    // is emptied by `RefreshSeaMap`. One shared pool would make either refresh remove the other's
    // markers.
    _pool = std::make_unique<GameObjectPool>(island_player.get());
    _pool_others = std::make_unique<GameObjectPool>(island_player.get());
    CheckUnActiveParent(*this, *_pool);
    _pool->PreLoad(kPreloadMarkers);
    if (seaGrid) {
        // The template itself must not show on the map; `Clone` switches its copies on.
        seaGrid->SetActive(false);
        // Halves go to the even neighbour, as the asset's sizes were made for.
        const int width = static_cast<int>(std::nearbyint(layout_.SeaSize.x));
        const int height = static_cast<int>(std::nearbyint(layout_.SeaSize.y));
        SeaMapGrid(*seaGrid, width, height);
        SeaMapThing(*seaGrid);
        SeaMapUnit(layout_, *seaGrid);
    } else {
        eng::Logger::Write(eng::LogType::Error, "sea map: the template has no sprite template 'seaGrid'");
    }
    if (btnGroup) {
        // The bar's buttons have to be bound before a selection can open it, and its canvas needs
        // the camera found in `Build_`.
        btnGroup->Init();
        SeeThroughCamera_(btnGroup->GameObject());
    }
    if (island_my) {
        SeeThroughCamera_(island_my->GameObject());
    }
    // Starting a drag on the scroll area closes the action bar at once, even if the camera then
    // does not move.
    if (auto* scroll = goSeaMap ? goSeaMap->GetComponent<ScrollRectEx>() : nullptr) {
        EventTriggerUtility::AddEventTriggerHandler(scroll, eng::EventTriggerType::BeginDrag,
                                                    EventTriggerUtility::Handler(this, &T::OnScrollBeginDrag_));
    }
}

void SeaMapView::OnScrollBeginDrag_(eng::BaseEventData& e) {
    (void)e;
    if (btnGroup) {
        btnGroup->OnCameroMove();
    }
}

// Lays the tiles column by column from the lower left. The start is half a tile, 0.64, times the
// tile count: with a width of 10, x runs from -6.4 to 5.12 in steps of 1.28. A failed copy ends
// the whole grid.
void SeaMapView::SeaMapGrid(const eng::SceneObject& tmpl, int width, int height) {
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            eng::SceneObject* tile = Clone(tmpl, seaMapTrans.get());
            if (!tile) {
                return;
            }
            tile->transform().SetLocalScale({1, 1, 1});
            Paint(*tile, kTileOrder, "map_grid_sea", true);
            tile->transform().SetLocalPosition({-0.64f * static_cast<float>(width) + kTile * static_cast<float>(i),
                                                -0.64f * static_cast<float>(height) + kTile * static_cast<float>(j),
                                                0});
        }
    }
}

// Six water pictures in one row, 4.7 apart, with x from -13.37 to 10.13.
void SeaMapView::SeaMapThing(const eng::SceneObject& tmpl) {
    for (int i = 0; i < 6; ++i) {
        eng::SceneObject* water = Clone(tmpl, seaMapThingsTrans.get());
        if (!water) {
            return;
        }
        water->transform().SetLocalScale({2, 2, 0});
        Paint(*water, kWaterOrder, "water", false);
        water->transform().SetLocalPosition({-13.37f + 4.7f * static_cast<float>(i), 0.65f, 0});
    }
}

// Builds the four groups of islands, each in its own layer. `ParentIndex` is a position among the
// layer's children, so an island has to come before its parts in the list. The sorting counter
// starts again at 0 for each group. The active and AI groups also fill the lists from which
// markers are placed later.
void SeaMapView::SeaMapUnit(const AutoCreateSaveData& layout, const eng::SceneObject& tmpl) {
    _childSortingIndex = 0;
    for (const GridData& entry : layout.static_unit) {
        CreateUnitView(seaMapStaticTrans.get(), tmpl, entry, true, false);
    }
    _childSortingIndex = 0;
    for (const GridData& entry : layout.active_unit) {
        CreateUnitView(activeLayer_.get(), tmpl, layout.active_unit, entry, true);
    }
    _childSortingIndex = 0;
    for (const GridData& entry : layout.AI_unit) {
        CreateUnitView(aiLayer_.get(), tmpl, entry, true, true);
    }
    _childSortingIndex = 0;
    for (const GridData& entry : layout.search_unit) {
        CreateUnitView(searchLayer_.get(), tmpl, entry, true, false);
    }
}

// Makes one island or one part of an island. A negative `ParentIndex` puts the copy straight into
// the layer, any other under the layer's child at that position. Null means that nothing was made,
// and the callers then skip the entry with its waves.
eng::SceneObject* SeaMapView::CloneIsland_(eng::Transform* layer, const eng::SceneObject& tmpl, const GridData& entry) {
    if (!layer) {
        return nullptr;
    }
    eng::Transform* parent = layer;
    if (entry.ParentIndex >= 0) {
        parent = layer->GetChild(static_cast<size_t>(entry.ParentIndex));
        if (!parent) {
            // The reader refuses such entries; a layer changed in the template still gets a clear line.
            eng::Logger::Write(eng::LogType::Error, "sea map: island '" + entry.gridName + "' names part " +
                                                        std::to_string(entry.ParentIndex) + " its layer lacks");
            return nullptr;
        }
    }
    eng::SceneObject* o = Clone(tmpl, parent);
    if (o) {
        o->transform().SetLocalScale({1, 1, 1});
        // Positions are stored in hundredths of a unit: (250, -120) becomes (2.5, -1.2). The
        // position is local, so a part is placed relative to its island.
        o->transform().SetLocalPosition({entry.position.x / 100.0f, entry.position.y / 100.0f, 0});
    }
    return o;
}

// Used for the static, AI and search islands. With `aiRegistration`, entries without a parent are
// also recorded as places for AI opponents.
void SeaMapView::CreateUnitView(eng::Transform* layer, const eng::SceneObject& tmpl, const GridData& entry,
                                bool withWaves, bool aiRegistration) {
    eng::SceneObject* island = CloneIsland_(layer, tmpl, entry);
    if (!island) {
        return;
    }
    if (aiRegistration && entry.ParentIndex < 0) {
        // Both lists grow together, because `SetAIUnit` reads the island and its entry under the
        // same index.
        aiGridList_.push_back(entry);
        aiObjList_.emplace_back(island);
        _childSortingIndex = 0;
    } else if (entry.ParentIndex >= 1) {
        // Parts are drawn above what came before them: after an AI island, entries with a
        // `ParentIndex` of 1 or more get the orders 4, 5 and so on over the island's 3.
        ++_childSortingIndex;
    }
    Paint(*island, kIslandOrder + _childSortingIndex, "island_bg" + std::to_string(entry.gridType), false);
    if (withWaves) {
        // `gridType` is used directly as a row number here, so the entry must name an existing row
        // of `islandSize`.
        const auto& size = SeaDefine::islandSize[static_cast<size_t>(entry.gridType)];
        // The wave grows with the island: one of 374 by 250 pixels gives 2 by 2, which the factor
        // of 1.5 turns into a scale of 3 by 3.
        CreateUnitView(seaMapDiTrans.get(), tmpl, *island,
                       {static_cast<float>(size[0]) / kWaveWidth, static_cast<float>(size[1]) / kWaveHeight},
                       kWaveFactor);
    }
}

// The variant for the islands that players of the list can take. `list` is not read; it only tells
// this overload from the other.
void SeaMapView::CreateUnitView(eng::Transform* layer, const eng::SceneObject& tmpl, const std::vector<GridData>& list,
                                const GridData& entry, bool withWaves) {
    (void)list;
    eng::SceneObject* island = CloneIsland_(layer, tmpl, entry);
    if (!island) {
        return;
    }
    if (entry.ParentIndex < 0) {
        // The entry stored may be another one than the island's own: when the layout names one for
        // the markers, its `gridType` decides the marker's offset. Without one, the island's entry
        // serves.
        const GridData* anchor = layout_.GetPlayerSetGrudData(entry);
        _playerGridList.push_back(anchor ? *anchor : entry);
        // `_playerGridList`, `_randomPlayerList` and `_playerObjList` are filled in step, since
        // the draw in `OnEventGetSeaPlayerList_` uses one index for all three.
        _randomPlayerList.push_back(entry.Index);
        _playerObjList.emplace_back(island);
        _childSortingIndex = 0;
    } else if (entry.ParentIndex >= 1) {
        ++_childSortingIndex;
    }
    Paint(*island, kIslandOrder + _childSortingIndex, "island_bg" + std::to_string(entry.gridType), true);
    if (withWaves) {
        const auto& size = SeaDefine::islandSize[static_cast<size_t>(entry.gridType)];
        CreateUnitView(seaMapDiTrans.get(), tmpl, *island,
                       {static_cast<float>(size[0]) / kWaveWidth, static_cast<float>(size[1]) / kWaveHeight},
                       kWaveFactor);
    }
}

// Waves live in a layer of their own, not under the island, so they take the island's world
// position. The island therefore has to be placed before this is called.
void SeaMapView::CreateUnitView(eng::Transform* layer, const eng::SceneObject& tmpl, const eng::SceneObject& island,
                                eng::Vector2 size, float factor) {
    eng::SceneObject* wave = Clone(tmpl, layer);
    if (!wave) {
        return;
    }
    // A size of zero both ways means that no scaling is wanted, and the picture keeps a scale of 1
    // without the factor.
    if (size.x == 0 && size.y == 0) {
        wave->transform().SetLocalScale({1, 1, 0});
    } else {
        wave->transform().SetLocalScale({size.x * factor, size.y * factor, 0});
    }
    const eng::Vector3 p = island.transform().position();
    wave->transform().SetPosition({p.x, p.y, 0});
    Paint(*wave, kWaveOrder, "wave", false);
}

// Hands the map's camera to a canvas that stands in the map. Objects without a canvas are left
// alone.
void SeaMapView::SeeThroughCamera_(eng::SceneObject& o) const {
    if (auto* canvas = o.GetComponent<eng::Canvas>()) {
        canvas->SetWorldCamera(camera_.get());
    }
}

// Takes a marker from the pool, ready to be placed. The scale is set after the parent, because
// changing the parent with the world placement kept rewrites the local scale. The caller sets the
// position and the data, then calls `Init`, and has to expect null.
SeaPlayerInfoItem* SeaMapView::TakeMarker_(GameObjectPool& pool, eng::Transform* layer, bool keepWorld) {
    eng::SceneObject* o = keepWorld ? pool.Peek() : pool.Peek(layer);
    if (!o) {
        return nullptr;
    }
    if (keepWorld) {
        o->transform().SetParent(layer, true);
    }
    SeeThroughCamera_(*o);
    o->transform().SetLocalScale({kMarkerScale, kMarkerScale, kMarkerScale});
    auto* item = o->GetComponent<SeaPlayerInfoItem>();
    if (!item) {
        eng::Logger::Write(eng::LogType::Error, "sea map: the marker template has no island marker");
    }
    return item;
}

// ---- refreshing

void SeaMapView::RefreshSeaMap() {
    // Only the search, AI and activity markers are cleared and placed anew here. The player
    // markers stay until a new list arrives, so the map is not empty of players while waiting.
    if (_pool_others) {
        _pool_others->RCycleAll();
    }
    SetMySelfUnit();
    SetSearchUnit();
    SetAIUnit();
    SetActiveUnits();
    // The cooldown keeps repeated refreshes from sending a request each time; within it, the
    // markers are placed but no list is asked for.
    if (OperateCD::IsOperate(kRefreshKey, kRefreshCooldownMs)) {
        BattlePlayerListMgr::Instance()->RequseGetBattlePlayerList(1);
    }
}

void SeaMapView::SetMySelfUnit() {
    if (!island_my) {
        return;
    }
    eng::Transform& t = island_my->transform();
    // The own marker belongs to the template and comes from no pool, so it is only moved to its
    // layer. Keeping the world placement changes the local values, so scale and position have to
    // follow.
    t.SetParent(seaMapSearchTrans.get(), true);
    t.SetLocalScale({kMarkerScale, kMarkerScale, kMarkerScale});
    t.SetLocalPosition({SeaDefine::myPlayerPos[0] / 100.0f, SeaDefine::myPlayerPos[1] / 100.0f, 0});
    island_my->Init(PlayerInfoDefine::My, "my_position");
}

void SeaMapView::SetSearchUnit() {
    if (!_pool_others) {
        return;
    }
    if (SeaPlayerInfoItem* item = TakeMarker_(*_pool_others, seaMapSearchTrans.get(), false)) {
        item->transform().SetLocalPosition({SeaDefine::SearchPos[0] / 100.0f, SeaDefine::SearchPos[1] / 100.0f, 0});
        item->Init(PlayerInfoDefine::Search, "serach_lable");
    }
}

// Opponent k always goes to AI island k, unlike the players, who are spread at random. With five
// opponents and three islands, the first three are placed and one warning is written.
void SeaMapView::SetAIUnit() {
    if (!_pool_others) {
        return;
    }
    const BattlePlayerListMgr::MemberList ai = BattlePlayerListMgr::Instance()->GetPVEConfig();
    for (size_t k = 0; k < ai.size(); ++k) {
        if (k >= aiObjList_.size()) {
            // More opponents than AI islands: each island takes one, and those without an island are left off the map.
            eng::Logger::Write(eng::LogType::Warning, "sea map: " + std::to_string(ai.size()) + " AI opponents for " +
                                                          std::to_string(aiObjList_.size()) +
                                                          " AI islands, the rest are not placed");
            break;
        }
        eng::SceneObject* anchor = AnchorOf(aiObjList_[k].get());
        SeaPlayerInfoItem* item = anchor ? TakeMarker_(*_pool_others, seaMapAITrans.get(), false) : nullptr;
        // An island that is gone, or a marker that cannot be had, costs only this opponent; the
        // next one still gets its own island.
        if (!item) {
            continue;
        }
        item->data.JsonData = ai[k];
        item->data.gridData = aiGridList_[k];
        item->transform().SetPosition(MarkerPosition(*anchor, aiGridList_[k].gridType));
        item->Init(PlayerInfoDefine::AI, "");
        // Remembers where the first AI marker was placed, for the two methods below that point at
        // it. The zero vector stands for "not set yet", so later refreshes keep the first
        // position.
        if (aiUsePosition_ == eng::Vector3{0, 0, 0}) {
            aiUsePosition_ = item->transform().position();
        }
    }
}

void SeaMapView::SetActiveUnits() {
    if (!_pool_others) {
        return;
    }
    ActivityMgr* activities = ActivityMgr::Instance();
    for (const SeaDefine::ActivityPos& row : SeaDefine::activityPos) {
        const JCActivityData* config = activities->GetConfigFromType(row.type);
        // An activity without a config or not open at the moment gets no marker. Since the pool
        // was emptied before, a closed one disappears at the next refresh.
        if (!config || !activities->IsActivityOpen(config->id)) {
            continue;
        }
        std::string label;
        const auto revengeLevel = [] {
            BattlePlayerMgr* mgr = BattlePlayerMgr::Instance();
            const std::string level = mgr->GetPVELevel(mgr->RevengeType());
            // Keeps what stands before the slash: "12/30" gives "12". Without a slash, `find`
            // returns `npos` and the whole text is kept.
            return level.substr(0, level.find('/'));
        };
        switch (row.type) {
            case kOresWar:
                label = Localization::GetText("events_action_3");
                break;
            case kRevengeWarX:
                label = Localization::GetText("world_boss2", revengeLevel());
                break;
            case kRevengeWarV:
                label = Localization::GetText("world_boss", revengeLevel());
                break;
            case kRevengeWarZ:
                label = Localization::GetText("world_boss3", revengeLevel());
                break;
            // Other types are placed too, with an empty label.
            default:
                break;
        }
        if (SeaPlayerInfoItem* item = TakeMarker_(*_pool_others, seaMapSearchTrans.get(), false)) {
            item->transform().SetLocalPosition({row.x / 100.0f, row.y / 100.0f, 0});
            item->Init(PlayerInfoDefine::Activity, static_cast<EActivityType>(row.type), label);
        }
    }
}

// Takes one slot out of all three lists so that they stay parallel. `index` must be below their
// size; the entries behind it move down by one.
void SeaMapView::RemoveRandom_(std::vector<int32_t>& slots, std::vector<eng::Ref<eng::SceneObject>>& objects,
                               std::vector<GridData>& entries, size_t index) {
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(index));
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

// Spreads the players of the latest list over the player islands at random, one to an island. List
// 1 is the usual source; the list under `kSSPVP` replaces it when it is present and its activity
// is open.
void SeaMapView::OnEventGetSeaPlayerList_() {
    BattlePlayerListMgr* lists = BattlePlayerListMgr::Instance();
    std::shared_ptr<const BattlePlayerListMgr::MemberList> list = lists->GetMembers(1);
    if (std::shared_ptr<const BattlePlayerListMgr::MemberList> cross = lists->GetMembers(SeaPlayerInfoCom::kSSPVP)) {
        ActivityMgr* activities = ActivityMgr::Instance();
        const JCActivityData* config = activities->GetConfigFromType(SeaPlayerInfoCom::kSSPVP);
        if (config && activities->IsActivityOpen(config->id)) {
            list = cross;
        }
    }
    if (!_pool) {
        return;
    }
    // Comes before the test of the list, so the old markers go even when there is no new list to
    // show.
    _pool->RCycleAll();
    if (!list) {
        return;
    }
    // Working copies, from which each drawn slot is removed. The members stay complete, so the
    // next list again has all islands to choose from.
    std::vector<int32_t> slots = _randomPlayerList;
    std::vector<eng::Ref<eng::SceneObject>> objects = _playerObjList;
    std::vector<GridData> entries = _playerGridList;
    for (size_t k = 0; k < list->size(); ++k) {
        if (slots.empty()) {
            // More players than free island slots: one player to a slot, and the rest are left off the map rather
            // than drawn from an empty range.
            eng::Logger::Write(eng::LogType::Warning, "sea map: " + std::to_string(list->size()) + " players for " +
                                                          std::to_string(_playerObjList.size()) +
                                                          " island slots, the rest are not placed");
            break;
        }
        // `r` is used directly as an index into the three lists: with three slots left it must be
        // 0, 1 or 2.
        const auto r = static_cast<size_t>(eng::RandomSource::Current().Range(0, static_cast<int32_t>(slots.size())));
        eng::SceneObject* anchor = AnchorOf(objects[r].get());
        // Copied, not referenced, because the next line erases this element from `entries`.
        const GridData entry = entries[r];
        RemoveRandom_(slots, objects, entries, r);
        // The slot is used up even when no marker can be had: the player is skipped and the next
        // one draws from the remaining slots.
        SeaPlayerInfoItem* item = anchor ? TakeMarker_(*_pool, seaMapPLayerTrans.get(), true) : nullptr;
        if (!item) {
            continue;
        }
        item->transform().SetPosition(MarkerPosition(*anchor, entry.gridType));
        item->data.gridData = entry;
        item->data.JsonData = (*list)[k];
        item->Init(PlayerInfoDefine::PLayerList, "");
    }
}

// ---- camera

eng::Vector2 SeaMapView::AIPositionToScreenPosition() const {
    if (!camera_) {
        return {};
    }
    // The position is the zero vector until `SetAIUnit` has placed an AI marker, so the result
    // points at an opponent only after a refresh.
    const eng::Vector3 s = camera_->WorldToScreenPoint(aiUsePosition_);
    return {s.x, s.y};
}

void SeaMapView::SetSeaMapCameraAtMyItem() {
    if (camera_) {
        const eng::Vector3 p = camera_->transform().position();
        // The z value is kept, so the camera moves over the map without changing its distance to
        // it.
        camera_->transform().SetPosition({SeaDefine::myPlayerPos[0] / 100.0f, SeaDefine::myPlayerPos[1] / 100.0f, p.z});
    }
}

// Needs an AI marker placed by `SetAIUnit`; before that the camera goes to the map's origin. The
// drag limits are not applied here.
void SeaMapView::SetSeaMapCameraAtAIItem() {
    if (camera_) {
        const eng::Vector3 p = camera_->transform().position();
        camera_->transform().SetPosition({aiUsePosition_.x, aiUsePosition_.y, p.z});
    }
}

void SeaMapView::SetSeaMapCameraOrthographicSizeDefault() {
    if (camera_) {
        camera_->orthographicSize = SeaDefine::defaultSize;
    }
}

// Sets the zoom alone. The drag limits depend on the view's size and are brought up to date by
// `RefreshMoveRange`.
void SeaMapView::SetSeaMapCameraOrthographicSize(float size) {
    if (camera_) {
        // Comparisons with NaN are false, so `std::clamp` would pass it through to the camera; it
        // is replaced by the smallest size.
        camera_->orthographicSize =
            std::isnan(size) ? SeaDefine::minSize : std::clamp(size, SeaDefine::minSize, SeaDefine::maxSize);
    }
}

void SeaMapView::ComputeRange_() {
    if (!camera_) {
        return;
    }
    // The camera's centre has to stay half a view away from each edge: with half a map of 12.8 and
    // half a view of 5, x may run from -7.8 to 7.8. A change of zoom therefore calls for new
    // limits.
    const eng::Vector2 half = SeaMapMgr::CameraSize(*camera_);
    _rangeX = {-kHalfMapWidth + half.x, kHalfMapWidth - half.x};
    _rangeY = {-kHalfMapHeight + half.y, kHalfMapHeight - half.y};
}

void SeaMapView::RefreshMoveRange() {
    if (btnGroup) {
        btnGroup->OnCameroMove();
    }
    ComputeRange_();
}

void SeaMapView::OnBeginDrag(eng::PointerEventData& e) {
    if (!enAbleToMovingCamera || !camera_) {
        return;
    }
    // A new drag ends the pause that a pinch put on dragging.
    isMultPoint = false;
    const eng::RaycastHit2D hit = eng::Physics2D::GetRayIntersection(
        camera_->ScreenPointToRay({e.position.x, e.position.y, 0}), std::numeric_limits<float>::infinity());
    if (hit.collider) {
        // The point of the map under the pointer as the drag begins. `OnDrag` measures against it
        // for the whole drag.
        _orginPos = hit.point;
    }
}

void SeaMapView::OnDrag(eng::PointerEventData& e) {
    if (!enAbleToMovingCamera || isMultPoint || !camera_) {
        return;
    }
    const eng::RaycastHit2D hit = eng::Physics2D::GetRayIntersection(
        camera_->ScreenPointToRay({e.position.x, e.position.y, 0}), std::numeric_limits<float>::infinity());
    if (!hit.collider) {
        return;
    }
    // The camera is moved so that the grabbed point comes back under the pointer. If x 3 was
    // grabbed and the pointer is now over x 2, the camera moves by 1 and the pointer is over 3
    // again, which is why `_orginPos` is not updated during the drag.
    const eng::Vector3 d = _orginPos - hit.point;
    // The limit is on the squared length, so moves shorter than 0.00001 units are ignored. A
    // pointer held still thus does not close the action bar.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
        return;
    }
    if (btnGroup) {
        btnGroup->OnCameroMove();
    }
    eng::Transform& t = camera_->transform();
    const eng::Vector3 p = t.position();
    // With limits of -7.8 and 7.8, a target of 9 stops at 7.8. The axes are limited separately, so
    // the map still slides along an edge.
    t.SetPosition({std::max(_rangeX.x, std::min(p.x + d.x, _rangeX.y)),
                   std::max(_rangeY.x, std::min(p.y + d.y, _rangeY.y)), p.z});
}

// A negative offset zooms out and a positive one zooms in; zero changes no size. With a size of 5
// and a step of 0.5 the result is 5.5 or 4.5, held between `minSize` and `maxSize`.
void SeaMapView::OnMapScale_(float distanceOffset) {
    if (!enAbleToMovingCamera || !camera_) {
        return;
    }
    // Blocks `OnDrag` until the next drag begins, because the point grabbed before the pinch no
    // longer fits the new zoom.
    isMultPoint = true;
    const float step = std::fabs(distanceOffset) * kScaleRatio;
    float size = 0;
    if (distanceOffset < 0) {
        if (btnGroup) {
            btnGroup->OnCameroMove();
        }
        _curSize = camera_->orthographicSize;
        // Zooming out is also refused when the larger view would not be legal for the camera. The
        // exact comparison works because `std::min` below assigns `maxSize` itself. Zooming in
        // needs no such check.
        if (_curSize == SeaDefine::maxSize || !SeaMapMgr::CheckCameraSizeIsLegal(*camera_, _curSize + step)) {
            return;
        }
        size = std::min(_curSize + step, SeaDefine::maxSize);
    } else if (distanceOffset > 0) {
        if (btnGroup) {
            btnGroup->OnCameroMove();
        }
        _curSize = camera_->orthographicSize;
        size = std::max(_curSize - step, SeaDefine::minSize);
    } else {
        return;
    }
    _curSize = size;
    camera_->orthographicSize = size;
    // Called after the new size is set, since the limits are computed from the camera's view.
    RefreshMoveRange();
}

// Shakes the player markers and the layer of the active islands together, up and down only, for
// 0.3 seconds.
void SeaMapView::OnEventShakeLand() {
    eng::ShakeSettings s;
    s.strength = {0, 0.1f, 0};
    s.vibrato = 10;
    s.randomness = 90;
    s.snapping = false;
    s.fadeOut = true;
    for (eng::Transform* layer : {seaMapPLayerTrans.get(), activeLayer_.get()}) {
        if (!layer) {
            continue;
        }
        // The shake ends later than this call, so the callback tests that the layer still exists.
        const eng::Ref<eng::Transform> target(layer);
        eng::DOShakePosition(*layer, 0.3f, s).SetEase(eng::Ease::InOutBack).OnComplete([target] {
            if (target) {
                // Puts the layer back at its resting place, the local origin, so repeated shakes
                // cannot leave it shifted.
                target->SetLocalPosition({0, 0, 0});
            }
        });
    }
}

}  // namespace wendle
