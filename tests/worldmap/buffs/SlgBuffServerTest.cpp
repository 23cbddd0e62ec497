// The world-map buffs against the local server: the login's buffs and their sums over time, the
// buff pushes in their turns (the same key deleted and updated, empty lists, a push during the
// tutorial, a key only the player cache holds), and the item-use request.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/MsgCommandTable.h"
#include "net/records/BaseRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "WorldMapTestCommands.gen.h"

namespace wendle::test {
namespace {

constexpr int64_t kServerTime = 1767600000;  // the scenario's clock, which "$now" names

using Tap = EventTap<CEvent::UpdateSlgBuff, CEvent::SlgBuffDelete, CEvent::SlgBuffChange, CEvent::SlgBuffAdd,
                     CEvent::UpdateSlgBuffEnd, CEvent::UsePropSuccess>;
using Names = std::vector<std::string>;

class SlgBuffServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(net.Start("slgbuff.json"));
        net.Plug<SlgBuffMgr>();
        tap = std::make_unique<Tap>();
        ASSERT_TRUE(net.LogIn());
        mgr = SlgBuffMgr::Instance();
    }

    /// Asks the server for its next buff push and waits (bounded) until the push was handed out.
    ::testing::AssertionResult NextPush() {
        const size_t before = tap->Count<CEvent::UpdateSlgBuff>();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Req = CSTcpMsgReq::Create<TestReqBuffPush>();
        GameConnector::SendMsg(std::move(msg), {}, false, true, false);
        if (!net.Pump([&] { return tap->Count<CEvent::UpdateSlgBuff>() > before; })) {
            return ::testing::AssertionFailure() << "no buff push arrived";
        }
        return ::testing::AssertionSuccess();
    }

    /// The manager's events since the last call, without the push itself.
    Names Fired() {
        Names names;
        for (const auto& name : tap->Names()) {
            if (name != "UpdateSlgBuff") {
                names.push_back(name);
            }
        }
        tap->Clear();
        return names;
    }

    std::vector<int32_t> Keys() const {
        std::vector<int32_t> keys;
        for (const auto& [key, buff] : mgr->OwnerBuffs()) {
            keys.push_back(key);
        }
        return keys;
    }

    static const CJsonSlgBuff* Cached(int32_t key) {
        const auto* map = SelfPlayerInfo::Instance()->PlayerInfoCache().SlgBuffs();
        const auto* found = map ? map->Find(key) : nullptr;
        return found ? found->get() : nullptr;
    }

    static bool Idle() { return !GameConnector::Instance()->Network().IsWaittingMsg("game.useProp"); }

    eng::test::EngineHarness h;
    EchoTexts texts{"T:"};  // every key answers "T:" and the key
    LocalServerLogin net{h};
    ScopedCommandRows commands{WorldMapTestCommandRows()};
    std::unique_ptr<Tap> tap;
    SlgBuffMgr* mgr = nullptr;
};

TEST_F(SlgBuffServerTest, TheLoginFiresNothingAndTheSumsFollowValidityAndTime) {
    EXPECT_TRUE(tap->All().empty()) << "the login fires nothing";
    EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    struct Case {
        int32_t key;
        bool valid;
        int32_t remain;
    };
    const std::vector<Case> cases = {
        {1, true, 0},     // permanent
        {2, false, 0},    // no end time
        {4, true, 3600},  // running
        {5, true, 600},   // ends at "$now+600"
        {6, true, 300},   // starts later: its whole length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto& buff = *mgr->OwnerBuffs().Find(c.key);
        EXPECT_EQ(buff->IsBuffValid(), c.valid);
        EXPECT_NEAR(buff->RemainTime(), c.remain, c.remain > 300 ? 2 : 0);
    }
    EXPECT_EQ(mgr->GetBuffValueByType(7), 300) << "the buff without end time never counts";
    EXPECT_EQ(mgr->GetBuffDataByType(200).size(), 2u) << "the hero's and the military's";
    EXPECT_EQ(mgr->MILI_ACTION_ADD(2), 5);
    EXPECT_EQ(mgr->ActualMarchTime(100, false), 246);

    // The type-1 buff stops at "$now+600", with no event.
    Utility::SetServerTime(kServerTime + 599);
    EXPECT_EQ(mgr->GetBuffValueByType(1), 5000);
    Utility::SetServerTime(kServerTime + 600);
    EXPECT_EQ(mgr->GetBuffValueByType(1), 0);
    EXPECT_EQ(mgr->ActualMarchTime(100, false), 370);
    EXPECT_EQ(mgr->GetBuffValueByType(7), 300) << "the permanent one keeps counting";
    EXPECT_TRUE(tap->All().empty());
}

TEST_F(SlgBuffServerTest, PushesInTheirTurns) {
    // The same key deleted and updated in one push: removed, then added, and present at the end.
    ASSERT_TRUE(NextPush());
    EXPECT_EQ(Fired(), (Names{"SlgBuffDelete", "SlgBuffAdd", "UpdateSlgBuffEnd"}));
    EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3, 4, 6, 5}));
    EXPECT_EQ((*mgr->OwnerBuffs().Find(5))->ServerData()->id, 515);
    EXPECT_EQ(mgr->GetBuffValueByType(1), 2500);
    ASSERT_NE(Cached(5), nullptr);
    EXPECT_EQ(Cached(5)->id, 515) << "the player cache follows";

    // Both lists empty: only the end.
    ASSERT_TRUE(NextPush());
    EXPECT_EQ(Fired(), (Names{"UpdateSlgBuffEnd"}));

    // During the tutorial a push changes nothing.
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(3);
    ASSERT_TRUE(NextPush());
    EXPECT_EQ(Fired(), Names{});
    EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3, 4, 6, 5}));
    EXPECT_NE(Cached(1), nullptr);
    EXPECT_EQ(Cached(9), nullptr);

    // A key the manager no longer holds: only the player cache loses it.
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
    mgr->ClearCache();
    ASSERT_NE(Cached(3), nullptr);
    ASSERT_TRUE(NextPush());
    EXPECT_EQ(Fired(), (Names{"UpdateSlgBuffEnd"}));
    EXPECT_EQ(Cached(3), nullptr);
    EXPECT_TRUE(mgr->OwnerBuffs().empty());
}

TEST_F(SlgBuffServerTest, UsingAnItemCallsBackFirstTipsRefusalsAndOnlyFreesTheLockOnATimeOut) {
    std::vector<std::string> seen;  // per reply: its code and the tip shown when the callback ran
    auto callback = [&](const std::shared_ptr<CSTcpMsg>& msg) {
        seen.push_back(std::to_string(msg->Rsp->code) + " " + UIPopupTips::tips());
    };
    auto use = [&] {
        mgr->ReqUseProp(25201, 2, true, std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{7, 8}), callback);
        EXPECT_TRUE(UIScreenLock::IsLocked());
        EXPECT_FALSE(Idle());
    };

    use();
    ASSERT_TRUE(net.Pump([] { return Idle() && !UIScreenLock::IsLocked(); }));
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":[7,8],"buy":true,"item_id":25201,"number":2})");
    EXPECT_EQ(Fired(), (Names{"UsePropSuccess"}));

    use();
    ASSERT_TRUE(net.Pump([] { return Idle() && !UIScreenLock::IsLocked(); }));
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_5");
    EXPECT_EQ(Fired(), Names{}) << "a refusal fires nothing";
    EXPECT_EQ(seen, (std::vector<std::string>{"0 ", "5 "})) << "the callback runs before the code is looked at";

    use();  // dropped: the time-out frees the lock and calls nobody
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [] { return Idle() && !UIScreenLock::IsLocked(); }, 1200, 0.001));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(Fired(), Names{});
    EXPECT_EQ(net.Sent("game.useProp"), 3u);
}

}  // namespace
}  // namespace wendle::test
