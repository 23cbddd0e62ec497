// The mail manager against the local server: one fetch per login until the 120 s re-fetch, which waits out
// a battle, the display order, the badge count, the claim and its refusal, and the push merged in place.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/MailMgr.h"
#include "app/ports/SessionMgrPorts.h"
#include "base/map/MapDefine.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "SocialFixture.h"
#include "support/EventTap.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::MailUpdate>;
using Ids = std::vector<int64_t>;

// Coarse frames keep waits of up to 235 s down to some 2350 steps, and 0.1 s is still finer than
// the 0.25 s tolerance on the send times checked below.
constexpr double kLongStep = 0.1;  ///< frame step of the long waits on the re-fetch

// Fixture for the mail manager: each test starts with the manager reachable through its port and
// no mail asked for. Tests on the server's mailbox call Fetched() first; tests on the merge alone
// call Clear() and feed UpdateMailList() directly.
class MailMgrTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        mail = MailMgr::Instance();
        MailMgr::InstallPort();
    }
    void TearDown() override {
        // The port is emptied before the base tear-down, the reverse of SetUp, so nothing reaches
        // the manager through it while the fixture comes down.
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
            // Compares the shared pointers, not the ids, so a look-up that still holds a replaced
            // copy of a mail fails. The check runs from list to look-up only: an entry left behind
            // for a dropped mail goes unnoticed here, which is why tests also expect GetMail() to
            // be null for such ids.
            if (mail->GetMail(m->id) != m) {
                return false;
            }
        }
        return true;
    }
    /// Enters the hall and waits for the mailbox.
    ::testing::AssertionResult Fetched() {
        // UpdateMail() only starts the request; the list arrives during the frames that Pump()
        // runs, so nothing may be read from the mailbox before that wait succeeds.
        MailMgrPort::Current()->UpdateMail();
        if (!net.Pump([&] { return mail->GetMailSuccess(); })) {
            return ::testing::AssertionFailure() << "no mail list came";
        }
        return ::testing::AssertionSuccess();
    }

    MailMgr* mail = nullptr;
    // gtest builds a new fixture object for each test, so index 0 is the first MailUpdate of the
    // running test.
    Tap tap;
};

TEST_F(MailMgrTest, OneFetchPerLoginSortedUnclaimedNewestFirstUntilTheReFetch) {
    // Taken before the first fetch, because the 120 s are checked from about the time of that
    // request and not from its reply.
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

    // A second entry into the hall, followed by 100 s that stay short of the re-fetch: neither may
    // send another request.
    MailMgrPort::Current()->UpdateMail();
    h.RunFor(100, kLongStep);
    EXPECT_EQ(WrittenOf("mail.GetPlayerMail").size(), 1u) << "one fetch per login";

    // The re-fetch 120 s on clears the mailbox, fetches it whole, and the push that follows merges in place.
    h.RunFor(start + 119.9 - h.GetEngine().GetClock().Time(), kLongStep);
    ASSERT_TRUE(net.Pump([&] { return WrittenOf("mail.GetPlayerMail").size() == 2; }));
    EXPECT_NEAR(WrittenOf("mail.GetPlayerMail")[1].time - start, 120, 0.25);
    // Mail 106 is not in the fetched list and comes only with the push after it, so its presence
    // shows that both the second list and the push have been handled.
    ASSERT_TRUE(net.Pump([&] { return mail->GetMail(106) != nullptr; }));
    // Now claimed, 104 falls from second place to between 102 and 105, and the new 106 stands
    // behind 103. The badge stays at 2, since one mail left the count and another joined it.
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
    // Set only after the first fetch is in, so the battle affects the re-fetch alone. The 235 s
    // that follow run past the due time at 120 s but end before the next one at 240 s.
    root->SetIsFightMode(true);
    h.RunFor(235, kLongStep);
    EXPECT_EQ(WrittenOf("mail.GetPlayerMail").size(), 1u);
    EXPECT_EQ(mail->GetMailList().size(), 5u);
    EXPECT_TRUE(mail->GetMailSuccess());

    root->SetIsFightMode(false);
    // Runs on to just before 240 s with the battle over. A re-fetch that was merely held back
    // would go out as soon as fight mode ended, and the count of 1 below would fail.
    h.RunFor(start + 239.9 - h.GetEngine().GetClock().Time(), kLongStep);
    EXPECT_EQ(WrittenOf("mail.GetPlayerMail").size(), 1u);
    ASSERT_TRUE(net.Pump([&] { return WrittenOf("mail.GetPlayerMail").size() == 2; }));
    EXPECT_NEAR(WrittenOf("mail.GetPlayerMail")[1].time - start, 240, 0.25) << "it moved on by 120 s once";
}

TEST_F(MailMgrTest, AClaimMovesTheMailBehindTheUnclaimedAndARefusedClaimReFetches) {
    ASSERT_TRUE(Fetched());
    mail->ReqGetMailAward(103);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    // The first event came from the fetch, so the second one marks the handled claim. The screen
    // lock taken by the request has to be gone by then.
    ASSERT_TRUE(net.Pump([&] { return tap.Of<CEvent::MailUpdate>().size() == 2; }));
    EXPECT_EQ(net.Body("mail.ReceiveMail"), R"({"mail_id":103})");
    EXPECT_FALSE(UIScreenLock::IsLocked());
    const auto claimed = tap.Of<CEvent::MailUpdate>()[1];
    EXPECT_TRUE(claimed.bList);
    EXPECT_EQ(claimed.mailId, 103);
    EXPECT_TRUE(claimed.isGetReward);
    // The claim changes the first sort key, and the start time then picks the place among the
    // rest. 103 ties with 104 on time, so it lands between 102 and 105, just where a claimed 104
    // lands after a re-fetch.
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
    // 125 s from here passes the moment the re-fetch was due, so a timer that outlived the logout
    // would show up as a second request.
    h.RunFor(125, kLongStep);
    EXPECT_EQ(WrittenOf("mail.GetPlayerMail").size(), 1u);
}

/// A mail of the merge tests.
std::shared_ptr<CJsonMail> Mail(int64_t id, int64_t start, bool claimed, const char* title = "") {
    auto m = std::make_shared<CJsonMail>();
    m->id = id;
    m->start_time = start;
    m->end_time = start + 1000;
    m->is_award = claimed;
    m->title = title;
    return m;
}

/// Hands the manager a mail push (`mails` as the push's JSON list) as the connection does.
void PushMails(const std::string& mails) {
    auto ntf = eng::json::ParseRecord<MsgNtfMail>(R"({"code":0,"data":{"mails":)" + mails + "}}");
    // A fatal assertion in a helper only leaves the helper: the calling test goes on, with the
    // failure recorded.
    ASSERT_TRUE(ntf) << ntf.error();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *ntf;
    // The mail is merged by the time FireEvent() returns, so callers check the mailbox at once
    // without pumping frames.
    CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgEventNtfMail(msg));
}

TEST_F(MailMgrTest, APushCarryingOneNewIdTwiceKeepsOneMailWhichTheLookUpFinds) {
    ASSERT_TRUE(Fetched());
    const size_t before = mail->GetMailList().size();
    PushMails(R"([{"id":900,"start_time":1767000000,"title":"first"},)"
              R"({"id":900,"start_time":1767000000,"title":"second"}])");
    const Ids order = Order();
    EXPECT_EQ(std::count(order.begin(), order.end(), 900), 1) << "one id, one mail";
    EXPECT_EQ(order.size(), before + 1);
    ASSERT_NE(mail->GetMail(900), nullptr);
    EXPECT_EQ(mail->GetMail(900)->title, "second") << "the later copy replaced the first";
    EXPECT_TRUE(LookUpMatches());
    EXPECT_TRUE(tap.Of<CEvent::MailUpdate>().back().bList);
}

// The merge puts each mail where appending it and a stable sort of the whole list would: checked against that
// plain reference over seeded pushes that repeat ids within a push and across pushes, change a listed mail's keys
// and tie on both keys.
TEST_F(MailMgrTest, TheMergePlacesMailsAsAppendingAndAStableSortWould) {
    // Both sides start empty, and the ids drawn below allow at most 60 different mails, so the
    // mailbox bound never cuts the list and only the placing is compared.
    mail->Clear();
    MailMgr::MailList reference;
    const auto merge = [&reference](const MailMgr::MailList& mails) {
        for (const auto& m : mails) {
            const auto held =
                std::find_if(reference.begin(), reference.end(), [&m](const auto& r) { return r->id == m->id; });
            // A known id is replaced where it stands instead of being erased and appended. Its old
            // place then decides ties in the stable sort: of two mails with equal keys, the
            // replaced first one stays first.
            if (held != reference.end()) {
                *held = m;
            } else {
                reference.push_back(m);
            }
        }
        // Unclaimed mails come first and newer ones lead within each group, so an unclaimed mail
        // of time 1 stands before a claimed one of time 5.
        std::stable_sort(reference.begin(), reference.end(), [](const auto& a, const auto& b) {
            return a->is_award != b->is_award ? !a->is_award : a->start_time > b->start_time;
        });
    };
    // The seed is fixed, so the push number in a failure message can be reproduced by running the
    // test again.
    std::mt19937 rng(11);
    for (int push = 0; push < 400; ++push) {
        MailMgr::MailList mails;
        // Gives 1 to 4 mails a push, and 40 to 43 on every fiftieth one, starting with push 0, so
        // both small merges and large ones with many repeats within a push are covered.
        const int count = static_cast<int>(rng() % 4) + (push % 50 == 0 ? 40 : 1);
        for (int k = 0; k < count; ++k) {
            // Few ids and few times: repeats and ties are common.
            mails.push_back(Mail(static_cast<int64_t>(rng() % 60), static_cast<int64_t>(rng() % 6), rng() % 3 == 0,
                                 std::to_string(push).c_str()));
        }
        merge(mails);
        mail->UpdateMailList(mails);
        Ids want;
        for (const auto& m : reference) {
            want.push_back(m->id);
        }
        ASSERT_EQ(Order(), want) << "push " << push;
        for (size_t i = 0; i < reference.size(); ++i) {
            // Equal ids are not enough: the same object must stand at each place, which catches a
            // mail whose older copy was kept.
            ASSERT_EQ(mail->GetMailList()[i], reference[i]) << "push " << push << ", place " << i;
        }
        ASSERT_TRUE(LookUpMatches()) << "push " << push;
    }
}

TEST_F(MailMgrTest, TheMailboxKeepsItsBoundDroppingTheOldestClaimedFirstAndLogsOnce) {
    mail->Clear();
    mail->settings().maxMails = 4;
    eng::test::LogCapture log;
    // Newest first among the unclaimed (1, 2), then the claimed (3, 4, 5).
    mail->UpdateMailList(
        {Mail(1, 50, false), Mail(2, 40, false), Mail(3, 60, true), Mail(4, 30, true), Mail(5, 10, true)});
    EXPECT_EQ(Order(), (Ids{1, 2, 3, 4})) << "the oldest claimed mail went";
    EXPECT_EQ(mail->GetMail(5), nullptr);
    EXPECT_TRUE(LookUpMatches());
    // Six mails compete for four places: 6, 1, 2 and 7 are unclaimed, so the claimed 3 and 4 go,
    // although 7 has the oldest start time of all.
    mail->UpdateMailList({Mail(6, 70, false), Mail(7, 5, false)});
    EXPECT_EQ(Order(), (Ids{6, 1, 2, 7})) << "the claimed ones go before any unclaimed";
    mail->UpdateMailList({Mail(8, 80, false)});
    EXPECT_EQ(Order(), (Ids{8, 6, 1, 2})) << "then the oldest unclaimed";
    EXPECT_EQ(mail->GetMail(7), nullptr);
    EXPECT_TRUE(LookUpMatches());
    const auto drops = [&log] {
        size_t n = 0;
        for (const auto& [type, text] : log.Messages()) {
            n += text.find("mail: the mailbox keeps 4 mails") != std::string::npos ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(drops(), 1u) << "one line for the first drop, none for the later ones";
    EXPECT_TRUE(log.Contains("mail: the mailbox keeps 4 mails: dropped the 1 oldest (claimed first)"));

    // A cleared mailbox logs its next drop again.
    mail->Clear();
    mail->UpdateMailList({Mail(1, 1, false), Mail(2, 2, false), Mail(3, 3, false), Mail(4, 4, false), Mail(5, 5, false),
                          Mail(6, 6, false)});
    EXPECT_EQ(Order(), (Ids{6, 5, 4, 3}));
    // The capture spans the whole test, so this total is the first line plus one for the drop
    // after Clear().
    EXPECT_EQ(drops(), 2u);
    EXPECT_TRUE(log.Contains("dropped the 2 oldest"));
}

TEST_F(MailMgrTest, AFloodOfPushedMailsKeepsTheNewestUpToTheDefaultBound) {
    mail->Clear();
    ASSERT_EQ(mail->settings().maxMails, 2000u);
    constexpr int64_t kPushes = 26000;
    for (int64_t i = 1; i <= kPushes; ++i) {
        // Odd ids are unclaimed and even ones claimed, with the id as start time. Each call brings
        // one mail, so the bound is applied again at every step past 2000 and not once at the end.
        mail->UpdateMailList({Mail(i, i, i % 2 == 0)});
    }
    const auto& list = mail->GetMailList();
    ASSERT_EQ(list.size(), 2000u);
    // What stays: the newest unclaimed mails, since every claimed one went first.
    EXPECT_EQ(list.front()->id, kPushes - 1);
    EXPECT_FALSE(list.back()->is_award);
    // Only odd ids remain, two apart: 2000 of them down from 25999 end at 25999 - 3998 = 22001.
    EXPECT_EQ(list.back()->id, kPushes - 1 - 2 * 1999);
    EXPECT_TRUE(LookUpMatches());
}

}  // namespace
}  // namespace wendle::test
