// The ranking activity's result list and stage score list against the local server: the own place with its
// rewards or the notice, the rewards by place, row colours, marks and names, the old form's stage title and
// countdown, the score rule rows and the detail bubble's timing and size.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/onrank/OnRankUiFixture.h"
#include "activities/ui/onrank/UIOnRankResultItem.h"
#include "activities/ui/onrank/UIOnRankResultList.h"
#include "activities/ui/onrank/UIScoreItemDetail.h"
#include "activities/ui/onrank/UIScoreListItem.h"
#include "activities/ui/onrank/UIStageScoreList.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Status = UIStageBtnCtr::TabBtnStatus;
using Args = UIOnRankResultList::RankModelArguments;

// Opens the result list and the score rules through the UI manager against the local server, then
// reads back what their widgets show. A test first picks the server's config reply, then opens a
// screen with a payload through a helper that waits until the screen is up, and checks the texts,
// rows and requests. The helpers return null when a screen never came, so the tests assert the
// pointer first. To open a screen again, a test disposes the old one and runs a frame, after which
// the old pointer must not be used.
class UIOnRankResultListTest : public OnRankUiTest {
protected:
    /// Opens the list with `payload` and waits for the `n`-th rank reply.
    UIOnRankResultList* OpenList(std::any payload, size_t n) {
        mgr->OpenUI("UIOnRankResultList", std::make_shared<UIContex>(std::move(payload)), false);
        // The count is of requests sent since the test began, so a second opening must pass 2;
        // with 1 the first opening's request would already meet it. The check is an EXPECT because
        // a function that returns a value cannot use the fatal ASSERT form; after a timeout the
        // result may be null.
        EXPECT_TRUE(net.Pump([&] {
            UIOnRankResultList* d = mgr->Get<UIOnRankResultList>();
            return d && d->IsShow() && net.Sent(kRank) >= n && Idle(kRank);
        }));
        h.Frame();
        return mgr->Get<UIOnRankResultList>();
    }
    // Waits only for the screen to show and for no rank reply, unlike the result list's helper.
    UIStageScoreList* OpenRules(const UIStageScoreList::StageScoreArguments& args) {
        mgr->OpenUI("UIStageScoreList", std::make_shared<UIContex>(std::any(args)), false);
        EXPECT_TRUE(Until([this] { return mgr->Get<UIStageScoreList>() && mgr->Get<UIStageScoreList>()->IsShow(); }));
        return mgr->Get<UIStageScoreList>();
    }
    /// Row `i` of the list drawn on a copy of the row template (the list shows only the rows that fit).
    UIOnRankResultItem* Row(UIOnRankResultList* list, int32_t i) {
        // A null list is let through here and ends as a null row, so a test can fetch several rows
        // and assert them together.
        ScrollViewFiller* f = list ? list->List() : nullptr;
        eng::SceneObject* temp = In(list, "goItem");
        if (!f || !temp) {
            return nullptr;
        }
        // The copy goes under the template's own parent, and each call makes another one. The
        // index is not checked against the list's count, so the caller must stay below it.
        eng::SceneObject* copy = eng::Instantiate(*temp, &temp->parent()->transform());
        UIOnRankResultItem* row = copy ? copy->GetComponent<UIOnRankResultItem>() : nullptr;
        if (row) {
            copy->SetActive(true);
            row->SetFillParam(f->ItemsParams()[i], i);
        }
        return row;
    }
    // A missing widget gives a marker text, which keeps it apart from a widget whose text is
    // empty.
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : "<none>"; }
    // Looks at the object's own active flag only; a hidden parent does not count.
    static bool On(const eng::Ref<eng::Image>& i) { return i && i->GameObject().ActiveSelf(); }
    // Gives -1 when the object or its rectangle is missing, which lets a size check fail instead
    // of crash.
    static float Width(const eng::SceneObject* o) {
        const eng::RectTransform* rt = o ? o->GetComponent<eng::RectTransform>() : nullptr;
        return rt ? rt->rect().width : -1;
    }
};

TEST_F(UIOnRankResultListTest, TheTotalRankingShowsTheOwnRewardsOfPlaceNinetyNineAndTheNoticeAtAHundred) {
    SkipConfigTurns(2);  // stage 3 running
    UIOnRankResultList* list = OpenList(Args{ERankType::RANK_TYPE_TOPRANK, 3206}, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(UIOnRankResultList::StageId(), 3206);
    EXPECT_EQ(TextIn(list, "txtTitle"), "T:onRankTip_26");
    EXPECT_EQ(TextIn(list, "txtTip2"), "T:onRankTip_29");
    // The place differs from one rank reply to the next: 99 for the first opening, 100 for the
    // second. That pair straddles the limit, as the rewards give way to the notice at 100.
    EXPECT_EQ(TextIn(list, "txtRankNum"), "total place 99");
    EXPECT_EQ(TextIn(list, "txtScore"), "total score 4321");
    EXPECT_FALSE(Shown(In(list, "txtTip")));
    EXPECT_TRUE(Shown(In(list, "goAwardList")));
    EXPECT_EQ(list->AwardList().size(), 1u) << "the row of places 1 to 99";
    // The countdown runs to the final stage's start, two days less an hour away.
    const std::string time = TextIn(list, "txtTime");
    // Only the two leading texts are looked for, since the remaining time in the same label
    // changes as the test runs.
    EXPECT_NE(time.find("T:onRankTip_64T:onRankTip_70"), std::string::npos) << time;
    // The reply's hundred members, of which the list fills the visible rows only.
    ASSERT_NE(list->List(), nullptr);
    EXPECT_EQ(list->List()->ItemsParams().Count(), 100);
    EXPECT_LT(list->List()->ActiveItems.size(), 20u);
    list->Dispose();
    h.Frame();
    list = OpenList(Args{ERankType::RANK_TYPE_TOPRANK, 3206}, 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextIn(list, "txtRankNum"), "total place 100");
    EXPECT_TRUE(Shown(In(list, "txtTip")));
    EXPECT_FALSE(Shown(In(list, "goAwardList")));
}

TEST_F(UIOnRankResultListTest, RowsShowTheirPlaceMarksColoursEscapedNamesAndTheRewardsOfTheirPlace) {
    UIOnRankResultList* list = OpenList(Args{ERankType::RANK_TYPE_TOPRANK_THIRD, 3204}, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextIn(list, "txtTitle"), "stage 3");
    EXPECT_EQ(TextIn(list, "txtTip2"), "T:onRankTip_31");
    EXPECT_EQ(TextIn(list, "txtRankNum"), "place 99");
    EXPECT_EQ(list->AwardList().size(), 0u) << "group 3204 has no row for place 99";
    // Indexes start at 0, so 0, 2 and 4 are places 1, 3 and 5: two places with a mark of their own
    // and one without.
    UIOnRankResultItem* first = Row(list, 0);
    UIOnRankResultItem* third = Row(list, 2);
    UIOnRankResultItem* fifth = Row(list, 4);
    ASSERT_TRUE(first && third && fifth);
    EXPECT_TRUE(On(first->imgRank1));
    EXPECT_FALSE(On(first->imgRank2));
    EXPECT_TRUE(On(third->imgRank3));
    EXPECT_FALSE(On(fifth->imgRank1) || On(fifth->imgRank2) || On(fifth->imgRank3));
    EXPECT_EQ(Text(third->txtRank), "3");
    EXPECT_EQ(Text(first->txtScore), "100000");
    // With four colours the place itself is the index for 1 to 3, and entry 0 serves the other
    // places, as the fifth row shows.
    EXPECT_EQ(third->txtRank->color(), third->colorsTxt[3]) << "four colours: places 1 to 3 have their own";
    EXPECT_EQ(fifth->txtRank->color(), fifth->colorsTxt[0]);
    // The three bytes are a zero-width space in UTF-8. Put after each opening angle bracket, it
    // keeps the text widget from reading a tag while the name looks unchanged.
    EXPECT_EQ(Text(fifth->txtUserName), "<\xE2\x80\x8Bi>n<\xE2\x80\x8B/i>") << "a player's markup shows as text";
    struct Case {
        int32_t place;
        size_t rewards;
    };
    // Places 10 and 11 are the two sides of the group's last rewarded place; place 3 has two
    // rewards, which the drawn third row must match.
    for (const Case c : {Case{1, 1}, Case{3, 2}, Case{10, 1}, Case{11, 0}}) {
        EXPECT_EQ(UIOnRankResultItem::GetAwardList(3204, c.place).size(), c.rewards) << c.place;
    }
    EXPECT_EQ(third->AwardList().size(), 2u);
    // Three colours: every place takes colour 0.
    third->colorsTxt.pop_back();
    // The colour is chosen while filling, so the row has to be filled again after the list
    // shrinks. Index 2 is still place 3, and colour 3 no longer exists among three entries, hence
    // the fall back to colour 0.
    third->SetFillParam(AnyRef(std::make_shared<CJsonPlayerBase>()), 2);
    EXPECT_EQ(third->txtRank->color(), third->colorsTxt[0]);
}

TEST_F(UIOnRankResultListTest, AnOldFormStageIsTitledByItsNumberAndCountsOnItsOwnRow) {
    SkipConfigTurns(5);  // the fourth reply, the old set with its stage 2 running, is the one stored
    // A static flag shared beyond this list, so it has to be set before the list opens.
    UIOnRankActivity::InNewServer() = false;
    UIOnRankResultList* list = OpenList(Args{ERankType::RANK_TYPE_OLD_TOPRANK_SECOND, 3208}, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(UIOnRankResultList::RankType2Stage(ERankType::RANK_TYPE_OLD_TOPRANK_SECOND), 2);
    EXPECT_EQ(TextIn(list, "txtTitle"), "stage 2");
    // 3208 began an hour ago and runs a day.
    EXPECT_EQ(TextIn(list, "txtTime").rfind(Utility::ToDHM(23 * 3600 - 1).substr(0, 2), 0), 0u)
        << TextIn(list, "txtTime");
    // Searches the raw request body, so the check holds wherever the two fields stand in it.
    EXPECT_NE(net.Body(kRank).find(R"("type":36)"), std::string::npos);
    EXPECT_NE(net.Body(kRank).find(R"("number":100)"), std::string::npos);
}

TEST_F(UIOnRankResultListTest, TheTotalOpenedAfterTheFinalStageBeganShowsTheEndTextAndAnotherPayloadShowsNothing) {
    SkipConfigTurns(4);  // the third reply: only the final stage open
    UIOnRankResultList* list = OpenList(Args{ERankType::RANK_TYPE_TOPRANK, 3206}, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextIn(list, "txtTime"), "T:onRankTip_65");
    list->Dispose();
    h.Frame();
    // Opened without the helper, whose wait is tied to rank requests; an int payload must not
    // cause one.
    mgr->OpenUI("UIOnRankResultList", std::make_shared<UIContex>(std::any(7)), false);
    ASSERT_TRUE(Until([this] { return mgr->Get<UIOnRankResultList>() && mgr->Get<UIOnRankResultList>()->IsShow(); }));
    // Half a second gives a stray request time to go out; without it the count below would prove
    // little. The one request counted belongs to the first opening.
    h.RunFor(0.5, kDt);
    EXPECT_EQ(net.Sent(kRank), 1u) << "no request for a payload of another kind";
    EXPECT_EQ(TextIn(mgr->Get<UIOnRankResultList>(), "txtTitle"), "txtTitle") << "as the layout left it";
}

TEST_F(UIOnRankResultListTest, TheScoreRulesListTheirRowsByIdWithDetailButtonsOnlyWhereExplained) {
    SkipConfigTurns(2);  // stage 3 running
    UIStageScoreList* rules = OpenRules({ERankType::RANK_TYPE_TOPRANK_THIRD, 3204, 20017, Status::opening});
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->Rows().size(), 3u);
    const char* titles[] = {"T:rule_a", "T:rule_b", "T:rule_c"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(rules->Rows()[i]->_txtRankNum), titles[i]);
        // The first rule has no explanation and so no button; the other two have one.
        EXPECT_EQ(rules->Rows()[i]->_btn->GameObject().ActiveSelf(), i != 0) << i;
        EXPECT_FALSE(rules->Rows()[i]->_txtRankScore->GameObject().ActiveSelf());
    }
    EXPECT_EQ(TextIn(rules, "txtStagName"), "T:onRankTip_10");
    EXPECT_EQ(TextIn(rules, "txtTimeType"), "T:onRankTip_69");
    struct Case {
        UIStageScoreList::StageScoreArguments args;
        const char* timeType;
        size_t rows;
    };
    // The order matters: the stage 4 case must stay last, because the countdown check after the
    // loop reads the screen it leaves open.
    const Case cases[] = {
        {{ERankType::RANK_TYPE_TOPRANK_SECOND, 3203, 20017, Status::finished}, "", 3},
        {{ERankType::RANK_TYPE_TOPRANK_FOURTH, 3205, 20018, Status::unOpen}, "T:onRankTip_68", 0},  // two sub-maps
    };
    for (const Case& c : cases) {
        rules->Dispose();
        h.Frame();
        rules = OpenRules(c.args);
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(TextIn(rules, "txtTimeType"), c.timeType);
        EXPECT_EQ(rules->Rows().size(), c.rows);
    }
    EXPECT_NE(TextIn(rules, "txtTime"), "T:onRankTip_65") << "stage 4 starts in a day";
    rules->Dispose();
    h.Frame();
    rules = OpenRules({ERankType::RANK_TYPE_TOPRANK_SECOND, 3203, 20017, Status::finished});
    EXPECT_EQ(TextIn(rules, "txtTime"), "T:onRankTip_65");
}

TEST_F(UIOnRankResultListTest, TheDetailShowsSizedAfterATenthOfASecondWithItsPointerAndMaskFollowing) {
    UIStageScoreList* rules = OpenRules({ERankType::RANK_TYPE_TOPRANK_THIRD, 3204, 20017, Status::opening});
    ASSERT_NE(rules, nullptr);
    UIScoreItemDetail* detail = rules->Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->GameObject().ActiveSelf());
    // The third row is used because its rule has an explanation; the first row's button is hidden.
    ASSERT_TRUE(Press(ui, rules->Rows()[2]->_btn));
    EXPECT_TRUE(detail->GameObject().ActiveSelf());
    // The bubble is active at once but fully transparent, and its pointer and mask stay hidden
    // until it has its size.
    EXPECT_EQ(detail->Alpha(), 0.0f);
    EXPECT_EQ(Text(detail->_title), "T:rule_c");
    EXPECT_EQ(Text(detail->_content), "T:rule_c_more");
    EXPECT_FALSE(Shown(In(rules, "imgPoint")));
    EXPECT_FALSE(Shown(In(rules, "goDetailMask")));
    // The two runs stop at 0.05 and 0.15 seconds, well to either side of the 0.1 second delay, so
    // rounding of the steps cannot tip the result.
    h.RunFor(0.05, 0.01);
    EXPECT_EQ(detail->Alpha(), 0.0f);
    h.RunFor(0.1, 0.01);
    EXPECT_EQ(detail->Alpha(), 1.0f);
    EXPECT_TRUE(Shown(In(rules, "imgPoint")));
    EXPECT_TRUE(Shown(In(rules, "goDetailMask")));
    // The wider of content and title sets the width, plus 10 for both list objects and 13 more for
    // the bubble. A content of 200 beside a title of 80 would give 210 and 223.
    const float w = std::max(Width(&detail->_content->GameObject()), Width(&detail->_title->GameObject())) + 10;
    EXPECT_FLOAT_EQ(Width(detail->_goDetailList_content.get()), w);
    EXPECT_FLOAT_EQ(Width(detail->_goDetailList.get()), w);
    EXPECT_FLOAT_EQ(Width(&detail->GameObject()), w + 13);
    // The mask closes it.
    ASSERT_TRUE(ui.Click(rules->GameObject(), "goDetailMask"));
    EXPECT_FALSE(detail->GameObject().ActiveSelf());
    EXPECT_FALSE(Shown(In(rules, "goDetailMask")));
}

}  // namespace
}  // namespace wendle::test
