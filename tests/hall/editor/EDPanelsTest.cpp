// The level editor's detail panels on a level-editing map: the building panel with its level checks and its hero,
// turret and bunker sub-panels, and the unit panel's refusal of a selection it cannot set.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/editors/LevelEditingFixture.h"
#include "base/input/BaseMapHandler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "hall/editor/EDBuildingInfo.h"
#include "hall/editor/EDHeroInfo.h"
#include "hall/editor/EDSoldierInfo.h"
#include "hall/editor/EDTurretInfo.h"
#include "hall/editor/EDUnitInfo.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {
namespace {

// The two panels are built from a synthesized layout on a canvas of their own and driven by
// clicks, typed keys and the selection events.
class EDPanelsTest : public LevelEditingFixture {
protected:
    void SetUp() override {
        // The oil factory has three levels: this table goes in first, so the fixture's own (the same rows without
        // costs) does not replace it.
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(R"({"building": {
                "2": {"id": 2, "model": 2, "order": 1, "costs": [{"time": 1}, {"time": 2}, {"time": 3}]},
                "10": {"id": 10, "model": 10, "order": 2},
                "22": {"id": 22, "model": 22, "order": 3},
                "24": {"id": 24, "model": 24, "order": 4},
                "43": {"id": 43, "model": 43, "order": 5}}})")));
        // Must follow the table above and come before Enter.
        LevelEditingFixture::SetUp();
        map = &Enter(Level());
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        // Together with the canvas, this lets the driver's clicks find the panels' buttons.
        canvas->AddComponent<eng::GraphicRaycaster>();
        std::vector<std::string> problems;
        root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Panels",
                                  {{"goBuildingInfo", eng::WidgetKind::Registered, "EDBuildingInfo"},
                                   {"goUnitInfo", eng::WidgetKind::Registered, "EDUnitInfo"}},
                                  UILink::SynthesisOptions()),
            canvas, &problems);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them again.
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        building = root->GetComponent<UILink>()->Get<EDBuildingInfo>("goBuildingInfo");
        unit = root->GetComponent<UILink>()->Get<EDUnitInfo>("goUnitInfo");
        ASSERT_TRUE(building && unit);
        harness.RunFrames(1);
    }

    // Selects through the event the panels listen to, so no click on the map is needed. The id
    // must be on the map: at() throws for an unknown one.
    void Select(int64_t id) {
        CEventManager::FireEvent(nullptr, CEvent::SelectBuild(map->MapBuildDic().at(id), false));
    }
    /// Types `text` into the input at `path` as a player would: a click to focus, the old text cleared, the keys.
    void TypeInto(const std::string& path, eng::InputField& input, const std::string& text) {
        // ASSERT leaves only this helper, not the calling test, which goes on after a failure
        // here.
        ASSERT_TRUE(ui.Click(path));
        // Cleared without a notification, so listeners do not see an empty text that the player
        // never typed.
        input.SetTextWithoutNotify("");
        ui.Type(text);
        ASSERT_EQ(input.text(), text);
    }

    LevelEditingMap* map = nullptr;
    eng::SceneObject* root = nullptr;
    EDBuildingInfo* building = nullptr;
    EDUnitInfo* unit = nullptr;
    eng::test::UiDriver ui{harness};
};

TEST_F(EDPanelsTest, TheBuildingLevelIsCheckedAgainstTheConfiguredLevels) {
    ASSERT_TRUE(ui.Click("goBuildingInfo/_btnLevelFix"));
    EXPECT_EQ(LastMessage(), "未选中建筑");
    Select(kOilId);
    EXPECT_EQ(building->_txtID->text(), "[ID:1]");
    EXPECT_EQ(building->_inputLevel->text(), "3");
    struct Case {
        const char* input;
        const char* message;
        int32_t level;  // the record's level after it
    };
    // The cases share one record and depend on their order. The three cost entries allow levels 1
    // to 3, so 0 and 4 are out of range; refusals leave the level at 3, then "2" lowers it and "3"
    // raises it again.
    const Case cases[] = {
        {"0", "等级超出配置区间", 3}, {"4", "等级超出配置区间", 3},
        {"x", "请输入合法数字", 3},   {"99999999999", "请输入合法数字", 3},  // beyond 32 bits: refused, never wrapped
        {"2", "修改等级成功", 2},     {"3", "修改等级成功", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // A new tap for each case, so its count starts at zero: a change sends one event and a
        // refusal sends none.
        EventTap<CEvent::BuildingChange> tap;
        TypeInto("goBuildingInfo/_inputLevel", *building->_inputLevel, c.input);
        ASSERT_TRUE(ui.Click("goBuildingInfo/_btnLevelFix"));
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(building->Selected()->buildingData->ServerData()->level, c.level);
        EXPECT_EQ(tap.Count<CEvent::BuildingChange>(), std::string(c.message) == "修改等级成功" ? 1u : 0u);
    }
    // The record is still at a valid level and the input still holds text, so the message that
    // follows can only come from the lost selection.
    building->GameObject().SetActive(false);
    building->GameObject().SetActive(true);
    ASSERT_TRUE(ui.Click("goBuildingInfo/_btnLevelFix"));
    EXPECT_EQ(LastMessage(), "未选中建筑") << "showing the panel again forgets the selection";
}

TEST_F(EDPanelsTest, AHeroPlatformShowsItsHeroOrNoneAndItsButtonsOnlyCheckForAnInteger) {
    Select(kHeroBaseId);
    ASSERT_TRUE(building->_heroInfo->GameObject().ActiveSelf());
    EXPECT_FALSE(building->_turretInfo->GameObject().ActiveSelf());
    EXPECT_EQ(building->_heroInfo->_txtConfigID->text(), "[配置ID:1001]");
    EXPECT_EQ(building->_heroInfo->_txtID->text(), "[ID:40]");
    EXPECT_EQ(building->_heroInfo->_inputLevel->text(), "5");

    // Spans both attempts: a total of one at the end shows that "abc" sent nothing and that "0"
    // was sent. The building panel refuses the same 0.
    EventTap<CEvent::LevelSetHeroLevel> tap;
    TypeInto("_heroInfo/_inputLevel", *building->_heroInfo->_inputLevel, "abc");
    ASSERT_TRUE(ui.Click("_heroInfo/_btnLevelFix"));
    EXPECT_EQ(LastMessage(), "输入参数不合法");
    TypeInto("_heroInfo/_inputLevel", *building->_heroInfo->_inputLevel, "0");
    ASSERT_TRUE(ui.Click("_heroInfo/_btnLevelFix"));
    ASSERT_EQ(tap.Count<CEvent::LevelSetHeroLevel>(), 1u) << "no range check";
    EXPECT_EQ(tap.Of<CEvent::LevelSetHeroLevel>()[0].buildingId, kHeroBaseId);
    EXPECT_EQ(tap.Of<CEvent::LevelSetHeroLevel>()[0].level, 0);

    // Selected again after the clearing, because the panel fills its fields when a selection
    // arrives. The hero's level and star inputs must lose their old values.
    map->player()->hero.clear();
    Select(kHeroBaseId);
    EXPECT_EQ(building->_heroInfo->_txtName->text(), "[未关联英雄]");
    EXPECT_EQ(building->_heroInfo->_txtConfigID->text(), "[配置ID:无]");
    EXPECT_EQ(building->_heroInfo->_txtID->text(), "");
    EXPECT_EQ(building->_heroInfo->_inputLevel->text(), "");
    EXPECT_EQ(building->_heroInfo->_inputStar->text(), "");

    // The same for a platform without a turret, which also swaps the hero sub-panel for the turret
    // one. Here the level input shows a text for "none" where the hero's stays empty.
    map->player()->turrets.clear();
    Select(kPlatformId);
    EXPECT_FALSE(building->_heroInfo->GameObject().ActiveSelf());
    ASSERT_TRUE(building->_turretInfo->GameObject().ActiveSelf());
    EXPECT_EQ(building->_turretInfo->_txtName->text(), "[未关联炮塔]");
    EXPECT_EQ(building->_turretInfo->_inputLevel->text(), "[等级:无]");
}

TEST_F(EDPanelsTest, ABunkerTakesASoldierUpToEighteen) {
    // The building's data is the map's own, so units changed through it are what the panel sees at
    // the next selection.
    auto bunker = map->MapBuildDic().at(kBunkerId)->buildingData;
    struct Case {
        int held;
        bool accepted;
    };
    // The two sides of the limit: with 17 held there is room for the eighteenth, and with 18 there
    // is none.
    for (const Case c : {Case{17, true}, Case{18, false}}) {
        SCOPED_TRACE(c.held);
        bunker->ServerData()->units.clear();
        for (int i = 0; i < c.held; ++i) {
            // Distinct ids, since an entry with an id already held would be replaced and the count
            // would fall short.
            bunker->ServerData()->units.InsertOrAssign(1000 + i, true);
        }
        // Selected after the units are set, so the panel works on this case's number.
        Select(kBunkerId);
        ASSERT_TRUE(building->_soldierInfo->GameObject().ActiveSelf());
        ASSERT_EQ(bunker->Units().size(), static_cast<size_t>(c.held));
        EventTap<CEvent::AddBuildingUnit> tap;
        // Drops the dialog calls of the selection and of the case before, so that only those of
        // this click remain.
        dialogs->calls.clear();
        ASSERT_TRUE(ui.Click("_soldierInfo/_btnSoldierAdd"));
        EXPECT_EQ(tap.Count<CEvent::AddBuildingUnit>(), c.accepted ? 1u : 0u);
        if (!c.accepted) {
            EXPECT_EQ(LastMessage(), "满了满了，堡垒中最多有18个士兵！！");
        }
    }
    // The last case put 18 units in the bunker, yet there is a single row: the rows follow the
    // soldier records of the level and not the bunker's unit list.
    EXPECT_EQ(building->_soldierInfo->Items().size(), 1u) << "one row per soldier of the level's record";
    EXPECT_EQ(building->_soldierInfo->_inputLevel->text(), "2");
}

TEST_F(EDPanelsTest, TheUnitPanelRefusesALevelUnlessOneUnitOrOneKindIsSelected) {
    BaseMapHandler& handler = *map->Handler();
    // The state is set before the event, because the handler's state decides how a selection is
    // taken. The unit is a real one and "2" a proper number, so the refusal comes from the mixed
    // selection alone.
    handler.SetCurState(MapHandleState::SelectingMixUnits);
    CEventManager::FireEvent(nullptr, CEvent::SelectUnit(std::make_shared<std::vector<int64_t>>(1, kInsideId)));
    TypeInto("goUnitInfo/_inputLevel", *unit->_inputLevel, "2");
    ASSERT_TRUE(ui.Click("goUnitInfo/_btnLevelFix"));
    EXPECT_EQ(LastMessage(), "操作方式不对，请先选中单个单位或者某类单位");

    handler.SetCurState(MapHandleState::SelectingUnit);
    // The list holds one id, 999, which is not on the map (the first argument is the length). The
    // complaint comes with the selection itself, without a click.
    CEventManager::FireEvent(nullptr, CEvent::SelectUnit(std::make_shared<std::vector<int64_t>>(1, 999)));
    EXPECT_EQ(LastMessage(), "选中单位在地图容器中不存在[单个]");
    // The same unknown id under the other state: only the ending of the message changes, from the
    // single unit to the group.
    handler.SetCurState(MapHandleState::SelectingKindsUnit);
    CEventManager::FireEvent(nullptr, CEvent::SelectUnit(std::make_shared<std::vector<int64_t>>(1, 999)));
    EXPECT_EQ(LastMessage(), "选中单位在地图容器中不存在[群组]");
}

}  // namespace
}  // namespace wendle::test
