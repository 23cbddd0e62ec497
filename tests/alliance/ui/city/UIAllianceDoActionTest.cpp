// The member list of the city services against the local server, opened from the function bar: the rows by rank
// with the own row grey, the warship's daily count (expired counts as 0), the supply's two daily checks, the own
// row of each service, and the practice battle through the member's visit record.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityServicesFixture.h"
#include "alliance/ui/city/UIAllianceDoAction.h"
#include "alliance/ui/city/UIAllianceDoActionItem.h"
#include "engine/core/Life.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;

// Opens the city's member list for one service at a time, presses a member's row and checks what
// follows: a dialog, a tip, a request or nothing. PressRow both opens the list and presses, and
// DisposeServices clears what was opened before the next case. The daily counts are set as player
// variables before the press. The case tables reset the last tip first, so a text from the case
// before cannot pass for a new one. Where nothing should open, a few frames run before the check.
class UIAllianceDoActionTest : public CityServicesTest {};

TEST_F(UIAllianceDoActionTest, EachServiceListsTheMembersByRankWithItsButtonAndTheOwnRowGrey) {
    struct Case {
        F type;
        const char* title;
    };
    const Case cases[] = {{F::Alliance_Warship, "T:union_city_warship"},
                          {F::Alliance_PK, "T:union_city_mem_battle"},
                          {F::Alliance_Supply, "T:union_city_res_help"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(UIMainFunButtonItem::FunName(c.type)));
        UIAllianceDoAction* list = OpenList(c.type);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->DoType(), c.type);
        // ShowType is static, one value shared by the rows of whichever list is open, so it has to
        // change with the service opened.
        EXPECT_EQ(UIAllianceDoActionItem::ShowType(), c.type);
        ASSERT_EQ(list->Members().size(), 4u);
        // The size check above makes `front` and `back` valid; an entry holds a member id, read
        // through a typed pointer.
        EXPECT_EQ(*list->Members().front().Get<int64_t>(), kLeader) << "the highest rank first";
        EXPECT_EQ(*list->Members().back().Get<int64_t>(), kRookie);
        for (const int64_t id : {kSelf, kLeader, kBuilder, kRookie}) {
            UIAllianceDoActionItem* row = RowOf(*list, id);
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(TextOf(row->_txtBtnTitle.get()), c.title);
            EXPECT_EQ(row->IsGray(), id == kSelf);
            EXPECT_EQ(row->_btnGray->IsGray(), id == kSelf);
        }
        EXPECT_EQ(TextOf(RowOf(*list, kLeader)->_txtName.get()), "Leader");
        EXPECT_EQ(TextOf(RowOf(*list, kLeader)->_txtLevel.get()), "20");
        const eng::Ref<UIAllianceDoAction> ref(list);  // the press's frames may free it already
        ASSERT_TRUE(ui.Click("UIAllianceDoAction/btnClose"));
        EXPECT_TRUE(!ref || ref->disposed());
        h.Frame();
    }
}

TEST_F(UIAllianceDoActionTest, WarshipsOpenWhileTheDayHasOneLeftAndAnExpiredCountIsZero) {
    struct Case {
        int32_t sent;
        bool expired;
        bool opens;
    };
    // Three warships a day: 2 sent leaves one, 3 leaves none, and 3 whose time has run out leave
    // all three again.
    const Case cases[] = {{2, false, true}, {3, false, false}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sent) + (c.expired ? " expired" : ""));
        Var("worship_t_10001")->value = c.sent;
        // The expiry is set against the server's time: ten seconds past makes the count stale, ten
        // minutes ahead keeps it in force.
        Var("worship_t_10001")->expire_time = Utility::GetServerTime() + (c.expired ? -10 : 600);
        ResetTip();
        ASSERT_TRUE(PressRow(F::Alliance_Warship, kLeader));
        if (c.opens) {
            ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceWarShip") != nullptr; })) << UIPopupTips::tips();
        } else {
            h.RunFrames(5);
            EXPECT_EQ(UIPopupTips::tips(), "T:union_worship6");
            EXPECT_EQ(mgr->Get("UIAllianceWarShip"), nullptr);
        }
        DisposeServices();
    }
}

TEST_F(UIAllianceDoActionTest, TheOwnRowTipsForAWarshipAndDoesNothingForASupplyOrABattle) {
    ASSERT_TRUE(PressRow(F::Alliance_Warship, kSelf));
    EXPECT_EQ(UIPopupTips::tips(), "T:union_worship9");
    DisposeServices();

    // Clears the warship tip, so the empty text expected in the loop shows that neither service
    // raised one.
    ResetTip();
    for (const F type : {F::Alliance_Supply, F::Alliance_PK}) {
        SCOPED_TRACE(std::string(UIMainFunButtonItem::FunName(type)));
        ASSERT_TRUE(PressRow(type, kSelf));
        h.RunFrames(5);
        EXPECT_EQ(UIPopupTips::tips(), "");
        EXPECT_EQ(mgr->Get("UIAllianceSupply"), nullptr);
        EXPECT_NE(ShownDialog("UIAllianceDoAction"), nullptr);
        DisposeServices();
    }
    // A practice battle starts with this request, so a count of 0 shows that the own row did not
    // start one.
    EXPECT_EQ(net.Sent("game.getPlayerData"), 0u);
}

TEST_F(UIAllianceDoActionTest, ASupplyNeedsOneLeftTodayAndATargetNotYetSuppliedByThePlayer) {
    struct Case {
        int64_t target;
        int32_t funded;   ///< supplies the player sent today
        const char* tip;  ///< null: the supply dialog opens
    };
    // Two supplies a day. The builder is refused with one still left, because the player has
    // supplied this member already; the leader is refused at 2 for the limit alone and accepted at
    // 1.
    const Case cases[] = {
        {kBuilder, 1, "T:error_tips_4007"},
        {kLeader, 2, "T:union_aid8"},
        {kLeader, 1, nullptr},  // the leader's "supplied by" list has expired
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " after " + std::to_string(c.funded));
        Var("funded_10001")->value = c.funded;
        ResetTip();
        ASSERT_TRUE(PressRow(F::Alliance_Supply, c.target));
        if (c.tip) {
            h.RunFrames(5);
            EXPECT_EQ(UIPopupTips::tips(), c.tip);
            EXPECT_EQ(mgr->Get("UIAllianceSupply"), nullptr);
        } else {
            ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceSupply") != nullptr; }));
        }
        DisposeServices();
    }
}

TEST_F(UIAllianceDoActionTest, ABattleAsksForTheVisitRecordThenClosesTheListAndNeedsUnits) {
    ASSERT_TRUE(PressRow(F::Alliance_PK, kLeader));
    // Waits for the reply; the closing of the list and the message about units come after it, each
    // with its own wait.
    ASSERT_TRUE(Settled("game.getPlayerData"));
    EXPECT_EQ(net.Body("game.getPlayerData"), R"({"player_id":5001,"type":2})");
    ASSERT_TRUE(Until([&] { return mgr->Get("UIAllianceDoAction") == nullptr; }));
    // The player has no units: no battle, the message instead.
    ASSERT_TRUE(Until([] { return MessageShownText("T:no_available_units_to_attack"); }));
}

}  // namespace
}  // namespace wendle::test
