// The login pass, dialog and page alike: rows and states from the pass variable, the claims with their requests,
// the unlock of the paid track, and what each form does differently.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/pass/LoginPassCore.h"
#include "activities/ui/pass/UIActLoginBP.h"
#include "activities/ui/pass/UIBPDialog.h"
#include "activities/ui/pass/UIBPListItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/assets/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {
namespace {

using S = UIBPListItem::AwardStatus;
// Runs the login pass as a dialog and as a page of the activity center, against the local server
// with fakes for bag, charge and dialogs. Showing either form yields the same kind of core,
// through which the tests read rows and buttons; they press, wait for the reply and then for the
// pushed variable that changes the rows. The row states come from the pass variable in the shared
// player cache, so some tests write it there and refresh the core themselves. Each parameterised
// test runs once per form, while the last test names its forms itself.
enum class Form { Dialog, Page };

// Two days are enough for the states. The second paid reward of day 1 has the number 0 to show
// that such a count is left blank.
constexpr const char* kRows = R"({"battle_pass_login": {"1": {
    "1": {"id": 1, "group": 1, "day": 1, "freeaward": [{"type": 21, "number": 100}],
          "payaward": [{"type": 22, "number": 5}, {"type": 21, "number": 0}]},
    "2": {"id": 2, "group": 1, "day": 2, "freeaward": [{"type": 21, "number": 200}],
          "payaward": [{"type": 22, "number": 6}, {"type": 22, "number": 7}]}}}})";
// The price of 300 is what the ticket tests work against: 299 is too few, 300 is enough.
constexpr const char* kNormal = R"({"normal": {"battlepasslogincost": [{"type": 1, "id": 900, "number": 300}]}})";

class LoginPassTest : public ActivitiesUiTest, public ::testing::WithParamInterface<Form> {
protected:
    // Texts and tables are in place before any form is shown. A failed start or login is fatal
    // here, so the test body does not run.
    void SetUp() override {
        texts.texts = {{"battlepass_login_text_6", "Day {0}"}, {"battlepass_login_text_12", "Unlock for {0}?"}};
        Add<JCBattlePassLogin>(kRows);
        Add<JCNormal>(kNormal);
        ASSERT_TRUE(net.Start("activity-center.json"));
        ASSERT_TRUE(net.LogIn());
    }

    // The ports are static and would outlive the test, so each fake is taken out again.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }

    // The asset's name is built from the config folder and the table type's own key, so the type
    // alone decides which table the text fills. The JSON is encoded first, the form in which the
    // manager is handed its assets.
    template <class T>
    static void Add(const std::string& json) {
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }

    /// Shows the form of `form`; its core, or null.
    LoginPassCore* Show(Form form) {
        if (form == Form::Dialog) {
            UIBPDialog* dlg = Open<UIBPDialog>();
            host = dlg ? &dlg->GameObject() : nullptr;
            return dlg ? &dlg->Core() : nullptr;
        }
        // The page lives only inside the center, so the center gets a parent entry and a child
        // entry that names the page. The child's id, 20001, is the key under which the page is
        // looked up afterwards.
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {20001, UIActNewCenter::kClassFL, 1, "UIActLoginBP"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        // The wait's result is not checked here; if the page never comes, the null core tells the
        // caller.
        Until([this] { return Page() != nullptr; });
        host = Page() ? &Page()->GameObject() : nullptr;
        return Page() ? &Page()->Core() : nullptr;
    }
    /// Presses the shown form's unlock button through the presser.
    bool PressUnlock() { return host && PressIn(*host, "btnUnlockBtn"); }
    // Only for parameterised tests: googletest has no parameter to give in a plain TEST_F, which
    // must name the form instead.
    LoginPassCore* Show() { return Show(GetParam()); }
    // Null while the center is not open, has not attached the page, or holds another class under
    // the id, so it can be polled as a wait condition.
    UIActLoginBP* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(20001)) {
            return nullptr;
        }
        return dynamic_cast<UIActLoginBP*>(center->FunAttachs().at(20001).get());
    }
    static UIBPListItem* Row(LoginPassCore* core, int32_t day) {
        auto it = core->Rows().find(day);
        return it == core->Rows().end() ? nullptr : it->second.get();
    }
    static bool Grey(const eng::Ref<GrayGraphics>& g) { return g && g->IsGray(); }
    // Waits until no message of this command is pending. That also holds when none was sent, so
    // the tests count the requests as well.
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    LocalServerLogin net{h};
    eng::SceneObject* host = nullptr;  ///< the dialog or center page last shown
    // The fakes are installed while the fixture is constructed, which is before the login in the
    // set-up.
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = [] {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
};

TEST_P(LoginPassTest, TheRowsShowTheStatesOfThePassVariableAndTheButtonsTheirGreying) {
    LoginPassCore* core = Show();
    ASSERT_NE(core, nullptr);
    ASSERT_EQ(core->Rows().size(), 2u);
    UIBPListItem* day1 = Row(core, 1);
    UIBPListItem* day2 = Row(core, 2);
    ASSERT_TRUE(day1 && day2);
    EXPECT_EQ(day1->_txtDay->text(), "Day 1");
    EXPECT_EQ(day1->_normalAwardItem->_txtNumber->text(), "100");
    EXPECT_EQ(day1->_advanceAwardItem2->_txtNumber->text(), "") << "a count of 0 shows nothing";
    // The variable's starting state: day 1's free reward is taken, day 2's can be claimed, and the
    // paid track is locked.
    EXPECT_EQ(day1->_normalAwardItem->Status(), S::Rewarded);
    EXPECT_EQ(day1->_advanceAwardItem1->Status(), S::Locked);
    EXPECT_EQ(day1->_advanceAwardItem2->Status(), S::Locked);
    EXPECT_EQ(day2->_normalAwardItem->Status(), S::Signed);
    EXPECT_FALSE(day2->_normalAwardItem->_btnSelf->interactable()) << "a claimable cell's own button is off";
    EXPECT_FALSE(Grey(core->BtnGetAllGray()));
    ASSERT_FALSE(core->UnlockGrays().empty());
    EXPECT_FALSE(Grey(core->UnlockGrays()[0]));
    EXPECT_FALSE(core->UnlockPayAward());
    EXPECT_EQ(core->TxtNumber()->text(), "300");
    EXPECT_EQ(core->TxtTime()->text(), "T:battlepass_login_text_11");
    // Only the dialog has a title; the page's is null and reads as none.
    EXPECT_EQ(core->TxtTitle() ? core->TxtTitle()->text() : std::string("none"),
              GetParam() == Form::Dialog ? "T:battlepass_login_text_1" : "none");
}

TEST_P(LoginPassTest, ARowsButtonsAndClaimAllSendTheirDaysUnderTheLockAndThePushRefreshes) {
    LoginPassCore* core = Show();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(PressIn(Row(core, 2)->GameObject(), "_btnNormal"));
    // Checked before the network is pumped, so the lock must be set by the press itself.
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(Settled("game.receivePassRewards"));
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "the reply removes the lock";
    // The reply and the variable's push are two messages. The reply only lifts the lock, so the
    // new row state needs a wait of its own.
    ASSERT_TRUE(net.Pump([&] { return Row(core, 2)->_normalAwardItem->Status() == S::Rewarded; }))
        << "the variable's push refreshes the row";
    EXPECT_TRUE(Grey(core->BtnGetAllGray())) << "nothing is claimable any more";
    ASSERT_FALSE(dialogs->Of("message").empty());
    EXPECT_EQ(dialogs->Of("message").back().texts[0], "T:jihuoma_succeed");

    ASSERT_TRUE(ui.Click(core->BtnGetAllGray()->GameObject(), ""));  // greyed: nothing
    ASSERT_TRUE(PressIn(Row(core, 1)->GameObject(), "_btnAdvance"));
    // The greyed claim-all button and the locked paid button must both send nothing. Two frames
    // let a wrong request go out before the count, which must still be the one from day 2.
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.receivePassRewards"), 1u);
    EXPECT_EQ(dialogs->Of("message").back().texts[0], "T:battlepass_login_text_9");
    EXPECT_EQ(dialogs->Of("message").back().style, 1003);

    // With a claimable entry under key 0 only, claim-all sends day 0.
    auto var = std::make_shared<CJsonVar>(*SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_progress"));
    // The copied variable would share its map with the cached one, so it gets a new map and the
    // cached values stay untouched until the variable is replaced.
    var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    var->values->InsertOrAssign(0, 1);
    SelfPlayerInfo::Instance()->PlayerInfoCache().SetVarValue("pass_progress", var);
    // The variable was written locally and not pushed by the server, so the form is refreshed by
    // hand.
    core->UpdateUI();
    EXPECT_FALSE(Grey(core->BtnGetAllGray()));
    EXPECT_EQ(Row(core, 2)->_normalAwardItem->Status(), S::Rewarded) << "key 0 changes no row";
    ASSERT_TRUE(ui.Click(core->BtnGetAllGray()->GameObject(), ""));
    ASSERT_TRUE(Settled("game.receivePassRewards"));
    ASSERT_EQ(net.Sent("game.receivePassRewards"), 2u);
    // Bodies are numbered in the order sent: 0 is the row's claim, 1 is claim-all.
    EXPECT_EQ(net.Body("game.receivePassRewards", 0), R"({"day":2})");
    EXPECT_EQ(net.Body("game.receivePassRewards", 1), R"({"day":0})");
}

TEST_P(LoginPassTest, TooFewTicketsOfferTheFormsPurchaseAndEnoughAskFirstThenOnlyTheSecondButtonUnlocks) {
    LoginPassCore* core = Show();
    ASSERT_NE(core, nullptr);
    // One ticket short of the price.
    bag->owned[EType::TYPE_TICKET] = 299;
    ASSERT_TRUE(PressUnlock());
    if (GetParam() == Form::Dialog) {
        ASSERT_EQ(dialogs->Of("buyTicket").size(), 1u);
        EXPECT_TRUE(dialogs->Of("recommend").empty());
    } else {
        ASSERT_EQ(dialogs->Of("recommend").size(), 1u);
        EXPECT_TRUE(dialogs->Of("buyTicket").empty());
        // The offer names the whole price of 300, not the single missing ticket.
        EXPECT_EQ(dialogs->Of("recommend")[0].item->number, 300);
        // A top-up that covers the price runs the unlock click again.
        bag->owned[EType::TYPE_TICKET] = 300;
        // Stands in for a finished top-up. The bag is filled first because the repeated click
        // counts the tickets again.
        dialogs->Of("recommend")[0].done();
        ASSERT_EQ(dialogs->Of("open2").size(), 1u);
        // Drops the question raised by the callback, so both forms go on with an empty record and
        // the count of one below holds for either.
        dialogs->calls.clear();
    }
    bag->owned[EType::TYPE_TICKET] = 300;
    ASSERT_TRUE(PressUnlock());
    ASSERT_EQ(dialogs->Of("open2").size(), 1u);
    EXPECT_EQ(dialogs->Of("open2")[0].texts,
              (std::vector<std::string>{"T:tip", "Unlock for 300?", "T:btn_cancel", "T:btn_ok"}));
    // Buttons count from 1 in the order of the texts: 1 is cancel, 2 is ok.
    ASSERT_TRUE(dialogs->Press(1));
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.unlockPassPayAward"), 0u) << "the first button does nothing";
    ASSERT_TRUE(PressUnlock());
    ASSERT_TRUE(dialogs->Press(2));
    ASSERT_TRUE(Settled("game.unlockPassPayAward"));
    ASSERT_EQ(net.Sent("game.unlockPassPayAward"), 1u);
    EXPECT_EQ(dialogs->Of("message").back().texts[0], "T:battlepass_login_text_8");
    // The push unlocks the track: one paid entry not locked is enough.
    ASSERT_TRUE(net.Pump([&] { return core->UnlockPayAward(); }));
    EXPECT_TRUE(Grey(core->UnlockGrays()[0]));
    // The log line checked below is written with the debug switch on, so the switch comes before
    // the press.
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    // Earlier questions are still on record, so the test compares with their number instead of
    // expecting none.
    const size_t asked = dialogs->Of("open2").size();
    ASSERT_TRUE(PressUnlock());
    EXPECT_TRUE(log.Contains("已经解锁高阶通行证"));
    EXPECT_EQ(dialogs->Of("open2").size(), asked);
}

TEST_P(LoginPassTest, ARefusedUnlockOnlyLogsItsCode) {
    LoginPassCore* core = Show();
    ASSERT_NE(core, nullptr);
    bag->owned[EType::TYPE_TICKET] = 1000;
    ASSERT_TRUE(SetDebugSwitch(true));
    // The server's first unlock succeeds; with the track locked again its second one is refused.
    ASSERT_TRUE(PressUnlock());
    ASSERT_TRUE(dialogs->Press(2));
    ASSERT_TRUE(Settled("game.unlockPassPayAward"));
    ASSERT_TRUE(net.Pump([&] { return core->UnlockPayAward(); }));
    auto var = std::make_shared<CJsonVar>(*SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_progress"));
    var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    // With this single entry the track counts as locked again, but only on the client. The server
    // still has its first unlock on record, which is why it refuses the second.
    var->values->InsertOrAssign(-1, 3);
    SelfPlayerInfo::Instance()->PlayerInfoCache().SetVarValue("pass_progress", var);
    core->UpdateUI();
    ASSERT_FALSE(core->UnlockPayAward());
    eng::test::LogCapture log;
    // The successful unlock already left a message, so only growth from here on would mean one for
    // the refusal.
    const size_t messages = dialogs->Of("message").size();
    ASSERT_TRUE(PressUnlock());
    ASSERT_TRUE(dialogs->Press(2));
    ASSERT_TRUE(Settled("game.unlockPassPayAward"));
    EXPECT_EQ(net.Sent("game.unlockPassPayAward"), 2u);
    EXPECT_TRUE(log.Contains("解锁高阶通行证失败:7"));
    EXPECT_EQ(dialogs->Of("message").size(), messages) << "no message for a refusal";
}

// The function names the runs after their form, where googletest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(BothForms, LoginPassTest, ::testing::Values(Form::Dialog, Form::Page),
                         [](const auto& info) { return info.param == Form::Dialog ? "Dialog" : "Page"; });

using LoginPassFormsTest = LoginPassTest;

// A plain test on the same fixture, since it needs both forms at once; it therefore passes the
// form to each call.
TEST_F(LoginPassFormsTest, ThePageMarksItsDayAndWithBothFormsShownOneClaimIsSent) {
    EXPECT_FALSE(SelfPlayerInfo::Instance()->IsTodayDone(EDayOnceTimesType::LoginBP));
    LoginPassCore* page = Show(Form::Page);
    ASSERT_NE(page, nullptr);
    // Showing the page is enough to mark the day as done; nothing is pressed.
    EXPECT_TRUE(SelfPlayerInfo::Instance()->IsTodayDone(EDayOnceTimesType::LoginBP));
    // A second page shown beside the dialog, outside any center.
    std::vector<std::string> problems;
    // Built straight from its layout with no parent, so this page does not depend on the center
    // staying visible. Widgets that could not be built are reported in the list of problems.
    eng::SceneObject* root = eng::LayoutBuilder::Build(
        eng::SynthesizeLayout("UIActLoginBP", LoginPassCore::Widgets(true), UILink::SynthesisOptions()), nullptr,
        &problems);
    ASSERT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    root->AddComponent<UIActLoginBP>();
    LoginPassCore* dialog = Show(Form::Dialog);
    ASSERT_NE(dialog, nullptr);
    // The page must still be active beside the dialog, or the single request below would prove
    // nothing.
    ASSERT_TRUE(root->ActiveInHierarchy());
    // One press reaches both shown forms, and each would send a claim for day 2.
    ASSERT_TRUE(Press(ui, Row(dialog, 2)->_btnNormal));
    ASSERT_TRUE(Settled("game.receivePassRewards"));
    EXPECT_EQ(net.Sent("game.receivePassRewards"), 1u) << "the second claim is dropped while the first waits";
}

}  // namespace
}  // namespace wendle::test
