// The defence-layout editor's input on the own base built in its editor mode: units placed by tap and by hold under
// the population limit, units taken back, building moves kept local and the save. The deploy dialog is driven by
// firing its events, the map gestures by `CEvent.MapMouseEvent`.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../buildings/HeldTexts.h"
#include "../map/TestMap.h"
#include "app/ports/BattleMgrPort.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BattleEditorHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "base/ui/MapMarkers.h"
#include "base/units/UnitData.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

using Type = CEvent::MapMouseEvent::eType;
using State = MapHandleState;

// The building numbers serve twice: as the type in a building's record and as the key of its art
// in `Config`. That works because the JSON rows in `SetUp` give each building a `model` equal to
// its `id`; a row with a different model would need art of its own in the loop there.
constexpr int32_t kOil = 2;
constexpr int32_t kBaseCenter = 14;
constexpr int32_t kWall = 17;
constexpr int32_t kRifle = 301;  // takes 2
constexpr int32_t kTank = 302;   // takes 5
// The same figures stand as literals in the JSON of `SetUp` (20 for the base centre, 2 for the
// rifle, 5 for the tank). Change both places together, since the expected populations are computed
// from them.
constexpr int32_t kLimit = 20;   // the base centre's room

/// The battle manager's save, as recorded.
class RecordingBattles final : public BattleMgrPort {
public:
    // What one save call handed over. The two containers are copied, so entries added or removed
    // by the editor later don't show here, but the entries still point at the same records, and a
    // record changed after the save reads changed here too.
    struct Save {
        BattleEditorHandler::UnitChanges units;
        BattleEditorHandler::BuildingChanges buildings;
    };
    void ReqSavePlayerBattleData(const BattleEditorHandler::UnitChanges& units,
                                 const BattleEditorHandler::BuildingChanges& buildings) override {
        saves.push_back({units, buildings});
    }
    std::vector<Save> saves;
};

// Two players are in play. `self` is the logged-in one: its base centre and VIP level give the
// population limit. The player passed to `Enter` supplies the buildings and units on the edited
// map and has no base centre of its own. A test enters the editor, fires events as the dialog and
// the mouse would, and then reads the outcome from the editor, the map's data, the recorded views,
// the recorded saves and the messages.
class BattleEditorHandlerTest : public ::testing::Test {
protected:
    // Config rows and art come first, then the map root, then the login, so that whatever looks up
    // a building or unit type finds its row. The storage list of the base centre holds 20 three
    // times, so the limit doesn't depend on which entry is read for a level.
    void SetUp() override {
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(R"({"building": {
                "2": {"id": 2, "model": 2, "order": 5},
                "17": {"id": 17, "model": 17, "order": 9},
                "14": {"id": 14, "model": 14, "order": 1, "storage": [20, 20, 20]}}})")));
        JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "unit.json", JCManager::EncodeAsset(R"({"unit": {
                "301": {"id": 301, "model": 301, "group": 1, "storage": 2},
                "302": {"id": 302, "model": 302, "group": 2, "storage": 5}}})")));
        for (int32_t model : {kOil, kBaseCenter, kWall}) {
            auto art = std::make_shared<Item>();
            art->id = model;
            art->sizeX = model == kWall ? 20 : 40;  // one cell, or two
            Config::AddItem(model, art);
        }
        eng::SceneObject* root = eng::SceneObject::Create("SceneObject");
        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", root);
        arrows = eng::SceneObject::Create("SelectArrows", def)->AddComponent<SelectArrows>();
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        // Wraps the normal making of the host map to swap in the recording factory. It has to
        // happen before the map makes its entities; otherwise the first views, which the editor
        // destroys again, would be missing from `ViewsOf`.
        MapDefine::Variants().Host = [this](const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode) {
            MapVariant v = HostMap::Make(info, mode);
            std::static_pointer_cast<HostMap>(v.map)->viewFactory = factory;
            return v;
        };
        self->base2 = std::make_shared<CJsonBase>();
        self->base2->vip2 = std::make_shared<CJsonVip>();
        self->military = std::make_shared<CJsonMilitaryRank>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = self;
        vipRows = std::make_shared<JCStore>();
        // One row for each VIP level from 0 to 2, in that order; `st` is the room the level adds.
        // Level 2, for example, gives 20 + 7 = 27.
        for (int32_t st : {0, 3, 7}) {
            JCVip row;
            row.st = st;
            vipRows->VIP.push_back(row);
        }
        // The lambda reads `vipRows` when it is called, not when it is set.
        VipMgr::Instance()->SetTableSource([this] { return VipMgr::Tables{vipRows, nullptr}; });
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = self;
        // The base centre has to be in `self` before `InitByLogin` reads the player. The login
        // message shares the `self` object rather than a copy of it, so later changes to it, such
        // as the VIP level, are seen without a new login.
        self->building[9] = Building(9, kBaseCenter, 500, 500);
        BuildingMgr::Instance()->InitByLogin(login);
        BattleMgrPort::Install(battles);
        dialogs = FakeDialogs::Install();
    }
    // The ports are installed globally and would outlast the fixture, so both fakes are taken out
    // before the next test.
    void TearDown() override {
        BattleMgrPort::Install(nullptr);
        DialogsPort::Install(nullptr);
    }

    // A level 1 record in the server's form. Its `y` has the opposite sign of the map's
    // `SPosition().y`, which is why checks and callers negate one of them.
    static std::shared_ptr<CJsonBuilding> Building(int64_t id, int32_t type, int32_t x, int32_t y) {
        auto b = std::make_shared<CJsonBuilding>();
        b->id = id;
        b->type = type;
        b->level = 1;
        b->x = x;
        b->y = y;
        return b;
    }
    static std::shared_ptr<CJsonUnit> Unit(int64_t id, int32_t type) {
        auto u = std::make_shared<CJsonUnit>();
        u->id = id;
        u->type = type;
        u->lev = 1;
        u->status = 2;
        return u;
    }
    /// Two oil factories; six rifles (11 ... 16) and two tanks (21, 22): 22 of room, 2 more than the limit.
    static std::shared_ptr<CJsonPlayer> Player() {
        auto p = std::make_shared<CJsonPlayer>();
        p->base2 = std::make_shared<CJsonBase>();
        p->building.InsertOrAssign(1, Building(1, kOil, 100, 100));
        p->building.InsertOrAssign(2, Building(2, kOil, 300, 100));
        for (int64_t id = 11; id <= 16; ++id) {
            p->units.InsertOrAssign(id, Unit(id, kRifle));
        }
        p->units.InsertOrAssign(21, Unit(21, kTank));
        p->units.InsertOrAssign(22, Unit(22, kTank));
        return p;
    }
    // Builds the map in editor mode and fetches its handler. The default argument is evaluated at
    // each call, so entering again starts from a new player and repoints `map` and `editor`;
    // pointers taken from an earlier map should not be used after that.
    void Enter(const std::shared_ptr<CJsonPlayer>& player = Player()) {
        MapDefine::Instance()->InitHostMap(player, HostMapMode::battleEditor);
        map = dynamic_cast<HostMap*>(MapDefine::CurrentMap());
        ASSERT_NE(map, nullptr);
        editor = dynamic_cast<BattleEditorHandler*>(map->Handler());
        ASSERT_NE(editor, nullptr) << "the editor mode makes the editor's handler";
        h.RunFor(1.0, 0.1);  // the game has run a while: the first unit tap is no double tap
    }
    // A separate void function, because `ASSERT_TRUE` can stand only in a function that returns
    // void.
    static void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }

    static void Fire(Type type, eng::Vector2 at) {
        CEvent::MapMouseEvent e;
        e.type = type;
        e.worldPosition = at;
        CEventManager::FireEvent(nullptr, e);
    }
    // The click comes between press and release, the order in which the handler is driven
    // throughout these tests.
    static void Tap(eng::Vector2 at) {
        Fire(Type::MouseDown, at);
        Fire(Type::MouseClick, at);
        Fire(Type::MouseUp, at);
    }
    // A whole drag with a single `Drag` step; the release comes before `EndDrag`. For a selected
    // building this leaves the move pending: it is committed by a later tap on the ground, by
    // choosing a unit type or by the save.
    static void DragAlong(eng::Vector2 from, eng::Vector2 to) {
        Fire(Type::MouseDown, from);
        Fire(Type::BeginDrag, from);
        Fire(Type::Drag, to);
        Fire(Type::MouseUp, to);
        Fire(Type::EndDrag, to);
    }
    // Stands for picking a unit type in the deploy dialog.
    static void Choose(int32_t type) {
        CEvent::SelectDeployType e;
        e.type = type;
        CEventManager::FireEvent(nullptr, e);
    }
    // Stands for the dialog's switch: true selects the units placed so far, false drops that
    // selection.
    static void AllIn(bool allIn) {
        CEvent::UnitAllIn e;
        e.allIn = allIn;
        CEventManager::FireEvent(nullptr, e);
    }
    // Half a cell is added on both axes to aim at the middle, so rounding can't push the point
    // into a neighbouring cell. `Cell(30, 30)` is the world position of (30.5, 30.5).
    static eng::Vector2 Cell(float x, float y) { return MapBuildModel::MapXYToWorldPosition(x + 0.5f, y + 0.5f); }
    /// Ground far from both factories.
    static eng::Vector2 Ground() { return Cell(30, 30); }
    /// `at` is one of the landing points of a tap at `tap`: a cell corner within two cells of the cell under the
    /// tap's foot (the pick among them is random).
    static bool LandsNear(eng::Vector2 tap, eng::Vector2 at) {
        const eng::Vector2Int c = MapBuildModel::MapWorldPositionToXY(tap + eng::Vector2{0, 0.75f});
        for (int32_t dx = -2; dx <= 2; ++dx) {
            for (int32_t dy = -2; dy <= 2; ++dy) {
                if (MapBuildModel::MapXYToWorldPosition(static_cast<float>(c.x + dx), static_cast<float>(c.y + dy)) ==
                    at) {
                    return true;
                }
            }
        }
        return false;
    }
    // The ids of the units with the editor's tag, in the order of the map's dictionary and not in
    // the order of placing: a rifle placed after two tanks is still listed first.
    std::vector<int64_t> Placed() const {
        std::vector<int64_t> out;
        for (const auto& [id, unit] : map->MapUnitDic()) {
            if (unit->EditorTag) {
                out.push_back(id);
            }
        }
        return out;
    }
    /// The entities made for unit `id`, oldest first.
    std::vector<std::shared_ptr<RecordingView>> ViewsOf(int64_t id) const {
        std::vector<std::shared_ptr<RecordingView>> out;
        for (size_t i = 0; i < factory->made.size(); ++i) {
            if (factory->made[i].id == id) {
                out.push_back(factory->views[i]);
            }
        }
        return out;
    }
    // The texts of the messages shown so far, oldest first. Each call also checks that the
    // messages have the error style, so a tip of another style fails the test even where only the
    // text is compared.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& m : dialogs->Of("message")) {
            EXPECT_EQ(m.style, static_cast<int32_t>(EMessageTipsStyle::ERROR)) << m.texts[0];
            out.push_back(m.texts[0]);
        }
        return out;
    }

    // Declared first, so the engine is up before the other members are built and goes down after
    // they are destroyed.
    eng::test::EngineHarness h;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<RecordingBattles> battles = std::make_shared<RecordingBattles>();
    std::shared_ptr<FakeDialogs> dialogs;
    // The two tips the editor can show here, by text key. The tests compare the right-hand texts,
    // which tell the two refusals apart: no unit of the type left, or no room left.
    HeldTexts texts{{{"deploy_error_change_unit", "choose another unit"}, {"not_enough_storage_msg1", "no room"}}};
    std::shared_ptr<CJsonPlayer> self = std::make_shared<CJsonPlayer>();
    std::shared_ptr<JCStore> vipRows;
    // These three are plain observers that own nothing. `arrows` is set once in `SetUp`, the other
    // two by `Enter`.
    SelectArrows* arrows = nullptr;
    HostMap* map = nullptr;
    BattleEditorHandler* editor = nullptr;
};

TEST_F(BattleEditorHandlerTest, TheEditorStartsWithNothingChosenAndTheBaseCentresRoom) {
    Enter();
    EXPECT_EQ(editor->SelectedType(), -1);
    EXPECT_FALSE(editor->TypeDeployOver());
    EXPECT_EQ(editor->CurPopulation(), 0);
    EXPECT_EQ(editor->MaxPopulation(), kLimit);
    EXPECT_TRUE(editor->BuildingChange().empty());
    EXPECT_TRUE(editor->UnitChange().empty());
    EXPECT_TRUE(Placed().empty());
    // A precondition for the other tests: -1 means that a tap there hits no building, so it
    // reaches the placing or deselecting path.
    ASSERT_EQ(MapBuildModel::BuildingsClickAreaTest(Ground(), 0), -1) << "the ground of the tests is free";
}

// The level is set on `self`, not on the map's player, and the editor is entered anew for each
// case so that the limit is worked out again.
TEST_F(BattleEditorHandlerTest, AVipLevelAboveZeroRaisesTheLimitByItsRoom) {
    struct Case {
        int32_t vip;
        int32_t limit;
    };
    for (const Case c : {Case{0, kLimit}, Case{1, kLimit + 3}, Case{2, kLimit + 7}}) {
        self->base2->vip2->level = c.vip;
        Enter();
        EXPECT_EQ(editor->MaxPopulation(), c.limit) << "VIP " << c.vip;
    }
}

TEST_F(BattleEditorHandlerTest, ATapOnTheGroundWithATypeChosenPlacesOneUnitAtTheLandingPoint) {
    Enter();
    // Set up before the first tap, so the count of one further down also proves that the tap
    // without a type fired no such event.
    EventTap<CEvent::UpdateDeployUnitUI> tap;
    Tap(Ground());
    EXPECT_TRUE(Placed().empty()) << "no type chosen";

    Choose(kRifle);
    EXPECT_EQ(editor->SelectedType(), kRifle);
    Tap(Ground());
    ASSERT_EQ(Placed(), std::vector<int64_t>{11}) << "the first rifle in the map's order";
    const auto unit = map->GetMapUnitData(11);
    const eng::Vector2 landing = unit->VPosition();
    EXPECT_TRUE(LandsNear(Ground(), landing));
    ASSERT_EQ(ViewsOf(11).size(), 2u) << "the one the editor's map destroyed, and the placed one";
    EXPECT_TRUE(ViewsOf(11)[0]->destroyed);
    EXPECT_FALSE(ViewsOf(11)[1]->destroyed);
    EXPECT_EQ(ViewsOf(11)[1]->position, landing) << "the entity stands where the unit was put";
    EXPECT_EQ(ViewsOf(12).size(), 1u) << "only the destroyed one";
    EXPECT_EQ(editor->CurPopulation(), 2);
    ASSERT_EQ(editor->UnitChange().size(), 1u);
    const auto& record = editor->UnitChange().at(11);
    // The entry is the unit's own server record and not a copy, so later changes to the unit's
    // record reach the save.
    EXPECT_EQ(record, unit->ServerRecord());
    // World units become hundredths, rounded up, and `y` is negated after the rounding. A landing
    // point of (1.234, -3.456) gives x = ceil(123.4) = 124 and y = -ceil(-345.6) = 345; negating
    // first would give 346.
    EXPECT_EQ(record->x, static_cast<int32_t>(std::ceil(landing.x * 100.0f)));
    EXPECT_EQ(record->y, -static_cast<int32_t>(std::ceil(landing.y * 100.0f)));
    EXPECT_EQ(unit->SPosition(), unit->CacheSPosition());
    ASSERT_EQ(tap.Count<CEvent::UpdateDeployUnitUI>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::UpdateDeployUnitUI>()[0].type, kRifle);
    EXPECT_EQ(editor->CurState(), State::Nono) << "placing selects nothing";
}

TEST_F(BattleEditorHandlerTest, ATapOnABuildingSelectsItForTheEditorAndClearsTheChosenType) {
    Enter();
    EventTap<CEvent::SelectBuild, CEvent::BattleEvt::OnSelectUnitEvent> tap;
    Choose(kRifle);
    const auto building = map->GetMapBuildData(1);
    Tap(building->ClickRectCenter());
    EXPECT_EQ(editor->CurState(), State::SelectingBuild);
    EXPECT_EQ(editor->SelectId, 1);
    EXPECT_TRUE(arrows->Shown());
    EXPECT_TRUE(Placed().empty()) << "the tap went to the building";
    EXPECT_EQ(editor->SelectedType(), -1);
    // The names come in firing order, and the full list is compared, so an extra event of either
    // kind would fail too.
    ASSERT_EQ(tap.Names(), (std::vector<std::string>{"SelectBuild", "OnSelectUnitEvent"}));
    EXPECT_TRUE(tap.Of<CEvent::SelectBuild>()[0].battleEditor);
    EXPECT_EQ(tap.Of<CEvent::SelectBuild>()[0].data, building);
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnSelectUnitEvent>()[0].unityType, -100);

    // The next tap on the ground only deselects: no type is chosen any more.
    Tap(Ground());
    EXPECT_EQ(editor->CurState(), State::Nono);
    EXPECT_TRUE(Placed().empty());
}

// Time and events are stepped by hand: the clock advances 0.04 s and then the press or drag is
// reported, as one frame. Eight frames give two units, first under `LongPress`, then under `Drag`
// at the new point.
TEST_F(BattleEditorHandlerTest, HoldingPlacesAUnitEveryFourFramesOfAFortiethAndFollowsTheFingerUntilReleased) {
    Enter();
    Choose(kRifle);
    const eng::Vector2 first = Ground();
    const eng::Vector2 second = Cell(20, 36);
    Fire(Type::MouseDown, first);
    // The hold gathers 0.04 s a frame and places once more than 0.1 s have gathered: every fourth frame.
    for (int frame = 0; frame < 8; ++frame) {
        h.Frame(0.04);
        Fire(Type::LongPress, first);
    }
    EXPECT_TRUE(editor->IsLongPressing());
    EXPECT_EQ(Placed(), (std::vector<int64_t>{11, 12}));
    Fire(Type::BeginDrag, first);
    for (int frame = 0; frame < 8; ++frame) {
        h.Frame(0.04);
        Fire(Type::Drag, second);
    }
    EXPECT_EQ(Placed(), (std::vector<int64_t>{11, 12, 13, 14}));
    EXPECT_TRUE(LandsNear(first, map->GetMapUnitData(12)->VPosition()));
    EXPECT_TRUE(LandsNear(second, map->GetMapUnitData(13)->VPosition())) << "the drag carries the hold along";
    EXPECT_TRUE(LandsNear(second, map->GetMapUnitData(14)->VPosition()));

    Fire(Type::MouseUp, second);
    EXPECT_FALSE(editor->IsLongPressing());
    // Another eight frames would have placed two more if the hold still ran: rifles 15 and 16 are
    // left and 8 of 20 room is used. An unchanged count therefore comes from the release and not
    // from a shortage.
    for (int frame = 0; frame < 8; ++frame) {
        h.Frame(0.04);
        Fire(Type::Drag, first);
    }
    Fire(Type::EndDrag, first);
    EXPECT_EQ(Placed().size(), 4u) << "after the release a drag moves the camera only";
    EXPECT_EQ(editor->CurPopulation(), 8);
}

TEST_F(BattleEditorHandlerTest, ALongPressWithoutATypeOrAfterTheTypeRanOutPlacesNothing) {
    Enter();
    for (int frame = 0; frame < 8; ++frame) {
        h.Frame(0.04);
        Fire(Type::LongPress, Ground());
    }
    EXPECT_FALSE(editor->IsLongPressing());
    EXPECT_TRUE(Placed().empty());
}

// Running out is noticed by the tap that finds no unit, not by the one that places the last. After
// the second tank the type is still chosen and no tip has appeared; the third tap finds neither 21
// nor 22 free.
TEST_F(BattleEditorHandlerTest, TheLastUnitOfATypeIsPlacedAndTheNextTapShowsTheTipAndClearsTheType) {
    Enter();
    Choose(kTank);
    Tap(Ground());
    Tap(Cell(20, 36));
    EXPECT_EQ(Placed(), (std::vector<int64_t>{21, 22}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(editor->TypeDeployOver());

    Tap(Cell(25, 36));
    EXPECT_EQ(Messages(), std::vector<std::string>{"choose another unit"});
    EXPECT_EQ(editor->SelectedType(), -1);
    EXPECT_TRUE(editor->TypeDeployOver());
    EXPECT_EQ(Placed().size(), 2u);
    EXPECT_EQ(editor->CurPopulation(), 10);

    // A type chosen again starts afresh.
    Choose(kRifle);
    EXPECT_FALSE(editor->TypeDeployOver());
    Tap(Ground());
    EXPECT_EQ(Placed().size(), 3u);
}

// Reaching the limit exactly is allowed. The tanks take 10, and the rifles bring it to 12, 14, 16,
// 18 and 20. Rifle 16 is still free, so its refusal comes from the limit (20 + 2 = 22) and not
// from the type running out.
TEST_F(BattleEditorHandlerTest, TheLimitRefusesTheUnitWithTheTipAndKeepsTheType) {
    Enter();
    Choose(kTank);
    Tap(Ground());
    Tap(Ground());
    Choose(kRifle);
    for (int i = 0; i < 5; ++i) {
        Tap(Cell(20.0f + 2.0f * static_cast<float>(i), 36));
    }
    EXPECT_EQ(editor->CurPopulation(), kLimit) << "two tanks and five rifles fill the base exactly";
    EXPECT_TRUE(Messages().empty());

    Tap(Ground());
    EXPECT_EQ(Messages(), std::vector<std::string>{"no room"});
    EXPECT_EQ(editor->SelectedType(), kRifle) << "the type stays chosen";
    EXPECT_FALSE(editor->TypeDeployOver());
    EXPECT_FALSE(map->GetMapUnitData(16)->EditorTag);
    EXPECT_EQ(editor->CurPopulation(), kLimit);
    EXPECT_EQ(editor->UnitChange().size(), 7u);
}

TEST_F(BattleEditorHandlerTest, TakingUnitsBackReturnsTheirRoomAndTheTypeCanBePlacedAgain) {
    Enter();
    EventTap<CEvent::UpdateUnDeployUnitUI> tap;
    Choose(kTank);
    Tap(Ground());
    Tap(Ground());
    // The third tap has no tank left. It places nothing and sets `TypeDeployOver`, which taking
    // the units back has to reset.
    Tap(Ground());
    ASSERT_TRUE(editor->TypeDeployOver());
    Choose(kRifle);
    Tap(Ground());
    ASSERT_EQ(editor->CurPopulation(), 12);

    CEventManager::FireEvent(nullptr, CEvent::UnDeployUnit{});
    EXPECT_EQ(tap.Count<CEvent::UpdateUnDeployUnitUI>(), 0u) << "nothing selected: nothing taken back";

    AllIn(true);
    EXPECT_EQ(editor->CurState(), State::SelectingMixUnits);
    // The selection follows the map's order, although the tanks were placed before the rifle. The
    // types reported below follow it as well.
    EXPECT_EQ(editor->SelectMixUnitIdList(), (std::vector<int64_t>{11, 21, 22}));
    for (int64_t id : {11, 21, 22}) {
        EXPECT_TRUE(ViewsOf(id).back()->selected) << id;
    }
    CEventManager::FireEvent(nullptr, CEvent::UnDeployUnit{});
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(editor->UnitChange().empty());
    EXPECT_EQ(editor->CurPopulation(), 0);
    EXPECT_FALSE(editor->TypeDeployOver());
    // One event covers the whole selection, with one type for each unit taken back, so the tank's
    // type appears twice.
    ASSERT_EQ(tap.Count<CEvent::UpdateUnDeployUnitUI>(), 1u);
    EXPECT_EQ(*tap.Of<CEvent::UpdateUnDeployUnitUI>()[0].types, (std::vector<int32_t>{kRifle, kTank, kTank}));
    for (int64_t id : {11, 21, 22}) {
        EXPECT_TRUE(ViewsOf(id).back()->destroyed) << id << ": the entities leave the map";
    }

    Choose(kTank);
    Tap(Ground());
    EXPECT_EQ(Placed(), std::vector<int64_t>{21}) << "the tank taken back is the first to go out again";
    EXPECT_EQ(editor->CurPopulation(), 5);
}

TEST_F(BattleEditorHandlerTest, AllOutUnselectsThePlacedUnits) {
    Enter();
    Choose(kRifle);
    Tap(Ground());
    AllIn(true);
    ASSERT_EQ(editor->CurState(), State::SelectingMixUnits);
    AllIn(false);
    EXPECT_EQ(editor->CurState(), State::Nono);
    EXPECT_FALSE(ViewsOf(11).back()->selected);
    // With nothing placed, all-in selects nothing.
    AllIn(true);
    // `AllIn(true)` selects unit 11 again and this takes it back, so the next all-in meets an
    // empty set of placed units and leaves the state at `Nono`.
    CEventManager::FireEvent(nullptr, CEvent::UnDeployUnit{});
    AllIn(true);
    EXPECT_EQ(editor->CurState(), State::Nono);
}

// The stance is set while both placed rifles are selected. Tapping the building afterwards
// replaces that selection, so the save shows that the stance stayed in the units' records.
TEST_F(BattleEditorHandlerTest, SavingCommitsAPendingDragFirstAndSendsTheStanceOfThePlacedUnits) {
    Enter();
    Choose(kRifle);
    Tap(Ground());
    Tap(Cell(20, 36));
    AllIn(true);
    CEvent::SetUnitStatus stance;
    stance.status = UnitData::UnitStatus::Defend;
    CEventManager::FireEvent(nullptr, stance);

    const auto building = map->GetMapBuildData(1);
    const eng::Vector2Int before = building->SPosition();
    Tap(building->ClickRectCenter());
    DragAlong(building->ClickRectCenter(), Cell(10, 40));
    ASSERT_TRUE(editor->HaveMoveHandle()) << "the move waits for its commit";
    // Read before the save, so the checks below can tell a move that was committed from one that
    // was put back.
    const eng::Vector2Int moved = building->SPosition();
    ASSERT_NE(moved, before);

    CEventManager::FireEvent(nullptr, CEvent::SaveEditorMap{});
    ASSERT_EQ(battles->saves.size(), 1u);
    // A reference into the vector. The second save may reallocate it, so `save` must not be used
    // after that event; the later checks index `saves` again.
    const auto& save = battles->saves[0];
    ASSERT_EQ(save.buildings.size(), 1u) << "the pending move is part of the save";
    EXPECT_EQ(save.buildings.at(1)->x, moved.x);
    EXPECT_EQ(save.buildings.at(1)->y, -moved.y);
    // Compares pointers: the save carries the very record of the map's player, not one with equal
    // values.
    EXPECT_EQ(save.buildings.at(1), *map->player()->building.Find(1)) << "the map copy's record";
    EXPECT_EQ(editor->CurState(), State::Nono) << "the building took its cells and was deselected";
    EXPECT_EQ(building->SPosition(), moved) << "the building stays where it was dropped";
    ASSERT_EQ(save.units.size(), 2u);
    for (const auto& [id, record] : save.units) {
        EXPECT_EQ(record->status, static_cast<int16_t>(UnitData::UnitStatus::Defend)) << id;
    }
    // The save keeps what it sent: a second one sends it again.
    EXPECT_EQ(editor->BuildingChange().size(), 1u);
    EXPECT_EQ(editor->UnitChange().size(), 2u);
    CEventManager::FireEvent(nullptr, CEvent::SaveEditorMap{});
    ASSERT_EQ(battles->saves.size(), 2u);
    EXPECT_EQ(battles->saves[1].buildings.size(), 1u);
    EXPECT_EQ(battles->saves[1].units.size(), 2u);
}

// The changes are keyed by building id, so the second commit replaces the first. The building's
// centre is read again in each round because the first move has shifted it.
TEST_F(BattleEditorHandlerTest, TwoMovesOfOneBuildingLeaveOneEntryWithTheLastPlace) {
    Enter();
    const auto building = map->GetMapBuildData(1);
    for (const eng::Vector2 to : {Cell(10, 40), Cell(16, 44)}) {
        Tap(building->ClickRectCenter());
        DragAlong(building->ClickRectCenter(), to);
        Tap(Ground());  // the commit
        EXPECT_EQ(editor->CurState(), State::Nono);
    }
    ASSERT_EQ(editor->BuildingChange().size(), 1u);
    const auto& record = editor->BuildingChange().at(1);
    EXPECT_EQ(record->x, building->SPosition().x);
    EXPECT_EQ(record->y, -building->SPosition().y);
    EXPECT_TRUE(battles->saves.empty()) << "nothing is sent before the save";
}

TEST_F(BattleEditorHandlerTest, ATurnedWallLineIsCommittedWholeAndEveryMemberIsRemembered) {
    auto player = Player();
    for (int32_t y : {3, 4, 5}) {
        // The wall's records are made from cells, with `y` negated into the server's form. Ids 43,
        // 44 and 45 stand at (5, 3), (5, 4) and (5, 5), a column of neighbours that can be
        // selected as one line.
        const eng::Vector2Int at = MapBuildModel::MapXYToSPosition(5, y);
        player->building.InsertOrAssign(40 + y, Building(40 + y, kWall, at.x, -at.y));
    }
    Enter(player);
    Tap(map->GetMapBuildData(44)->ClickRectCenter());
    ASSERT_EQ(editor->CurState(), State::SelectingBuild);
    editor->SetSelectingBuildListState();
    ASSERT_EQ(editor->CurState(), State::SelectingBuildList);
    // Read before the turn. In the column just one wall shares the anchor's `y`, so a count of 3
    // at the end can only come from a row; a turn undone by the commit would give 1.
    const eng::Vector2Int anchor = editor->SelectMapBuild()->XY;
    MapBuildModel::RotateBuildingList();
    ASSERT_EQ(editor->CurState(), State::MoveBuildingList);
    ASSERT_TRUE(editor->HaveMoveHandle());

    Tap(Ground());
    EXPECT_EQ(editor->CurState(), State::Nono);
    ASSERT_EQ(editor->BuildingChange().size(), 3u) << "the whole line";
    int32_t inRow = 0;
    for (int64_t id : {43, 44, 45}) {
        const auto wall = map->GetMapBuildData(id);
        EXPECT_EQ(editor->BuildingChange().at(id)->x, wall->SPosition().x) << id;
        EXPECT_EQ(editor->BuildingChange().at(id)->y, -wall->SPosition().y) << id;
        EXPECT_EQ(wall->SPosition(), MapBuildModel::MapXYToSPosition(wall->XY.x, wall->XY.y)) << id;
        inRow += wall->XY.y == anchor.y;
    }
    EXPECT_EQ(inRow, 3) << "the column turned into a row through the anchor and stays so";
    EXPECT_TRUE(battles->saves.empty());
}

// The commit decides by where the building ends up, not by whether it was dragged. An occupied
// place puts it back, and a return to the starting cell counts as no change, so neither leaves an
// entry.
TEST_F(BattleEditorHandlerTest, AMoveBackToItsCellOrOntoAnotherBuildingIsUndoneAndNotRemembered) {
    Enter();
    const auto building = map->GetMapBuildData(1);
    const auto other = map->GetMapBuildData(2);
    const eng::Vector2Int start = building->SPosition();
    // Onto the other factory.
    Tap(building->ClickRectCenter());
    DragAlong(building->ClickRectCenter(), other->ClickRectCenter());
    Tap(Ground());
    EXPECT_EQ(building->SPosition(), start);
    // Away and back.
    const eng::Vector2 home = building->ClickRectCenter();
    Tap(home);
    Fire(Type::MouseDown, home);
    Fire(Type::BeginDrag, home);
    Fire(Type::Drag, Cell(10, 40));
    // Makes sure the building really left its cell in between; without this the test would also
    // pass if the drag had done nothing.
    ASSERT_NE(building->SPosition(), start);
    Fire(Type::Drag, home);
    Fire(Type::MouseUp, home);
    Fire(Type::EndDrag, home);
    Tap(Ground());
    EXPECT_EQ(building->SPosition(), start);
    EXPECT_TRUE(editor->BuildingChange().empty());
}

// No ground tap is needed to commit here. The building is deselected as well, so the next tap
// places a tank at once instead of being spent on deselecting.
TEST_F(BattleEditorHandlerTest, ChoosingATypeCommitsAPendingMove) {
    Enter();
    const auto building = map->GetMapBuildData(1);
    Tap(building->ClickRectCenter());
    DragAlong(building->ClickRectCenter(), Cell(10, 40));
    Choose(kTank);
    EXPECT_EQ(editor->BuildingChange().size(), 1u);
    EXPECT_EQ(editor->SelectedType(), kTank);
    Tap(Ground());
    EXPECT_EQ(Placed(), std::vector<int64_t>{21});
}

// Two different mismatches give two different lines. With one record removed, the others remain
// and the line names the building; with the records emptied, the general line about the
// synchronised data appears. Neither move gets into the changes, as there is no record to send.
TEST_F(BattleEditorHandlerTest, AMoveTheRecordsDoNotKnowIsKeptOnTheMapWithTheErrorLines) {
    DebugOn();
    Enter();
    // The capture starts after `Enter`, so lines logged while the map was built can't satisfy the
    // checks.
    eng::test::LogCapture log;
    const auto building = map->GetMapBuildData(1);
    // The map's building data was already made from the record and stays, so the building can
    // still be tapped and dragged.
    map->player()->building.Remove(1);
    Tap(building->ClickRectCenter());
    DragAlong(building->ClickRectCenter(), Cell(10, 40));
    const eng::Vector2Int moved = building->SPosition();
    Tap(Ground());
    EXPECT_TRUE(log.Contains("战场编辑,内外数据不匹配：buildingId:1"));
    EXPECT_EQ(building->SPosition(), moved) << "the move stays on the map";
    EXPECT_TRUE(editor->BuildingChange().empty());

    map->player()->building.clear();
    const auto other = map->GetMapBuildData(2);
    Tap(other->ClickRectCenter());
    DragAlong(other->ClickRectCenter(), Cell(16, 44));
    Tap(Ground());
    EXPECT_TRUE(log.Contains("战场编辑，同步信息异常"));
    EXPECT_TRUE(editor->BuildingChange().empty());
}

// Setting the tag directly bypasses the placing, which would have added the record to the changes.
// The mismatch is only logged: the save still goes out, without unit 15.
TEST_F(BattleEditorHandlerTest, APlacedUnitMissingFromTheChangesIsLoggedAtTheSave) {
    DebugOn();
    Enter();
    eng::test::LogCapture log;
    map->GetMapUnitData(15)->EditorTag = true;
    CEventManager::FireEvent(nullptr, CEvent::SaveEditorMap{});
    EXPECT_TRUE(log.Contains("存在已经编辑的单位，但是没有放入UnitChange序列：15"));
    ASSERT_EQ(battles->saves.size(), 1u);
    EXPECT_TRUE(battles->saves[0].units.empty());
}

// Here the entity leads and the data follows: the view is moved by hand, and `UpdateData` has to
// bring its position into the unit. `StartMove` comes first so that the unit counts as moving.
TEST_F(BattleEditorHandlerTest, TheMapsUpdateInTheEditorFollowsTheMovesOfThePlacedUnits) {
    Enter();
    Choose(kRifle);
    Tap(Ground());
    const auto unit = map->GetMapUnitData(11);
    unit->StartMove(BaseMapUnitData::MoveState::None);
    const eng::Vector2 walked = Cell(12, 12);
    ViewsOf(11).back()->position = walked;
    map->UpdateData();
    EXPECT_EQ(unit->VPosition(), walked);
}

}  // namespace
}  // namespace wendle::test
