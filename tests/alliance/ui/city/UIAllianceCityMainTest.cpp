// The alliance city's main screen against the local server: the title, the officers' group and the mask of a
// visited city, the five-minute editing mode with its countdown and its three ends, the refused enter request, and
// the building events that refresh the function bar in the own city only.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityUiFixture.h"
#include "alliance/ui/city/UIAllianceCityFunButtonInfo.h"
#include "alliance/ui/city/UIAllianceCityMain.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIHallMainRedItem.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::GoAllianceCityEvent, CEvent::ResetSelectBuild>;

// Plays the alliance city's main screen through simulated frames and checks its widgets, the
// requests that reach the local server and the events it fires. OpenCity stores the screen in
// `screen`, and the widget helpers read that pointer, so a test opens the city first and stops if
// the result is null. A test creates its Tap after the setup whose events it does not want to
// count. Effects of a press that show at once are checked directly; those that depend on a reply
// are waited for.
class UIAllianceCityMainTest : public CityUiTest {
protected:
    /// The screen opened by name as the alliance-city state opens it, with `city` as its payload.
    UIAllianceCityMain* OpenCity(std::shared_ptr<CJsonAllianceInfo> city) {
        // The payload goes in as a shared pointer to the record, and std::any hands a value back
        // only as the exact type stored. On failure `screen` is null, and the helpers below would
        // dereference it.
        screen = OpenShown<UIAllianceCityMain>("UIAllianceCityMain", std::any(std::move(city)));
        return screen;
    }
    UIAllianceCityMain* OpenOwnCity() { return OpenCity(AllianceMgr::Instance()->GetAllianceInfo()); }
    // Finds a widget by its link name, not by its path; Click takes a path below the screen, such
    // as goBotLeft/btnBuild.
    eng::SceneObject* Widget(const char* name) const { return screen->GameObject().GetComponent<UILink>()->Get(name); }
    std::string Text(const char* name) const {
        eng::SceneObject* o = Widget(name);
        return TextOf(o ? o->GetComponent<eng::Text>() : nullptr);
    }
    bool Visible(const char* name) const { return Shown(Widget(name)); }
    bool Click(const char* name) { return ui.Click(std::string("UIAllianceCityMain/") + name); }
    /// Waits until the countdown reads `text`.
    bool CountdownReads(const char* text) {
        return Wait([&] { return Visible("txtCountDown") && Text("txtCountDown") == text; });
    }

    UIAllianceCityMain* screen = nullptr;
    eng::test::UiDriver ui{h};
};

TEST_F(UIAllianceCityMainTest, TheOwnCityShowsItsTitleAndTheOfficersGroupWithoutTheMask) {
    // Experience 1 of 8 is 0.125, which rounds to even: 0.12.
    ASSERT_NE(OpenOwnCity(), nullptr);
    EXPECT_EQ(screen->GetLayer(), &CUILayer::MAIN_FACE);
    EXPECT_TRUE(screen->IsMineAllianceCity());
    EXPECT_EQ(screen->MineRank(), 4);
    EXPECT_EQ(Text("txtLv"), "6");
    EXPECT_FLOAT_EQ(Widget("imgProcess")->GetComponent<eng::Image>()->fillAmount(), 0.12f);
    EXPECT_EQ(Text("txtUnionName"), "Ab Wolves");
    EXPECT_EQ(Text("txtRes"), "100");
    EXPECT_TRUE(Visible("goBotLeft"));
    EXPECT_TRUE(Visible("btnBuild"));
    EXPECT_FALSE(Visible("txtCountDown"));
    EXPECT_FALSE(Visible("goMask"));
    EXPECT_FALSE(Visible("goBottom"));
    // The badge is expected to be hidden, so the search has to take in hidden children; a null
    // result would mean there is no badge at all.
    const auto* badge = Widget("btnChat")->GetComponentInChildren<UIHallMainRedItem>(true);
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(Shown(badge));

    // A newer record of the city redraws the title; one of another alliance does not.
    auto other = std::make_shared<CJsonAllianceInfo>(*AllianceMgr::Instance()->GetAllianceInfo());
    other->union_id = 950;
    // Copying the record copies just the pointer to its clan. Without a clan of its own, the 7
    // below would also be written into the manager's record.
    other->clan = std::make_shared<CJsonAllianceBase>(*other->clan);
    other->clan->contribution = 7;
    CEvent::AllianceInfo e;
    e.allianceInfo = other;
    CEventManager::FireEvent(EventSender(nullptr), e);
    EXPECT_EQ(Text("txtRes"), "100");
    // The event holds a pointer to `other`, so changing the id here changes what the same event
    // carries: 950 was ignored, the own id is accepted.
    other->union_id = kCity;
    CEventManager::FireEvent(EventSender(nullptr), e);
    EXPECT_EQ(Text("txtRes"), "7");
    EXPECT_EQ(screen->OpenParam(), other);

    ASSERT_TRUE(Click("btnChat"));
    EXPECT_EQ(dialogs->Names().back(), "UIChat");
    EXPECT_TRUE(dialogs->opened.back().needwait);
}

TEST_F(UIAllianceCityMainTest, EditingRunsFiveMinutesAndEndsWithOneExitRequest) {
    // Heartbeat replies carry the server's clock; without them the client's clock runs on the test's frames alone.
    GameConnector::Instance()->Network().TagEnableHeartbeat = false;
    ASSERT_NE(OpenOwnCity(), nullptr);
    Select(MapBuilding(kCentre));
    ASSERT_TRUE(Visible("goBottom"));

    Tap tap;
    ASSERT_TRUE(Click("goBotLeft/btnBuild"));
    EXPECT_TRUE(screen->IsInBuilding());
    EXPECT_TRUE(Visible("btnBuild")) << "nothing changes before the reply";
    ASSERT_TRUE(Wait([&] { return net.Sent("union.EnterEditing") == 1; }));
    ASSERT_TRUE(CountdownReads("05:00"));
    EXPECT_EQ(UIPopupTips::tips(), "T:union_city_build_tip2");
    EXPECT_FALSE(Visible("btnBuild"));
    EXPECT_FALSE(Visible("goBottom")) << "the mode's change closes the bar";
    EXPECT_GE(tap.Count<CEvent::ResetSelectBuild>(), 1u);

    // 150 seconds in steps of half a second: 300 - 150 leaves 150, shown as 02:30.
    h.RunFor(150, 0.5);
    EXPECT_EQ(Text("txtCountDown"), "02:30");
    EXPECT_EQ(net.Sent("union.ExitEditing"), 0u);
    // 150 + 151 makes 301 seconds, one past the full five minutes, so the countdown has run out.
    h.RunFor(151, 0.5);
    EXPECT_FALSE(Visible("txtCountDown"));
    EXPECT_TRUE(Visible("btnBuild"));
    EXPECT_EQ(screen->TargetCountDownTime(), 0);
    ASSERT_TRUE(Wait([&] { return net.Sent("union.ExitEditing") == 1; }));
    ASSERT_TRUE(Settled("union.ExitEditing"));
    // Five more seconds after the reply: a countdown still running at zero would send the exit
    // request again and raise the count to 2.
    h.RunFor(5, 0.5);
    EXPECT_EQ(net.Sent("union.ExitEditing"), 1u) << "the countdown stopped";
    EXPECT_FALSE(AllianceMgr::Instance()->IsInEditing());
    EXPECT_EQ(tap.Count<CEvent::GoAllianceCityEvent>(), 0u);
}

TEST_F(UIAllianceCityMainTest, HomeDuringEditingStaysAndARefusedEnterIsLeftTheSameWay) {
    texts.texts["union_city_build_tip1"] = "T:edited by {0}";
    ASSERT_NE(OpenOwnCity(), nullptr);
    ASSERT_TRUE(Click("goBotLeft/btnBuild"));
    ASSERT_TRUE(CountdownReads("05:00"));

    Tap tap;
    ASSERT_TRUE(Click("btnHome"));
    EXPECT_EQ(UIPopupTips::tips(), "T:union_city_build_tip3");
    // The flag and the countdown go with the press itself; the exit request is waited for
    // afterwards.
    EXPECT_FALSE(screen->IsInBuilding());
    EXPECT_FALSE(Visible("txtCountDown"));
    ASSERT_TRUE(Wait([&] { return net.Sent("union.ExitEditing") == 1; }));
    EXPECT_EQ(tap.Count<CEvent::GoAllianceCityEvent>(), 0u) << "the player stays in the city";

    // The second enter is refused: another member holds the mode.
    ASSERT_TRUE(Click("goBotLeft/btnBuild"));
    ASSERT_TRUE(Wait([&] { return UIPopupTips::tips() == "T:edited by Builder"; }));
    ASSERT_TRUE(Settled("union.EnterEditing"));
    EXPECT_TRUE(screen->IsInBuilding()) << "a refused request keeps the flag";
    EXPECT_TRUE(Visible("btnBuild"));

    // The flag was set by the press and survived the refusal, so Home takes the editing way again:
    // a second exit request and no Out event. The tip last read was the refusal's, so seeing tip3
    // here proves a new one.
    ASSERT_TRUE(Click("btnHome"));
    EXPECT_EQ(UIPopupTips::tips(), "T:union_city_build_tip3");
    ASSERT_TRUE(Wait([&] { return net.Sent("union.ExitEditing") == 2; }));
    EXPECT_EQ(tap.Count<CEvent::GoAllianceCityEvent>(), 0u);

    // With the flag down, the third press leaves the city and sends no further exit request. The
    // assert on the count also guards `back()` below against an empty list.
    ASSERT_TRUE(Click("btnHome"));
    ASSERT_EQ(tap.Count<CEvent::GoAllianceCityEvent>(), 1u);
    const auto out = tap.Of<CEvent::GoAllianceCityEvent>().back();
    EXPECT_EQ(out.type, CEvent::GoAllianceCityEvent::eType::Out);
    EXPECT_EQ(out.cityInfo, nullptr);
    EXPECT_EQ(net.Sent("union.ExitEditing"), 2u);
}

TEST_F(UIAllianceCityMainTest, ARankThreeMemberSeesNoOfficersGroupAndSendsNothing) {
    // Set before the screen opens, so its first drawing already works with rank 3.
    SetRank(3);
    ASSERT_NE(OpenOwnCity(), nullptr);
    EXPECT_FALSE(Visible("goBotLeft"));
    EXPECT_FALSE(eng::UiPresser::ReachPoint(screen->GameObject(), "goBotLeft/btnBuild"))
        << "the hidden build button takes no press";
    h.RunFrames(20);
    EXPECT_EQ(net.Sent("union.EnterEditing"), 0u);
}

TEST_F(UIAllianceCityMainTest, LeavingTheAllianceDuringEditingExitsTheModeAndTheCity) {
    ASSERT_NE(OpenOwnCity(), nullptr);
    ASSERT_TRUE(Click("goBotLeft/btnBuild"));
    ASSERT_TRUE(CountdownReads("05:00"));
    Tap tap;
    CEventManager::FireEvent(EventSender(nullptr), CEvent::PlayerBaseUpdate());
    EXPECT_EQ(tap.Count<CEvent::GoAllianceCityEvent>(), 0u) << "still a member: nothing";

    // An id of 0 means no alliance. The data is changed before the event, since the screen reacts
    // while the event is being fired: the checks follow with no frame between.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 0;
    CEventManager::FireEvent(EventSender(nullptr), CEvent::PlayerBaseUpdate());
    EXPECT_FALSE(screen->IsInBuilding());
    ASSERT_EQ(tap.Count<CEvent::GoAllianceCityEvent>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::GoAllianceCityEvent>().back().type, CEvent::GoAllianceCityEvent::eType::Out);
}

TEST_F(UIAllianceCityMainTest, BuildingEventsRefreshTheBarInTheOwnCityOnly) {
    struct Case {
        const char* name;
        bool own;
    };
    for (const Case c : {Case{"visited", false}, Case{"own", true}}) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CJsonAllianceInfo> city = AllianceMgr::Instance()->GetAllianceInfo();
        if (!c.own) {
            // A copy under another id makes a visited city, while the manager's record keeps its
            // own id.
            city = std::make_shared<CJsonAllianceInfo>(*city);
            city->union_id = 950;
        }
        ASSERT_NE(OpenCity(city), nullptr);
        EXPECT_EQ(Visible("goMask"), !c.own);
        // The map hands its own copy of the building; the bar shows it until a building event looks it up.
        auto copy = std::make_shared<AllianceBuildingData>(kCentre, Building(kCentre)->LocCfg(),
                                                           Building(kCentre)->ServerData());
        Select(MapBuilding(kCentre, copy));
        ASSERT_TRUE(Visible("goBottom"));
        ASSERT_EQ(screen->FunBtnInfo()->Data(), copy);

        CEvent::AllianceBuildingUpdate update;
        update.BuildingId = kCentre;
        CEventManager::FireEvent(EventSender(nullptr), update);
        // Compares two pointers, then the outcome with the case: the visited city keeps `copy`
        // (false), the own city swaps it for the looked-up building (true).
        EXPECT_EQ(screen->FunBtnInfo()->Data() == Building(kCentre), c.own);

        // Puts the copy back; otherwise the bar in the own city would still hold the building from
        // the first event, and the second check would pass without the upgrade event doing
        // anything.
        Select(MapBuilding(kCentre, copy));
        CEvent::AllianceCityBuilding upgrade;
        upgrade.type = CEvent::AllianceCityBuilding::eType::Upgrade;
        CEventManager::FireEvent(EventSender(nullptr), upgrade);
        EXPECT_EQ(screen->FunBtnInfo()->Data() == Building(kCentre), c.own);

        CEventManager::FireEvent(EventSender(nullptr), CEvent::UnSelectBuild());
        EXPECT_FALSE(Visible("goBottom"));
        EXPECT_EQ(screen->SelectBuild(), nullptr);
        screen->Dispose();
        h.Frame();
    }
}

}  // namespace
}  // namespace wendle::test
