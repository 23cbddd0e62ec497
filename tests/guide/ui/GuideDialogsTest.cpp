// The revenge guide and the free VIP pop-up on their synthesised layouts: the story levels of the three revenge
// modes, the story text and picture, collecting the VIP reward against the local server and what follows its end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/FirstPayDialogPort.h"
#include "devserver/server/DevServer.h"
#include "engine/host/HostBridge.h"
#include "engine/json/RecordMapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "guide/ui/UIGuideRevenge.h"
#include "guide/ui/UIPopupFreeVIP.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::test {
namespace {

// Checks when the revenge story and the free VIP pop-up open, what they show and what their
// buttons lead to, with fakes standing behind the ports they ask. The fixture installs the fakes
// before a test body runs and takes them out afterwards, so a test steers the dialogs by setting
// fields on the fakes and then running frames until the wanted state is reached. The revenge tests
// feed the level in through the player's time variables; the VIP tests start a routine on the
// routine engine. The collecting test also logs in to a server started in the test and picks the
// progress messages off the connector's frame observer.
struct RevengeMode final : BattlePlayerPort {
    int32_t type = 0;
    int32_t RevengeType() override { return type; }
};

// Answers with `canPay` every time, but counts in `asked` just the calls that request the
// configuration; a call with false leaves the count alone.
struct Charge final : ChargeMgrPort {
    bool canPay = false;
    int asked = 0;
    bool CanShowPay(bool bReqConfig) override {
        asked += bReqConfig ? 1 : 0;
        return canPay;
    }
};

struct FirstPay final : FirstPayDialogPort {
    int shows = 0;
    void ShowFirstPay() override { ++shows; }
};

class GuideDialogsTest : public PopupTest {
protected:
    // The member initialisers run before this body, so the fakes installed here already exist.
    // Both dialog classes are registered before a test can open them.
    GuideDialogsTest() {
        UIGuideRevenge::RegisterClass();
        UIPopupFreeVIP::RegisterClass();
        BattlePlayerPort::Install(mode);
        ChargeMgrPort::Install(charge);
        FirstPayDialogPort::Install(firstPay);
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("sendMessage", eng::HostResult::Ok());
        host->Respond("addCustomEvent", eng::HostResult::Ok());
    }
    ~GuideDialogsTest() override {
        // The collecting test's observer captures its local `sent` by reference. That vector is
        // gone once the test body has returned, so the hook must not stay on the connector, which
        // is reached through a shared instance.
        if (GameConnector::HasInstance()) {
            GameConnector::Instance()->Network().FrameObserver = nullptr;
        }
        BattlePlayerPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
        FirstPayDialogPort::Install(nullptr);
        // Pairs with `FakeDialogs::Install()`, which the `dialogs` member's initialiser runs
        // rather than the constructor body.
        DialogsPort::Install(nullptr);
    }
    /// The player's revenge variable of `type` holds `value` (none: no variable).
    static void SetRevengeVar(int32_t type, std::optional<int32_t> value) {
        // For type 20005 and value 2 the text becomes
        // {"time_vars":{"pve_lev_20005_0":{"value":2}}}; with no value `time_vars` stays an empty
        // object.
        std::string json = R"({"time_vars":{)";
        if (value) {
            json += R"("pve_lev_)" + std::to_string(type) + R"(_0":{"value":)" + std::to_string(*value) + "}";
        }
        json += "}}";
        auto parsed = eng::json::ParseRecord<CJsonPlayer>(json);
        // A failed ASSERT returns from this helper alone, so the calling test carries on with the
        // player data it had before. It also keeps the dereference below from touching a failed
        // parse.
        ASSERT_TRUE(parsed) << parsed.error();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = *parsed;
    }
    // A closed story stays in the manager, so finding the dialog is not enough and `IsShow`
    // decides. Without a current manager the answer is false.
    static bool RevengeShown() {
        CUIManager* m = CUIManager::Current();
        return m && m->Get<UIGuideRevenge>() && m->Get<UIGuideRevenge>()->IsShow();
    }
    // A null image or one without the helper gives an empty name, so a missing picture fails the
    // comparison instead of crashing the test.
    static std::string Sprite(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    /// Runs `routine` on the routine engine; `*ended` turns true when it has run to its end.
    static void RunRoutine(eng::Routine routine, std::shared_ptr<bool> ended) {
        // The routine and the flag are passed as parameters, not captured: parameters are kept in
        // the coroutine's own frame, while the lambda object is a temporary that dies at the end
        // of this statement. The shared pointer keeps the flag alive even if the test returns
        // before the routine ends.
        Global::coroutine()->Execute([](eng::Routine r, std::shared_ptr<bool> flag) -> eng::Routine {
            co_await std::move(r);
            *flag = true;
        }(std::move(routine), std::move(ended)));
    }

    std::shared_ptr<RevengeMode> mode = std::make_shared<RevengeMode>();
    std::shared_ptr<Charge> charge = std::make_shared<Charge>();
    std::shared_ptr<FirstPay> firstPay = std::make_shared<FirstPay>();
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    eng::test::UiDriver ui{h};
};

TEST_F(GuideDialogsTest, TheRevengeStoryShowsOnlyAtTheModesStoryLevels) {
    struct Case {
        const char* what;
        int32_t type;
        // The raw variable is one more than the level it stands for: 2 is level 1 and gives plot1,
        // 41 is level 40 and gives plot40.
        std::optional<int32_t> var;
        bool shown;
        const char* text;
        const char* sprite;
    };
    const Case cases[] = {
        {"V at level 1", UIGuideRevenge::kRevengeV, 2, true, "T:world_boss_1_plot1", "revenge_boss_1"},
        {"X at level 6 reads Z's table", UIGuideRevenge::kRevengeX, 7, true, "T:world_boss_3_plot6", "revenge_boss_2"},
        {"Z at level 40", UIGuideRevenge::kRevengeZ, 41, true, "T:world_boss_3_plot40", "revenge_boss_3"},
        {"V at level 5", UIGuideRevenge::kRevengeV, 6, false, "", ""},
        {"Z at level 19, only in V's table", UIGuideRevenge::kRevengeZ, 20, false, "", ""},
        {"V without its variable", UIGuideRevenge::kRevengeV, std::nullopt, false, "", ""},
        {"not a revenge mode", 20005, 2, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mode->type = c.type;
        SetRevengeVar(c.type, c.var);
        // Set again for every case, because opening the story clears it and the check below tells
        // the shown cases from the hidden ones by this flag.
        GuideMgr::Instance()->SetShowRevengeGuide(true);
        UIGuideRevenge::ShowGuide();
        // A hidden case passes this wait at once. The run after it then gives a story that opens
        // wrongly the time to appear before the check.
        ASSERT_TRUE(Until([&] { return !c.shown || RevengeShown(); }));
        Run(0.1);
        EXPECT_EQ(RevengeShown(), c.shown);
        EXPECT_EQ(GuideMgr::Instance()->ShowRevengeGuide(), !c.shown) << "cleared only when the story opens";
        if (c.shown) {
            UIGuideRevenge* dlg = mgr->Get<UIGuideRevenge>();
            ASSERT_NE(dlg->txtDesc, nullptr);
            EXPECT_EQ(dlg->txtDesc->text(), c.text);
            EXPECT_EQ(Sprite(dlg->imgBoss), c.sprite);
            // The story has to be closed within its own case, or the next hidden case would find
            // it still showing.
            ASSERT_TRUE(ui.Click("UIGuideRevenge/btnClose"));
            Run(0.1);
            EXPECT_FALSE(RevengeShown());
            EXPECT_NE(mgr->Get<UIGuideRevenge>(), nullptr) << "a normal close keeps it cached";
        }
    }
}

TEST_F(GuideDialogsTest, AnEnableWithoutTheVariableLeavesTheStoryAsItWas) {
    mode->type = UIGuideRevenge::kRevengeV;
    SetRevengeVar(mode->type, 2);
    UIGuideRevenge::ShowGuide();
    ASSERT_TRUE(Until([] { return RevengeShown(); }));
    UIGuideRevenge* dlg = mgr->Get<UIGuideRevenge>();
    SetRevengeVar(mode->type, std::nullopt);
    // Repeats the set-up on the open dialog now that the variable is gone. No level can be read,
    // so the text and picture of the first pass must stay.
    dlg->InitUI();
    EXPECT_EQ(dlg->txtDesc->text(), "T:world_boss_1_plot1");
    EXPECT_EQ(Sprite(dlg->imgBoss), "revenge_boss_1");
}

TEST_F(GuideDialogsTest, ShowFreeVipEndsOneFrameAfterThePopupExists) {
    auto ended = std::make_shared<bool>(false);
    RunRoutine(UIPopupFreeVIP::ShowFreeVip(), ended);
    int seenAt = -1;
    int endedAt = -1;
    // The pop-up is looked for before the flag within one frame, so both happening in the same
    // frame give equal numbers and fail the later check. Seen at frame 5, an end at 6 or 7 passes.
    // The limit of 320 frames stops the loop if the routine never ends.
    for (int frame = 1; frame <= 320 && endedAt < 0; ++frame) {
        h.Frame(kDt);
        if (seenAt < 0 && UIPopupFreeVIP::Instance()) {
            seenAt = frame;
        }
        if (*ended) {
            endedAt = frame;
        }
    }
    ASSERT_GT(seenAt, 0);
    ASSERT_GT(endedAt, seenAt) << "not in the frame it appears";
    EXPECT_LE(endedAt, seenAt + 2);
    EXPECT_NE(UIPopupFreeVIP::Instance(), nullptr) << "ends while the pop-up stays open";
    EXPECT_EQ(UIPopupFreeVIP::Instance()->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
}

TEST_F(GuideDialogsTest, CollectingSendsFreeTriggerShowsTheMessageAndTheFirstPurchaseMayFollow) {
    auto sc = devserver::ParseScenario(R"({"commands":{}})");
    ASSERT_TRUE(sc) << sc.error();
    devserver::DevServer server(std::move(*sc));
    std::string why;
    ASSERT_TRUE(server.Start(0, &why)) << why;
    std::vector<int32_t> sent;
    // Must be in place before the messages go out. Login traffic passes through it too, so it
    // keeps sent frames alone, and of those just the ones that carry a progress request.
    GameConnector::Instance()->Network().FrameObserver = [&](const TcpNetwork::FrameTrace& t) {
        if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg) {
            if (auto req = t.msg->ReqAs<MsgReqSetNewbieGuideProgress>()) {
                sent.push_back(req->progress);
            }
        }
    };
    GameConnector::Instance()->InitSvrAddrInfo(server.Url());
    bool done = false;
    GameConnector::Instance()->Login(false, "", [&](auto&) { done = true; });
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return done; }, 1200));

    for (bool canPay : {false, true}) {
        SCOPED_TRACE(canPay ? "payment on" : "payment off");
        // `asked` is not reset with the other records, since the check after the loop adds up both
        // rounds: one request each makes 2.
        charge->canPay = canPay;
        firstPay->shows = 0;
        dialogs->calls.clear();
        // Otherwise the success message of the first round could satisfy the search in the second.
        UIPopupMessage::Clear(true);
        // The click moves the phase on to `FreeTrigger`, so each round has to start from `FreeVip`
        // again for that change to be visible.
        GuideMgr::Instance()->NewPlayerGuideFlag = ETeachPhase::FreeVip;
        sent.clear();
        RunRoutine(UIPopupFreeVIP::ShowFreeVip(), std::make_shared<bool>(false));
        ASSERT_TRUE(Until([] { return UIPopupFreeVIP::Instance() != nullptr; }));
        Run(0.2);  // the waiting screen goes
        ASSERT_TRUE(ui.Click("UIPopupFreeVIP/btnGet"));
        EXPECT_EQ(GuideMgr::Instance()->NewPlayerGuideFlag, ETeachPhase::FreeTrigger);
        bool found = false;
        for (const auto& m : UIPopupMessage::AllMessages()) {
            found |= m->Msg == "T:jihuoma_succeed" && m->Style == EMessageTipsStyle::WARING;
        }
        EXPECT_TRUE(found);
        ASSERT_TRUE(Until([] { return UIPopupFreeVIP::Instance() == nullptr; }));
        ASSERT_TRUE(eng::test::PumpUntil(
            h, [&] { return !sent.empty(); }, 1200));
        // Compares the whole list, so a second progress message already sent in this round fails
        // as well as a wrong number.
        EXPECT_EQ(sent, std::vector<int32_t>{16});
        // With payment off there is no call to wait for and the count is checked at once; with
        // payment on the offer may arrive some frames after the pop-up has gone.
        ASSERT_TRUE(Until([&] { return !canPay || firstPay->shows > 0; }));
        EXPECT_EQ(firstPay->shows, canPay ? 1 : 0) << "the first-purchase offer is shown through its port";
        EXPECT_TRUE(dialogs->Of("open").empty()) << "never opened by name past the port";
    }
    EXPECT_EQ(charge->asked, 2) << "each end asks, requesting the offers";
}

}  // namespace
}  // namespace wendle::test
