// The mail manager against the local server: one fetch per login until the 120 s re-fetch, which waits out
// a battle, the display order, the badge count, the claim and its refusal, and the push merged in place.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/MailMgr.h"
#include "app/ports/SessionMgrPorts.h"
#include "base/map/MapDefine.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/ChatRecords.gen.h"
#include "SocialFixture.h"
#include "support/EventTap.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::MailUpdate>;
using Ids = std::vector<int64_t>;

constexpr double kLongStep = 0.1;  ///< frame step of the long waits on the re-fetch

class MailMgrTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        mail = MailMgr::Instance();
        MailMgr::InstallPort();
    }
    void TearDown() override {
        MailMgrPort::Install(nullptr);
        SocialFixture::TearDown();
    }
    [[nodiscard]] Ids Order() const {
        Ids out;
        for (const auto& m : mail->GetMailList()) {
            out.push_back(m->id);
        }
        return out;
    }
    /// The look-up agrees with the list's order.
    [[nodiscard]] bool LookUpMatches() const {
        const auto& list = mail->GetMailList();
        for (const auto& m : list) {
            if (mail->GetMail(m->id) != m) {
                return false;
            }
        }
        return true;
    }
    /// Enters the hall and waits for the mailbox.
    ::testing::AssertionResult Fetched() {
        MailMgrPort::Current()->UpdateMail();
        if (!net.Pump([&] { return mail->GetMailSuccess(); })) {
            return ::testing::AssertionFailure() << "no mail list came";
        }
        return ::testing::AssertionSuccess();
    }

    MailMgr* mail = nullptr;
    Tap tap;
};

TEST_F(MailMgrTest, OneFetchPerLoginSortedUnclaimedNewestFirstUntilTheReFetch) {
    const double start = h.GetEngine().GetClock().Time();
    eng::test::LogCapture log;
    ASSERT_TRUE(Fetched());
    EXPECT_TRUE(log.Contains("mail: 5 mails, 2 to claim"));
    EXPECT_EQ(Order(), (Ids{103, 104, 101, 102, 105})) << "103 and 104 tie and keep their order";
    EXPECT_TRUE(LookUpMatches());
    EXPECT_EQ(mail->GetMailRedCnt(), 2) << "the mail that ends now is not counted";
    ASSERT_EQ(tap.Of<CEvent::MailUpdate>().size(), 1u);
    EXPECT_TRUE(tap.Of<CEvent::MailUpdate>()[0].bList);
    EXPECT_EQ(tap.Of<CEvent::MailUpdate>()[0].mailId, 0);
    EXPECT_FALSE(tap.Of<CEvent::MailUpdate>()[0].isGetReward);

    MailMgrPort::Current()->UpdateMail();
    h.RunFor(100, kLongStep);
    EXPECT_EQ(WrittenOf("mail.GetPlayerMail").size(), 1u) << "one fetch per login";

    // The re-fetch 120 s on clears the mailbox, fetches it whole, and the push that follows merges in place.
    h.RunFor(start + 119.9 - h.GetEngine().GetClock().Time(), kLongStep);
    ASSERT_TRUE(net.Pump([&] { return WrittenOf("mail.GetPlayerMail").size() == 2; }));
    EXPECT_NEAR(WrittenOf("mail.GetPlayerMail")[1].time - start, 120, 0.25);
    ASSERT_TRUE(net.Pump([&] { return mail->GetMail(106) != nullptr; }));
    EXPECT_EQ(Order(), (Ids{103, 106, 101, 102, 104, 105}));
    EXPECT_TRUE(mail->GetMail(104)->is_award) << "the pushed mail replaced the listed one";
    EXPECT_TRUE(LookUpMatches());
    EXPECT_EQ(mail->GetMailRedCnt(), 2);
}

TEST_F(MailMgrTest, InFightModeTheReFetchMovesOnAndTheMailboxStays) {
    MapDefine* root = eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
    ASSERT_EQ(MapDefine::Instance(), root);
    const double start = h.GetEngine().GetClock().Time();
    ASSERT_TRUE(Fetched());
    root->SetIsFightMode(true);
    h.RunFor(235, kLongStep);
    EXPECT_EQ(WrittenOf("mail.GetPlayerMail").size(), 1u);
    EXPECT_EQ(mail->GetMailList().size(), 5u);
    EXPECT_TRUE(mail->GetMailSuccess());

    root->SetIsFightMode(false);
    h.RunFor(start + 239.9 - h.GetEngine().GetClock().Time(), kLongStep);
    EXPECT_EQ(WrittenOf("mail.GetPlayerMail").size(), 1u);
    ASSERT_TRUE(net.Pump([&] { return WrittenOf("mail.GetPlayerMail").size() == 2; }));
    EXPECT_NEAR(WrittenOf("mail.GetPlayerMail")[1].time - start, 240, 0.25) << "it moved on by 120 s once";
}

TEST_F(MailMgrTest, AClaimMovesTheMailBehindTheUnclaimedAndARefusedClaimReFetches) {
    ASSERT_TRUE(Fetched());
    mail->ReqGetMailAward(103);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([&] { return tap.Of<CEvent::MailUpdate>().size() == 2; }));
    EXPECT_EQ(net.Body("mail.ReceiveMail"), R"({"mail_id":103})");
    EXPECT_FALSE(UIScreenLock::IsLocked());
    const auto claimed = tap.Of<CEvent::MailUpdate>()[1];
    EXPECT_TRUE(claimed.bList);
    EXPECT_EQ(claimed.mailId, 103);
    EXPECT_TRUE(claimed.isGetReward);
    EXPECT_EQ(Order(), (Ids{104, 101, 102, 103, 105}));
    EXPECT_TRUE(LookUpMatches());

    // The refused claim fetches the whole mailbox again.
    mail->ReqGetMailAward(104);
    ASSERT_TRUE(net.Pump([&] { return WrittenOf("mail.GetPlayerMail").size() == 2; }));
    EXPECT_FALSE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([&] { return mail->GetMail(106) != nullptr; }));
    EXPECT_EQ(mail->GetMail(103)->is_award, false) << "the server's list replaced the local claim";
}

TEST_F(MailMgrTest, LogoutEmptiesTheMailboxAndCancelsTheReFetch) {
    ASSERT_TRUE(Fetched());
    CEventManager::FireEvent(EventSender{}, CEvent::LogoutEvent());
    EXPECT_TRUE(mail->GetMailList().empty());
    EXPECT_EQ(mail->GetMail(101), nullptr);
    EXPECT_FALSE(mail->GetMailSuccess());
    h.RunFor(125, kLongStep);
    EXPECT_EQ(WrittenOf("mail.GetPlayerMail").size(), 1u);
}

}  // namespace
}  // namespace wendle::test
