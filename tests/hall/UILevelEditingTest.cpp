// The level editor's screen on a level-editing map: the type bar and the lists it fills, the text-input commands
// with their refusals, the return confirmation and the end of the opening wait when the screen cannot come.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/editors/LevelEditingFixture.h"
#include "base/map/BaseMapBuildData.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "hall/editor/UIEditingItem.h"
#include "hall/UILevelEditing.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

using Info = UILevelEditing_InfoType;
// The kind is the key into the building table and the art items; kWallA and kWallB are the ids of
// two single walls in the level's building map.
constexpr int32_t kWallKind = 17;
constexpr int64_t kWallA = 11;
constexpr int64_t kWallB = 12;

// Builds the real UI manager, asset loader and coroutine engine over the level-editing fixture,
// then works the screen through simulated clicks and typing. The results are read from list cells,
// recorded dialog calls, fired events and the map's data.
class UILevelEditingTest : public LevelEditingFixture {
protected:
    void SetUp() override {
        // Tables go in before the fixture's own, so these are the ones read: the walls have three levels, the
        // kinds the editor never offers are present, and only some units and heroes are editable.
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(R"({"building": {
                "2": {"id": 2, "model": 2, "order": 1},
                "0": {"id": 0, "model": 0}, "8": {"id": 8, "model": 8}, "19": {"id": 19, "model": 19},
                "10": {"id": 10, "model": 10, "order": 2},
                "17": {"id": 17, "model": 17, "costs": [{"time": 1}, {"time": 2}, {"time": 3}]},
                "20": {"id": 20, "model": 20}, "22": {"id": 22, "model": 22, "order": 3},
                "24": {"id": 24, "model": 24, "order": 4}, "40": {"id": 40, "model": 40},
                "43": {"id": 43, "model": 43, "order": 5}, "46": {"id": 46, "model": 46},
                "47": {"id": 47, "model": 47}, "48": {"id": 48, "model": 48}}})")));
        // Each group has its own part: 310 from group 2 appears under btn2 and 301 from group 1
        // under btn3, while 302 lacks canedit and is left out. The group 4 rows are expected in no
        // list.
        JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "unit.json", JCManager::EncodeAsset(R"({"unit": {
                "301": {"id": 301, "model": 301, "group": 1, "canedit": 1},
                "302": {"id": 302, "model": 302, "group": 1},
                "310": {"id": 310, "model": 310, "group": 2, "canedit": 1},
                "350": {"id": 350, "model": 350, "group": 4},
                "351": {"id": 351, "model": 351, "group": 4}}})")));
        JCManager::Instance()->AddConfig<JCHero>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "hero.json", JCManager::EncodeAsset(R"({"hero": {
                "1001": {"id": 1001, "model": 1001, "canedit": 1}, "1002": {"id": 1002, "model": 1002}}})")));
        // Has to follow the AddConfig calls above; if it ran first, the fixture's own tables would
        // be the ones read.
        LevelEditingFixture::SetUp();
        auto wallArt = std::make_shared<Item>();
        wallArt->id = kWallKind;
        wallArt->sizeX = 20;
        Config::AddItem(kWallKind, wallArt);
        // The screen is opened through these globals, so all three are set before a test calls
        // OpenUI or ShowUI. The global holds the manager by shared pointer, while mgr is a plain
        // pointer for the tests.
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> m = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = m;
        mgr = m.get();
        mgr->StartTimer();
    }

    /// A level with two walls besides the fixture's buildings, entered, and the screen shown on it.
    void OpenOnLevel(bool withWalls = true) {
        level = Level();
        if (withWalls) {
            level->building.InsertOrAssign(kWallA, Building(kWallA, kWallKind, 1, 700, -100));
            level->building.InsertOrAssign(kWallB, Building(kWallB, kWallKind, 2, 700, -300));
        }
        // The map is entered before the screen opens, and both get the same level object, so a
        // test can compare the level's data with what the map reports.
        map = &Enter(level);
        mgr->OpenUI<UILevelEditing>(std::make_shared<UIContex>(level));
        // An instance can exist before it is shown, so the wait asks for both; clicking earlier
        // could meet a screen that is not ready.
        harness.RunUntil([] { return UILevelEditing::Instance() && UILevelEditing::Instance()->IsShow(); }, 10);
        screen = UILevelEditing::Instance();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->Input(), nullptr);
    }
    /// Types `text` into the shared input as a player would; the input is shown first when hidden.
    void TypeInput(const std::string& text) {
        eng::InputField& input = *screen->Input();
        // A hidden field cannot take the click that focuses it. The old text is then cleared
        // without a change notice, because typing would add to it; the last check confirms that
        // exactly the given text arrived.
        input.GameObject().SetActive(true);
        ASSERT_TRUE(ui.Click("goInput"));
        input.SetTextWithoutNotify("");
        ui.Type(text);
        ASSERT_EQ(input.text(), text);
    }
    // Writes each cell as type, config id and level, joined by colons: "6:24:3" is type 6, config
    // id 24, level 3. Comparing strings checks content and order together and gives readable
    // failures.
    static std::vector<std::string> Cells() {
        std::vector<std::string> out;
        for (const UIEditingItem* c : UILevelEditing::Instance()->Items()) {
            out.push_back(std::to_string(static_cast<int>(c->Type())) + ":" + std::to_string(c->ConfigId()) + ":" +
                          std::to_string(c->LevelInfo()));
        }
        return out;
    }
    /// Whether the screen's widget `name` shows.
    bool Shown(const std::string& name) const {
        // A misspelt or missing widget fails the test by name and then counts as hidden, which
        // avoids a null access. The answer is the widget's own active flag, not that of its
        // parents.
        eng::SceneObject* o = screen->GameObject().FindChild(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->ActiveSelf();
    }
    /// Whether the type button's selection marker shows.
    bool Marked(const std::string& button) const {
        eng::SceneObject* mark = screen->GameObject().FindChild(button + "/imgSelect");
        EXPECT_NE(mark, nullptr) << button;
        return mark && mark->ActiveSelf();
    }
    [[nodiscard]] size_t Open2Count() const {
        size_t n = 0;
        for (const auto& c : dialogs->calls) {
            // Counts the confirmation dialogs opened so far, so a test can tell that a click
            // opened no further one.
            n += c.kind == "open2" ? 1u : 0u;
        }
        return n;
    }

    CObjectManager objs;
    CUIManager* mgr = nullptr;
    std::shared_ptr<CJsonPlayer> level;
    LevelEditingMap* map = nullptr;
    UILevelEditing* screen = nullptr;
    eng::test::UiDriver ui{harness};
};

TEST_F(UILevelEditingTest, EachTypeButtonListsItsItemsAndTheSelectedOneDoesNothing) {
    OpenOnLevel();
    struct Case {
        const char* button;
        std::vector<std::string> cells;
    };
    // btn1 expects ascending ids, and 17 keeps its place between 10 and 22 although its row has no
    // order. btn5 is empty on purpose: an empty list must still report InsertFinish once.
    const Case cases[] = {
        {"btn1", {"0:2:0", "0:10:0", "0:17:0", "0:22:0", "0:43:0"}},  // never 0, 8, 19, 20, 24, 40, 46, 47, 48
        {"btn2", {"1:310:0"}},
        {"btn3", {"2:301:0"}},  // editable rows only
        {"btn4", {"3:1001:0"}},
        {"btn5", {}},
        {"btn7", {"6:24:1", "6:24:2", "6:24:3", "6:24:4", "6:24:5", "6:24:6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new tap for each button starts its count at zero, so the count stays 1 after the
        // second click only if that click fires nothing.
        EventTap<CEvent::InsertFinish> tap;
        ASSERT_TRUE(ui.Click(c.button));
        EXPECT_EQ(Cells(), c.cells);
        EXPECT_EQ(tap.Count<CEvent::InsertFinish>(), 1u);
        EXPECT_TRUE(Marked(c.button));
        ASSERT_TRUE(ui.Click(c.button));
        EXPECT_EQ(tap.Count<CEvent::InsertFinish>(), 1u) << "the selected button again fires nothing";
        EXPECT_EQ(Cells(), c.cells);
    }
    EXPECT_FALSE(Marked("btn1")) << "only the selected button is marked";
}

TEST_F(UILevelEditingTest, SaveAndLoadTakeOnlyLevelNames) {
    OpenOnLevel();
    EventTap<CEvent::SaveLevelData, CEvent::LoadLevelData> tap;
    const size_t buildings = map->MapBuildDic().size();
    // The name is valid and the field is hidden, so a missing event can only come from the hidden
    // state and not from the name check.
    screen->Input()->SetTextWithoutNotify("Level_a");
    screen->Input()->GameObject().SetActive(false);
    ASSERT_TRUE(ui.Click("btnSave"));
    EXPECT_EQ(LastMessage(), "保存前先输入文件名，以 Level_ 开头");
    EXPECT_TRUE(screen->Input()->GameObject().ActiveSelf());
    EXPECT_EQ(tap.Count<CEvent::SaveLevelData>(), 0u) << "a hidden input only shows, even with a valid name";

    // One name has the prefix in lower case, which shows that the check is case-sensitive, and one
    // is empty. Save and load refuse with different texts, so both are compared.
    for (const char* bad : {"level_x", ""}) {
        SCOPED_TRACE(bad);
        TypeInput(bad);
        ASSERT_TRUE(ui.Click("btnSave"));
        EXPECT_EQ(LastMessage(), "文件命名错误,请输入以：Level_ 开头的文件名字");
        ASSERT_TRUE(ui.Click("btnLoad"));
        EXPECT_EQ(LastMessage(), "请输入以：Level_ 开头的文件名字");
    }
    EXPECT_EQ(tap.Count<CEvent::SaveLevelData>() + tap.Count<CEvent::LoadLevelData>(), 0u);
    EXPECT_FALSE(screen->Saved());

    // The bare prefix is the shortest name accepted; nothing has to follow it.
    TypeInput("Level_");
    ASSERT_TRUE(ui.Click("btnLoad"));
    ASSERT_EQ(tap.Count<CEvent::LoadLevelData>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::LoadLevelData>().back().levelName, "Level_");
    EXPECT_EQ(screen->Input()->text(), "");
    EXPECT_TRUE(screen->Input()->GameObject().ActiveSelf()) << "a load leaves the input shown";

    // The load emptied the field, so the name is typed again. Unlike the load, a successful save
    // hides the field and sets the saved state that the return button reads.
    TypeInput("Level_");
    ASSERT_TRUE(ui.Click("btnSave"));
    ASSERT_EQ(tap.Count<CEvent::SaveLevelData>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::SaveLevelData>().back().fileName, "Level_");
    EXPECT_TRUE(screen->Saved());
    EXPECT_FALSE(screen->Input()->GameObject().ActiveSelf());
    EXPECT_EQ(map->MapBuildDic().size(), buildings) << "the map side does nothing with them";
}

TEST_F(UILevelEditingTest, TheBackgroundTakesOnlyTheKnownPictures) {
    OpenOnLevel();
    const char* refused = "背景替换失败,可以切换的背景地图ID：[0]，[1]，[2] ,[3],[100]";
    struct Case {
        const char* input;
        bool accepted;
    };
    const Case cases[] = {{"4", false}, {"-1", false}, {"x", false}, {"100", true}, {"3", true}, {"0", true}};
    // Follows the picture the map should have: it stays at the level's own value through the three
    // refusals, then becomes 100, 3 and 0. A refusal that still changed the picture would show at
    // once.
    int32_t expected = level->base2->bgPic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Clearing the record makes LastMessage empty for an accepted id; otherwise the refusal
        // from the previous case would still be found.
        dialogs->calls.clear();
        TypeInput(c.input);
        ASSERT_TRUE(ui.Click("btnBg"));
        EXPECT_EQ(LastMessage(), c.accepted ? "" : refused);
        if (c.accepted) {
            expected = std::stoi(c.input);
        }
        EXPECT_EQ(map->player()->base2->bgPic, expected);
    }
}

TEST_F(UILevelEditingTest, TheWallLevelIsCheckedAndSetOnEveryWall) {
    OpenOnLevel();
    struct Case {
        const char* input;
        const char* message;
        size_t changes;
    };
    // The table gives walls three cost entries, so levels 1 to 3 are valid and 0 and 4 lie just
    // outside. The eleven-digit number does not fit 32 bits and is answered as no number, not as
    // out of range. Level 3 gives one change for each of the two walls.
    const Case cases[] = {{"0", "等级超出配置区间", 0},
                          {"4", "等级超出配置区间", 0},
                          {"x", "请输入合法数字", 0},
                          {"99999999999", "请输入合法数字", 0},
                          {"3", "修改等级成功", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EventTap<CEvent::BuildingChange> tap;
        TypeInput(c.input);
        ASSERT_TRUE(ui.Click("btnLevelUpWall"));
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(tap.Count<CEvent::BuildingChange>(), c.changes);
    }
    EXPECT_EQ(map->MapBuildDic().at(kWallA)->buildingData->ServerData()->level, 3);
    EXPECT_EQ(map->MapBuildDic().at(kWallB)->buildingData->ServerData()->level, 3);
}

TEST_F(UILevelEditingTest, WithoutWallsTheWallCommandSaysNothing) {
    OpenOnLevel(false);
    // With walls present this text draws the message about an illegal number. The silence here
    // shows that the command stops for lack of walls before it judges the text.
    TypeInput("x");
    ASSERT_TRUE(ui.Click("btnLevelUpWall"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UILevelEditingTest, FixAllFiresItsEventAndThePanelsToggle) {
    OpenOnLevel();
    EventTap<CEvent::FixEditingLevel> tap;
    ASSERT_TRUE(ui.Click("btnFixAll"));
    EXPECT_EQ(tap.Count<CEvent::FixEditingLevel>(), 1u);

    EXPECT_FALSE(Shown("goBuildingInfo")) << "both panels start hidden";
    EXPECT_FALSE(Shown("goUnitInfo"));
    ASSERT_TRUE(ui.Click("btnBuilding"));
    EXPECT_TRUE(Shown("goBuildingInfo"));
    // Opening one panel hides the other panel's button, so the two cannot be opened together by
    // clicks; closing it brings the button back.
    EXPECT_FALSE(Shown("btnUnit")) << "only the shown panel's toggle stays";
    ASSERT_TRUE(ui.Click("btnBuilding"));
    EXPECT_FALSE(Shown("goBuildingInfo"));
    EXPECT_TRUE(Shown("btnUnit"));
    ASSERT_TRUE(ui.Click("btnUnit"));
    EXPECT_TRUE(Shown("goUnitInfo"));
    EXPECT_FALSE(Shown("btnBuilding"));
}

TEST_F(UILevelEditingTest, ReturnAsksUnlessJustSaved) {
    OpenOnLevel();
    EventTap<CEvent::GoHostMap> tap;
    ASSERT_TRUE(ui.Click("btnReturn"));
    ASSERT_EQ(Open2Count(), 1u);
    EXPECT_EQ(dialogs->calls.back().texts.at(0), "提示");
    EXPECT_EQ(dialogs->calls.back().texts.at(1), "确认要退出关卡编辑吗？");
    // Buttons are numbered from 1: the second one cancels and the first one confirms. After the
    // cancel the question has to come up again on the next click.
    EXPECT_TRUE(dialogs->Press(2));
    EXPECT_EQ(tap.Count<CEvent::GoHostMap>(), 0u) << "the second button keeps the editor";
    ASSERT_TRUE(ui.Click("btnReturn"));
    EXPECT_TRUE(dialogs->Press(1));
    EXPECT_EQ(tap.Count<CEvent::GoHostMap>(), 1u);

    TypeInput("Level_b");
    ASSERT_TRUE(ui.Click("btnSave"));
    // Taken after the save, so the comparison at the end shows that the return click opened no
    // further question. The event count of 2 includes the confirmed return above.
    const size_t asked = Open2Count();
    ASSERT_TRUE(ui.Click("btnReturn"));
    EXPECT_EQ(tap.Count<CEvent::GoHostMap>(), 2u) << "right after a save it leaves at once";
    EXPECT_EQ(Open2Count(), asked);
}

TEST_F(UILevelEditingTest, TheOpeningWaitEndsWhenTheScreenClosedAtOnce) {
    EventTap<CEvent::GoHostMap> tap;
    auto ended = std::make_shared<bool>(false);
    // The routine and the flag are passed as parameters because a coroutine keeps its parameters
    // in its own frame. Captures would live in the temporary lambda, which is gone before the
    // coroutine resumes.
    Global::coroutine()->Execute([](eng::Routine r, std::shared_ptr<bool> flag) -> eng::Routine {
        co_await std::move(r);
        *flag = true;
    }(UILevelEditing::ShowUI(Level()), ended));
    // Waits for the instance alone, not for it to be shown, so that the Dispose falls into the
    // opening phase that ShowUI is still waiting on.
    ASSERT_TRUE(harness.RunUntil([] { return UILevelEditing::Instance() != nullptr; }, 10));
    UILevelEditing::Instance()->Dispose();
    ASSERT_TRUE(harness.RunUntil([&] { return *ended; }, 10)) << "no screen and none loading: the wait ends";
    EXPECT_EQ(tap.Count<CEvent::GoHostMap>(), 1u) << "and goes back to the hall";
}

}  // namespace
}  // namespace wendle::test
