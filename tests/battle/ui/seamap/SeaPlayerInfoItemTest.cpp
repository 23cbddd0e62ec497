// The sea map's island markers as the map places them: the own marker's badge and protection countdown, the
// listed players' names and flags, AI and activity markers, the boss glow once per run, and the taps through
// the map's camera that select an island, open the bar in its variant and start a fight.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityEventManager.h"
#include "battle/ui/seamap/SeaMapFixture.h"
#include "battle/ui/seamap/SeaPlayerInfoCom.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "launcher/UIPopupBaseDialog.h"
#include "net/records/AccountRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

/// The picture name an image was last given, or "" without one.
std::string PictureOf(const eng::Image* img) {
    // A null image and an image without the helper both give "", so an expected "" means that no
    // picture name was given, not that the image is hidden; visibility is checked apart through
    // ShownItem.
    const auto* helper = img ? img->GameObject().GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : std::string();
}
// Looks at the first entry alone. An empty list, a null entry and an inactive object all count as
// not shown, so a false result does not tell which of the three it was.
template <class C>
bool ShownItem(const std::vector<eng::Ref<C>>& list) {
    return !list.empty() && list[0] && list[0]->GameObject().ActiveSelf();
}
// A missing image reads as the zero vector, so a check against a non-zero offset such as 25, 50, 0
// also fails when the image is absent.
eng::Vector3 LocalOf(const eng::Image* img) { return img ? img->transform().LocalPosition() : eng::Vector3{}; }

class SeaPlayerInfoItemTest : public SeaMapTest {
protected:
    // The glow flag is static and the map manager is a singleton, so both outlive a single test.
    // Without this reset a glow played in one test would keep the boss glow test from seeing it
    // start, and a name left by an earlier tap could pass for a new one.
    void SetUp() override {
        SeaMapTest::SetUp();
        SeaPlayerInfoItem::IsShowEffect() = false;
        SeaMapMgr::Instance()->selectAIUnitName.clear();
    }
    /// Puts the camera `dy` above the marker, taps the marker where the camera shows it.
    void Select(SeaMapView& view, const SeaPlayerInfoItem& m, float dy) {
        // The camera takes the marker's own x, so the vertical offset is what decides the bar's
        // variant. A positive dy leaves the marker below the camera, a negative one above it.
        const eng::Vector3 p = m.transform().position();
        view.Camera()->transform().SetPosition({p.x, p.y + dy, -10});
        TapMarker(view, m);
    }
    // Searches by the name in the player record, not by the label, because the label carries a
    // server prefix such as "[s7]". A miss records a failure and returns null, so the caller has
    // to stop before it uses the pointer.
    SeaPlayerInfoItem* Player(SeaMapView& view, const std::string& name) {
        for (SeaPlayerInfoItem* m : Markers(view.PlayerPool())) {
            if (m->data.JsonData && m->data.JsonData->name == name) {
                return m;
            }
        }
        ADD_FAILURE() << "no marker of " << name;
        return nullptr;
    }
    // Gives the id that the label of a player on the own server must carry, read from the login's
    // data instead of written as a literal; 0 when there is no server info.
    static int64_t OwnServer() {
        const auto info = SelfPlayerInfo::Instance()->GetPlayerInfo().ServerInfo();
        return info ? info->id : 0;
    }
};

TEST_F(SeaPlayerInfoItemTest, TheOwnMarkerShowsItsLevelAndItsProtectionUntilItEnds) {
    SeaMapView* view = Enter();
    ASSERT_NE(view, nullptr);
    SeaPlayerInfoItem& own = *view->island_my;
    EXPECT_EQ(Name(own), "T:my_position");
    EXPECT_EQ(own.selectAIName, "T:my_position");
    EXPECT_TRUE(own.MessageIcon->GameObject().ActiveSelf());
    EXPECT_EQ(PictureOf(own.MessageIcon.get()), "head_my");
    EXPECT_EQ(LocalOf(own.LvBg.get()), (eng::Vector3{25, 50, 0}));
    EXPECT_EQ(own.lv->text(), std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().UserLv()));
    EXPECT_EQ(own.transform().parent(), view->seaMapSearchTrans.get());
    EXPECT_NEAR(own.transform().LocalPosition().x, 2.04f, 1e-4f);

    // The scenario's protection ends 90 s after the login.
    ASSERT_TRUE(ShownItem(own.OthersImage)) << "the protection sign";
    ASSERT_TRUE(ShownItem(own.OthersText)) << "the countdown";
    Run(2);
    // The marker's remaining time is cut to whole seconds before formatting, so the expected text
    // is built with the same cast.
    EXPECT_EQ(own.OthersText[0]->text(), Utility::ToDHM(static_cast<int32_t>(own.DelayTime())));
    // The 2 seconds above and these 87 make 89, just short of the 90 of the protection, so the
    // sign must still stand; the 3 seconds that follow carry the clock past the end.
    h.RunFor(87, 0.25);
    EXPECT_TRUE(ShownItem(own.OthersImage));
    h.RunFor(3, 0.25);
    EXPECT_FALSE(ShownItem(own.OthersImage)) << "91 s later the sign hides";
    EXPECT_FALSE(ShownItem(own.OthersText)) << "and the countdown with it";
}

TEST_F(SeaPlayerInfoItemTest, ListedPlayersShowTheirServerNameLevelAndFlag) {
    SeaMapView* view = Enter();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Markers(view->PlayerPool()).size(), 5u);
    // One listed player: line tells whether the alliance name and the flag image show, and flag is
    // the picture name expected on that image, "" for none. The two are separate because Foe3
    // shows its alliance line with no picture name set.
    struct Case {
        const char* name;
        std::string label;
        bool line;
        std::string flag;
    } cases[] = {
        {"Foe1", "[s7]Foe1", true, "3"},
        {"Foe2", "[s" + std::to_string(OwnServer()) + "]Foe2", false, ""},
        {"Foe3", "[s9]Foe3", true, ""},  // flag 106: the alliance line without a new flag
        {"Foe4", "[s7]Foe4", true, "105"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeaPlayerInfoItem* m = Player(*view, c.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(Name(*m), c.label);
        EXPECT_EQ(m->selectAIName, c.name) << "the display name has no server prefix";
        EXPECT_EQ(m->battleGroupType, EBattleGroupType::BattleGroupHonor);
        EXPECT_EQ(PictureOf(m->MessageIcon.get()), "head_enemy");
        EXPECT_EQ(m->lv->text(), std::to_string(m->data.JsonData->lev));
        // One expectation covers both parts: the alliance text and the flag image show or hide
        // together.
        EXPECT_EQ(ShownItem(m->OthersText), c.line);
        EXPECT_EQ(ShownItem(m->OthersImage), c.line);
        if (c.line) {
            EXPECT_EQ(m->OthersText[0]->text(), m->data.JsonData->unionName);
        }
        // Reads the first image even for Foe2, whose image is hidden. Its list therefore has to
        // hold an entry, and "not shown" there means inactive, not missing.
        EXPECT_EQ(PictureOf(m->OthersImage[0].get()), c.flag);
        EXPECT_EQ(m->transform().parent(), view->seaMapPLayerTrans.get());
        // The cross-server activity runs: its panel shows the name and the score in place of the name label.
        const SeaPlayerInfoCom& panel = *m->playerInfoCom;
        EXPECT_TRUE(panel.GameObject().ActiveSelf());
        EXPECT_FALSE(m->NameLabel()->GameObject().ActiveSelf());
        EXPECT_EQ(panel._txtPlayerName->text(), c.label);
        EXPECT_EQ(panel._txtActivityScore->text(), std::to_string(m->data.JsonData->points));
        // The check is on the row that holds the alliance name, since hiding the parent leaves the
        // label's own active state untouched.
        EXPECT_FALSE(panel._txtUnionName->GameObject().parent()->ActiveSelf()) << "the alliance row hides";
    }

    // Hiding the map hides the alliance lines; they come back only with a new reply.
    SeaPlayerInfoItem* foe1 = Player(*view, "Foe1");
    SeaMapMgr::Instance()->EnterSeaMap(false);
    EXPECT_FALSE(ShownItem(foe1->OthersText));
    EXPECT_FALSE(ShownItem(foe1->OthersImage));
}

TEST_F(SeaPlayerInfoItemTest, TheSearchAndActivityMarkersAndTheBossGlowOncePerRun) {
    SeaMapView* view = Enter();
    ASSERT_NE(view, nullptr);
    const GameObjectPool* others = view->OtherPool();
    SeaPlayerInfoItem* search = MarkerOf(others, PlayerInfoDefine::Search);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(Name(*search), "T:serach_lable");
    // Neither the search island nor the ore war has a level to show, so the badge is hidden; the
    // three bosses below carry level 15 and keep it at the same offset as the own marker's.
    EXPECT_FALSE(search->LvBg->GameObject().ActiveSelf());
    EXPECT_EQ(PictureOf(search->MessageIcon.get()), "head_who");
    EXPECT_EQ(search->battleGroupType, EBattleGroupType::BattleGroupHonor);
    EXPECT_NEAR(search->transform().LocalPosition().x, 8.5f, 1e-4f);
    EXPECT_NEAR(search->transform().LocalPosition().y, -5.65f, 1e-4f);

    SeaPlayerInfoItem* ores = MarkerOf(others, PlayerInfoDefine::Activity, 20004);
    ASSERT_NE(ores, nullptr);
    EXPECT_EQ(Name(*ores), "T:events_action_3");
    EXPECT_FALSE(ores->LvBg->GameObject().ActiveSelf());
    EXPECT_EQ(ores->lv->text(), "");
    EXPECT_EQ(PictureOf(ores->MessageIcon.get()), "head_ores_war");
    EXPECT_NEAR(ores->transform().LocalPosition().x, 12.78f, 1e-4f);
    for (int32_t boss : {20006, 20007, 20008}) {
        SCOPED_TRACE(boss);
        SeaPlayerInfoItem* m = MarkerOf(others, PlayerInfoDefine::Activity, boss);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->lv->text(), "15");
        EXPECT_EQ(PictureOf(m->MessageIcon.get()), "head_boss");
        EXPECT_TRUE(ShownItem(m->OthersText)) << "the activity countdown";
        EXPECT_EQ(LocalOf(m->LvBg.get()), (eng::Vector3{25, 50, 0}));
    }
    EXPECT_EQ(MarkerOf(others, PlayerInfoDefine::Activity, 20009), nullptr) << "no island for other activities";

    // The glow shows and ends once; a revenge marker placed later has none.
    SeaPlayerInfoItem* boss = MarkerOf(others, PlayerInfoDefine::Activity, 20006);
    // The glow does not have to start in the frame the marker is placed, so the test waits for it.
    // The flag is still false while the glow runs and turns true once it has ended: it records a
    // played glow, not a running one.
    ASSERT_TRUE(Until([&] { return boss->effect->GameObject().ActiveSelf(); }));
    EXPECT_FALSE(SeaPlayerInfoItem::IsShowEffect());
    Run(5);
    EXPECT_FALSE(boss->effect->GameObject().ActiveSelf());
    EXPECT_TRUE(SeaPlayerInfoItem::IsShowEffect());
    SeaMapMgr::Instance()->EnterSeaMap(false);
    SeaMapMgr::Instance()->EnterSeaMap(true);
    // The marker is looked up again because leaving and entering the map places the markers anew,
    // and the old pointer need not stand for this island any more.
    boss = MarkerOf(view->OtherPool(), PlayerInfoDefine::Activity, 20006);
    ASSERT_NE(boss, nullptr);
    Run(1);
    EXPECT_FALSE(boss->effect->GameObject().ActiveSelf()) << "once per run";

    // A hidden marker ends a glow it started: the glow counts as played.
    SeaPlayerInfoItem::IsShowEffect() = false;
    SeaMapMgr::Instance()->EnterSeaMap(false);
    SeaMapMgr::Instance()->EnterSeaMap(true);
    SeaMapMgr::Instance()->EnterSeaMap(false);
    EXPECT_TRUE(SeaPlayerInfoItem::IsShowEffect());
}

TEST_F(SeaPlayerInfoItemTest, ARevengeIslandPastItsEndIsHiddenAndNoAIMarkerWithoutOpponents) {
    SeaMapView* view = Enter();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(MarkerOf(view->OtherPool(), PlayerInfoDefine::AI), nullptr) << "the AI opponents' list is empty";
    // With no AI opponents the position stays at the world's origin, so the screen position asked
    // for below must be the point where the camera shows 0, 0, 0.
    EXPECT_EQ(view->AIUsePosition(), (eng::Vector3{0, 0, 0}));
    const eng::Vector3 origin = view->Camera()->WorldToScreenPoint({0, 0, 0});
    const std::optional<eng::Vector2> pointed = SeaMapMgrPort::Current()->AIPositionToScreenPosition();
    ASSERT_TRUE(pointed.has_value());
    EXPECT_FLOAT_EQ(pointed->x, origin.x);
    EXPECT_FLOAT_EQ(pointed->y, origin.y);

    // Ten minutes past the end the activities are still open (30 minutes' display) but their islands hide.
    Utility::SetServerTime(kNow - 60 + 130 * 60);
    // Leaving and entering makes the map place its markers against the new server time.
    SeaMapMgr::Instance()->EnterSeaMap(false);
    SeaMapMgr::Instance()->EnterSeaMap(true);
    size_t bosses = 0;
    // Walks the pool's active list itself: an object can be in use by the pool and yet be inactive
    // in the scene, which is the state expected of these islands.
    for (const auto& o : view->OtherPool()->_ActivePoolObject) {
        const auto* m = o->GetComponent<SeaPlayerInfoItem>();
        if (m->data._infoType == PlayerInfoDefine::Activity && m->data._activityType != EActivityType{20004}) {
            ++bosses;
            EXPECT_FALSE(o->ActiveSelf());
        }
    }
    // Without this count the loop would pass just as well if no boss marker had been placed at
    // all.
    EXPECT_EQ(bosses, 3u);
    EXPECT_NE(MarkerOf(view->OtherPool(), PlayerInfoDefine::Activity, 20004), nullptr) << "the ore war has no end";
}

TEST_F(SeaPlayerInfoItemTest, AnAIMarkerHasNoHeadAndAsksForTheDungeonFight) {
    SeaMapView* view = Enter();
    ASSERT_NE(view, nullptr);
    // The opponents' list is empty after entering, so the marker is made by hand from the map's
    // player marker. Its record must be filled before Init, which takes the name and level from
    // there: the name argument is "" and the label still reads "Pirates".
    eng::SceneObject* o = eng::Instantiate(*view->island_player, view->seaMapAITrans.get());
    o->SetActive(true);
    auto* ai = o->GetComponent<SeaPlayerInfoItem>();
    ai->data.JsonData = std::make_shared<CJsonPlayerBattle>();
    ai->data.JsonData->name = "Pirates";
    ai->data.JsonData->lev = 3;
    ai->Init(PlayerInfoDefine::AI, "");
    EXPECT_EQ(Name(*ai), "Pirates");
    EXPECT_FALSE(ai->MessageIcon->GameObject().ActiveSelf());
    EXPECT_EQ(LocalOf(ai->LvBg.get()), (eng::Vector3{0, 45, 0}));
    EXPECT_EQ(ai->lv->text(), "3");
    EXPECT_EQ(ai->battleGroupType, EBattleGroupType::BattleGroupDungeons_0);

    // Tapping an AI marker above level 1 interrupts the tutorial; level 1 steps it only at fight step 7.
    EventTap<CEvent::GuideInterrupt, CEvent::GuideTriggerNext> tap;
    ai->SelectOnClick();
    EXPECT_EQ(tap.Count<CEvent::GuideInterrupt>(), 1u);
    ai->data.JsonData->lev = 1;
    ai->SelectOnClick();
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 0u);
    GuideMgr::Instance()->SetIsGuideFight(true);
    GuideMgr::Instance()->SetGuideFightIndex(7);
    ai->SelectOnClick();
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::GuideInterrupt>(), 1u);
    // The tutorial manager is a singleton, so the guide fight is switched off again for the tests
    // that follow.
    GuideMgr::Instance()->SetIsGuideFight(false);
}

TEST_F(SeaPlayerInfoItemTest, ATapSelectsTheIslandAndOpensTheBarInTheVariantOfItsPlace) {
    SeaMapView* view = Enter();
    ASSERT_NE(view, nullptr);
    SeaBtnGroupItem& bar = *view->btnGroup;
    SeaPlayerInfoItem* foe = Player(*view, "Foe1");
    ASSERT_NE(foe, nullptr);
    EventTap<CEvent::SelsectLand> tap;

    Select(*view, *foe, 1);
    ASSERT_EQ(tap.Count<CEvent::SelsectLand>(), 1u);
    EXPECT_TRUE(bar.Active());
    EXPECT_TRUE(bar.up->ActiveSelf()) << "below the camera: up";
    EXPECT_FALSE(bar.down->ActiveSelf());
    EXPECT_FLOAT_EQ(bar.imgTrans_Up->sizeDelta().x, 125);
    // Compares the record itself, not its contents: the selection must hand on the very record the
    // marker holds.
    EXPECT_EQ(HallState::Instance()->selectEnemyData, foe->data.JsonData);
    EXPECT_EQ(bar.transform().position(), foe->transform().position());

    // Level with the camera is the boundary case and falls to the down variant, so up needs the
    // marker strictly below.
    Select(*view, *foe, 0);
    EXPECT_TRUE(bar.down->ActiveSelf()) << "level with the camera: down";
    Select(*view, *foe, -1);
    EXPECT_TRUE(bar.down->ActiveSelf()) << "above it: down";

    // The own island follows a selected enemy on purpose: the enemy record left by Foe1 has to be
    // cleared, or a later fight could still refer to it.
    Select(*view, *view->island_my, 0.5f);
    EXPECT_FLOAT_EQ(bar.imgTrans_Up->sizeDelta().x, 265) << "the own island's three buttons";
    EXPECT_EQ(HallState::Instance()->selectEnemyData, nullptr);

    // Dragging the map closes the bar.
    const eng::Vector2 a = ScreenOf(*view, view->Camera()->transform().position() + eng::Vector3{1, 1, 10});
    Finger(eng::TouchPhase::Began, a);
    Finger(eng::TouchPhase::Moved, {a.x + 40, a.y});
    Finger(eng::TouchPhase::Moved, {a.x + 80, a.y});
    Finger(eng::TouchPhase::Ended, {a.x + 80, a.y});
    EXPECT_FALSE(bar.Active());
    EXPECT_FALSE(bar.up->ActiveSelf());
}

TEST_F(SeaPlayerInfoItemTest, APlayersFightAsksThroughTheProtectionWarningAndTheOreWarEntersItsScreen) {
    SeaMapView* view = Enter();
    ASSERT_NE(view, nullptr);
    SeaPlayerInfoItem* foe = Player(*view, "Foe3");
    ASSERT_NE(foe, nullptr);
    Select(*view, *foe, 1);
    TapButton(*view, view->btnGroup->_attack_Btn);
    UIPopupBaseDialog* popup = nullptr;
    // The dialog may not exist yet when the wait begins, so its pointer is fetched anew on each
    // try and tested before use; the last value fetched serves the rest of the test.
    ASSERT_TRUE(Until([&] { return (popup = UIPopupBaseDialog::Instance()) && popup->GameObject().ActiveSelf(); }))
        << "protected: the warning first";
    // A search from position 0 that returns 0 is a prefix test. The rest of the text is left open.
    EXPECT_EQ(popup->_txtContent->text().rfind("T:protected_time_lost_warning", 0), 0u) << popup->_txtContent->text();
    ASSERT_TRUE(ui.Click("UIPopupBaseDialog/btnClose"));
    ASSERT_TRUE(Until([&] { return !popup->GameObject().ActiveSelf(); }));
    // Gives a request sent late the time to appear before the count of 0 is checked.
    Run(0.3);
    EXPECT_EQ(net.Sent(kEnter), 0u) << "only the dialog's button sends";
    Select(*view, *foe, 1);
    TapButton(*view, view->btnGroup->_attack_Btn);
    ASSERT_TRUE(Until([&] { return popup->GameObject().ActiveSelf(); }));
    ASSERT_TRUE(ui.Click("UIPopupBaseDialog/btn0"));
    Settle(kEnter, 1);
    EXPECT_EQ(net.Body(kEnter),
              R"({"arg":40003,"group":1,"revengeId":"","banditCardId":0,"campaignIntelligenceId":0})");

    // The ore war's button reads "enter" and hands the island to its activity without a battle.
    SeaPlayerInfoItem* ores = MarkerOf(view->OtherPool(), PlayerInfoDefine::Activity, 20004);
    ASSERT_NE(ores, nullptr);
    size_t dispatched = 0;
    // The callback holds a reference to the local counter, so it must be removed with its key
    // before the test returns; otherwise a later dispatch would write to a counter that is gone.
    const auto key = ActivityEventManager::Instance()->AddEvent(20004, [&] { ++dispatched; });
    view->btnGroup->GameObject().SetActive(true);
    Select(*view, *ores, 1);
    ASSERT_TRUE(view->btnGroup->Active());
    const eng::Text* label = view->btnGroup->_attack_Btn[0]->GameObject().GetChild(0)->GetComponent<eng::Text>();
    EXPECT_EQ(label->text(), "T:enter");
    TapButton(*view, view->btnGroup->_attack_Btn);
    EXPECT_EQ(dispatched, 1u);
    // SetUp cleared this name, and the fight with Foe3 came before, so the ore war's name here
    // shows that the last tap set it.
    EXPECT_EQ(SeaMapMgr::Instance()->selectAIUnitName, "T:events_action_3");
    Run(0.3);
    // The 1 is the request of Foe3's fight above; the ore war must not add to it.
    EXPECT_EQ(net.Sent(kEnter), 1u) << "the ore war asks for no battle";
    ActivityEventManager::Instance()->RemoveEvent(20004, key);
}

}  // namespace
}  // namespace wendle::test
