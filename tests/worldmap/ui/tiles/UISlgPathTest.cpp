// The march pop-up: the buttons and masks of each march, the owner's name in colour, the countdown and its close,
// the follow of the march marker, and what the buttons open.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"
#include "worldmap/ui/buffs/UISlgPropUse.h"
#include "worldmap/ui/tiles/UISlgPath.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"

namespace wendle::test {
namespace {

// Builds marches by hand, opens the march pop-up on them and checks what it shows and what each
// press leads to. A test makes a PathInfo with March and gives it to Open, which sets the server
// clock before the dialog reads it; then it presses buttons or runs frames and asks the manager
// which dialogs are left. The tap on the show-or-close event adds whether a close was announced.
// Tests that open several marches end each round with CloseAll, since all rounds use the same
// dialog name.
constexpr const char* kPopup = "UISlgPath";
constexpr int64_t kMarchId = 7007;
// The other side of a march, as its source or as its target; it has to differ from kPlayerId.
constexpr int64_t kOther = 60;

// Each TEST_F gets a new fixture, so the tap below starts from nothing in every test; rounds
// within one test share it and have to count from a value taken before.
class UISlgPathTest : public WarRoomServerTest {
protected:
    /// A march of `source` (to `target`) with `teams` teams arriving `left` seconds from now.
    static PathInfo March(int64_t source, size_t teams, int32_t left = 90, PathType style = PathType::Collect,
                          int64_t target = 0) {
        // The times are set around kNow, so they mean something only while the server clock stands
        // there: `left` of 90 is a march begun 30 s ago that takes 120 s in all, and `left` of 0
        // is one due right now.
        PathInfo p;
        p.Id = kMarchId;
        p.SourceId = source;
        p.TargetId = target;
        p.Style = style;
        p.Start = {-200, -190, 0};
        p.End = {-150, -140, 0};
        p.StartTime = kNow - 30;
        p.ArrivalTime = kNow + left;
        auto list = std::make_shared<std::vector<std::shared_ptr<SoldierTeamData>>>();
        for (size_t i = 0; i < teams; ++i) {
            list->push_back(std::make_shared<SoldierTeamData>());
        }
        // Without teams SourceTeam keeps its default instead of pointing to an empty list.
        if (teams > 0) {
            p.SourceTeam = list;
        }
        // The record carries the source's id for a march home as well, where the buttons go by the
        // target.
        p.SourcePlayerInfo = std::make_shared<SlgPlayerInfo>();
        p.SourcePlayerInfo->playerId = source;
        p.SourcePlayerInfo->name = "Ann";
        p.SourcePlayerInfo->unionName = "Foxes";
        return p;
    }
    /// Opens the pop-up on `p` with the march marker `carriage` (a marker of its own when none is given).
    UISlgPath* Open(const PathInfo& p, eng::SceneObject* carriage = nullptr) {
        // The pop-up hides goMainNode once its marker is gone, and the buttons sit under that
        // node, so even a test that does not care about the marker needs a living one.
        if (!carriage) {
            carriage = eng::SceneObject::Create("Carriage");
        }
        // Has to come before the opening: the countdown takes its first step at once, from
        // whatever time is set then.
        Utility::SetServerTime(kNow);
        // The arguments go by position, and std::any keeps the exact type: a double 12.5 would not
        // be found by a cast to float, nor a raw pointer by a cast to Ref.
        auto* dlg = OpenShown<UISlgPath>(
            kPopup, p, {std::any(p), std::any(12.5F), std::any(eng::Ref<eng::SceneObject>(carriage))});
        return dlg;
    }
    // Names come out in the order of the list below, so expected vectors have to keep it: each
    // button before its mask, recall first, info last. With no pop-up open the result is empty.
    std::vector<std::string> ShownButtons() {
        std::vector<std::string> out;
        CGameUI* dlg = mgr->Get(kPopup);
        for (const char* b : {"btnRecall", "btnRecallMask", "btnSpeedup", "btnSpeedupMask", "btnInfo", "btnInfoMask"}) {
            if (dlg && warroom::ActiveAt(&dlg->GameObject(), std::string("goMainNode/") + b)) {
                out.emplace_back(b);
            }
        }
        return out;
    }
    CGameUI* Shown(const char* name) { return warroom::ShownDialog(*mgr, name); }
    // The base's Shown has to be named in full, as the Shown above hides it and takes no
    // std::string.
    static size_t Messages(const char* key) { return WarRoomServerTest::Shown(std::string(key)); }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    bool Press(const std::string& button) { return ui.Click(std::string(kPopup) + "/goMainNode/" + button); }
    /// Frames of a tenth of a second until `pred` holds, at most `seconds` of them.
    bool Within(double seconds, const std::function<bool()>& pred) {
        // 2 s are 20 frames and 95 s are 950; a part below a tenth of a second is cut off.
        return h.RunUntil(pred, static_cast<int>(seconds * 10), 0.1);
    }
    // A name that is not open is skipped. The frames afterwards let the disposal finish before the
    // same name is opened again.
    void CloseAll() {
        for (const char* name : {kPopup, "UISlgPropUse", "UISlgTeamListInfo"}) {
            if (CGameUI* d = mgr->Get(name)) {
                d->Dispose();
            }
        }
        h.RunFrames(2);
    }

    // Catches openings and closings alike; isShow tells them apart, so a test that means a close
    // looks at the last event too.
    EventTap<CEvent::OnShowOrCloseUI> closes;
};

TEST_F(UISlgPathTest, TheButtonsAndMasksOfEachMarch) {
    struct Case {
        const char* what;
        PathInfo march;
        std::vector<std::string> shown;
    };
    // On the way home the sides are swapped: the source is kOther and the target the player, and
    // still the speed-up button is expected, because ownership follows the target once IsGoHome is
    // set.
    PathInfo home = March(kOther, 1, 90, PathType::Collect, kPlayerId);
    home.IsGoHome = true;
    // The mirror image: the player is the source, yet recall and speed-up are masked because the
    // target is kOther.
    PathInfo otherHome = March(kPlayerId, 1, 90, PathType::Collect, kOther);
    otherHome.IsGoHome = true;
    // Each expected list has three names, one from each pair of button and mask. A second team
    // masks recall alone, and scouting masks info alone.
    for (const Case& c : std::vector<Case>{
             {"own march of one team", March(kPlayerId, 1), {"btnRecall", "btnSpeedup", "btnInfo"}},
             {"own rally of two teams", March(kPlayerId, 2), {"btnRecallMask", "btnSpeedup", "btnInfo"}},
             {"own scouting march",
              March(kPlayerId, 1, 90, PathType::Recon),
              {"btnRecall", "btnSpeedup", "btnInfoMask"}},
             {"own march home: the owner is the target", home, {"btnRecallMask", "btnSpeedup", "btnInfo"}},
             {"another's march home", otherHome, {"btnRecallMask", "btnSpeedupMask", "btnInfo"}},
             {"another's march", March(kOther, 0), {"btnRecallMask", "btnSpeedupMask", "btnInfoMask"}},
         }) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Open(c.march), nullptr);
        EXPECT_EQ(ShownButtons(), c.shown);
        CloseAll();
    }
}

TEST_F(UISlgPathTest, TheOwnersNameAndAllianceInColour) {
    struct Case {
        const char* what;
        std::shared_ptr<SlgPlayerInfo> source;
        std::string shown;
    };
    const auto player = [](std::string name, std::string alliance) {
        auto p = std::make_shared<SlgPlayerInfo>();
        p->name = std::move(name);
        p->unionName = std::move(alliance);
        return p;
    };
    // An empty alliance and a missing record differ: the first puts the placeholder text between
    // the brackets, the second leaves both name and brackets empty.
    for (const Case& c : std::vector<Case>{
             {"with alliance", player("Ann", "Foxes"), "<color=#E5C47E>Ann</color><color=#AEDBD5>[Foxes]</color>"},
             {"empty alliance", player("Ann", ""),
              "<color=#E5C47E>Ann</color><color=#AEDBD5>[T:common_tip_null]</color>"},
             {"no source player", nullptr, "<color=#E5C47E></color><color=#AEDBD5>[]</color>"},
         }) {
        SCOPED_TRACE(c.what);
        PathInfo p = March(kOther, 0);
        p.SourcePlayerInfo = c.source;
        UISlgPath* dlg = Open(p);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(TextOf(dlg->_txtPathName.get()), c.shown);
        EXPECT_FLOAT_EQ(dlg->lifetime(), 12.5F);
        CloseAll();
    }
}

TEST_F(UISlgPathTest, NinetySecondsLeftCountDownFromAtOnceAndCloseAfterThem) {
    UISlgPath* dlg = Open(March(kPlayerId, 1, 90));
    ASSERT_NE(dlg, nullptr);
    // The first second is taken off on opening, so 90 s left read 01:29 and not 01:30.
    EXPECT_EQ(TextOf(dlg->_txtTime.get()), "01:29") << "the first step at once";
    const size_t before = closes.Count<CEvent::OnShowOrCloseUI>();
    ASSERT_TRUE(Within(2, [&] { return TextOf(dlg->_txtTime.get()) == "01:28"; }));
    // 95 s leave room beyond the 88 s still to run. The manager is asked by name, since dlg must
    // not be used once the dialog has closed.
    ASSERT_TRUE(Within(95, [&] { return mgr->Get(kPopup) == nullptr; }));
    ASSERT_EQ(closes.Count<CEvent::OnShowOrCloseUI>(), before + 1);
    ASSERT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().empty());
    EXPECT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().back().isShow);
}

TEST_F(UISlgPathTest, MinutesAreNotCapped) {
    // 75 * 60 + 1 = 4501 s, less the first step 4500 s: that has to read 75:00 and not turn into
    // hours.
    UISlgPath* dlg = Open(March(kPlayerId, 1, 75 * 60 + 1));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtTime.get()), "75:00");
    CloseAll();
}

TEST_F(UISlgPathTest, AMarchAlreadyDueClosesAtOnce) {
    // Open is not used, as it hands back a shown dialog and none is meant to last here, so the
    // clock is set by hand.
    Utility::SetServerTime(kNow);
    auto ctx = std::make_shared<UIContex>(std::any(March(kPlayerId, 1, 0)));
    // An arrival equal to the clock counts as due. The marker is an empty Ref, so the close has to
    // work without one.
    ctx->args = {std::any(March(kPlayerId, 1, 0)), std::any(0.0F), std::any(eng::Ref<eng::SceneObject>())};
    mgr->OpenUI(kPopup, ctx, false);
    ASSERT_TRUE(Within(2, [&] { return closes.Count<CEvent::OnShowOrCloseUI>() == 1; }));
    ASSERT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().empty());
    EXPECT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().back().isShow);
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kPopup), nullptr);
}

TEST_F(UISlgPathTest, TheNodeFollowsTheMarkerAndHidesOnceItIsGone) {
    // The camera is not handed to the pop-up; its tag is what lets it be found.
    eng::SceneObject* cam = eng::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->orthographic = true;
    eng::SceneObject* carriage = eng::SceneObject::Create("Carriage");
    carriage->transform().SetPosition({12, 34, 0});
    UISlgPath* dlg = Open(March(kPlayerId, 1, 5), carriage);
    ASSERT_NE(dlg, nullptr);
    h.RunFrames(2);
    EXPECT_EQ(cam->transform().position(), (eng::Vector3{12, 34, UISlgPath::kCameraDepth}));
    EXPECT_TRUE(dlg->_goMainNode->ActiveSelf());
    // Nothing tells the dialog of this: it has to notice through its Ref in a later frame.
    eng::Destroy(carriage);
    h.RunFrames(2);
    EXPECT_FALSE(dlg->_goMainNode->ActiveSelf());
    ASSERT_TRUE(Within(8, [&] { return mgr->Get(kPopup) == nullptr; })) << "the countdown still closes";
}

TEST_F(UISlgPathTest, SpeedUpOpensTheItemsOfItsGroupForTheMarchAndCloses) {
    ASSERT_NE(Open(March(kPlayerId, 1)), nullptr);
    ASSERT_TRUE(Press("btnSpeedup"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgPropUse") != nullptr; }));
    auto* items = dynamic_cast<UISlgPropUse*>(mgr->Get("UISlgPropUse"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(static_cast<int32_t>(items->PropGroup()), UISlgPath::kSpeedUpItems);
    ASSERT_NE(items->Args(), nullptr);
    // The items are meant for one march, so its id is the whole list.
    EXPECT_EQ(*items->Args(), std::vector<int64_t>{kMarchId});
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kPopup), nullptr);
    ASSERT_EQ(closes.Count<CEvent::OnShowOrCloseUI>(), 1u);
    ASSERT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().empty());
    EXPECT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().back().isShow);
}

TEST_F(UISlgPathTest, RecallOfARallyWarnsThenAsksAndOpensTheRecallItems) {
    UISlgPath* dlg = Open(March(kPlayerId, 2));
    ASSERT_NE(dlg, nullptr);
    // A rally's recall button is hidden (its mask stands there): only the handler can be tried.
    dlg->OnBtnRecall();
    h.RunFrames(2);
    EXPECT_EQ(Messages("slg_map_text_74"), 1u);
    ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
    EXPECT_EQ(ConfirmText(), "T:slg_map_text_19") << "the confirmation follows all the same";
    ASSERT_TRUE(Confirm("btn1"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgPropUse") != nullptr; }));
    auto* items = dynamic_cast<UISlgPropUse*>(mgr->Get("UISlgPropUse"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(static_cast<int32_t>(items->PropGroup()), UISlgPath::kRecallItems);
    ASSERT_NE(items->Args(), nullptr);
    EXPECT_EQ(*items->Args(), std::vector<int64_t>{kMarchId});
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kPopup), nullptr);
}

TEST_F(UISlgPathTest, ARecallConfirmedAfterThePopUpWentOpensNothing) {
    ASSERT_NE(Open(March(kPlayerId, 1)), nullptr);
    ASSERT_TRUE(Press("btnRecall"));
    ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
    // The confirmation is still open at this point and outlives the pop-up that asked for it, so
    // pressing btn1 must not act for a dialog that is gone.
    mgr->Get(kPopup)->Dispose();
    h.RunFrames(2);
    ASSERT_TRUE(Confirm("btn1"));
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get("UISlgPropUse"), nullptr);
}

TEST_F(UISlgPathTest, InfoOpensTheTeamListAndThePopUpStays) {
    // Kept for the comparison below: copies of a PathInfo share one team list through its
    // shared_ptr.
    const PathInfo march = March(kPlayerId, 2);
    ASSERT_NE(Open(march), nullptr);
    ASSERT_TRUE(Press("btnInfo"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgTeamListInfo") != nullptr; }));
    using Teams = std::shared_ptr<const std::vector<std::shared_ptr<SoldierTeamData>>>;
    // This form of any_cast gives null unless the stored type is exactly Teams, the const
    // included.
    const auto* teams = std::any_cast<Teams>(&mgr->Get("UISlgTeamListInfo")->uicontext->customContex);
    ASSERT_NE(teams, nullptr);
    // Compares pointers, not contents: the list itself is handed on.
    EXPECT_EQ(*teams, march.SourceTeam);
    EXPECT_NE(mgr->Get(kPopup), nullptr);
}

TEST_F(UISlgPathTest, TheJumpsToStartAndEndCloseTheJumpToTheMarchKeepsThePopUp) {
    for (const auto& [button, closesIt] :
         std::vector<std::pair<const char*, bool>>{{"btnStartPos", true}, {"btnEndPos", true}, {"btnPos", false}}) {
        SCOPED_TRACE(button);
        // Read anew in each round, as the tap goes on counting over all three buttons.
        const size_t before = closes.Count<CEvent::OnShowOrCloseUI>();
        ASSERT_NE(Open(March(kPlayerId, 1)), nullptr);
        ASSERT_TRUE(Press(button));
        h.RunFrames(2);
        EXPECT_EQ(mgr->Get(kPopup) == nullptr, closesIt);
        EXPECT_EQ(closes.Count<CEvent::OnShowOrCloseUI>(), before + (closesIt ? 1 : 0));
        CloseAll();
    }
}

TEST_F(UISlgPathTest, AContextWithoutArgumentsKeepsTheLayoutAndRunsNoCountdown) {
    // The march is there as the context, but the argument list is missing. It has 1 s left, so a
    // countdown started from it would have closed the pop-up within the 3 s waited.
    UISlgPath* dlg = OpenShown<UISlgPath>(kPopup, March(kPlayerId, 1, 1));
    ASSERT_NE(dlg, nullptr);
    ASSERT_FALSE(Within(3, [&] { return mgr->Get(kPopup) == nullptr; }));
    EXPECT_EQ(TextOf(dlg->_txtTime.get()), "txtTime");
}

}  // namespace
}  // namespace wendle::test
