/*
 * Ties the map scene together: it takes the tile map and camera from the scene, hands object
 * templates to the visual managers, draws area outlines and turns taps into cell selections. A
 * click event passes OnScreenClickHandler, waits in the HandleTileSelection routine and can end in
 * a marker, a dialog or a message. Two cell systems meet here: tile cells as the tile map counts
 * them, and grid cells counted from the lower corner of mapBounds. TakeSceneReferences therefore
 * has to fill mapBounds before cells are converted.
 */
#include "worldmap/view/TileSelectionController.h"

#include <algorithm>
#include <any>
#include <array>
#include <memory>
#include <string>

#include "app/ports/AudioPort.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/CameraController.h"
#include "worldmap/view/MoveCityOragHandler.h"
#include "worldmap/view/SlgCityController.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/SlgEnemyController.h"
#include "worldmap/view/SlgEnemyVisualManager.h"
#include "worldmap/view/SlgPathController.h"
#include "worldmap/view/SlgPathVisualManager.h"
#include "worldmap/view/SlgResourceController.h"
#include "worldmap/view/SlgResourceVisualManager.h"
#include "worldmap/view/SlgSystemCityController.h"
#include "worldmap/view/SlgSystemCityVisuaManger.h"
#include "worldmap/view/SlgUIPositionController.h"
#include "worldmap/view/TilemapDynamicLoader.h"
#include "worldmap/view/TouchStateManager.h"

namespace wendle {

namespace {

using widget_show::SetShown;

bool MapEntered() { return LoadSlgMapMgr::HasInstance() && LoadSlgMapMgr::Instance()->isEnterMap; }

using T = TileSelectionController;
using ObjectField = eng::Ref<eng::SceneObject> T::*;

eng::UiField Object(const char* name, ObjectField member) {
    return eng::fields::ObjectRef<T>(
        name, [member](const T& t) { return (t.*member).get(); },
        [member](T& t, eng::SceneObject* o) { t.*member = o; });
}

void RegisterType(eng::UiTypeTable& table) {
    using eng::fields::ComponentRef;
    table.Register<T>(
        "TileSelectionController",
        {Object("selectHighlight", &T::selectHighlight),
         ComponentRef<T, TilemapDynamicLoader>(
             "tilemapDynamicLoader", "TilemapDynamicLoader", [](const T& t) { return t.tilemapDynamicLoader.get(); },
             [](T& t, TilemapDynamicLoader* l) { t.tilemapDynamicLoader = l; }),
         Object("pathRender", &T::pathRender), Object("cityRender", &T::cityRender),
         Object("systemCityRender", &T::systemCityRender), Object("resourceRenderer", &T::resourceRenderer),
         Object("slgUI", &T::slgUI), Object("UISlgHeadResource", &T::UISlgHeadResource),
         Object("UISlgHeadCity", &T::UISlgHeadCity), Object("UISlgHeadSystemCity", &T::UISlgHeadSystemCity),
         Object("UISlgHeadEnemy", &T::UISlgHeadEnemy),
         ComponentRef<T, eng::LineRenderer>(
             "lineRenderer", "LineRenderer", [](const T& t) { return t.lineRenderer.get(); },
             [](T& t, eng::LineRenderer* l) { t.lineRenderer = l; }),
         Object("selectNull", &T::selectNull), Object("selectNullRed", &T::selectNullRed),
         Object("enemyRenderer", &T::enemyRenderer), Object("UISlgWinOrLose", &T::UISlgWinOrLose)});
}

// The map's template is built from these types; the hub declares the ones nothing else links in.
void RegisterTemplateTypes(eng::UiTypeTable& table) {
    RegisterType(table);
    TouchStateManager::RegisterLayoutType(table);
    SlgUIPositionController::RegisterLayoutType(table);
    SlgCityController::RegisterLayoutType(table);
    SlgSystemCityController::RegisterLayoutType(table);
    SlgEnemyController::RegisterLayoutType(table);
    SlgResourceController::RegisterLayoutType(table);
    MoveCityOragHandler::RegisterLayoutType(table);
}

// Initialising this constant during static initialisation hands the registration function to the
// type table, so no other code has to call it; the value itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTemplateTypes);
    return true;
}();

}  // namespace

// Fills in only what is still empty, so it can be called again at any stage: Awake, Start, a tap
// and a camera jump all do. mapBounds is read in the same step as the tile map and not again while
// that reference holds, which keeps the grid origin fixed.
void TileSelectionController::TakeSceneReferences() {
    if (!tilemap) {
        if (TilemapDynamicLoader* loader = tilemapDynamicLoader.get()) {
            // The loader sets its own tilemap in its Awake, which may not have run yet; the
            // component lookup then finds the tile map on the loader's object.
            tilemap = loader->tilemap ? loader->tilemap.get() : loader->GameObject().GetComponent<eng::Tilemap>();
        }
        if (eng::Tilemap* map = tilemap.get()) {
            mapBounds = map->cellBounds();
        }
    }
    if (!mainCamera) {
        mainCamera = eng::Camera::main();
    }
}

void TileSelectionController::Awake() {
    // The references come first because SetAreaRenderer returns without drawing when the tile map
    // is missing.
    TakeSceneReferences();
    SetAreaRenderer();
    SetShown(selectHighlight.get(), false);
}

// The map's camera may wake after this object when both come from one template.
void TileSelectionController::Start() { TakeSceneReferences(); }

void TileSelectionController::OnEnable() {
    CEventManager::RegEventHandler<CEvent::OnScreenClick>(
        this, [this](const EventSender& s, const CEvent::OnScreenClick& e) { OnScreenClickHandler(s, e); });
    // The repeat waits a full period before its first call, so this direct call asks for the zone
    // at once: requests go out at 0, 10 and 20 seconds and so on until OnDisable.
    RefreshMapData();
    InvokeRepeating(&TileSelectionController::RefreshMapData, kRefreshSeconds, kRefreshSeconds);
}

void TileSelectionController::OnDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&TileSelectionController::RefreshMapData);
}

// Passes on whatever the references hold at this moment, so the tile map has to be taken before
// this runs. slgUI is not handed over: SlgVisualQueue looks it up through SlgMapTileMgr when it
// makes a copy.
void TileSelectionController::SetMgrInfo() {
    SlgMapTileMgr::Instance()->SetTilemap(tilemap.get());
    SlgPathVisualManager* paths = SlgPathVisualManager::Instance();
    paths->SetPathRendererTemplate(pathRender.get());
    SlgCityVisualManager* cities = SlgCityVisualManager::Instance();
    cities->SetCityTemplate(cityRender.get());
    SlgResourceVisualManager* resources = SlgResourceVisualManager::Instance();
    if (resources) {  // a scene-object singleton: none without a scene
        resources->SetResourceTemplate(resourceRenderer.get());
        resources->SetUISlgHeadTemplate(UISlgHeadResource.get());
    }
    cities->SetUISlgHeadTemplate(UISlgHeadCity.get());
    SlgSystemCityVisuaManger* systemCities = SlgSystemCityVisuaManger::Instance();
    systemCities->SetCityTemplate(systemCityRender.get());
    systemCities->SetUISlgHeadTemplate(UISlgHeadSystemCity.get());
    SlgEnemyVisualManager* enemies = SlgEnemyVisualManager::Instance();
    enemies->SetSlgEnemyTemplate(enemyRenderer.get());
    enemies->SetUISlgHeadTemplate(UISlgHeadEnemy.get());
    paths->SetUISlgHeadTemplate(UISlgWinOrLose.get());
}

void TileSelectionController::RefreshMapData() { SlgMapTileMgr::Instance()->MsgReqSlgLoadZoneMap(0); }

void TileSelectionController::OnScreenClickHandler(const EventSender&, const CEvent::OnScreenClick& e) {
    // A dropped tap leaves here before anything changes: the markers stay as they are and a
    // selection still in its wait carries on.
    if (!MapEntered() || SlgMapTileMgr::IsPointerOverWidget() || SlgPathController::IsPathSelected ||
        CameraController::IsPanning() || CameraController::isShowUI || _isMoveCity) {
        return;
    }
    const auto audio = AudioPort::Current();
    audio->PlaySound("click", AudioGroupType::Effect, audio->ListenerNode(), 1);
    // Both markers go before the new cell is known, so a tap that ends off the map or in an area
    // message leaves no old mark standing.
    SetShown(selectNull.get(), false);
    SetShown(selectNullRed.get(), false);
    StopAllRoutines();  // an earlier tap's selection gives way to this one
    (void)StartRoutine(HandleTileSelection(e.endPosition));
}

eng::Routine TileSelectionController::HandleTileSelection(eng::Vector2 mousePosition) {
    co_await eng::WaitSeconds{kSelectDelay};
    // These states are tested again because a pan, a path selection or the city move may have
    // begun during the wait, and the tap then no longer counts as a selection.
    if (SlgPathController::IsPathSelected || CameraController::IsPanning() || CameraController::isShowUI ||
        _isMoveCity) {
        co_return;
    }
    TakeSceneReferences();
    const eng::Camera* cam = mainCamera.get();
    const eng::Tilemap* map = tilemap.get();
    if (!cam || !map) {
        co_return;
    }
    const float camZ = cam->transform().position().z;
    // The depth passed is the distance to the plane z = 0 for a camera looking along z: at z = -10
    // it is 10. That is the plane SetSelectHighlight puts the markers on.
    const eng::Vector3 world = cam->ScreenToWorldPoint({mousePosition.x, mousePosition.y, -camZ});
    // The point is moved back by half a cell width and a quarter of a cell height before the
    // lookup. With a cell size of (2, 1), the point (7, 3) is looked up as (6, 2.75).
    const eng::Vector3Int cell =
        map->WorldToCell({world.x - 0.5F * map->cellSize.x, world.y - 0.25F * map->cellSize.y, world.z});
    DebugLogger::Log(text::Format("大地图网格坐标：[{0}]", std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                                                               ", " + std::to_string(cell.z)));
    if (!IsInMapBounds(cell)) {
        co_return;
    }
    // With mapBounds starting at (-10, -10), tile cell (-7, 2) becomes grid cell (3, 12).
    // GetAreaTime and the dialog take the grid cell, while isCheckGuoLv and the markers take the
    // tile cell, so the two must not be swapped.
    const eng::Vector2Int grid{cell.x - mapBounds.xMin(), cell.y - mapBounds.yMin()};
    DebugLogger::Log(text::Format("基准坐标：[{0}, {1}]", std::to_string(grid.x), std::to_string(grid.y)));
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    if (const std::string text = mgr->GetAreaTime(grid); !text.empty()) {
        UIPopupMessage::Show(text, EMessageTipsStyle::IDLE);
        co_return;
    }
    if (mgr->isCheckGuoLv(cell)) {
        if (eng::SceneObject* marker = selectNull.get()) {
            // The marker is placed before it is switched on, so it does not show at its former
            // cell. Without a marker the dialog does not open either.
            SetSelectHighlight(marker, cell);
            mgr->ClearMoveCityInfo();
            marker->SetActive(true);
            if (CUIManager* dialogs = CUIManager::Current()) {
                dialogs->OpenUI(kMoveCityDialog, std::make_shared<UIContex>(std::any(grid)));
            }
        }
        // The flag was false after the wait and the routine has not paused since, so it is true
        // here only if one of the calls above set it, for instance while the dialog opened.
        if (_isMoveCity) {
            mgr->ClearMoveCityInfo();
        }
        co_return;  // this routine is the controller's only one
    }
    UIPopupMessage::Show(Localization::GetText("slg_map_text_60"), EMessageTipsStyle::IDLE);
    if (eng::SceneObject* red = selectNullRed.get()) {
        SetSelectHighlight(red, cell);
        red->SetActive(true);
    }
}

void TileSelectionController::SetSelectHighlight(eng::SceneObject* obj, eng::Vector3Int cellPos) const {
    const eng::Tilemap* map = tilemap.get();
    if (!obj || !map) {
        return;
    }
    const eng::Vector3 c = map->GetCellCenterWorld(cellPos);
    obj->transform().SetPosition({c.x, c.y, 0});
}

void TileSelectionController::SetAreaRenderer() {
    const eng::LineRenderer* line = lineRenderer.get();
    const eng::Tilemap* map = tilemap.get();
    if (!line || !map) {
        return;
    }
    eng::Transform* parent = line->transform().parent();
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    mgr->_InitSlgMapbase();  // the area cache fills on first use; the map may be made before it
    for (const auto& [areaId, cells] : mgr->MAreaPosDic()) {
        (void)areaId;
        if (cells.size() < 4) {
            continue;
        }
        eng::LineRenderer* copy = eng::Instantiate(*line, parent);
        if (!copy) {
            continue;
        }
        copy->SetSortingOrder(0);
        if (const eng::MaterialPtr own = copy->material()) {
            own->color = eng::Color{1, 0, 0, 1};
        }
        copy->startColor = copy->endColor = eng::Color{1, 0, 0, 1};
        copy->loop = true;
        // The outline is the bounding rectangle of the cells, whatever their order. Cells (2, 3),
        // (5, 3), (5, 7), (2, 7) give x from 2 to 5 and y from 3 to 7, and the line runs (2, 7),
        // (5, 7), (5, 3), (2, 3), (2, 7).
        int32_t minX = cells.front().x;
        int32_t maxX = minX;
        int32_t minY = cells.front().y;
        int32_t maxY = minY;
        for (const eng::Vector2Int g : cells) {
            minX = std::min(minX, g.x);
            maxX = std::max(maxX, g.x);
            minY = std::min(minY, g.y);
            maxY = std::max(maxY, g.y);
        }
        // The area cells are grid cells, so the map's lower corner is added to get the tile cell
        // that the tile map expects.
        const auto at = [&](int32_t gx, int32_t gy) {
            return map->GetCellCenterWorld({gx + mapBounds.xMin(), gy + mapBounds.yMin(), 0});
        };
        const std::array<eng::Vector3, 5> points{at(minX, maxY), at(maxX, maxY), at(maxX, minY), at(minX, minY),
                                                 at(minX, maxY)};
        copy->SetPositions(points);
        _areaLines.emplace_back(copy);
    }
}

// The replacement is made on grid cells, before the conversion. With mapBounds starting at (-10,
// -10), (246, 246) first becomes (250, 250) and then tile cell (240, 240).
void TileSelectionController::CamJumpToPos(eng::Vector2Int gridPos) {
    if (gridPos == kReplacedCell) {
        gridPos = kReplacementCell;
    }
    CamJumpToPos(eng::Vector3Int{gridPos.x + mapBounds.xMin(), gridPos.y + mapBounds.yMin(), 0});
}

void TileSelectionController::CamJumpToPos(eng::Vector3Int actualCellPos) {
    TakeSceneReferences();  // a jump may come before the first frame of a map just made
    const eng::Tilemap* map = tilemap.get();
    eng::Camera* cam = mainCamera.get();
    // The loader is tested here as well because IsInMapBounds answers false without one, which
    // would report a set-up error as an invalid target.
    if (!map || !tilemapDynamicLoader || !cam) {
        DebugLogger::LogError("组件未正确初始化!");
        return;
    }
    if (!IsInMapBounds(actualCellPos)) {
        DebugLogger::LogWarning(text::Format("无效的坐标：{0}", std::to_string(actualCellPos.x) + ", " +
                                                                    std::to_string(actualCellPos.y) + ", " +
                                                                    std::to_string(actualCellPos.z)));
        UIPopupMessage::Show("目标位置无效", EMessageTipsStyle::IDLE);
        return;
    }
    const eng::Vector3 centre = map->GetCellCenterWorld(actualCellPos);
    eng::Transform& t = cam->transform();
    const eng::Vector3 at = t.position();
    // The camera goes a fixed (0.5, 0.25) world units past the cell centre, so a centre of (12, 6)
    // puts it at (12.5, 6.25). Its z is kept because HandleTileSelection derives the tap's depth
    // from it.
    t.SetPosition({centre.x + 0.5F, centre.y + 0.25F, at.z});
}

bool TileSelectionController::IsInMapBounds(eng::Vector3Int c) const {
    const TilemapDynamicLoader* loader = tilemapDynamicLoader.get();
    return loader && loader->IsInMapBounds(c);
}

}  // namespace wendle
