// Test support for the pass dialogs: their level and sale rows, the hero-arena season, the operation activity, and a
// player logged in on the local server's pass-dialog scenario (equipment pass 20010 at level 12 with its level 7
// free reward unclaimed, 20011 with two tracks, the season pass 30001 and the operation pass).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/BasePassMgr.h"
#include "activities/OperationYRPassMgr.h"
#include "activities/PassFixtures.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroBattleMgr.h"
#include "net/GameConnector.h"
#include "player/ui/pass/PassDialogBase.h"
#include "player/ui/PlayerDialogs.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ScreenTest.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

// Base of the pass dialog tests. SetUp supplies the tables, texts and fake ports and then logs in;
// the helpers open a dialog and read its widgets by their link names. Tests that need the
// operation pass add its activity themselves.
class PassUiTest : public ScreenTest {
protected:
    static constexpr const char* kBuy = "game.purchaseBattlePass";
    static constexpr const char* kClaim = "game.receiveBattlePassRewards";

    PassUiTest() { RegisterPlayerDialogs(); }

    void SetUp() override {
        // 20010: levels 1-15 with three tracks; 20011: 1-8 with two; the season pass 30001: 1-5; the operation pass
        // 20009: 1-10. A level L takes 100 L points; track t of level L gives item L x 10 + t and two of item 9999.
        AddTable<JCCampaignBattlePass>(PassTableJson({PassLevels(20010, 1001, 1, 15), PassLevels(20011, 2001, 1, 8, 2),
                                                      PassLevels(30001, 3001, 1, 5), PassLevels(20009, 4001, 1, 10)}));
        // Lev says which of a group's purchases a row is, and group ties it to the levels above.
        // The operation rows differ in type, 2, and group, 20009. Group 20011 has a single row,
        // which is what its missing second button rests on.
        AddTable<JCJudianZhanBattlePassSell>(
            R"({"battle_pass_sell":{)"
            R"("2001":{"id":2001,"type":20010,"group":20010,"Lev":1,"givepoint":50,"cost":[{"type":61,"id":0,"number":100}]},)"
            R"("2002":{"id":2002,"type":20010,"group":20010,"Lev":2,"givepoint":90,"cost":[{"type":61,"id":0,"number":300}]},)"
            R"("2101":{"id":2101,"type":20011,"group":20011,"Lev":1,"givepoint":40,"cost":[{"type":61,"id":0,"number":80}]},)"
            R"("3101":{"id":3101,"type":30001,"group":30001,"Lev":1,"givepoint":30,"cost":[{"type":61,"id":0,"number":60}]},)"
            R"("3102":{"id":3102,"type":30001,"group":30001,"Lev":2,"givepoint":60,"cost":[{"type":61,"id":0,"number":90}]},)"
            R"("4101":{"id":4101,"type":2,"group":20009,"Lev":1,"givepoint":70,"cost":[{"type":61,"id":0,"number":50}]},)"
            R"("4102":{"id":4102,"type":2,"group":20009,"Lev":2,"givepoint":20,"cost":[{"type":61,"id":0,"number":70}]}}})");
        // battlePassId leads from the season to group 30001, and the two addPassPoint values fill
        // the hero-arena point line.
        AddTable<JCAreaSeason>(R"({"area_season": [{"id": 1, "battlePassId": 30001, "addPassPoint": [3, 7],)"
                               R"( "startTime": "2026-01-01 00:00:00", "endTime": "2030-01-01 00:00:00"}]})");
        // These are the templates whose filled-in values the tests compare. Texts without an entry
        // appear in the expectations as "T:" and their id.
        texts.texts = {{"forge_pass_desc8", "{0}/{1}"},
                       {"sspvp_desc_8", "{0}/{1}"},
                       {"forge_pass_desc5", "+{0}"},
                       {"sspvp_desc_1", "+{0}"},
                       {"campaign_text_152", "Lv.{0}"},
                       {"newheroarea_tips9", "win {0}, lose {1}"},
                       {"limit_purchase_tip12", "{0} of {1} for {2}"}};
        dialogs = FakeDialogs::Install();
        bag = FakeBagMgr::Install();
        charge = FakeChargeMgr::Install();
        // Enough for each single purchase in the sale table, the dearest being 300. A test of the
        // top-up lowers it.
        bag->owned[EType::TYPE_CREDIT] = 500;
        // A failed start or login ends SetUp, and GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(net.Start("pass-dialogs.json"));
        ASSERT_TRUE(net.LogIn());
        // Runs after the season table has been added, so that the configuration it sets up can
        // include the season.
        HeroBattleMgr::Instance()->InitCfg();
    }
    // The ports are installed globally, so they are taken out again to keep this test's fakes from
    // serving the next one.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }

    /// The operation activity, ending `left` seconds from now.
    static void OperationActivity(int64_t left) {
        JCActivityData row;
        row.id = 77;
        row.durationTime = 60;
        // The activity lasts 60 minutes, so its start is an hour before the wanted end. With left
        // = 3600 it starts now; with left = -5 it started 3605 seconds ago and has been over for
        // 5.
        row.startTime = Utility::GetServerTime() - 60 * 60 + left;
        row.extraData = std::make_shared<JCActivityDataEx>();
        // Names the pass group as text; it must match the group of the operation pass's level and
        // sale rows.
        row.extraData->type = "20009";
        ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer({row}));
    }

    // Opens a dialog on the given pass group. Tab 0 means no context at all, as for the dialogs
    // that find their group themselves. Callers check the result for null before using it.
    template <class T>
    T* OpenPass(int32_t tab = 0) {
        auto ctx = std::make_shared<UIContex>();
        ctx->tabIndex = tab;
        return Open<T>(tab ? ctx : nullptr);
    }
    // Needs an open dialog whose root carries a UILink; neither is checked here.
    static UILink& Link(PassDialogBase* d) { return *d->GameObject().GetComponent<UILink>(); }
    static std::string Text(PassDialogBase* d, const char* name) { return TextOf(Link(d).Get<eng::Text>(name)); }
    static bool On(PassDialogBase* d, const char* name) { return Shown(Link(d).Get(name)); }
    // True when the named object has a GrayGraphics that is set to grey. A missing object or
    // component reads as not grey.
    static bool Gray(PassDialogBase* d, const char* name) {
        const eng::SceneObject* o = Link(d).Get(name);
        const GrayGraphics* g = o ? o->GetComponent<GrayGraphics>() : nullptr;
        return g && g->IsGray();
    }
    static float Fill(PassDialogBase* d, const char* name) { return Link(d).Get<eng::Image>(name)->fillAmount(); }
    // Pumps until the connector is no longer waiting on the command, and returns what the pump
    // reports.
    bool Idle(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// The confirmations asked for, by their contents.
    [[nodiscard]] std::vector<std::string> Confirmations() const {
        std::vector<std::string> out;
        for (const FakeDialogs::Call& c : dialogs->Of("open1")) {
            // Entry 1 of the call's texts is the message body. The list covers the whole test so
            // far, in call order, and at() throws if a call has fewer than two texts.
            out.push_back(c.texts.at(1));
        }
        return out;
    }

    // Built on the harness h inherited from ScreenTest, which as a base-class member exists before
    // this one.
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs;
    std::shared_ptr<FakeBagMgr> bag;
    std::shared_ptr<FakeChargeMgr> charge;
};

}  // namespace wendle::test
