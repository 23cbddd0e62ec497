// The sign-up requests against the local server's turns: a success with the war record's push that follows it, a
// refusal whose code is shown, and a reply later than the input lock's time, which changes nothing.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/WarSignUpFixture.h"
#include "events/catalog/CEvent.h"
#include "net/GameConnector.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/EventTap.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {
namespace {

class WarSignUpRepliesTest : public WarSignUpTest {
protected:
    [[nodiscard]] const char* Scenario() const override { return "alliance-war-signup-replies.json"; }
};

// Each command's turns: {} with the record's push, code 1234, then {} six seconds late. The lock comes last, as
// the list it locks refuses the others.
TEST_F(WarSignUpRepliesTest, EachSignUpRequestTakesItsPushShowsItsRefusalAndOutlivesALateReply) {
    AllianceWarMgr* war = AllianceWarMgr::Instance();
    const auto record = [war] { return war->BaseData(); };
    struct Case {
        const char* command;
        std::function<void()> send;
        std::function<bool()> pushed;  ///< the record the push brings
    } cases[] = {
        {"union.warJoin", [war] { war->ReqChangeNum(3); }, [&] { return record()->memberCount == 3; }},
        {"union.warReqJoin", [war] { war->ReqJoin(); },
         [&] {
             return record()->requestJoin == std::vector<int64_t>{kApplicant, kSelf};
         }},
        {"union.warSelectMember", [war] { war->ReqSelectMember(kApplicant); },
         [&] { return record()->joinStatus.Find(kApplicant) != nullptr && record()->requestJoin.empty(); }},
        {"union.warRecusalMember", [war] { war->ReqRemoveMember(kTwin); },
         [&] { return record()->joinStatus.Find(kTwin) == nullptr && record()->joinStatus.Find(kJoiner); }},
        {"union.warChangeLockBattleList", [war] { war->ReqLockPerson(); }, [&] { return record()->locked; }},
    };
    const std::string refusal = Localization::GetText("error_tips_1234");
    ASSERT_FALSE(refusal.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        War(EAllianceWarState::Prepare, 2, {kJoiner, kTwin}, {kApplicant});
        ASSERT_FALSE(c.pushed());
        const auto settled = [&] { return !GameConnector::Instance()->Network().IsWaittingMsg(c.command); };

        // The success: the push rebuilds the member states.
        EventTap<CEvent::AllianceWarMemberChange> changes;
        c.send();
        ASSERT_TRUE(Wait([&] { return settled() && c.pushed(); }));
        EXPECT_GE(changes.Count<CEvent::AllianceWarMemberChange>(), 1u);
        EXPECT_EQ(net.Sent(c.command), 1u);

        // The refusal: its code's tip, and the record as it was.
        War(EAllianceWarState::Prepare, 2, {kJoiner, kTwin}, {kApplicant});
        c.send();
        ASSERT_TRUE(Wait([&] { return settled() && UIPopupTips::tips() == refusal; }));
        EXPECT_FALSE(c.pushed());
        EXPECT_FALSE(UIScreenLock::IsLocked());

        // The late reply: the input lock goes by its own time, and the reply changes nothing.
        c.send();
        EXPECT_TRUE(UIScreenLock::IsLocked());
        ASSERT_TRUE(Wait([] { return !UIScreenLock::IsLocked(); }));
        ASSERT_TRUE(Wait(settled));
        EXPECT_FALSE(c.pushed());
        EXPECT_EQ(net.Sent(c.command), 3u);
    }
}

}  // namespace
}  // namespace wendle::test
