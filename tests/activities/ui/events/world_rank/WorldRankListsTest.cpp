// The world-map ranking's reward list and score rules: the place ranges, the own place with the reserved top
// places and its rewards, the countdown, the rules by id without the closed ones, and the detail bubble.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesDialogs.h"
#include "activities/ui/events/world_rank/UISlgOnRankRewardItem.h"
#include "activities/ui/events/world_rank/UISlgOnRankRewardList.h"
#include "activities/ui/events/world_rank/UISlgScoreList.h"
#include "activities/ui/events/world_rank/UISlgScoreListItem.h"
#include "activities/ui/onrank/UIScoreItemDetail.h"
#include "app/ports/RankMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "events/MessageEvent.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/RankMgr.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/ScreenTest.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIBPAwardItem.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Opens the reward list and the score rules as dialogs and reads back what they drew. The fixture
// fills small config tables, and Own() puts a place and a score into the ranking through a fired
// reply, with no server behind it. The group id joins the pieces: it is the second entry of the
// activity's function and the key of both the reward and the rule table. Tests with a valid reward
// list call Own() before opening it, so the dialog finds the ranking already set when it draws its
// own place.
constexpr int32_t kGroup = 4011;

// Holds one ranking manager for the test and installs it in the port, so the dialogs and Own()
// work on the same ranking.
class WorldRankListsTest : public ScreenTest {
protected:
    WorldRankListsTest() {
        RegisterActivitiesDialogs();
        // The send function does nothing, so a request made through the manager gets no answer.
        // What the ranking knows comes from Own().
        ranks = std::make_shared<RankMgr>([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
        RankMgrPort::Install(ranks);
        // Has to come before Own(): the reply is handed over as an event, and a manager that isn't
        // listening would miss it.
        ranks->ListenToReplies();
        // The second number is the score at which the reserved places stop counting: with two
        // reserved, place 2 shows as 4 at score 900 and as 2 at score 1000.
        AddTable<JCNormal>(R"({"normal":{"slgtopranklimit":[3,1000]}})");
        // The bands run from 1 to 10000 without a gap. Bands 1 and 4-10 both give item 1, so the
        // reward ids alone don't tell those two apart and the tests check the shown place as well.
        AddTable<JCRankReward>(R"({"rank_reward":{"4011":[
            {"groupId":4011,"rank":[1,1],"rewards":[{"type":1,"id":1,"number":100}]},
            {"groupId":4011,"rank":[2,3],"rewards":[{"type":1,"id":1,"number":50},{"type":1,"id":2,"number":5}]},
            {"groupId":4011,"rank":[4,10],"rewards":[{"type":1,"id":1,"number":10}]},
            {"groupId":4011,"rank":[11,10000],"rewards":[{"type":1,"id":3,"number":1},{"type":1,"id":4,"number":1},
                                                         {"type":1,"id":5,"number":1}]}]}})");
        // The rows stand out of id order on purpose of the check: only sorting by id gives 10
        // before 30. Row 20 is closed, and row 10 has no contentKey, which leaves its row without
        // a button.
        AddTable<JCSlgTopRank>(R"({"slg_toprank":{"4011":{
            "30":{"id":30,"extraData":{"titleKey":"rule_30","contentKey":"rule_30_more"}},
            "10":{"id":10,"extraData":{"titleKey":"rule_10"}},
            "20":{"id":20,"closed":true,"extraData":{"titleKey":"rule_20","contentKey":"rule_20_more"}}}}})");
        // Keys without an entry here come back as "T:" and the key, with the arguments after
        // colons, which is the form most expectations below use.
        texts.texts = {{"campaign_text_131", "places {0}"}};
    }
    // Empties the port so that a later test doesn't reach this fixture's manager.
    ~WorldRankListsTest() override { RankMgrPort::Install(nullptr); }

    /// The event's config, ending `left` seconds from now.
    static JCActivityData Activity(int64_t left) {
        JCActivityData a;
        a.id = 4011;
        // The second entry is what the rules dialog reports as its task group.
        a.function = {10074, kGroup};
        a.durationTime = 60;
        // The duration is in minutes, so 60 of them end at start + 3600 s. With left = 3 the start
        // is now - 3597 and the end now + 3; a negative left gives an event that is already over.
        a.startTime = Utility::GetServerTime() - 60 * 60 + left;
        return a;
    }
    /// The player's place (0-based, -1 unranked) and score in the event's ranking, as a reply sets them.
    void Own(int32_t place, int32_t score) {
        auto rsp = std::make_shared<MsgRspRank>();
        rsp->data = std::make_shared<MsgRspRank_Data>();
        // Has to be the ranking type that OpenRewards() asks for, or the list would look at
        // another ranking.
        rsp->data->type = static_cast<int32_t>(ERankType::RANK_TYPE_SLG_ONRANK);
        rsp->data->rank = place;
        rsp->data->score = score;
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        FireMessageEvent<CMessageEvent::MsgEventRank>(EventSender(), msg);
    }
    // Takes any payload, so a test can also pass one of the wrong type. A dialog that doesn't open
    // is reported here without ending the test, and the result may then be null: callers assert on
    // it before use.
    template <class T>
    T* OpenWith(std::any payload) {
        mgr->OpenUI<T>(std::make_shared<UIContex>(std::move(payload)));
        EXPECT_TRUE(Until([this] { return mgr->Get<T>() && mgr->Get<T>()->IsShow(); }));
        return mgr->Get<T>();
    }
    // `addEmpty` is the number of reserved top places added to the own place below the minimum
    // score; 0 leaves the place as it is.
    UISlgOnRankRewardList* OpenRewards(int32_t addEmpty, int64_t left = 3600) {
        return OpenWith<UISlgOnRankRewardList>(
            UISlgOnRankRewardList::InputData{ERankType::RANK_TYPE_SLG_ONRANK, Activity(left), addEmpty});
    }
    // The dialog needs a UILink on its own object, as the name is looked up there.
    static std::string In(CGameUI* d, const char* name) {
        return TextOf(d->GameObject().GetComponent<UILink>()->Get<eng::Text>(name));
    }
    /// The own reward cells' first item ids.
    static std::vector<int32_t> OwnRewardIds(const UISlgOnRankRewardList& d) {
        std::vector<int32_t> ids;
        for (const auto& cell : d.AwardList()) {
            ids.push_back(cell->Item().id);
        }
        return ids;
    }

    std::shared_ptr<RankMgr> ranks;
};

TEST_F(WorldRankListsTest, EachPlaceRangeReadsAsOnePlaceOrARangeWithItsRewards) {
    Own(0, 5000);
    UISlgOnRankRewardList* d = OpenRewards(0);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->RewardRows().size(), 4u);
    // The row template. Copying it and filling the copy by hand checks the four bands whatever
    // rows the scroll view has built itself.
    eng::SceneObject* temp = d->GameObject().GetComponent<UILink>()->Get("goItem");
    // A band whose ends are equal reads as one number, so [1,1] gives "places 1" and [2,3] gives
    // "places 2-3". The second value is the number of reward cells.
    const std::vector<std::pair<std::string, size_t>> expected = {
        {"places 1", 1}, {"places 2-3", 2}, {"places 4-10", 1}, {"places 11-10000", 3}};
    for (size_t i = 0; i < expected.size(); ++i) {
        eng::SceneObject* copy = eng::Instantiate(*temp, &temp->parent()->transform());
        copy->SetActive(true);
        auto* row = copy->GetComponent<UISlgOnRankRewardItem>();
        // Feeds the copy the parameters the list prepared for this index, so the list's data and
        // the row's drawing are tested together.
        row->SetFillParam(d->List()->ItemsParams()[static_cast<int32_t>(i)], static_cast<int32_t>(i));
        EXPECT_EQ(TextOf(row->txtRank.get()), expected[i].first);
        EXPECT_EQ(row->AwardList().size(), expected[i].second) << expected[i].first;
    }
}

TEST_F(WorldRankListsTest, TheOwnPlaceSkipsTheReservedPlacesOnlyBelowTheMinimumScore) {
    struct Case {
        int32_t place;  // 0-based, -1 unranked
        int32_t score;
        std::string shown;
        std::vector<int32_t> rewards;
    };
    // In the first case the 0-based 5 becomes place 6, and 6 + 2 = 8. The unranked case has a
    // score below the minimum too, yet shows 0 and not 2: the reserved places are not added
    // without a place.
    const std::vector<Case> cases = {
        {5, 700, "T:slg_toprank_2:8", {1}},       // below 1000: place 6 + 2 reserved, band 4-10
        {5, 1500, "T:slg_toprank_2:6", {1}},      // at or above: place 6
        {1, 900, "T:slg_toprank_2:4", {1}},       // place 2 + 2: band 4-10
        {1, 1000, "T:slg_toprank_2:2", {1, 2}},   // band 2-3
        {-1, 0, "T:slg_toprank_2:0", {3, 4, 5}},  // unranked: the rewards of place 10000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + " score " + std::to_string(c.score));
        // The new place has to be in the ranking before the list opens, as the texts are read
        // straight after opening.
        Own(c.place, c.score);
        UISlgOnRankRewardList* d = OpenRewards(2);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(In(d, "txtRankNum"), c.shown);
        EXPECT_EQ(In(d, "txtScore"), "T:slg_toprank_3:" + std::to_string(c.score));
        EXPECT_EQ(OwnRewardIds(*d), c.rewards);
        // Disposing and running a frame makes the next case open a fresh list instead of reading
        // this one's texts.
        d->Dispose();
        h.Frame();
    }
}

TEST_F(WorldRankListsTest, TheTimeLeftCountsDownAndReadsEndedOnceOver) {
    Own(0, 5000);
    UISlgOnRankRewardList* d = OpenRewards(0, 3);
    ASSERT_NE(d, nullptr);
    // Looks for a part of the line, since the time left stands in it too and changes while the
    // test waits.
    ASSERT_TRUE(Until([&] { return In(d, "txtTime").find("T:onRankTip_64T:onRankTip_70") != std::string::npos; }));
    // An exact match: the ended text replaces the whole line and no time is left standing beside
    // it.
    ASSERT_TRUE(Until([&] { return In(d, "txtTime") == "T:onRankTip_65"; }));
    d->Dispose();
    h.Frame();
    d = OpenRewards(0, -10);
    ASSERT_NE(d, nullptr);
    // Read without waiting, so an event that is over has to show as ended from the first drawing,
    // not after a tick.
    EXPECT_EQ(In(d, "txtTime"), "T:onRankTip_65") << "over when it opens";
}

TEST_F(WorldRankListsTest, AMissingPayloadIsLoggedAndShowsNothing) {
    ASSERT_TRUE(SetDebugSwitch(true)) << "the line is a developer error, logged in debug mode";
    eng::test::LogCapture log;
    for (bool rules : {false, true}) {
        if (rules) {
            // The payload is present but holds a string, so the dialog's own type check has to
            // reject it.
            UISlgScoreList* d = OpenWith<UISlgScoreList>(std::string("wrong"));
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->Rows().empty());
        } else {
            UISlgOnRankRewardList* d = OpenWith<UISlgOnRankRewardList>(std::string("wrong"));
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->RewardRows().empty());
        }
    }
    // One error for each of the two dialogs.
    EXPECT_EQ(log.Count(eng::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains("传入参数错误"));
    // Turned off again so that later tests don't run in debug mode.
    ASSERT_TRUE(SetDebugSwitch(false));
}

TEST_F(WorldRankListsTest, TheRulesListOpenOnesByIdAndTheBubbleOpensBesideItsButtonThenTheMask) {
    UISlgScoreList* d = OpenWith<UISlgScoreList>(UISlgScoreList::InputData{Activity(3600)});
    ASSERT_NE(d, nullptr);
    // Shows that the group is read from the activity's function and not from its id, though both
    // are 4011 here.
    EXPECT_EQ(d->TaskGroupId(), kGroup);
    ASSERT_EQ(d->Rows().size(), 2u) << "the closed rule is left out";
    EXPECT_EQ(TextOf(d->Rows()[0]->_txtRankNum.get()), "T:rule_10");
    EXPECT_EQ(TextOf(d->Rows()[1]->_txtRankNum.get()), "T:rule_30");
    EXPECT_FALSE(Shown(d->Rows()[0]->_btn.get())) << "no explanation, no button";
    EXPECT_TRUE(Shown(d->Rows()[1]->_btn.get()));
    EXPECT_FALSE(Shown(d->Rows()[1]->_txtRankScore.get()));

    const ScoreDetailBubble& bubble = d->Bubble();
    eng::Button* button = d->Rows()[1]->_btn.get();
    ASSERT_TRUE(Press(ui, button));
    ASSERT_TRUE(Shown(bubble.Detail()));
    EXPECT_EQ(TextOf(bubble.Detail()->_title.get()), "T:rule_30");
    EXPECT_EQ(TextOf(bubble.Detail()->_content.get()), "T:rule_30_more");
    // Compared while the pointer is still hidden: it is placed on the press and shown later.
    EXPECT_FLOAT_EQ(bubble.Pointer()->GameObject().transform().position().y,
                    button->GameObject().transform().position().y)
        << "the pointer stands level with the pressed button";
    // The detail appears at once, while the mask and the pointer follow after a delay. These two
    // checks have to stand before any frame runs.
    EXPECT_FALSE(Shown(bubble.Mask()));
    EXPECT_FALSE(Shown(bubble.Pointer()));
    ASSERT_TRUE(Until([&] { return Shown(bubble.Mask()); }));
    EXPECT_TRUE(Shown(bubble.Pointer()));

    // A press on the mask closes the bubble as a whole: detail, mask and pointer go together and
    // without a delay.
    ASSERT_TRUE(ui.Click("UISlgScoreList/goDetailMask"));
    EXPECT_FALSE(Shown(bubble.Detail()));
    EXPECT_FALSE(Shown(bubble.Mask()));
    EXPECT_FALSE(Shown(bubble.Pointer()));
}

}  // namespace
}  // namespace wendle::test
