// The defence-layout editor's dialog over the own base in its editor mode: the cells of the map's units, the
// placement mirror with the population bar, select-all, the stance buttons, the building panel and its click
// sounds, the language's select-all button and the close with and without a save.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "base/weapons/TurretsMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/deploy/UIBattleDeploy.h"
#include "battle/ui/hud/BattleUnitItem.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/ports/FakeAudio.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

// Drives the editor dialog by firing the map's events and pressing its buttons, then reads the
// outcome from widgets, event taps and the recording audio and dialog fakes. Two players are
// involved: the fixture's own record feeds the building and turret managers, which give the
// population cap and the building panel, while the record handed to OpenEditor gives the map its
// units and so the cells. Tables and managers are filled first, then the map is built, and last
// the dialog's opening routine runs to its end. The reading helpers go through the dialog's
// singleton, so they need an opened editor.
constexpr int32_t kBaseCenter = 14;
constexpr int32_t kPlatform = 10;
constexpr int32_t kMedic = 305;  // takes 2
constexpr int32_t kJet = 302;    // takes 5, air

// The id is the instance that turrets and selections refer to, the type is the config id that
// picks the table row. Buildings 7 and 8 share the type kPlatform and differ by id and position.
std::shared_ptr<CJsonBuilding> Building(int64_t id, int32_t type, int32_t x, int32_t y) {
    auto b = std::make_shared<CJsonBuilding>();
    b->id = id;
    b->type = type;
    b->level = 1;
    b->x = x;
    b->y = y;
    return b;
}

// Units that share a type but not an id are folded into one cell: ids 11 to 15 of kMedic give a
// single cell counting 5.
std::shared_ptr<CJsonUnit> Unit(int64_t id, int32_t type) {
    auto u = std::make_shared<CJsonUnit>();
    u->id = id;
    u->type = type;
    u->lev = 1;
    u->status = 2;
    return u;
}

// The members have their own initialisers, which run before the constructor body, so the body can
// already fill self and install audio. Derived fixtures vary the own base through the
// constructor's flag.
class UIBattleDeployTest : public FrameworkTest {
protected:
    // With withCentre false the own base lacks building 9, and the cap the dialog shows drops to
    // 0. The tables are registered before the managers take in the login, so the rows are there
    // when the records arrive.
    explicit UIBattleDeployTest(bool withCentre = true) {
        RegisterBattleDialogs();
        EXPECT_TRUE(Registered<JCBuilding>(R"({"building": {
            "10": {"id": 10, "model": 10, "order": 3},
            "14": {"id": 14, "model": 14, "order": 1, "storage": [20, 20, 20]}}})"));
        // The storage of a unit row is the population one unit takes: a placed medic adds 2 to the
        // bar. Row 601 is there for the turrets below, which name it as their previous type.
        EXPECT_TRUE(Registered<JCUnit>(R"({"unit": {
            "305": {"id": 305, "model": 305, "group": 1, "storage": 2},
            "302": {"id": 302, "model": 302, "group": 2, "storage": 5},
            "601": {"id": 601, "model": 601, "group": 5}}})"));
        // The first pair is spelled out because the list's element type is deduced from it; the
        // bare braces after it then convert to that type. The jet is the entry with air set, and
        // the editor is expected to list it as UnitAir.
        for (const auto& [id, air] :
             {std::pair<int32_t, int32_t>{kBaseCenter, 0}, {kPlatform, 0}, {kMedic, 0}, {kJet, 1}}) {
            auto art = std::make_shared<Item>();
            art->id = id;
            art->air = air;
            art->sizeX = 40;
            Config::AddItem(id, art);
        }
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Variants().Host = &HostMap::Make;
        self->base2 = std::make_shared<CJsonBase>();
        self->base2->vip2 = std::make_shared<CJsonVip>();
        self->military = std::make_shared<CJsonMilitaryRank>();
        if (withCentre) {
            self->building.InsertOrAssign(9, Building(9, kBaseCenter, 500, 500));
        }
        self->building.InsertOrAssign(7, Building(7, kPlatform, 100, 100));
        self->building.InsertOrAssign(8, Building(8, kPlatform, 300, 100));
        // Both platforms have the same config and both turrets the same previous type. Apart from
        // instance id and position, the turret ids 352 and 353 are what differs between them, and
        // the click sound test expects a different clip for each.
        for (const auto& [id, building] : {std::pair<int64_t, int64_t>{352, 7}, {353, 8}}) {
            auto turret = std::make_shared<CJsonTurrets>();
            turret->id = id;
            turret->building_id = building;
            turret->previous_type = 601;
            self->turrets.InsertOrAssign(id, turret);
        }
        // The player info and the login message share the one self record, so it has to hold its
        // buildings and turrets before the two InitByLogin calls below.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = self;
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = self;
        BuildingMgr::Instance()->InitByLogin(login);
        TurretsMgr::Instance()->InitByLogin(login);
        AudioPort::Install(audio);
    }
    // Takes the recorder out of the port again, so sounds of a later test do not land in this
    // fixture's list.
    ~UIBattleDeployTest() override { AudioPort::Install(nullptr); }

    /// Five medics and two jets.
    static std::shared_ptr<CJsonPlayer> Base(bool withUnits = true) {
        auto p = std::make_shared<CJsonPlayer>();
        p->base2 = std::make_shared<CJsonBase>();
        // The map's player has a centre of its own whatever the fixture was built with. The test
        // without a centre therefore still gets a map with units, and its cap of 0 comes from the
        // own base.
        p->building.InsertOrAssign(9, Building(9, kBaseCenter, 500, 500));
        if (withUnits) {
            for (int64_t id = 11; id <= 15; ++id) {
                p->units.InsertOrAssign(id, Unit(id, kMedic));
            }
            // With the jets the map holds 5 * 2 + 2 * 5 = 20 population in all.
            p->units.InsertOrAssign(21, Unit(21, kJet));
            p->units.InsertOrAssign(22, Unit(22, kJet));
        }
        return p;
    }
    // The default argument is evaluated at each call, so each opening without an argument gets a
    // fresh player. The result can be null, which is why callers assert on it before they use it.
    UIBattleDeploy* OpenEditor(const std::shared_ptr<CJsonPlayer>& player = Base()) {
        MapDefine::Instance()->InitHostMap(player, HostMapMode::battleEditor);
        // Shared between the routine and the wait below, so the flag stays valid for whichever of
        // them lets go last.
        auto ended = std::make_shared<bool>(false);
        RunRoutine(UIBattleDeploy::ShowBattleDeploy(player), ended);
        h.RunUntil([&] { return *ended; }, 30);
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and does not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(*ended);
        UIBattleDeploy* ui = UIBattleDeploy::Instance();
        if (ui) {
            // The synthesised cells sit on one spot: spread them so that each takes its own presses.
            float x = 0;
            for (auto& [type, cell] : ui->UiItems()) {
                cell->GameObject().SetName("cell" + std::to_string(type));
                cell->transform().SetLocalPosition({x, -250, 0});
                x += 1000;
            }
        }
        return ui;
    }
    eng::SceneObject* Widget(const char* name) {
        auto* link = UIBattleDeploy::Instance()->GameObject().GetComponent<UILink>();
        return link ? link->Get(name) : nullptr;
    }
    // A missing widget counts as hidden. A check for hidden therefore proves something only if
    // another test sees the same name shown, as happens here for goButtons and goBuildingInfo.
    bool Shown(const char* name) {
        eng::SceneObject* o = Widget(name);
        return o && o->ActiveSelf();
    }
    std::string Bar() { return Widget("textSoilderPoint")->GetComponent<eng::Text>()->text(); }
    // The fill is used population divided by the cap, but it gets there by a tween of kBarSeconds.
    // Run the harness past that time before comparing it with a final value; the text from Bar
    // needs no such wait.
    float Fill() { return Widget("imgscrollProgress")->GetComponent<eng::Image>()->fillAmount(); }
    std::string CellText(int32_t type) {
        const auto& items = UIBattleDeploy::Instance()->UiItems();
        const auto it = items.find(type);
        return it != items.end() && it->second->soilderCountText ? it->second->soilderCountText->text() : "<none>";
    }
    // One event stands for one placed unit and carries the config id, not the unit's id.
    static void Placed(int32_t type) { CEventManager::FireEvent(nullptr, CEvent::UpdateDeployUnitUI(type)); }
    // Each listed type takes one unit back: {kMedic} turns "3/5" into "2/5". The event carries the
    // list by shared pointer, hence the move into a new vector.
    static void Withdrawn(std::vector<int32_t> types) {
        CEventManager::FireEvent(
            nullptr, CEvent::UpdateUnDeployUnitUI(std::make_shared<std::vector<int32_t>>(std::move(types))));
    }
    // Keeps the order of playing. Placement sounds are in the Order group and building clicks in
    // Effect, so the filter lets a test check one kind without the other.
    std::vector<std::string> Sounds(AudioGroupType group) const {
        std::vector<std::string> out;
        for (const auto& p : audio->played) {
            if (p.group == group) {
                out.push_back(p.name);
            }
        }
        return out;
    }

    std::shared_ptr<CJsonPlayer> self = std::make_shared<CJsonPlayer>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    EchoTexts texts;
    eng::test::UiDriver ui{h};
};

TEST_F(UIBattleDeployTest, TheMapsUnitsGiveOneCellPerConfigLargestIdFirst) {
    UIBattleDeploy* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->UnitList().size(), 2u);
    EXPECT_EQ(editor->UnitList()[0]->cfgId, kMedic);
    EXPECT_EQ(editor->UnitList()[0]->count, 5);
    EXPECT_EQ(editor->UnitList()[0]->population, 2);
    EXPECT_EQ(editor->UnitList()[0]->type, UnitPlaceData::PlaceType::UnitLand);
    EXPECT_EQ(editor->UnitList()[1]->cfgId, kJet);
    EXPECT_EQ(editor->UnitList()[1]->type, UnitPlaceData::PlaceType::UnitAir);
    EXPECT_EQ(CellText(kMedic), "0/5");
    EXPECT_EQ(CellText(kJet), "0/2");
    // The cap is asked from the manager and not written as a number, so the test does not depend
    // on how it is computed. The check above zero makes sure that the own base really offers room.
    const int32_t cap = BuildingMgr::Instance()->GetMaxPeopleCnt(false, false);
    ASSERT_GT(cap, 0);
    EXPECT_EQ(editor->maxPopulation(), cap);
    EXPECT_EQ(Bar(), "0/" + std::to_string(cap));
    EXPECT_FALSE(Shown("goBuildingInfo"));
    EXPECT_FALSE(Shown("goButtons"));
}

TEST_F(UIBattleDeployTest, AMapWithoutUnitsHasNoCellsAndAnEmptyBar) {
    UIBattleDeploy* editor = OpenEditor(Base(false));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->UiItems().empty());
    EXPECT_EQ(Bar(), "0/" + std::to_string(editor->maxPopulation()));
    EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(UIBattleDeployTest, PlacementsAndAWithdrawalMoveTheCellTheBarAndItsFill) {
    UIBattleDeploy* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    const std::string cap = "/" + std::to_string(editor->maxPopulation());
    std::vector<std::string> bars;
    for (int i = 0; i < 3; ++i) {
        Placed(kMedic);
        // Read straight after the event, with no frame in between: the text has to follow at once,
        // and only the fill is animated.
        bars.push_back(Bar());
    }
    EXPECT_EQ(CellText(kMedic), "3/5");
    Withdrawn({kMedic});
    bars.push_back(Bar());
    EXPECT_EQ(bars, (std::vector<std::string>{"2" + cap, "4" + cap, "6" + cap, "4" + cap}));
    EXPECT_EQ(CellText(kMedic), "2/5");
    // Three sounds for four events: a withdrawal is silent.
    EXPECT_EQ(Sounds(AudioGroupType::Order), (std::vector<std::string>{"drop_unit", "drop_unit", "drop_unit"}));
    h.RunFor(UIBattleDeploy::kBarSeconds + 0.1);
    EXPECT_NEAR(Fill(), 4.0f / static_cast<float>(editor->maxPopulation()), 1e-4);
    // A new count stops the running tween where it stands and moves on from there.
    Placed(kMedic);
    // The bar is on its way from 4 to 6 when the withdrawal sends it back to 4. With a cap of 20 a
    // linear tween would stand near 0.25 here; a jump to its end at 0.3 would miss the margin of
    // 0.02 below.
    h.RunFor(UIBattleDeploy::kBarSeconds / 2);
    const float halfway = Fill();
    Withdrawn({kMedic});
    h.Frame();
    EXPECT_NEAR(Fill(), halfway, 0.02f) << "not jumped to the end of the stopped tween";
    h.RunFor(UIBattleDeploy::kBarSeconds + 0.1);
    EXPECT_NEAR(Fill(), 4.0f / static_cast<float>(editor->maxPopulation()), 1e-4);
}

TEST_F(UIBattleDeployTest, AReportForAKindWithoutAnEntryIsIgnoredWithOneLine) {
    OpenEditor();
    const std::string bar = Bar();
    // Started after the opening, so that the two expected warnings are those of the two reports
    // alone.
    eng::test::LogCapture log;
    Placed(999);
    Withdrawn({999});
    EXPECT_EQ(Bar(), bar);
    EXPECT_TRUE(Sounds(AudioGroupType::Order).empty());
    EXPECT_EQ(log.Count(eng::LogType::Warning), 2u);
}

/// The own base without its centre: no room for units.
class UIBattleDeployWithoutCentreTest : public UIBattleDeployTest {
protected:
    UIBattleDeployWithoutCentreTest() : UIBattleDeployTest(false) {}
};

TEST_F(UIBattleDeployWithoutCentreTest, TheCapIsZeroAndTheFillStaysEmpty) {
    UIBattleDeploy* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->maxPopulation(), 0);
    // The placement is still counted although there is no room, so the text reads "2/0" while the
    // fill must get by without dividing by the zero cap.
    Placed(kMedic);
    h.RunFor(UIBattleDeploy::kBarSeconds + 0.1);
    EXPECT_EQ(Bar(), "2/0");
    EXPECT_EQ(Fill(), 0.0f) << "never NaN";
}

TEST_F(UIBattleDeployTest, SelectAllSendsAlternatingValuesFromTrueAfterEachShowing) {
    for (const char* language : {"Chinese", "English"}) {
        SCOPED_TRACE(language);
        // Set before the opening, since the language decides which of the two buttons the dialog
        // shows. The path below has to name the shown one for the press to arrive.
        Localization::Instance()->SetCurrentLanguage(language);
        OpenEditor();
        const bool chinese = std::string(language) == "Chinese";
        EXPECT_EQ(Shown("btnAll"), chinese);
        EXPECT_EQ(Shown("btnAllGlobal"), !chinese);
        const std::string button = std::string("UIBattleDeploy/") + (chinese ? "btnAll" : "btnAllGlobal");
        EventTap<CEvent::UnitAllIn> tap;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(ui.Click(button));
        }
        // The three presses sent true, false, true, so a fourth in the same showing would send
        // false. The true after closing and reopening proves that the alternation starts anew.
        UIBattleDeploy::Instance()->Close();
        h.Frame();
        OpenEditor();
        ASSERT_TRUE(ui.Click(button));
        std::vector<bool> sent;
        for (const auto& e : tap.Of<CEvent::UnitAllIn>()) {
            sent.push_back(e.allIn);
        }
        EXPECT_EQ(sent, (std::vector<bool>{true, false, true, true}));
        UIBattleDeploy::Instance()->Dispose();
    }
}

TEST_F(UIBattleDeployTest, TheStanceButtonsAndTheWithdrawalFollowTheUnitSelection) {
    OpenEditor();
    auto ids = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{11, 12});
    CEventManager::FireEvent(nullptr, CEvent::SelectUnit(ids));
    EXPECT_TRUE(Shown("goButtons"));
    EXPECT_FALSE(Shown("goBuildingInfo"));
    EventTap<CEvent::SetUnitStatus, CEvent::UnDeployUnit> tap;
    for (const char* name : {"btnWaitting", "btnDefence", "btnAttack"}) {
        ASSERT_TRUE(ui.Click(std::string("UIBattleDeploy/goButtons/") + name));
    }
    std::vector<int32_t> statuses;
    for (const auto& e : tap.Of<CEvent::SetUnitStatus>()) {
        statuses.push_back(static_cast<int32_t>(e.status));
    }
    EXPECT_EQ(statuses, (std::vector<int32_t>{0, 1, 2}));
    // One withdrawal event covers the whole selection of two units, and the buttons go away
    // without waiting for an UnSelectUnit.
    ASSERT_TRUE(ui.Click("UIBattleDeploy/goButtons/btnCancel"));
    EXPECT_EQ(tap.Of<CEvent::UnDeployUnit>().size(), 1u);
    EXPECT_FALSE(Shown("goButtons"));
    // Selected again because btnCancel has already hidden the buttons; otherwise the last check
    // would hold without the UnSelectUnit doing anything.
    CEventManager::FireEvent(nullptr, CEvent::SelectUnit(ids));
    CEventManager::FireEvent(nullptr, CEvent::UnSelectUnit(ids));
    EXPECT_FALSE(Shown("goButtons"));
}

TEST_F(UIBattleDeployTest, ABuildingSelectionShowsItsPanelAndSoundsItsClick) {
    OpenEditor();
    struct Case {
        int64_t building;
        const char* clip;
    };
    for (const Case& c : {Case{7, "machinegun_click"}, Case{8, "missile_click"}}) {
        SCOPED_TRACE(c.clip);
        audio->played.clear();
        auto data = std::make_shared<BaseMapBuildData>();
        data->Id = c.building;
        // Taken from the manager, so from the own base: the map's player has no building 7 or 8.
        data->buildingData = BuildingMgr::Instance()->GetBuilding(c.building);
        ASSERT_NE(data->buildingData, nullptr);
        CEventManager::FireEvent(nullptr, CEvent::SelectBuild(data, true));
        EXPECT_EQ(Sounds(AudioGroupType::Effect), std::vector<std::string>{c.clip});
        EXPECT_TRUE(Shown("goBuildingInfo"));
        EXPECT_FALSE(Shown("goButtons"));
        EXPECT_EQ(Widget("textBuildTitle")->GetComponent<eng::Text>()->text(), data->buildingData->GetTitleContent());
    }
    audio->played.clear();
    // Without building data the panel still opens, only the sound is left out.
    CEventManager::FireEvent(nullptr, CEvent::SelectBuild(nullptr, true));
    EXPECT_TRUE(audio->played.empty()) << "no building data: no sound";
    EXPECT_TRUE(Shown("goBuildingInfo"));
    CEventManager::FireEvent(nullptr, CEvent::UnSelectBuild(nullptr));
    EXPECT_FALSE(Shown("goBuildingInfo"));
}

TEST_F(UIBattleDeployTest, CloseLeavesAtOnceAfterASaveAndAsksOtherwise) {
    OpenEditor();
    // One tap for both events keeps them in a single sequence, so Names can also check that the
    // save is sent before the leaving.
    EventTap<CEvent::GoHostMap, CEvent::SaveEditorMap> tap;
    ASSERT_TRUE(ui.Click("UIBattleDeploy/btnkBtn"));
    ASSERT_EQ(dialogs->Of("open2").size(), 1u);
    EXPECT_EQ(dialogs->Of("open2")[0].texts,
              (std::vector<std::string>{texts.Text("save"), texts.Text("pk_t29"), texts.Text("btn_ok"),
                                        texts.Text("btn_cancel")}));
    // 2 is the second button and 0 closes the pop-up. After each the close button is pressed
    // again, so a new pop-up is waiting for the Press(1) below.
    for (const int32_t button : {2, 0}) {
        ASSERT_TRUE(dialogs->Press(button));
        ASSERT_TRUE(ui.Click("UIBattleDeploy/btnkBtn"));
    }
    EXPECT_EQ(tap.Size(), 0u) << "the second button and closing the pop-up keep the editor";
    ASSERT_TRUE(dialogs->Press(1));
    EXPECT_EQ(tap.Names(), Names{"GoHostMap"});
    tap.Clear();
    // Forgets the earlier pop-ups, so the empty list at the end speaks only of the close that
    // follows the save.
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("UIBattleDeploy/btnSave"));
    ASSERT_TRUE(ui.Click("UIBattleDeploy/btnkBtn"));
    EXPECT_EQ(tap.Names(), (Names{"SaveEditorMap", "GoHostMap"}));
    EXPECT_TRUE(dialogs->Of("open2").empty());
}

}  // namespace
}  // namespace wendle::test
