// The pass replies on the dialog framework: a successful claim shows the expected rewards (when
// any) and its message, a failed or missing reply only frees the lock, a purchase shows its message.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/PassRequests.h"
#include "config/items/JCItemData.gen.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "support/PopupMessages.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::test {
namespace {

using Messages = std::vector<std::pair<std::string, EMessageTipsStyle>>;

// Hands ready-made replies straight to the pass reply handlers, with no server, and checks the
// screen lock, the reward popup and the messages. Reply wraps a response in an envelope with the
// given code, where 0 means success. The tests add the lock themselves before calling a handler,
// since no request has done it.
std::shared_ptr<CSTcpMsg> Reply(std::shared_ptr<CSTcpMsgRsp> rsp, int32_t code) {
    rsp->code = code;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = std::move(rsp);
    return msg;
}

class PassRequestsTest : public PopupTest {
protected:
    static bool RewardsShown() { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsShow(); }
};

TEST_F(PassRequestsTest, ASuccessfulClaimShowsTheExpectedRewardsAndItsMessage) {
    JCItemData item;
    item.type = 1;
    item.id = 31;
    item.number = 2;
    UIScreenLock::Add(PassRequests::kClaim, PassRequests::kLockSeconds);
    PassRequests::OnClaimReply(Reply(std::make_shared<MsgRspRecieveBattlePassRewards>(), 0), {item});
    EXPECT_FALSE(UIScreenLock::IsLocked());
    ASSERT_TRUE(Until([] { return RewardsShown(); }));
    // A successful claim shows its text in the ERROR style, while a purchase uses NORMAL.
    EXPECT_EQ(PopupMessages(), (Messages{{Localization::GetText("jihuoma_succeed"), EMessageTipsStyle::ERROR}}));
}

TEST_F(PassRequestsTest, AFailedOrMissingReplyOnlyFreesTheLock) {
    const struct {
        // Three ways to fail: a nonzero code, no envelope at all, and an envelope whose Rsp is
        // null. The handler must check both pointers before it reads the code.
        const char* what;
        std::shared_ptr<CSTcpMsg> msg;
    } cases[] = {
        {"code 5", Reply(std::make_shared<MsgRspRecieveBattlePassRewards>(), 5)},
        {"no reply within 5 s", nullptr},
        {"an envelope without a reply", std::make_shared<CSTcpMsg>()},
    };
    JCItemData item;
    item.id = 31;
    for (const auto& c : cases) {
        UIScreenLock::Add(PassRequests::kClaim, PassRequests::kLockSeconds);
        PassRequests::OnClaimReply(c.msg, {item});
        EXPECT_FALSE(UIScreenLock::IsLocked()) << c.what;
        // The popup takes a while to appear, as the wait in the test above shows, so half a second
        // must pass before its absence means anything.
        Run(0.5);
        EXPECT_FALSE(RewardsShown()) << c.what;
        EXPECT_TRUE(PopupMessages().empty()) << c.what;
    }
    UIScreenLock::Add(PassRequests::kPurchase, PassRequests::kLockSeconds);
    PassRequests::OnPurchaseReply(Reply(std::make_shared<MsgRspPurchaseBattlePass>(), 3));
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_TRUE(PopupMessages().empty()) << "a failed purchase shows nothing";
    PassRequests::OnPurchaseReply(Reply(std::make_shared<MsgRspPurchaseBattlePass>(), 0));
    // One message in total: the failed purchase before it has added none.
    EXPECT_EQ(PopupMessages(),
              (Messages{{Localization::GetText("continue_purchase_buy_success"), EMessageTipsStyle::NORMAL}}));
}

}  // namespace
}  // namespace wendle::test
