// The battle and gathering report sections: the order a battle's sections show in, the gathering trips newest
// first, the pooled components over many switches, the figures of the overview, units and hero card, the delete
// confirmation, the reward claim and the kill statistics opened from a battle.
#include <algorithm>
#include <any>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/app/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/EquipmentRows.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPropItem.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/ReportDialogFixture.h"
#include "worldmap/ui/reports/UISLGBattleLogBuffCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyBuffCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyOverviewCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyUnitCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEquipWidgets.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroInfoItem.h"
#include "worldmap/ui/reports/UISLGBattleLogKill.h"
#include "worldmap/ui/reports/UISLGBattleLogKillCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroInfoItem.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroItem.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitItem.h"
#include "worldmap/ui/reports/UISLGBattleLogLayout.h"
#include "worldmap/ui/reports/UISLGBattleLogOverviewCom.h"
#include "worldmap/ui/reports/UISLGBattleLogPlunderResCom.h"
#include "worldmap/ui/reports/UISLGBattleLogResCom.h"
#include "worldmap/ui/reports/UISLGBattleLogRewardCom.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutHeroItem.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutResCom.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutTipCom.h"
#include "worldmap/ui/reports/UISLGBattleLogTipCom.h"
#include "worldmap/ui/reports/UISLGBattleLogTitleCom.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitCom.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitItem.h"

namespace wendle::test {

/// Stands for the hero screens' equipment slot widget, under its registered name, and records the calls. It is one,
/// as the card keeps its slots' widgets by that class.
class HeroEquipItem : public ::wendle::HeroEquipItem {
public:
    // The call is stored as plain text in call order, so a test can compare the whole sequence
    // with a list of strings instead of checking counters.
    void ResetData() { calls.push_back("ResetData"); }
    // The recorded text carries the part number and, when the upgrade mark is set, " up". Part 2
    // without the mark gives "SetData 2", with it "SetData 2 up". A null piece is recorded as part
    // 0, so it cannot be mistaken for parts 1 to 4 that the card tests use.
    void SetData(std::shared_ptr<HeroEquipData> data, bool upgradeMark) {
        calls.push_back("SetData " + std::to_string(data ? data->Part() : 0) + (upgradeMark ? " up" : ""));
    }
    void ShowDesc(bool flag) { calls.push_back(std::string("ShowDesc ") + (flag ? "true" : "false")); }
    // The record grows over the widget's whole life. A test that shows a second report on the same
    // card has to clear it first, or the calls of both reports run together.
    std::vector<std::string> calls;
};

/// Stands for the hero screens' special equipment widget, under its registered name.
class HeroSpecialEquipItem : public eng::Component {
public:
    // Keeps the arguments of the latest call alone, so after a second Show nothing of the first
    // can be read back.
    void Show(std::shared_ptr<HeroSpecialEquipData> data, bool level, bool quality, bool starBackground, bool redDot) {
        shown = data;
        flags = {level, quality, starBackground, redDot};
    }
    std::shared_ptr<HeroSpecialEquipData> shown;
    // Holds the switches in the order of Show's parameters: level, quality, star background, red
    // dot. {true, false, false, false} therefore means that just the level is on.
    std::vector<bool> flags;
};

namespace {

[[maybe_unused]] const bool kFakesRegistered = [] {
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    reg.Register<eng::Component>();
    reg.Register<HeroEquipItem, eng::Component>();
    reg.AddMethod<HeroEquipItem>("ResetData", &HeroEquipItem::ResetData);
    reg.AddMethod<HeroEquipItem>("SetData", &HeroEquipItem::SetData);
    reg.AddMethod<HeroEquipItem>("ShowDesc", &HeroEquipItem::ShowDesc);
    reg.Register<HeroSpecialEquipItem, eng::Component>();
    reg.AddMethod<HeroSpecialEquipItem>("Show", &HeroSpecialEquipItem::Show);
    return true;
}();

/// The section kind a live component draws, by its class.
std::string KindOf(const UICommonBaseCom* com) {
    // A null entry gets a name of its own, so a lost component shows up in the compared list
    // instead of crashing the test or shortening the list.
    if (!com) {
        return "<gone>";
    }
    // A section class missing from this table still works, but is reported under its raw type
    // name. Add a row here when a new section kind is to appear in an expected list.
    const std::pair<const std::type_info*, const char*> kinds[] = {
        {&typeid(UISLGBattleLogTitleCom), "Title"},
        {&typeid(UISLGBattleLogResCom), "Res"},
        {&typeid(UISLGBattleLogPlunderResCom), "PlunderRes"},
        {&typeid(UISLGBattleLogOverviewCom), "Overview"},
        {&typeid(UISLGBattleLogHeroCom), "Hero"},
        {&typeid(UISLGBattleLogUnitCom), "Unit"},
        {&typeid(UISLGBattleLogBuffCom), "Buff"},
        {&typeid(UISLGBattleLogKillCom), "Kill"},
        {&typeid(UISLGBattleLogRewardCom), "Rewards"},
        {&typeid(UISLGBattleLogScoutResCom), "ScoutRes"},
        {&typeid(UISLGBattleLogEnemyOverviewCom), "EnemyOverview"},
        {&typeid(UISLGBattleLogEnemyBuffCom), "EnemyBuff"},
        {&typeid(UISLGBattleLogEnemyHeroCom), "EnemyHero"},
        {&typeid(UISLGBattleLogEnemyUnitCom), "EnemyUnit"},
        {&typeid(UISLGBattleLogTipCom), "Tip"},
        {&typeid(UISLGBattleLogScoutTipCom), "ScoutTip"}};
    for (const auto& [type, name] : kinds) {
        // Compares the dynamic type exactly, so a section whose class derives from another listed
        // one is not reported as its base, and the order of the rows does not matter.
        if (typeid(*com) == *type) {
            return name;
        }
    }
    // An unlisted class yields its implementation-defined type name. That matches none of the
    // short names, so the comparison fails and prints which class turned up.
    return typeid(*com).name();
}

// Gives one name per live component in the panel's own order, so a single vector comparison checks
// the order, the number and the absence of extra sections together.
std::vector<std::string> Kinds(const UISLGBattleLogPanel& panel) {
    std::vector<std::string> out;
    for (const auto& com : panel.ListItem()) {
        out.push_back(KindOf(com.get()));
    }
    return out;
}

// Finds the i-th live section of exactly class T, counting from 0 and skipping other classes. With
// Title, Res, Res, Res, index 1 for Res is the third list entry. The result is null when there are
// i or fewer such sections.
template <class T>
T* Live(const UISLGBattleLogPanel& panel, size_t i = 0) {
    size_t seen = 0;
    for (const auto& com : panel.ListItem()) {
        // The order of the conditions matters: seen++ runs only after both type tests have passed,
        // so sections of other classes do not use up an index.
        if (auto* t = dynamic_cast<T*>(com.get()); t && typeid(*t) == typeid(T) && seen++ == i) {
            return t;
        }
    }
    return nullptr;
}

class ReportSectionsTest : public ReportDialogTest {
protected:
    void SetUp() override {
        ReportDialogTest::SetUp();
        // The delete confirmation is a popup of this class, which has to be registered before the
        // delete test presses the button.
        UIPopupDialog::RegisterClass();
        // Tanks of level 9, infantry of levels 5 and 9.
        AddJsonTable<JCSlgSoldier>(R"({"slg_soldier": {"109": {"id": 109, "type": 1, "level": 9, "power": 1},
            "205": {"id": 205, "type": 2, "level": 5, "power": 1}, "209": {"id": 209, "type": 2, "level": 9, "power": 1}}})");
        // The manager is dropped after the soldier rows are in the table, so the instance the test
        // goes on to use is created with these rows in place.
        SlgUnitMgr::DestroyInstance();
    }
    /// Opens the inbox with the content replies `details` in order and waits for the first.
    UISLGBattleLog* OpenWith(const std::vector<std::string>& details) {
        // The replies are given out in the order the contents are asked for, not by report id. A
        // test has to list its details in the order in which it will open the reports.
        Start(R"({"game.slgReport": )" + inbox::Turns(details) + "}");
        UISLGBattleLog* ui = OpenListed();
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns one. The dialog is returned even when the wait fails.
        EXPECT_TRUE(Settle("game.slgReport", 1));
        return ui;
    }
    /// Selects the list position `pos` and waits for its content when it is fetched.
    void Select(UISLGBattleLog& ui, int32_t pos) {
        // The count is taken before the press, so that a request sent by the press itself can be
        // told from the earlier ones. With 1 sent before, the wait below is for the 2nd.
        const size_t fetched = net.Sent("game.slgReport");
        ASSERT_TRUE(PressCell(ui, pos));
        // The second condition covers a request that is under way but does not show in the count.
        // When neither holds, the content is already there, and waiting for one more reply would
        // fail the test.
        if (net.Sent("game.slgReport") > fetched ||
            GameConnector::Instance()->Network().IsWaittingMsg("game.slgReport")) {
            ASSERT_TRUE(Settle("game.slgReport", fetched + 1));
        }
    }
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string("<none>"); }
    // Looks at the object's own active flag. A hidden parent does not change the answer, and a
    // null component counts as not shown.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    /// Presses a button of the confirmation ("btn0" the first, "btn1" the second) through the presser.
    bool Press(const char* button) {
        // Each step is guarded in turn, so a dialog that was never opened or a button name that
        // does not exist gives false, and the ASSERT in the calling test reports it.
        UIPopupDialog* d = UIPopupDialog::Instance();
        eng::SceneObject* o = d ? d->GameObject().GetComponent<UILink>()->Get(button) : nullptr;
        eng::Button* b = o ? o->GetComponent<eng::Button>() : nullptr;
        return b && eng::test::UiDriver(h).Click(*o, "");
    }
};

TEST_F(ReportSectionsTest, ABattleShowsItsSectionsInOrderAndAGatheringReportItsTripsNewestFirst) {
    // The order of the replies follows the steps below: the scouted copy on opening, the battle at
    // position 6, then gathering reports 111 and 110. The numbers passed to Settle count replies
    // since the start, hence 1, 2 and 3.
    UISLGBattleLog* ui =
        OpenWith({inbox::kScoutedCopy, inbox::kBattle, inbox::Gathering(111, 1), inbox::Gathering(110, 3)});
    ASSERT_NE(ui, nullptr);
    UISLGBattleLogPanel* panel = ui->Panel();
    // The scouted player's copy.
    EXPECT_EQ(Kinds(*panel), (std::vector<std::string>{"Title", "ScoutTip"}));
    // The battle, at position 6.
    ASSERT_TRUE(PressCell(*ui, 6));
    // This is why the cell is pressed directly here: Select would wait for the reply and skip the
    // moment in which the panel has to be empty.
    EXPECT_TRUE(panel->ListItem().empty()) << "no section before the content reply";
    ASSERT_TRUE(Settle("game.slgReport", 2));
    EXPECT_EQ(Kinds(*panel),
              (std::vector<std::string>{"Title", "Rewards", "PlunderRes", "Overview", "Hero", "Unit", "Buff", "Kill"}));
    // The gathering tab: the first report has one trip; the second three, the newest first.
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click("goTypeTabs/Tab1"));
    // Nothing is selected after the click on the tab. The tab opens its first report by itself,
    // and that sends the third request.
    ASSERT_TRUE(Settle("game.slgReport", 3));
    EXPECT_EQ(Kinds(*panel), (std::vector<std::string>{"Title", "Res"}));
    // The second report of the tab has not been opened yet, so Select finds a fourth request and
    // waits for it.
    Select(*ui, 1);
    EXPECT_EQ(Kinds(*panel), (std::vector<std::string>{"Title", "Res", "Res", "Res"}));
    std::vector<int32_t> trips;
    for (size_t i = 0; i < 3; ++i) {
        // ShowResIndex is the trip's index in the report. Read from top to bottom, the indexes 2,
        // 1, 0 show that the last trip is drawn first.
        trips.push_back(Live<UISLGBattleLogResCom>(*panel, i)->ShowResIndex());
    }
    EXPECT_EQ(trips, (std::vector<int32_t>{2, 1, 0}));
    // The title of a gathering report has no time and no position.
    auto* title = Live<UISLGBattleLogTitleCom>(*panel);
    ASSERT_NE(title, nullptr);
    UILink* link = title->GameObject().GetComponent<UILink>();
    // The title is pooled and also serves battles, so these two objects have to be switched off
    // for a gathering report and not merely left without text.
    EXPECT_FALSE(link->Get("txtTime")->ActiveSelf());
    EXPECT_FALSE(link->Get("txtPos")->ActiveSelf());
}

TEST_F(ReportSectionsTest, AScoutShowsTheTargetsResourcesPlayersAndTroopsAndTheScoutedCopyWhoScouted) {
    // Report 106 at position 1: kind 2 only, one player of server 12, troops of levels 9 (tanks) and 5 and 9
    // (infantry).
    const std::string scout = R"({"code": 0, "data": {"reports": {"uuid": 106, "type": 2,
        "scount": {"resources": {"2": 300},
                   "team": [{"owner": 9, "heroes": [{"heroType": 4, "level": 3, "skill": [41]}],
                             "aliveSoldier": [{"numOfLevel": [0, 0, 0, 0, 0, 0, 0, 0, 4]},
                                              {"numOfLevel": [0, 0, 0, 0, 2, 0, 0, 0, 3]}]}]}},
        "roles": [{"playerId": 9, "name": "Dee", "serverId": 12, "lev": 17}]}})";
    UISLGBattleLog* ui = OpenWith({inbox::kScoutedCopy, scout});
    ASSERT_NE(ui, nullptr);
    UISLGBattleLogPanel* panel = ui->Panel();
    // The scouted player's copy names who scouted, with both sides; a side without an alliance has no badge.
    auto* notice = Live<UISLGBattleLogScoutTipCom>(*panel);
    ASSERT_NE(notice, nullptr);
    UILink* link = notice->GameObject().GetComponent<UILink>();
    UILink* source = link->Get("goTarget")->GetComponent<UILink>();
    UILink* own = link->Get("goSelf")->GetComponent<UILink>();
    EXPECT_EQ(source->Get<eng::Text>("txtName")->text(), "Cy");
    EXPECT_EQ(source->Get<eng::Text>("txtUnion")->text(), "North");
    EXPECT_TRUE(source->Get("imgIcon")->ActiveSelf());
    EXPECT_EQ(own->Get<eng::Text>("txtUnion")->text(), "");
    // The text and the badge are checked separately: an empty alliance name alone would still
    // leave an icon on the screen.
    EXPECT_FALSE(own->Get("imgIcon")->ActiveSelf());

    Select(*ui, 1);
    EXPECT_EQ(Kinds(*panel),
              (std::vector<std::string>{"Title", "ScoutRes", "EnemyOverview", "EnemyHero", "EnemyUnit"}));
    auto* res = Live<UISLGBattleLogScoutResCom>(*panel);
    ASSERT_NE(res, nullptr);
    // The reply names resource "2" alone, yet two entries are expected: a resource the reply
    // leaves out is listed with 0 and not dropped. The 300 under key "2" arrives as type 26.
    ASSERT_EQ(res->ShowList().size(), 2u);
    EXPECT_EQ(res->ShowList()[0].type, 25);
    EXPECT_EQ(res->ShowList()[0].number, 0);
    EXPECT_EQ(res->ShowList()[1].type, 26);
    EXPECT_EQ(res->ShowList()[1].number, 300);
    EXPECT_EQ(res->Cells().Shown(), 2u);
    auto* players = Live<UISLGBattleLogEnemyOverviewCom>(*panel);
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->Cells().Shown(), 1u);
    // The shown name is put together from two fields of the role: serverId 12 becomes the prefix
    // "[s12]" in front of "Dee".
    EXPECT_EQ(Text(players->Cells().cells[0]->_txtName), "[s12]Dee");
    EXPECT_EQ(Text(players->Cells().cells[0]->_txtNum), "9");
    auto* heroes = Live<UISLGBattleLogEnemyHeroCom>(*panel);
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->Cells().Shown(), 1u);
    auto* troops = Live<UISLGBattleLogEnemyUnitCom>(*panel);
    ASSERT_NE(troops, nullptr);
    // Index i of numOfLevel holds the soldiers of level i + 1, so the 4 at index 8 are level 9
    // tanks. Levels with 0 soldiers get no cell, which leaves 3 cells.
    ASSERT_EQ(troops->Cells().Shown(), 3u);
    std::vector<std::string> levels;
    for (size_t i = 0; i < 3; ++i) {
        levels.push_back(Text(troops->Cells().cells[i]->_txtLevel) + " " + Text(troops->Cells().cells[i]->_txtNum));
    }
    // The infantry array runs from low to high, with 2 at level 5 before 3 at level 9, while the
    // cells show level 9 first. The tanks come before the infantry of the same level.
    EXPECT_EQ(levels, (std::vector<std::string>{"Lv.9 4", "Lv.9 3", "Lv.5 2"}));
}

TEST_F(ReportSectionsTest, AScoutThatFoundNoPlayerShowsTheTipLine) {
    // The reply has resources but no team, and this is what makes the report show the tip in place
    // of the player, hero and troop sections.
    const std::string empty = R"({"code": 0, "data": {"reports": {"uuid": 105, "type": 2, "isAttacker": true,
        "scount": {"resources": {"1": 5}}}}})";
    UISLGBattleLog* ui = OpenWith({inbox::kScoutedCopy, empty});
    ASSERT_NE(ui, nullptr);
    Select(*ui, 2);
    const std::vector<std::string> kinds = Kinds(*ui->Panel());
    // Stops the test here when nothing is shown, as back() on an empty vector is undefined.
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "Tip");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "EnemyUnit"), 0);
    auto* tip = Live<UISLGBattleLogTipCom>(*ui->Panel());
    ASSERT_NE(tip, nullptr);
    // The texts of these tests come back as their keys, so the expected value is the key with its
    // placeholder and not a translated sentence.
    EXPECT_EQ(tip->GameObject().GetComponent<UILink>()->Get<eng::Text>("txtContent")->text(), "ui_slg_log_29 {0}");
}

TEST_F(ReportSectionsTest, FiftySwitchesReuseThePooledComponentsAndNeverShowOneTwice) {
    UISLGBattleLog* ui = OpenWith({inbox::kScoutedCopy, inbox::kBattle});
    ASSERT_NE(ui, nullptr);
    UISLGBattleLogPanel* panel = ui->Panel();
    Select(*ui, 6);
    ASSERT_EQ(panel->ListItem().size(), 8u);
    // Taken after both reports have been shown once. Together they use nine classes, as the title
    // occurs in both, so from here on each class already has a component to reuse.
    const int32_t made = panel->ItemsMade();
    for (int i = 0; i < 50; ++i) {
        // The battle is open at the start, so even rounds go to position 0 and odd rounds back to
        // 6, and each press really changes the report. Both contents have been fetched, so there
        // is no reply to wait for.
        ASSERT_TRUE(PressCell(*ui, i % 2 == 0 ? 0 : 6));
        std::set<const UICommonBaseCom*> seen;
        for (const auto& com : panel->ListItem()) {
            // insert gives false in second when the pointer is already in the set, which would
            // mean that the pool handed out one component for two sections of the same report.
            EXPECT_TRUE(seen.insert(com.get()).second) << "one component shown twice";
            EXPECT_TRUE(com && com->GameObject().ActiveSelf());
        }
        // The two reports differ in length, so going from 8 sections to 2 also checks that the
        // sections no longer needed leave the list.
        EXPECT_EQ(panel->ListItem().size(), i % 2 == 0 ? 2u : 8u);
    }
    EXPECT_EQ(panel->ItemsMade(), made) << "no component made after each class's first show";
}

TEST_F(ReportSectionsTest, DeleteAsksFirstAndOnlyTheSecondButtonSendsTheId) {
    UISLGBattleLog* ui = OpenWith({inbox::kScoutedCopy});
    ASSERT_NE(ui, nullptr);
    auto* title = Live<UISLGBattleLogTitleCom>(*ui->Panel());
    ASSERT_NE(title, nullptr);
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(PressShown(driver, *driver.FindIn(title->GameObject(), "btnDelete")));
    // The instance is tested before IsShow is called on it, since no dialog has to exist until the
    // first press has opened one.
    ASSERT_TRUE(h.RunUntil([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, 20));
    EXPECT_EQ(UIPopupDialog::_showCtx().Content, "ui_slg_log_51 {0}");
    ASSERT_TRUE(Press("btn0"));
    // Time has to pass before the count is read. Checked straight after the press, a count of 0
    // would also be found for a request that is sent a little later.
    h.RunFor(0.5);
    EXPECT_EQ(net.Sent("game.slgReportDel"), 0u) << "cancel sends nothing";
    ASSERT_TRUE(PressShown(driver, *driver.FindIn(title->GameObject(), "btnDelete")));
    ASSERT_TRUE(h.RunUntil([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, 20));
    ASSERT_TRUE(Press("btn1"));
    // The count is still measured from the start of the test, so waiting for the 1st request fits
    // the cancelled round having sent none.
    ASSERT_TRUE(Settle("game.slgReportDel", 1));
    // 107 is the report open at position 0, and the id travels inside an array. The ids fall by
    // one per position: 106 is at 1, 105 at 2 and the battle, 101, at 6.
    EXPECT_NE(net.Body("game.slgReportDel").find("\"ids\":[107]"), std::string::npos) << net.Body("game.slgReportDel");
}

TEST_F(ReportSectionsTest, TheRewardButtonClaimsThisReportAndHidesOnceClaimed) {
    UISLGBattleLog* ui = OpenWith({inbox::kScoutedCopy, inbox::kBattle});
    ASSERT_NE(ui, nullptr);
    Select(*ui, 6);
    auto* reward = Live<UISLGBattleLogRewardCom>(*ui->Panel());
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->Button(), nullptr);
    EXPECT_TRUE(reward->Button()->GameObject().ActiveSelf());
    EXPECT_FALSE(reward->Button()->IsGray());
    EXPECT_EQ(reward->Cells().Shown(), 1u);
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(PressShown(driver, reward->Button()->GameObject()));
    ASSERT_TRUE(Settle("game.slgReceiveReport", 1));
    // The claim names the open battle by a single "id", unlike the delete request, which sends a
    // list under "ids".
    EXPECT_NE(net.Body("game.slgReceiveReport").find("\"id\":101"), std::string::npos)
        << net.Body("game.slgReceiveReport");
    // The button hides when the reply has been handled and not when it is pressed, so the network
    // is pumped until the change shows.
    ASSERT_TRUE(net.Pump([&] { return !reward->Button()->GameObject().ActiveSelf(); }));
    // The button turns gray as well as hidden, so both states have to be set when a claim
    // succeeds.
    EXPECT_TRUE(reward->Button()->IsGray());
}

TEST_F(ReportSectionsTest, TheKillButtonOpensTheBattlesKillStatisticsWhoseRowsUnfoldByTheirButtons) {
    UISLGBattleLog* ui = OpenWith({inbox::kScoutedCopy, inbox::kBattle});
    ASSERT_NE(ui, nullptr);
    Select(*ui, 6);
    auto* kill = Live<UISLGBattleLogKillCom>(*ui->Panel());
    ASSERT_NE(kill, nullptr);
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(PressShown(driver, *driver.FindIn(kill->GameObject(), "btnAction")));
    ASSERT_TRUE(
        h.RunUntil([] { return UISLGBattleLogKill::Instance() && UISLGBattleLogKill::Instance()->IsShow(); }, 20));
    UISLGBattleLogKill* stats = UISLGBattleLogKill::Instance();
    // The window takes its figures from the battle it was opened from, so a null record here would
    // mean that the button passed nothing on.
    ASSERT_NE(stats->ShowData(), nullptr);
    // Two own heroes against one: two rows, the second without an enemy card's hero.
    UISLGBattleLogKillHeroCom* heroes = stats->HeroCom();
    // The heroes start folded. Their rows are read after this press, as it is the press that
    // unfolds them.
    ASSERT_TRUE(PressShown(driver, *driver.FindIn(heroes->GameObject(), "btnShow")));
    EXPECT_TRUE(heroes->IsShowHero());
    ASSERT_EQ(heroes->Rows().size(), 2u);
    EXPECT_TRUE(Shown(heroes->Rows()[0]->_targetHero->_txtName.get()));
    // The second row still has a target card object, and it is the name on it that is hidden. Code
    // that walks the rows can rely on _targetHero being there even when the enemy has fewer
    // heroes.
    EXPECT_FALSE(Shown(heroes->Rows()[1]->_targetHero->_txtName.get()));
    // The own participant's row unfolds into its troops by type, below the unfolded heroes.
    UISLGBattleLogKillUnitCom* units = stats->UnitCom();
    ASSERT_EQ(units->SelfRows().size(), 1u);
    UISLGBattleLogKillUnitItem* me = units->SelfRows()[0].get();
    ASSERT_NE(me, nullptr);
    EXPECT_FALSE(me->IsShowInfo());
    ASSERT_TRUE(PressShown(driver, me->_btnShow->GameObject()));
    // Both the row's own state and the object it controls are checked, as the flag could change
    // without the troop list appearing.
    EXPECT_TRUE(me->IsShowInfo());
    EXPECT_TRUE(Shown(me->_goUnitInfo.get()));
}

/// The sections built on their own from the panel's templates, on the program's screen, shown with records made here
/// (figures no press changes).
class SectionFiguresTest : public ::testing::Test {
protected:
    // The screen size is set before the canvas is created, so the sections are laid out at a fixed
    // size. Failures are reported with EXPECT, as gtest's ASSERT macros cannot be used in a
    // constructor.
    SectionFiguresTest() {
        eng::Screen::Get().width = 1920;
        eng::Screen::Get().height = 1080;
        std::vector<eng::WidgetRow> w;
        UISLGBattleLogLayout::AddBattleSections(w, "goTemps");
        canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        std::vector<std::string> problems;
        root = eng::LayoutBuilder::Build(eng::SynthesizeLayout("Sections", w, UILink::SynthesisOptions()), canvas,
                                         &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        // Building without problems is not enough: the finished tree is compared with the rows it
        // came from, and an empty result means that the two agree.
        EXPECT_TRUE(eng::CheckLayout(*root, w).empty()) << ::testing::PrintToString(eng::CheckLayout(*root, w));
    }
    // The path starts at the layout's root. Null covers both an object that is not found and one
    // without the component T, so the tests assert the result before using it.
    template <class T>
    T* Section(const char* path) {
        eng::SceneObject* o = root->FindChild(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string("<none>"); }

    // Declared first, so the engine is running before the constructor body builds the canvas, and
    // it is destroyed after the members below it.
    eng::test::EngineHarness h;
    EchoTexts texts;
    eng::SceneObject* canvas = nullptr;
    eng::SceneObject* root = nullptr;
};

TEST_F(SectionFiguresTest, TheOverviewShowsThePowerLostNegativeWithGroupSeparators) {
    auto* overview = Section<UISLGBattleLogOverviewCom>("goTemps/goOverview");
    ASSERT_NE(overview, nullptr);
    auto data = std::make_shared<ReportOverviewData>();
    data->isWin = true;
    data->selfView.power = 12345;
    data->selfView.unitNum = 1234567;
    data->targetView.power = 0;
    data->targetView.unionName = "North";
    data->targetView.unionIcon = 3;
    // The any has to hold exactly a shared_ptr to the base class. any_cast matches the stored type
    // and knows no conversion to a base, so the derived pointer is converted before it is wrapped.
    overview->Show(
        {std::any(std::shared_ptr<SlgBattleLogItemBaseData>(std::make_shared<SlgReportOverviewData>(data)))});
    ASSERT_TRUE(overview->Self() && overview->Target());
    EXPECT_EQ(Text(overview->Self()->_txtPower), "ui_slg_log_43:-12,345");
    // A loss of 0 is written without the minus sign: 12345 becomes "-12,345", but 0 stays "0".
    EXPECT_EQ(Text(overview->Target()->_txtPower), "ui_slg_log_43:0");
    EXPECT_EQ(Text(overview->Self()->_txtAllUnit), "1,234,567");
    EXPECT_FALSE(overview->Self()->_imgUnion->GameObject().ActiveSelf()) << "no alliance, no badge";
    EXPECT_TRUE(overview->Target()->_imgUnion->GameObject().ActiveSelf());
}

TEST_F(SectionFiguresTest, TheUnitBarsSplitFourHundredByTheShareAndAMissingTypeInHalves) {
    auto* units = Section<UISLGBattleLogUnitCom>("goTemps/goUnit");
    ASSERT_NE(units, nullptr);
    auto data = std::make_shared<ReportUnitData>();
    data->unitPower = {{ESlgUnitType::Soldier, 0.333f}, {ESlgUnitType::Tank, 0.5f}};
    units->Show({std::any(std::shared_ptr<SlgBattleLogItemBaseData>(std::make_shared<SlgReportUnitData>(data)))});
    // Reads the bar anew on each call, so the same lambda serves for the widths after the second
    // Show below.
    const auto width = [&](size_t kind, bool self) { return units->Bar(kind, self)->sizeDelta().x; };
    // 0.333 of 400 is 133.2, drawn as 133. The other side gets 267, so the two bars together still
    // fill the 400.
    EXPECT_FLOAT_EQ(width(0, true), 133);
    EXPECT_FLOAT_EQ(width(0, false), 267);
    EXPECT_FLOAT_EQ(width(1, true), 200);
    EXPECT_FLOAT_EQ(width(2, true), 200) << "a missing type draws both bars at half width";
    EXPECT_FLOAT_EQ(width(2, false), 200);
    EXPECT_FLOAT_EQ(units->Bar(0, true)->sizeDelta().y, 10);

    // A share outside 0..1 (a record the server got wrong) keeps both bars within the 400: never a negative width.
    data->unitPower = {{ESlgUnitType::Soldier, 1.5f}, {ESlgUnitType::Tank, -0.25f}};
    // The record was changed in place, and the bars follow it only when Show is called again.
    units->Show({std::any(std::shared_ptr<SlgBattleLogItemBaseData>(std::make_shared<SlgReportUnitData>(data)))});
    // 1.5 of 400 would be 600 against -200, and -0.25 would be -100 against 500. Held to the
    // range, they give 400 and 0, and 0 and 400.
    EXPECT_FLOAT_EQ(width(0, true), 400);
    EXPECT_FLOAT_EQ(width(0, false), 0);
    EXPECT_FLOAT_EQ(width(1, true), 0);
    EXPECT_FLOAT_EQ(width(1, false), 400);
}

/// The scout report's hero cards on the inbox's own layout: each scouted hero a report of its own (positions 1, 2,
/// ... of the list), its card reached by dragging the report's section list as a player reads it. The card's
/// equipment widgets are the hero screens' own; stand-ins of them go into the card template before any report shows
/// it, so every card copied from it carries them.
class HeroCardTest : public ReportSectionsTest {
protected:
    void SetUp() override {
        ReportSectionsTest::SetUp();
        AddEquipmentRows();
        // Dropped after the equipment rows are added, so the manager used by the test is created
        // with those rows in place.
        HeroEquipMgr::DestroyInstance();
    }
    /// Opens the inbox with one scout report per hero (the JSON members of each scouted hero), the scouted copy
    /// first.
    UISLGBattleLog* OpenScouts(const std::vector<std::string>& heroes) {
        std::vector<std::string> details{inbox::kScoutedCopy};
        for (size_t i = 0; i < heroes.size(); ++i) {
            // The uuid follows the list position: heroes[0] becomes report 106 at position 1 and
            // heroes[1] report 105 at position 2. The hero's members are placed inside braces
            // here, so the caller passes them without any.
            details.push_back(R"({"code": 0, "data": {"reports": {"uuid": )" + std::to_string(106 - i) +
                              R"(, "type": 2, "scount": {"resources": {"1": 5}, "team": [{"owner": 9, "heroes": [{)" +
                              heroes[i] + R"(}]}]}}, "roles": [{"playerId": 9, "name": "Dee", "serverId": 12}]}})");
        }
        UISLGBattleLog* ui = OpenWith(details);
        if (!ui) {
            return nullptr;
        }
        eng::SceneObject* temp = ui->Panel()->GameObject().FindChild("goTempRoot/goEnemyHero/goTemp");
        EXPECT_NE(temp, nullptr);
        if (!temp) {
            return nullptr;
        }
        for (int part = 1; part <= 4; ++part) {
            eng::SceneObject* slot = temp->FindChild("goEquips/goEquip" + std::to_string(part));
            EXPECT_NE(slot, nullptr) << part;
            if (slot) {
                eng::SceneObject::Create("goItem")->transform().SetParent(&slot->transform(), false);
                slot->FindChild("goItem")->AddComponent<HeroEquipItem>();
            }
        }
        // The object for the special equipment is already part of the template, while the four
        // slots above first need a goItem child to carry their widget.
        temp->FindChild("goSpEquip/goSpecial")->AddComponent<HeroSpecialEquipItem>();
        return ui;
    }
    /// Selects the report at list position `pos` and gives its first hero card, the report's list dragged until the
    /// card shows; its equipment stand-ins in `items` and `special`.
    UISLGBattleLogScoutHeroItem* ShowCard(UISLGBattleLog& ui, int32_t pos) {
        Select(ui, pos);
        auto* heroes = Live<UISLGBattleLogEnemyHeroCom>(*ui.Panel());
        EXPECT_NE(heroes, nullptr) << "no hero section at " << pos;
        if (!heroes || heroes->Cells().cells.empty()) {
            return nullptr;
        }
        card = heroes->Cells().cells[0].get();
        eng::SceneObject* list = ui.Panel()->GameObject().FindChild("svLog");
        auto* view = list ? list->GetComponent<eng::ScrollRect>() : nullptr;
        EXPECT_NE(view, nullptr);
        // The card may lie below the visible part of the list, and a press on one of its slots
        // needs it in view. The null tests come first, as the drag uses both objects.
        if (!card || !view ||
            !driver.DragListUntil(*view, [&] { return eng::test::UiDriver::InViewport(*view, card->GameObject()); })) {
            return nullptr;
        }
        items.clear();
        for (int part = 1; part <= 4; ++part) {
            eng::SceneObject* item =
                card->GameObject().FindChild("goEquips/goEquip" + std::to_string(part) + "/goItem");
            // A missing widget is stored as null and not skipped, so items[part - 1] belongs to
            // slot part whatever happens.
            items.push_back(item ? item->GetComponent<HeroEquipItem>() : nullptr);
            EXPECT_NE(items.back(), nullptr) << part;
        }
        eng::SceneObject* sp = card->GameObject().FindChild("goSpEquip/goSpecial");
        special = sp ? sp->GetComponent<HeroSpecialEquipItem>() : nullptr;
        EXPECT_NE(special, nullptr);
        // Gives the card only when the four widgets and the special one were found, so a test that
        // asserts the result may use them without further checks.
        return items.size() == 4 && special && std::count(items.begin(), items.end(), nullptr) == 0 ? card : nullptr;
    }
    /// Presses the card's equipment slot `part` through the presser.
    bool PressSlot(int32_t part) {
        // Uses the card set by the last ShowCard, so one has to be shown before a slot is pressed.
        // The slot is pressed and not the goItem in it, which is inactive when the slot is empty.
        eng::SceneObject* slot = card->GameObject().FindChild("goEquips/goEquip" + std::to_string(part));
        return slot && PressShown(driver, *slot);
    }
    /// A scouted hero's JSON members.
    static std::string Hero(int32_t type, int32_t level, int32_t star, const std::string& more = "") {
        // The text in more is joined on directly after the star, so it has to begin with its own
        // comma, as in R"(, "skill": [41])".
        return R"("heroType": )" + std::to_string(type) + R"(, "level": )" + std::to_string(level) + R"(, "star": )" +
               std::to_string(star) + more;
    }
    /// An equipment piece's JSON record.
    static std::string Piece(int64_t id, int32_t type, bool isSpecial, int32_t level, int32_t star) {
        // Unlike Hero, this gives a complete object with its braces, ready to be put into an
        // "equips" array. Special pieces are written as equip_type 2, ordinary ones as 1.
        return R"({"id": )" + std::to_string(id) + R"(, "type": )" + std::to_string(type) + R"(, "equip_type": )" +
               (isSpecial ? "2" : "1") + R"(, "level": )" + std::to_string(level) + R"(, "star": )" +
               std::to_string(star) + "}";
    }
    size_t LitStars() const {
        size_t lit = 0;
        for (const auto& s : card->HeroStars()) {
            lit += s && s->ActiveSelf() ? 1 : 0;
        }
        return lit;
    }
    // Counts the slots that are switched on, whether or not the star in them is reached. This is
    // why a piece of star 4 gives 5.
    size_t SpSlots() const {
        size_t shown = 0;
        for (const auto& s : card->SpStars()) {
            shown += s && s->GameObject().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    bool SpBlockShown() const { return card->_goSpEquip->ActiveSelf(); }

    eng::test::UiDriver driver{h};
    // The card and the widgets below belong to the panel and are merely pointed to here. They are
    // looked up anew by each ShowCard, even when the pool gives back the same card.
    UISLGBattleLogScoutHeroItem* card = nullptr;
    std::vector<HeroEquipItem*> items;
    HeroSpecialEquipItem* special = nullptr;
};

TEST_F(HeroCardTest, LevelAndStarsAreHeldToTheirRanges) {
    // The first hero lies above both limits and the second below the lower level limit: level 250
    // is shown as 200, star 12 as 10 and level 0 as 1. Star 3 is within the range and stays.
    UISLGBattleLog* ui = OpenScouts({Hero(6030, 250, 12), Hero(6030, 0, 3)});
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ShowCard(*ui, 1), nullptr);
    EXPECT_EQ(Text(card->_txtLevel), "Lv.200");
    EXPECT_EQ(LitStars(), 10u);
    ASSERT_NE(ShowCard(*ui, 2), nullptr);
    EXPECT_EQ(Text(card->_txtLevel), "Lv.1");
    EXPECT_EQ(LitStars(), 3u);
}

TEST_F(HeroCardTest, SpecialEquipmentShowsFiveSlotsUpToStarFourAndTenFromStarFive) {
    // Level 45 is star 4 and level 56 star 5.
    UISLGBattleLog* ui = OpenScouts({Hero(6010, 5, 1, R"(, "equips": [)" + Piece(6010, 70001, true, 45, 0) + "]"),
                                     Hero(6010, 5, 1, R"(, "equips": [)" + Piece(6010, 70001, true, 56, 0) + "]")});
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ShowCard(*ui, 1), nullptr);
    ASSERT_NE(card->SpecialEquipData(), nullptr);
    // The record's own star is 0, so the 4 comes from the level of the piece. The check comes
    // first because the slot count below depends on it.
    ASSERT_EQ(card->SpecialEquipData()->Star(), 4);
    EXPECT_TRUE(SpBlockShown());
    // Compares pointers: the widget has to receive the very piece the card holds, not another one
    // with equal values.
    EXPECT_EQ(special->shown, card->SpecialEquipData());
    EXPECT_EQ(special->flags, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(SpSlots(), 5u);
    ASSERT_NE(ShowCard(*ui, 2), nullptr);
    EXPECT_EQ(SpSlots(), 10u);
}

TEST_F(HeroCardTest, ACardReusedForAHeroWithoutEquipmentShowsFourEmptySlotsAndNoSpecialBlock) {
    // The first report fills the four slots and the special block, and the second has the same
    // hero without any equipment. Whatever the card fails to clear would remain visible from the
    // first.
    UISLGBattleLog* ui = OpenScouts({Hero(6010, 5, 1,
                                          R"(, "equips": [)" + Piece(1, 911, false, 1, 0) + "," +
                                              Piece(2, 912, false, 1, 0) + "," + Piece(3, 913, false, 1, 0) + "," +
                                              Piece(4, 914, false, 1, 0) + "," + Piece(6010, 70001, true, 3, 4) + "]"),
                                     Hero(6010, 5, 1)});
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ShowCard(*ui, 1), nullptr);
    const UISLGBattleLogScoutHeroItem* first = card;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Each widget is reset before it gets its piece, and slot i receives part i + 1. The text
        // without " up" shows that the upgrade mark is off.
        EXPECT_EQ(items[i]->calls, (std::vector<std::string>{"ResetData", "SetData " + std::to_string(i + 1)}));
        EXPECT_TRUE(items[i]->GameObject().ActiveSelf());
    }
    ASSERT_TRUE(PressSlot(2));
    EXPECT_EQ(items[1]->calls.back(), "ShowDesc false");
    // Clears the record so that the checks after the switch see the calls of the second report
    // alone.
    for (HeroEquipItem* item : items) {
        item->calls.clear();
    }
    ASSERT_NE(ShowCard(*ui, 2), nullptr);
    ASSERT_EQ(card, first) << "the pooled section shows the next hero on the same card";
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // An empty slot is reset but gets no SetData, not even with a null piece, which would have
        // been recorded as "SetData 0".
        EXPECT_EQ(items[i]->calls, (std::vector<std::string>{"ResetData"}));
        EXPECT_FALSE(items[i]->GameObject().ActiveSelf()) << "an empty slot";
    }
    EXPECT_FALSE(SpBlockShown());
    ASSERT_TRUE(PressSlot(2));
    // The press itself succeeds, as the slot stays active while its goItem is hidden. The list is
    // unchanged, so ShowDesc was not called.
    EXPECT_EQ(items[1]->calls, (std::vector<std::string>{"ResetData"})) << "an empty slot has no description";
}

TEST_F(HeroCardTest, SkillSlotsPastTheIdsAreHiddenAndIdsPastTheSlotsAreNotShown) {
    UISLGBattleLog* ui =
        OpenScouts({Hero(6030, 5, 1, R"(, "skill": [41])"), Hero(6030, 5, 1, R"(, "skill": [41, 42, 43, 44, 45])")});
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ShowCard(*ui, 1), nullptr);
    ASSERT_EQ(card->_imgSkills.size(), 3u);
    EXPECT_TRUE(card->_imgSkills[0]->GameObject().ActiveSelf());
    EXPECT_FALSE(card->_imgSkills[1]->GameObject().ActiveSelf());
    ASSERT_NE(ShowCard(*ui, 2), nullptr);
    // Five ids meet three slots. The slots are all in use, and ids 44 and 45 are left out without
    // the list of slots being read past its end.
    for (const auto& slot : card->_imgSkills) {
        EXPECT_TRUE(slot->GameObject().ActiveSelf());
    }
    // The battle card shows no skills.
    auto* battle = ui->Panel()->GameObject().FindChild("goTempRoot/goHero/goTemp/goSelf");
    ASSERT_NE(battle, nullptr);
    EXPECT_NE(battle->GetComponent<UISLGBattleLogHeroInfoItem>(), nullptr);
}

}  // namespace
}  // namespace wendle::test
