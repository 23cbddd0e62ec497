// The map-object components on the map template's copies: a tap opens the object's pop-up with its
// record after the short wait unless the area is locked, the camera glides or the own city is
// being moved; the records' looks (relation, gather and attack markers, smoke, lock markers,
// size-dependent highlight and tap area, pictures) and the pop-up-closed handler.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/CameraController.h"
#include "worldmap/view/SlgCityController.h"
#include "worldmap/view/SlgEnemyController.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/view/SlgResourceController.h"
#include "worldmap/view/SlgSystemCityController.h"
#include "worldmap/view/TileSelectionController.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {

/// What a map pop-up was opened with, in opening order.
struct OpenedPopup {
    std::string name;
    // Stays empty if the pop-up was opened without a context; otherwise it holds the record in the
    // exact type it was passed with, which `any_cast` then has to match.
    std::any record;
};
// One list for the whole test program, because the dialog system creates the pop-ups itself and
// they have no way to reach a fixture. It outlives each test, so it has to be cleared before use.
inline std::vector<OpenedPopup>& OpenedPopups() {
    static std::vector<OpenedPopup> opened;
    return opened;
}

// Stand-ins for the tile pop-ups: each keeps the record it was opened with.
#define WENDLE_MAP_POPUP(NAME)                                                                         \
    class NAME final : public CGameUI {                                                                \
    public:                                                                                            \
        [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; } \
        void OnUIEnable() override {                                                                   \
            OpenedPopups().push_back({#NAME, uicontext ? uicontext->customContex : std::any()});       \
        }                                                                                              \
    }
WENDLE_MAP_POPUP(UISlgCity);
WENDLE_MAP_POPUP(UISlgSystemCity);
WENDLE_MAP_POPUP(UISlgClickKingCity);
WENDLE_MAP_POPUP(UISlgCreep);
WENDLE_MAP_POPUP(UISlgResource);
#undef WENDLE_MAP_POPUP

namespace {

using eng::Vector2Int;
using eng::Vector3;

// Area 1 open from the start; area 2 opens ten minutes into the season.
constexpr const char* kAreas = R"({"slg_map_base":{
  "1":{"id":1,"lv":1,"coords":[[0,0],[100,100]],"unlock_time":0},
  "2":{"id":2,"lv":2,"coords":[[200,100],[100,0]],"unlock_time":10}}})";

void RegisterPopups() {
    const std::vector<eng::WidgetRow> widgets = eng::WidgetTable({"btnClose"});
    DialogRegistry::Register<UISlgCity, CGameUI>("Test/UISlgCity", true, widgets);
    DialogRegistry::Register<UISlgSystemCity, CGameUI>("Test/UISlgSystemCity", true, widgets);
    DialogRegistry::Register<UISlgClickKingCity, CGameUI>("Test/UISlgClickKingCity", true, widgets);
    DialogRegistry::Register<UISlgCreep, CGameUI>("Test/UISlgCreep", true, widgets);
    DialogRegistry::Register<UISlgResource, CGameUI>("Test/UISlgResource", true, widgets);
}

// Only the two ids that decide the relation are set; everything else keeps its default.
std::shared_ptr<SlgPlayerInfo> Player(int64_t id, int64_t unionId) {
    auto p = std::make_shared<SlgPlayerInfo>();
    p->playerId = id;
    p->unionId = unionId;
    return p;
}

class SlgMapObjectControllerTest : public WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        activities->open = false;  // the season's first unlock step has not come: area 2 is locked
        AddTable<JCSlgMapbase>(kAreas);
        RegisterPopups();
        // The list is static and would still hold what an earlier test opened.
        OpenedPopups().clear();
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> ui = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = ui;
        mgr = SlgMapTileMgr::Instance();
        tiles = InstantiateBoundSlgMap(&map);
        ASSERT_NE(tiles, nullptr);
        // Singleton state that outlives the test; TearDown sets it back.
        LoadSlgMapMgr::Instance()->isEnterMap = true;
        h.Frame();

        // The rows are members because the records keep raw pointers to them: a row has to live as
        // long as any object initialized with it.
        creepRow.id = 7;
        creepRow.size = 1;
        creepRow.extraData = std::make_shared<JCSlgMapEnemyDataEx>();
        creepRow.extraData->icon = "creep_a";
        // The copy shares the extra data, and with it the picture, so the two creeps differ in
        // size alone.
        bigCreepRow = creepRow;
        bigCreepRow.size = 3;
        cityRow.id = 3;
        cityRow.type = 1;
        cityRow.lv = 2;
        cityRow.size = 3;
        cityRow.extraData = std::make_shared<SystemCityExtraData>();
        cityRow.extraData->icon = "slg_cz2";
        kingRow = cityRow;
        kingRow.type = 2;
        // The copied row still points at the fort's extra data. Writing the king's picture without
        // a new object would change the fort's as well.
        kingRow.extraData = std::make_shared<SystemCityExtraData>();
        kingRow.extraData->icon = "slg_king";
        resourceRow.id = 4;
        resourceRow.extraData = std::make_shared<JCSlgResourceDataEx>();
        resourceRow.extraData->icon = "res_wood";
    }
    void TearDown() override {
        LoadSlgMapMgr::Instance()->isEnterMap = false;
        // Static switches of the camera, which a test may leave on when it stops at a failed
        // assertion; the next test would then find its taps ignored.
        CameraController::isShowUI = false;
        CameraController::SetIsPanning(false);
        WorldMapFixture::TearDown();
    }

    /// A copy of a template of the map standing at the centre of a grid cell, as the pools place it.
    template <class C>
    C* Place(const eng::Ref<eng::SceneObject>& tmpl, Vector2Int grid, Vector3 shift = {}) {
        eng::SceneObject* copy = eng::Instantiate(*tmpl);
        // The tilemap counts from the middle of the map, the grid from its corner: grid cell (20,
        // 20) is tilemap cell (-230, -230).
        const Vector3 c = tiles->tilemap->GetCellCenterWorld({grid.x - 250, grid.y - 250, 0});
        copy->transform().SetPosition({c.x + shift.x, c.y + shift.y, 0});
        return copy->GetComponent<C>();
    }
    SlgCityController* City(Vector2Int grid, std::shared_ptr<SlgPlayerInfo> owner) {
        // Placed one unit to the left of the cell's centre, like the system city below. Tests
        // should therefore aim at the tap area and not at the cell.
        auto* c = Place<SlgCityController>(tiles->cityRender, grid, {-1, 0, 0});
        CityInfo info;
        info.pos = grid;
        // Read before the owner is moved into the record further down; after the move the pointer
        // would be empty and the id always 0.
        info.playerId = owner ? owner->playerId : 0;
        info.cityName = "Ann's city";
        info.slgPlayerInfo = std::move(owner);
        c->Initialize(info);
        return c;
    }
    SlgSystemCityController* SystemCity(Vector2Int grid, const JCSlgSystemCityData& row) {
        auto* c = Place<SlgSystemCityController>(tiles->systemCityRender, grid, {-1, 0, 0});
        c->Initialize(SystemCityRecord(grid, row));
        return c;
    }
    // Separate from the placing, so that a test can initialize an object already on the map a
    // second time with another row. The record points to the caller's row and does not copy it.
    static SystemCityInfo SystemCityRecord(Vector2Int grid, const JCSlgSystemCityData& row) {
        SystemCityInfo info;
        info.pos = grid;
        // Gives 901 for the fort and 902 for the king city, so the two never share an id.
        info.uuId = 900 + row.type;
        info.cityName = "Fort";
        info._systemCityData = &row;
        return info;
    }
    SlgEnemyController* Creep(Vector2Int grid, const JCSlgMapEnemyData& row) {
        auto* c = Place<SlgEnemyController>(tiles->enemyRenderer, grid);
        auto unit = std::make_shared<ZoneUnitData>();
        // This id ends up in the object's name, which is checked as "enemy61" further down.
        unit->uuid = 61;
        // Shared and not copied: the pop-up is later expected to receive this very object.
        auto info = std::make_shared<SlgEnemyInfo>(unit);
        info->Pos = grid;
        info->jCSlgMapEnemyData = &row;
        c->Initialize(info);
        return c;
    }
    SlgResourceController* Resource(Vector2Int grid, int64_t ownerId, std::shared_ptr<SlgPlayerInfo> occupant) {
        auto* c = Place<SlgResourceController>(tiles->resourceRenderer, grid);
        ResourceInfo info;
        info.Pos = grid;
        info.Id = 88;
        // The owner's id and the occupant's information are set independently, so a test can
        // describe a point that is occupied by a player about whom nothing else is known.
        info.OwnerId = ownerId;
        info.slgPlayerInfo = std::move(occupant);
        info.jcsResourceData = &resourceRow;
        c->Initialize(info);
        return c;
    }

    /// Looks at the object and taps the middle of its tap area with one finger.
    void Tap(const eng::Component& c) {
        const auto* box = c.GetComponent<eng::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        const Vector3 at = c.transform().position();
        eng::Camera* cam = tiles->mainCamera.get();
        // Moves the camera only in x and y and keeps its z, so the object ends up in view without
        // changing the camera's distance.
        cam->transform().SetPosition({at.x, at.y, cam->transform().position().z});
        h.Frame();  // the camera's move notice settles before the tap
        // The middle of the tap area is the object's position plus the collider's offset. For a
        // size-3 creep the offset is (1, 1.5), so a tap on the bare position would miss the
        // middle.
        const Vector3 s = cam->WorldToScreenPoint({at.x + box->offset.x, at.y + box->offset.y, 0});
        eng::Input& in = eng::Input::Get();
        // Press and release go into separate frames, so that each is seen as a touch phase of its
        // own.
        in.InjectTouch(0, eng::TouchPhase::Began, {s.x, s.y});
        h.Frame();
        in.InjectTouch(0, eng::TouchPhase::Ended, {s.x, s.y});
        h.Frame();
    }
    // The tile selection leaves one of three traces when it handles a tap: the normal marker, the
    // red one, or a queued message.
    [[nodiscard]] bool TileSelectionActed() const {
        return tiles->selectNull->ActiveSelf() || tiles->selectNullRed->ActiveSelf() || !PopupMessages().empty();
    }

    CObjectManager objs;
    SlgMapTileMgr* mgr = nullptr;
    eng::SceneObject* map = nullptr;
    TileSelectionController* tiles = nullptr;
    JCSlgMapEnemyData creepRow;
    JCSlgMapEnemyData bigCreepRow;
    JCSlgSystemCityData cityRow;
    JCSlgSystemCityData kingRow;
    JCSlgResourceData resourceRow;
};

TEST_F(SlgMapObjectControllerTest, ATapOpensTheObjectsPopUpWithItsRecordAfterTheWaitAndTheTileSelectionDropsIt) {
    struct Case {
        const char* what;
        SlgMapObjectController* object;
        const char* popup;
        std::function<bool(const std::any&)> isRecord;
    };
    // The objects stand ten cells apart in one row of the open area, so a tap on one does not
    // reach its neighbour.
    SlgCityController* city = City({20, 20}, Player(5, 0));
    SlgSystemCityController* fort = SystemCity({30, 20}, cityRow);
    SlgSystemCityController* king = SystemCity({40, 20}, kingRow);
    SlgEnemyController* creep = Creep({50, 20}, creepRow);
    SlgResourceController* res = Resource({60, 20}, 0, nullptr);
    const std::vector<Case> cases = {
        {"a player city", city, "UISlgCity",
         [](const std::any& r) {
             const auto* c = std::any_cast<CityInfo>(&r);
             return c && c->pos == Vector2Int{20, 20} && c->playerId == 5;
         }},
        {"a system city", fort, "UISlgSystemCity",
         [](const std::any& r) {
             const auto* c = std::any_cast<SystemCityInfo>(&r);
             return c && c->pos == Vector2Int{30, 20} && !c->IsKingCity();
         }},
        {"the king city", king, "UISlgClickKingCity",
         [](const std::any& r) {
             const auto* c = std::any_cast<SystemCityInfo>(&r);
             return c && c->IsKingCity();
         }},
        {"a creep: its record object itself", creep, "UISlgCreep",
         [creep](const std::any& r) {
             const auto* c = std::any_cast<std::shared_ptr<SlgEnemyInfo>>(&r);
             return c && *c == creep->_info;
         }},
        {"a resource point", res, "UISlgResource",
         [](const std::any& r) {
             const auto* c = std::any_cast<ResourceInfo>(&r);
             return c && c->Id == 88 && c->Pos == Vector2Int{60, 20};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pop-up list, the messages and the event tap all start afresh for each object, so a
        // count of 1 means this tap alone.
        OpenedPopups().clear();
        UIPopupMessage::Clear(true);
        EventTap<CEvent::OnShowOrCloseUI> shown;
        Tap(*c.object);
        // Still inside the wait: neither the highlight nor the announcement may come before the
        // pop-up itself.
        h.RunFor(0.1);
        EXPECT_FALSE(c.object->selectHighlight->ActiveSelf()) << "nothing before the wait is over";
        EXPECT_EQ(shown.Count<CEvent::OnShowOrCloseUI>(), 0u);
        ASSERT_TRUE(h.RunUntil([&] { return !OpenedPopups().empty(); }, 60));
        EXPECT_TRUE(c.object->selectHighlight->ActiveSelf());
        ASSERT_EQ(OpenedPopups().size(), 1u);
        EXPECT_EQ(OpenedPopups()[0].name, c.popup);
        EXPECT_TRUE(c.isRecord(OpenedPopups()[0].record)) << "the pop-up is given the object's record";
        ASSERT_EQ(shown.Count<CEvent::OnShowOrCloseUI>(), 1u);
        EXPECT_TRUE(shown.Of<CEvent::OnShowOrCloseUI>()[0].isShow);
        // Compares addresses, so it tells this component from every other object that could send
        // the same event.
        EXPECT_EQ(shown.All()[0].sender.Address(), static_cast<const void*>(c.object)) << "sent by the component";
        // Time for the tile selection's own delayed handling of the tap, which would have left a
        // marker or a message by then.
        h.RunFor(0.3);
        EXPECT_FALSE(TileSelectionActed()) << "the tile selection saw the pop-up and dropped the same tap";
        // The pop-up closes: the highlight goes, and the map takes taps again.
        CUIManager::Current()->CloseAll();
        // The event is sent by hand, with an empty sender: the highlight and the shared `isShowUI`
        // switch are expected to follow the event, whoever sends it.
        CEventManager::FireEvent(EventSender{}, CEvent::OnShowOrCloseUI(false));
        EXPECT_FALSE(c.object->selectHighlight->ActiveSelf());
        EXPECT_FALSE(CameraController::isShowUI);
        h.Frame();
    }
    // The same tap on the empty map beside the objects is the tile selection's: it marks the cell.
    OpenedPopups().clear();
    // The camera still looks at the resource point, the last object tapped, so a spot five units
    // to its right is in view.
    const Vector3 beside = res->transform().position() + Vector3{5, 0, 0};
    const Vector3 s = tiles->mainCamera->WorldToScreenPoint(beside);
    eng::Input::Get().InjectTouch(0, eng::TouchPhase::Began, {s.x, s.y});
    h.Frame();
    eng::Input::Get().InjectTouch(0, eng::TouchPhase::Ended, {s.x, s.y});
    ASSERT_TRUE(h.RunUntil([&] { return tiles->selectNull->ActiveSelf(); }, 60));
    EXPECT_TRUE(OpenedPopups().empty());
}

TEST_F(SlgMapObjectControllerTest, ATapOpensNothingInALockedAreaDuringAGlideOrWhileTheCityIsMoved) {
    // Column 150, row 50 lies in area 2, which spans columns 100 to 200 and rows 0 to 100 and is
    // still locked.
    SlgEnemyController* lockedCreep = Creep({150, 50}, creepRow);
    struct Object {
        const char* what;
        SlgMapObjectController* object;
    };
    const std::vector<Object> objects = {
        {"a city", City({20, 20}, Player(5, 0))},
        {"a system city", SystemCity({30, 20}, cityRow)},
        {"a creep", Creep({50, 20}, creepRow)},
        {"a resource point", Resource({60, 20}, 0, nullptr)},
    };
    // The three things that a tap on an object would cause, checked together, so a refusal that
    // still highlights or announces counts as a failure.
    const auto nothingOpened = [&](const SlgMapObjectController* o, const auto& shown) {
        EXPECT_TRUE(OpenedPopups().empty());
        EXPECT_FALSE(o->selectHighlight->ActiveSelf());
        EXPECT_EQ(shown.template Count<CEvent::OnShowOrCloseUI>(), 0u);
    };

    {
        SCOPED_TRACE("a creep in an area that is not open yet");
        // Without the dialog manager the message stays queued where the test reads it; the
        // component's own steps (highlight, announcement) do not depend on the manager.
        const auto ui = std::exchange(Global::ui_mgr(), nullptr);
        UIPopupMessage::Clear(true);
        EventTap<CEvent::OnShowOrCloseUI> shown;
        Tap(*lockedCreep);
        h.RunFor(0.5);
        nothingOpened(lockedCreep, shown);
        ASSERT_EQ(PopupMessages().size(), 1u) << "the tile selection tells when the area opens";
        // The area opens 10 minutes into the season, and the text gets the remaining time in
        // seconds: 10 × 60 = 600.
        EXPECT_EQ(PopupMessages().front().first, "slg_map_text_61 600");
        UIPopupMessage::Clear(true);
        // Put back before the next blocks, where an empty pop-up list proves something only if a
        // dialog manager is there to open pop-ups.
        Global::ui_mgr() = ui;
    }
    for (const Object& o : objects) {
        SCOPED_TRACE(std::string(o.what) + " tapped while the camera glides");
        EventTap<CEvent::OnShowOrCloseUI> shown;
        Tap(*o.object);
        CameraController::SetIsPanning(true);  // the glide begins during the wait
        h.RunFor(0.5);
        // Reset for the next object, whose tap has to begin with the camera at rest.
        CameraController::SetIsPanning(false);
        nothingOpened(o.object, shown);
    }
    for (const Object& o : objects) {
        SCOPED_TRACE(std::string(o.what) + " tapped while the own city is being moved");
        EventTap<CEvent::OnShowOrCloseUI> shown;
        // This marker being visible is what stands for a city move in progress; it is set again
        // for each object because the tap ends the move.
        tiles->selectHighlight->SetActive(true);
        Tap(*o.object);
        h.RunFor(0.14);
        // Late in the wait the move must still be on. If the tile selection had ended it already,
        // the object would no longer have a reason to refuse the tap.
        ASSERT_TRUE(tiles->selectHighlight->ActiveSelf());
        h.RunFor(0.4);
        nothingOpened(o.object, shown);
        // The tile selection, not in city-move mode, takes the same tap as a free cell and ends
        // the move: the tap reached it.
        EXPECT_TRUE(tiles->selectNull->ActiveSelf());
        EXPECT_FALSE(tiles->selectHighlight->ActiveSelf());
        // Hidden again, so that the next object's tap has to bring the marker up itself.
        tiles->selectNull->SetActive(false);
    }
}

TEST_F(SlgMapObjectControllerTest, ACitysRelationMarkerTellsOwnAllianceAndOtherCities) {
    struct Case {
        const char* what;
        int64_t myUnion;
        std::shared_ptr<SlgPlayerInfo> owner;
        // Index into `cityIconMinList`: 0 for the own city, 1 for an alliance member's, 2 for
        // everyone else's.
        size_t marker;
    };
    // Two players with union id 0 are not allies: equal ids count only if there is an alliance. An
    // unknown owner is treated as a stranger.
    const std::vector<Case> cases = {
        {"the own city", 9, Player(kPlayerId, 9), 0},
        {"an alliance member's city", 9, Player(5, 9), 1},
        {"a stranger's city", 9, Player(5, 4), 2},
        {"a city without alliance, seen without alliance", 0, Player(5, 0), 2},
        {"a city whose owner is unknown", 9, nullptr, 2},
    };
    PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
    ASSERT_TRUE(me.PlayerData);
    me.PlayerData->base2 = std::make_shared<CJsonBase>();
    // One city goes through all the cases, so a marker left on from the case before is caught too.
    SlgCityController* city = City({20, 20}, Player(5, 0));
    ASSERT_EQ(city->cityIconMinList.size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me.PlayerData->base2->union_id = c.myUnion;
        CityInfo info;
        info.pos = {20, 20};
        info.cityName = "Bo's city";
        info.slgPlayerInfo = c.owner;
        city->Initialize(info);
        // Looks at all three markers, because exactly one may be visible.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(city->cityIconMinList[i]->ActiveSelf(), i == c.marker) << "marker " << i;
        }
    }
    EXPECT_EQ(city->GameObject().name(), "Bo's city");
    // The picture is the owner's displayed level's, from the city icon folder.
    const auto* helper = city->citySprite->GetComponent<SpirteRenderRefHelper>();
    ASSERT_NE(helper, nullptr);
    // The helper keeps the bare picture name; the folder it is loaded from is its default root,
    // checked next.
    EXPECT_EQ(helper->ResName(), "slg_city5");
    EXPECT_EQ(helper->DefaultRoot(), SlgMapTileMgr::CITYPATH);
}

TEST_F(SlgMapObjectControllerTest, AResourcePointShowsTheGatherMarkerToItsSideAndTheAttackMarkerToEveryoneElse) {
    struct Case {
        const char* what;
        int64_t myUnion;
        int64_t ownerId;
        std::shared_ptr<SlgPlayerInfo> occupant;
        bool gather;
        bool attack;
    };
    // The owner id alone decides whether the point is occupied, the occupant's information decides
    // the side. Id 0 shows no marker, while id 5 without information counts as a stranger. Union 0
    // on both sides is again not an alliance.
    const std::vector<Case> cases = {
        {"nobody at the point", 9, 0, nullptr, false, false},
        {"the own troop", 9, kPlayerId, Player(kPlayerId, 9), true, false},
        {"an alliance member", 9, 5, Player(5, 9), true, false},
        {"a stranger", 9, 5, Player(5, 4), false, true},
        {"a player without alliance, seen by one in an alliance", 9, 5, Player(5, 0), false, true},
        {"a player without alliance, seen by one without", 0, 5, Player(5, 0), false, true},
        {"an occupant whose information is missing", 9, 5, nullptr, false, true},
    };
    PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
    me.PlayerData->base2 = std::make_shared<CJsonBase>();
    Utility::SetServerTime(kSeasonStart);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me.PlayerData->base2->union_id = c.myUnion;
        SlgResourceController* res = Resource({20, 20}, c.ownerId, c.occupant);
        // The markers are brought up to date in the frame, so the check has to come after one.
        h.Frame();
        EXPECT_EQ(res->caijiIcon->ActiveSelf(), c.gather);
        EXPECT_EQ(res->gongjiIcon->ActiveSelf(), c.attack);
        // Each case builds a new point on the same cell, so the old one is removed first.
        eng::Destroy(&res->GameObject());
    }
}

/// Logs its object's enables and disables under `mark`.
class ShownProbe : public eng::Component {
public:
    // Used unchecked in both callbacks, so it has to be set while the object is still hidden.
    std::string* log = nullptr;
    char mark = '?';

protected:
    // Each change adds two characters, so the log keeps the order as well as the number of
    // changes: "-g+a" means gather was hidden first and attack shown after it.
    void OnEnable() override { *log += std::string("+") + mark; }
    void OnDisable() override { *log += std::string("-") + mark; }
};

// A marker hears a change only when its state changes: one that stays shown is not hidden and
// shown again within the frame, and one already hidden hears nothing, as the occupant changes
// from frame to frame. A change of side hides the old marker before it shows the new one.
TEST_F(SlgMapObjectControllerTest, AResourcePointsMarkersHearOnlyTheirOwnChanges) {
    PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
    me.PlayerData->base2 = std::make_shared<CJsonBase>();
    me.PlayerData->base2->union_id = 9;
    Utility::SetServerTime(kSeasonStart);
    // Starts unoccupied, so both markers are hidden after the next frame and the probes can be
    // attached without an enable reaching them before their log is set.
    SlgResourceController* res = Resource({20, 20}, 0, nullptr);
    h.Frame();
    std::string log;
    res->caijiIcon->AddComponent<ShownProbe>()->log = &log;
    res->caijiIcon->GetComponent<ShownProbe>()->mark = 'g';
    res->gongjiIcon->AddComponent<ShownProbe>()->log = &log;
    res->gongjiIcon->GetComponent<ShownProbe>()->mark = 'a';
    struct Step {
        const char* what;
        int64_t ownerId;
        std::shared_ptr<SlgPlayerInfo> occupant;
        const char* heard;
        bool gather;
        bool attack;
    };
    // Each step starts from the state the one before left behind, so the order matters. The last
    // ones leave both markers hidden; keep that when adding steps, as the probes write into a
    // string local to this test.
    const std::vector<Step> steps = {
        {"nobody, again", 0, nullptr, "", false, false},
        {"the own troop arrives", kPlayerId, Player(kPlayerId, 9), "+g", true, false},
        {"the own troop stays", kPlayerId, Player(kPlayerId, 9), "", true, false},
        {"a stranger takes over", 5, Player(5, 4), "-g+a", false, true},
        {"the stranger stays", 5, Player(5, 4), "", false, true},
        {"an alliance member takes over", 6, Player(6, 9), "-a+g", true, false},
        {"the point is left", 0, nullptr, "-g", false, false},
        {"nobody, still", 0, nullptr, "", false, false},
    };
    for (const Step& step : steps) {
        // The record is changed in place, without a new Initialize, so that only the per-frame
        // refresh can move the markers.
        res->_info.OwnerId = step.ownerId;
        res->_info.slgPlayerInfo = step.occupant;
        // Cleared before the frame, so the log holds what this one frame caused, and an empty text
        // means no marker was touched.
        log.clear();
        h.Frame();
        EXPECT_EQ(log, step.heard) << step.what;
        EXPECT_EQ(res->caijiIcon->ActiveSelf(), step.gather) << step.what;
        EXPECT_EQ(res->gongjiIcon->ActiveSelf(), step.attack) << step.what;
    }
}

/// Runs `onHide` when its object is hidden.
class HideHook : public eng::Component {
public:
    std::function<void()> onHide;

protected:
    void OnDisable() override {
        // The hook may be unset: the test clears it once the hide it was waiting for has happened.
        if (onHide) {
            onHide();
        }
    }
};

// A hide's hooks may end the marker the frame shows next, or put another object in its place:
// the show sets what the controller holds by then.
TEST_F(SlgMapObjectControllerTest, AResourcePointShowsTheMarkerItHoldsAfterTheHideBeforeIt) {
    PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
    me.PlayerData->base2 = std::make_shared<CJsonBase>();
    me.PlayerData->base2->union_id = 9;
    Utility::SetServerTime(kSeasonStart);
    struct Case {
        const char* what;
        bool replace;  // else the hook ends the gather marker
    };
    for (const Case c : {Case{"the hook ends the gather marker", false}, Case{"the hook replaces it", true}}) {
        SCOPED_TRACE(c.what);
        // Begins with a stranger, so the attack marker is up and there is something to hide when
        // the side changes.
        SlgResourceController* res = Resource({20, 20}, 5, Player(5, 4));
        h.Frame();
        ASSERT_TRUE(res->gongjiIcon->ActiveSelf()) << "a stranger's point";
        // Taken before the swap, since `caijiIcon` may point to the other object afterwards.
        eng::SceneObject* old = res->caijiIcon.get();
        eng::SceneObject* fresh = eng::SceneObject::Create("caijiIcon", &res->GameObject());
        // Created hidden, so that it can be visible later only because the controller showed it.
        fresh->SetActive(false);
        // Runs in the middle of the controller's refresh, between hiding the attack marker and
        // showing the gather marker. A controller that had picked its gather object before the
        // hide would go on with an outdated one.
        res->gongjiIcon->AddComponent<HideHook>()->onHide = [&] {
            if (c.replace) {
                res->caijiIcon = eng::Ref<eng::SceneObject>(fresh);
            } else {
                // Destroyed at once and not at the end of the frame, so the marker is already gone
                // when the controller gets to the show.
                eng::DestroyImmediate(old);
            }
        };
        res->_info.OwnerId = kPlayerId;  // the own troop takes over
        res->_info.slgPlayerInfo = Player(kPlayerId, 9);
        h.Frame();
        EXPECT_FALSE(res->gongjiIcon->ActiveSelf());
        if (c.replace) {
            EXPECT_TRUE(fresh->ActiveSelf()) << "the object in its place is shown";
            EXPECT_FALSE(old->ActiveSelf()) << "the one it replaced is not";
        } else {
            // The reference has turned false, and the refresh must get past that without touching
            // the object.
            EXPECT_FALSE(res->caijiIcon) << "an ended marker is not shown";
            // The spare was never assigned in this case, so finding it visible would mean it was
            // picked up by its name.
            EXPECT_FALSE(fresh->ActiveSelf());
        }
        // The hook captures locals of this loop pass by reference, so it is dropped before the
        // point is destroyed.
        res->gongjiIcon->GetComponent<HideHook>()->onHide = nullptr;
        eng::Destroy(&res->GameObject());
        h.Frame();
    }
}

TEST_F(SlgMapObjectControllerTest, LockMarkersFollowTheAreaAndTheSystemCityShowsItsSmokeAndPicture) {
    // Each kind appears once in the open area 1 and once in area 2, where columns 150 and 160 are
    // still locked.
    SlgEnemyController* open = Creep({20, 20}, creepRow);
    SlgEnemyController* locked = Creep({150, 50}, creepRow);
    SlgResourceController* openRes = Resource({30, 20}, 0, nullptr);
    SlgResourceController* lockedRes = Resource({160, 50}, 0, nullptr);
    EXPECT_FALSE(open->suoIcon->ActiveSelf());
    EXPECT_TRUE(locked->suoIcon->ActiveSelf());
    EXPECT_FALSE(openRes->suoIcon->ActiveSelf());
    EXPECT_TRUE(lockedRes->suoIcon->ActiveSelf());
    EXPECT_EQ(open->GameObject().name(), "enemy61");

    // "slg_cz2" shows the second smoke; an entry after it keeps its state, one before is hidden.
    auto* fort = Place<SlgSystemCityController>(tiles->systemCityRender, {40, 20}, {-1, 0, 0});
    ASSERT_EQ(fort->yanList.size(), 3u);
    // The first and third are switched on and the second left off, so the result shows which
    // entries the walk changed: off, on and untouched.
    fort->yanList[0]->SetActive(true);
    fort->yanList[2]->SetActive(true);
    fort->Initialize(SystemCityRecord({40, 20}, cityRow));
    EXPECT_FALSE(fort->yanList[0]->ActiveSelf());
    EXPECT_TRUE(fort->yanList[1]->ActiveSelf());
    EXPECT_TRUE(fort->yanList[2]->ActiveSelf()) << "the walk stops at the shown entry";
    EXPECT_EQ(fort->GameObject().name(), "Fort");
    EXPECT_EQ(fort->icon, "slg_cz2");
    // The king's row has the same level, 2, so the next Initialize changes the picture but not the
    // level.
    EXPECT_EQ(fort->lv, 2);
    // Another picture of the same level is loaded again: the picture is kept by its name.
    fort->Initialize(SystemCityRecord({40, 20}, kingRow));
    EXPECT_EQ(fort->icon, "slg_king");
    // With no matching entry the walk does not stop early: it hides all three, including the third
    // one that it left alone before.
    for (const auto& smoke : fort->yanList) {
        EXPECT_FALSE(smoke->ActiveSelf()) << "no smoke entry is named for this picture";
    }
}

TEST_F(SlgMapObjectControllerTest, TheHighlightAndTapAreaGrowWithTheObjectsSize) {
    struct Case {
        const char* what;
        SlgMapObjectController* object;
        Vector3 scale;
        Vector3 highlightAt;
        eng::Vector2 offset;
        eng::Vector2 size;
    };
    // Everything follows from the size: the highlight is scaled by size / 3, the tap area is 1.5 ×
    // size wide and size high, and its centre is size / 2 up. Size 1 gives a scale of 1/3, an area
    // of 1.5 by 1 and a height of 0.5; size 3 gives 1, 4.5 by 3 and 1.5. The highlight's x is 2
    // for the system city and 1 for a creep.
    const std::vector<Case> cases = {
        {"a size-3 creep", Creep({20, 20}, bigCreepRow), {1, 1, 1}, {1, 1.5F, 0}, {1, 1.5F}, {4.5F, 3}},
        {"a size-1 creep", Creep({30, 20}, creepRow), {1.F / 3, 1.F / 3, 1.F / 3}, {1, 0.5F, 0}, {1, 0.5F}, {1.5F, 1}},
        {"a size-3 system city", SystemCity({40, 20}, cityRow), {1, 1, 1}, {2, 1.5F, 0}, {1, 1.5F}, {4.5F, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Transform& t = c.object->selectHighlight->transform();
        // Compared with a tolerance because 1/3 has no exact float value; the positions and sizes
        // below are exact binary fractions.
        EXPECT_NEAR(t.localScale().x, c.scale.x, 1e-6);
        EXPECT_NEAR(t.localScale().y, c.scale.y, 1e-6);
        EXPECT_NEAR(t.localScale().z, c.scale.z, 1e-6);
        EXPECT_EQ(t.LocalPosition(), c.highlightAt);
        const auto* box = c.object->GetComponent<eng::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->offset, c.offset);
        EXPECT_EQ(box->size, c.size);
    }
}

TEST_F(SlgMapObjectControllerTest, PicturesComeFromTheirFoldersOnceAndANameLeavingItsFolderIsRefused) {
    SlgEnemyController* creep = Creep({20, 20}, creepRow);
    const auto* helper = creep->citySprite->GetComponent<SpirteRenderRefHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->ResName(), "creep_a");
    // Each kind of object has a folder of its own, so the same picture name could mean different
    // files for a creep and a resource point.
    EXPECT_EQ(helper->DefaultRoot(), SlgMapTileMgr::ENEMYPATH);
    SlgResourceController* res = Resource({30, 20}, 0, nullptr);
    const auto* resHelper = res->citySprite->GetComponent<SpirteRenderRefHelper>();
    ASSERT_NE(resHelper, nullptr);
    EXPECT_EQ(resHelper->ResName(), "res_wood");
    EXPECT_EQ(resHelper->DefaultRoot(), SlgMapTileMgr::RESOURCEPATH);

    JCSlgMapEnemyData bad = creepRow;
    // Its own extra data, because the copied row still shares the object with `creepRow`, and the
    // new name would show up there too.
    bad.extraData = std::make_shared<JCSlgMapEnemyDataEx>();
    // The leading parent steps would lead out of the creep folder if the name were simply joined
    // to it.
    bad.extraData->icon = "../../Secrets/key";
    auto unit = std::make_shared<ZoneUnitData>();
    auto info = std::make_shared<SlgEnemyInfo>(unit);
    info->Pos = {20, 20};
    info->jCSlgMapEnemyData = &bad;
    creep->Initialize(info);
    // The creep showed "creep_a" until now, so an empty name also proves that the old picture does
    // not stay on under the new record.
    EXPECT_EQ(helper->ResName(), "") << "the picture is cleared, not loaded from outside its folder";
    creep->Initialize(nullptr);
    // The same record object as before, the one with the refused picture: a null argument returns
    // without changing anything.
    EXPECT_EQ(creep->_info, info) << "a missing record leaves the shown one";
}

TEST_F(SlgMapObjectControllerTest, PlayEffectRestartsTheCityMoveEffectAndEnablingHidesIt) {
    SlgCityController* city = City({20, 20}, Player(kPlayerId, 0));
    eng::SceneObject* effect = city->_qianChengEffect.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->ActiveSelf());
    // A restart shows as one deactivation and one activation of the effect's object.
    struct Count final : eng::Component {
        int enables = 0;
        int disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    // Added while the effect is hidden; the counters are set to zero below in any case.
    auto* count = effect->AddComponent<Count>();
    // The effect has to be running already, since a restart differs from a plain start only then:
    // activating an object that is active changes nothing, so the effect must go off first.
    effect->SetActive(true);
    // Drops the enable caused by the line above, leaving only what `PlayEffect` does.
    count->enables = count->disables = 0;
    city->PlayEffect();
    EXPECT_EQ(count->disables, 1);
    EXPECT_EQ(count->enables, 1);
    EXPECT_TRUE(effect->ActiveSelf());
    // Back from the pool, the effect starts hidden.
    city->GameObject().SetActive(false);
    city->GameObject().SetActive(true);
    // Hiding the city leaves the effect's own flag on, so it would come back with its parent if
    // enabling the city did not switch it off.
    EXPECT_FALSE(effect->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
