// The talent reroll dialogs against the local server: the cost options with their names, counts and owned
// amounts and the centring of a short list, the two refusals of an option, the single reroll on opening, the
// switch to the standard cost once the talent item is gone, the lock after a high roll, a refused reroll, the
// adoption, and both abandons with what the next visit opens.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/panels/UIHeroDetailTalentCom.h"
#include "heroes/ui/talent/UIHeroTalent.h"
#include "heroes/ui/talent/UIHeroTalentCostChoice.h"
#include "heroes/ui/talent/UIHeroTalentReload.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "support/ButtonPress.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {
namespace {

// Hero 8301 uses talent 3 at level 2; the player holds 100 credits and one talent item 9301 (stack 61). The
// standard reroll costs 50 credits. The server rolls talent 5 at level 3 (and takes the item away), then at level 4.
constexpr const char* kTalents = R"({"herotalent": {"3": {"id": 3}, "5": {"id": 5}}})";
// The id 9301 comes back in the options and in the name text, and type 82 is the key by which the
// bag is searched. Quality 3 is there so that the option can be checked to carry the item's
// quality.
constexpr const char* kProps = R"({"prop": {"9301": {"id": 9301, "type": 82, "quality": 3}}})";
constexpr int64_t kHero = 8301;

// Fixture for the talent dialogs. Tables and texts are registered in the constructor, before SetUp
// starts the server and logs in, so they are in place before any dialog is built. The tests then
// change state by clicking and by pumping the connection until a reply has arrived.
class TalentRerollTest : public HeroUiTest {
protected:
    TalentRerollTest() {
        AddTable<JCHero>(R"({"hero": {"1001": {"id": 1001, "quality": 4, "group": 6}}})");
        AddTable<JCHeroTalent>(kTalents);
        AddTable<JCProp>(kProps);
        // This row is the standard cost: type 61, price 50. The tests meet it again as the first
        // option, as the stored cost after the item is gone, and as the 50 in the switch offer.
        AddTable<JCNormal>(R"({"normal": {"talentcost": [{"type": 61, "id": 0, "number": 50}]}})");
        // {0} is replaced by an amount: the owned 100 gives "own 100" in a row, and the price 50
        // gives "pay 50 instead" in the offer further down.
        texts.texts["herotalent_text_16"] = "own {0}";
        texts.texts["herotalent_text_15"] = "pay {0} instead";
    }
    void SetUp() override {
        // The chosen cost is static and outlives the dialogs, so it is cleared here. Otherwise the
        // choice made in one test would still be set when the next one starts.
        UIHeroTalent::TalentCost() = {};
        ASSERT_TRUE(net.Start("hero-talents.json"));
        // Both managers are plugged in between starting the server and logging in, so they are
        // present when the login runs.
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    // The dialogs take their argument as a std::any. An any_cast has to name exactly the stored
    // type, here shared_ptr<UIHeroBagItemData>, so passing a raw pointer or a pointer to another
    // type would not match.
    static std::shared_ptr<UIContex> For(int64_t hero) {
        return std::make_shared<UIContex>(std::any(std::make_shared<UIHeroBagItemData>(hero, true)));
    }
    // Finds a text inside a row by the name its UILink knows it under. A null row or a row without
    // a UILink is not dereferenced; TextOf receives a null text instead.
    static std::string RowText(const eng::SceneObject* row, const char* name) {
        auto* link = row ? row->GetComponent<UILink>() : nullptr;
        return TextOf(link ? link->Get<eng::Text>(name) : nullptr);
    }
    // Pumps until the connection no longer waits for the command's answer. That says nothing about
    // pushes or redrawn texts, so tests that depend on those pump a second time for the effect
    // itself.
    bool Idle(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// The text of the reroll button once its lock state is drawn.
    [[nodiscard]] static std::string RefreshText(const UIHeroTalent& dlg) { return TextOf(dlg._txtRefresh.get()); }

    // A member of the derived class is created after the base members and destroyed before them,
    // which its constructor argument relies on.
    LocalServerLogin net{h};
};

TEST_F(TalentRerollTest, TheOptionsAreTheStandardCostThenOneItemStackAndAShortListIsCentred) {
    UIHeroTalentCostChoice* dlg = Open<UIHeroTalentCostChoice>(For(kHero));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_curTalent.level.get()), " (Lv.2/5)");
    // ShowData is static and returned by reference, so the list can be read, and in the next test
    // edited, without going through the dialog object.
    const auto& options = UIHeroTalentCostChoice::ShowData();
    ASSERT_EQ(options.size(), 2U);
    EXPECT_EQ(options[0].type, 61);
    EXPECT_EQ(options[0].number, 50);
    EXPECT_EQ(options[1].type, 82);
    EXPECT_EQ(options[1].id, 9301);
    EXPECT_EQ(options[1].number, 1) << "the stack's count";
    EXPECT_EQ(options[1].quality, 3);

    // Rows stand in the order of the options: row 0 is the standard cost, row 1 the item.
    ASSERT_EQ(dlg->Rows().size(), 2U);
    const eng::SceneObject* credits = dlg->Rows()[0].get();
    const eng::SceneObject* item = dlg->Rows()[1].get();
    EXPECT_EQ(RowText(credits, "txtName"), "T:resource_type60");
    EXPECT_EQ(RowText(credits, "txtCount"), "50") << "a credit option shows its price";
    EXPECT_EQ(RowText(credits, "txtCost"), "own 100");
    EXPECT_EQ(RowText(item, "txtName"), "T:props9301_name");
    EXPECT_EQ(RowText(item, "txtCount"), "1");
    EXPECT_EQ(RowText(item, "txtCost"), "own 1");

    // Rows 200 wide in a 300-wide viewport: two rows fill it and start at the left, one row is centred.
    auto* content = dlg->_goContent->GetComponent<eng::RectTransform>();
    dlg->_goCostTemp->GetComponent<eng::RectTransform>()->SetSizeDelta({200, 50});
    // The width to fit is set on the content's grandparent. Two rows need 400 of 300, so the pivot
    // goes to the left edge (0); one row needs 200 and gets the middle (0.5).
    dlg->_goContent->parent()->parent()->GetComponent<eng::RectTransform>()->SetSizeDelta({300, 100});
    // The pivot is checked after closing and opening again, so that the new sizes count. Open
    // gives back the same object, which is why the sizes set above and the content pointer remain
    // valid.
    dlg->Close();
    h.Frame();
    ASSERT_EQ(Open<UIHeroTalentCostChoice>(For(kHero)), dlg);
    EXPECT_EQ(content->pivot(), (eng::Vector2{0, 0.5f}));
    // The first reroll's push takes the talent item away.
    HeroMgr::Instance()->ReqHeroRefreshTalent(kHero, 61);
    ASSERT_TRUE(Idle("game.refreshTalentHero"));
    // The item leaves the bag through a push, separate from the reroll's answer. Opening the
    // dialog before it has arrived could still list two options.
    ASSERT_TRUE(net.Pump([] { return PropMgr::Instance()->GetPropWithType(82).empty(); }));
    dlg->Close();
    h.Frame();
    ASSERT_EQ(Open<UIHeroTalentCostChoice>(For(kHero)), dlg);
    EXPECT_EQ(UIHeroTalentCostChoice::ShowData().size(), 1U) << "no talent items: the standard cost only";
    EXPECT_EQ(content->pivot(), (eng::Vector2{0.5f, 0.5f}));
    EXPECT_FALSE(Shown(dlg->Rows()[1].get())) << "the surplus pooled row is hidden";
}

TEST_F(TalentRerollTest, AnAffordableOptionOpensTheRerollAndAShortOneIsRefused) {
    UIHeroTalentCostChoice* dlg = Open<UIHeroTalentCostChoice>(For(kHero));
    ASSERT_NE(dlg, nullptr);
    // Short of items: the dialog's own tip; short of credits: only the bag manager's offer.
    UIHeroTalentCostChoice::ShowData()[1].number = 5;
    ASSERT_TRUE(ui.Click(*dlg->Rows()[1], "btnUse"));
    EXPECT_TRUE(net.Pump([] { return Tip() == "T:not_enough_resource_tip"; }));
    // The old tip is removed so that the empty tip expected below really shows that the credit
    // case raised none.
    HideTip();
    UIHeroTalentCostChoice::ShowData()[0].number = 500;
    // Clearing the recorded calls ensures that the "recommend" found below stems from this click.
    // The price 500 is above the 100 credits held.
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click(*dlg->Rows()[0], "btnUse"));
    h.Frame();
    ASSERT_NE(Last("recommend"), nullptr) << "the credit purchase is offered";
    EXPECT_EQ(Tip(), "");
    EXPECT_TRUE(dlg->IsShow());
    EXPECT_TRUE(Opened().empty());

    // 50 of 100 credits is affordable, so the same button now stores the option as the reroll
    // cost, opens the reroll dialog and disposes this one.
    UIHeroTalentCostChoice::ShowData()[0].number = 50;
    ASSERT_TRUE(ui.Click(*dlg->Rows()[0], "btnUse"));
    EXPECT_TRUE(dlg->disposed());
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIHeroTalent"});
    EXPECT_EQ(UIHeroTalent::TalentCost().type, 61);
    EXPECT_EQ(UIHeroTalent::TalentCost().number, 50);
    h.Frame();
    EXPECT_EQ(UIHeroTalentCostChoice::ShowData().size(), 2U) << "the options outlive the dialog";
}

TEST_F(TalentRerollTest, OpeningRerollsOnceThenTheUsedUpItemSwitchesToTheStandardCostAndAHighRollLocks) {
    UIHeroTalent::TalentCost() = {};
    // Filled in by hand with the values the cost choice offers for the item, so that the reroll
    // dialog can be tested without going through the choice first.
    UIHeroTalent::TalentCost().type = 82;
    UIHeroTalent::TalentCost().id = 9301;
    UIHeroTalent::TalentCost().number = 1;
    UIHeroTalent* dlg = Open<UIHeroTalent>(For(kHero));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Idle("game.refreshTalentHero"));
    // The 61 in the body is the stack id, not the cost type 61 that stands for credits. Paying
    // with credits sends itemId 0, as the second request below shows.
    EXPECT_EQ(net.Body("game.refreshTalentHero"), R"({"heroId":8301,"itemId":61})") << "paid with the item's stack";
    ASSERT_TRUE(net.Pump([&] { return TextOf(dlg->_newTalent.level.get()) == " (Lv.3/5)"; }));
    EXPECT_EQ(TextOf(dlg->_curTalent.level.get()), " (Lv.2/5)");
    EXPECT_TRUE(dlg->_btnRefresh->interactable()) << "a level-3 roll does not lock";
    EXPECT_EQ(RefreshText(*dlg), "T:btn_reroll");
    EXPECT_EQ(TextOf(dlg->_txtCost.get()), "1");

    dlg->Close();
    h.Frame();
    // Open returns the same object, and the reroll on opening belongs to its first showing.
    // Without that rule, closing and reopening would pay again; the count staying at 1 proves it.
    ASSERT_EQ(Open<UIHeroTalent>(For(kHero)), dlg);
    h.Frame();
    EXPECT_EQ(net.Sent("game.refreshTalentHero"), 1U) << "only the first showing rerolls";

    // The push took the item away: the reroll offers the standard cost instead.
    ASSERT_TRUE(ui.Click("btnRefresh"));
    const auto* offer = Last("open2");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->texts, (std::vector<std::string>{"T:tip", "pay 50 instead", "T:btn_ok", "T:btn_cancel"}));
    // One offer is answered twice to cover both branches: first the cancel button, which must send
    // nothing even after a frame, then the OK button, which sends the request.
    offer->callback(DialogsPort::Button2);
    h.Frame();
    EXPECT_EQ(net.Sent("game.refreshTalentHero"), 1U) << "cancelled";
    offer->callback(DialogsPort::Button1);
    ASSERT_TRUE(Idle("game.refreshTalentHero"));
    EXPECT_EQ(net.Body("game.refreshTalentHero", 1), R"({"heroId":8301,"itemId":0})");
    // Accepting the offer also overwrites the stored cost, from type 82 to the standard type 61,
    // so later rerolls pay with credits without asking again.
    EXPECT_EQ(UIHeroTalent::TalentCost().type, 61);

    // Level 4: the reroll is locked for three seconds, counting down behind its text.
    ASSERT_TRUE(net.Pump([&] { return TextOf(dlg->_newTalent.level.get()) == " (Lv.4/5)"; }));
    EXPECT_EQ(TextOf(dlg->_txtCost.get()), "50");
    EXPECT_FALSE(dlg->_btnRefresh->interactable());
    EXPECT_TRUE(dlg->_refreshGray->IsGray());
    EXPECT_EQ(RefreshText(*dlg), "T:btn_reroll 3");
    EXPECT_TRUE(h.RunUntil([&] { return RefreshText(*dlg) == "T:btn_reroll 2"; }, 70));
    EXPECT_TRUE(h.RunUntil([&] { return RefreshText(*dlg) == "T:btn_reroll 1"; }, 70));
    EXPECT_FALSE(dlg->_btnRefresh->interactable());
    EXPECT_TRUE(h.RunUntil([&] { return dlg->_btnRefresh->interactable(); }, 70));
    EXPECT_EQ(RefreshText(*dlg), "T:btn_reroll");
    EXPECT_FALSE(dlg->_refreshGray->IsGray());

    // A refused reroll fires nothing: the dialog stays as it was.
    ASSERT_TRUE(ui.Click("btnRefresh"));
    // Waiting for the third request first proves that the click reached the server. The unchanged
    // level below is then due to the refusal and not to a click that sent nothing.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.refreshTalentHero") == 3U; }));
    ASSERT_TRUE(Idle("game.refreshTalentHero"));
    h.Frame();
    EXPECT_EQ(TextOf(dlg->_newTalent.level.get()), " (Lv.4/5)");
    EXPECT_TRUE(dlg->_btnRefresh->interactable());

    ASSERT_TRUE(ui.Click("btnConfirm"));
    // The dialog goes away on the server's answer, not on the click. It is looked up through the
    // manager because the dlg pointer may no longer be valid by then.
    ASSERT_TRUE(net.Pump([&] { return mgr->Get<UIHeroTalent>() == nullptr; }));
    EXPECT_EQ(net.Body("game.equipTalentHero"), R"({"agree":true,"index":1,"heroId":8301})");
    EXPECT_EQ(UIHeroTalent::TalentCost().type, 61) << "the cost outlives the dialog";
}

TEST_F(TalentRerollTest, AbandoningTheRollLeavesItPendingAndAbandoningThePendingOneLeadsBackToTheCostChoice) {
    // The standard cost is copied into the static before opening, since the dialog rerolls at once
    // and needs to know how to pay.
    UIHeroTalent::TalentCost() = *HeroMgr::Instance()->TalentRefreshCost();
    UIHeroTalent* dlg = Open<UIHeroTalent>(For(kHero));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Idle("game.refreshTalentHero"));
    const eng::Ref<UIHeroTalent> ref(dlg);  // the press's frames may free it already
    ASSERT_TRUE(ui.Click("btnAbandon"));
    EXPECT_TRUE(!ref || ref->disposed());
    h.Frame();
    const auto hero = HeroMgr::Instance()->GetHeroData(kHero);
    ASSERT_NE(hero, nullptr);
    // Abandoning the fresh roll drops the dialog but keeps the rolled talent on the hero. The
    // pending talent is what the detail panel looks at next.
    ASSERT_NE(hero->GetHeroUnUseTalentSkill(), nullptr) << "the rolled talent is pending";

    auto* panel = BuildOne<UIHeroDetailTalentCom>("UIHeroDetailTalentCom");
    ASSERT_NE(panel, nullptr);
    panel->Show(std::make_shared<UIHeroBagItemData>(kHero, true));
    // The panel's button picks the dialog by the hero's state: with a pending talent it leads to
    // the reload dialog, without one to the cost choice. Both outcomes are checked here, before
    // and after the second abandon.
    ASSERT_TRUE(Press(ui, panel->_btnTalentRefresh));
    EXPECT_EQ(Opened().back(), "UIHeroTalentReload");

    UIHeroTalentReload* reload = Open<UIHeroTalentReload>(For(kHero));
    ASSERT_NE(reload, nullptr);
    EXPECT_EQ(TextOf(reload->_newTalent.level.get()), " (Lv.3/5)");
    const eng::Ref<UIHeroTalentReload> reloadRef(reload);  // the press's frames may free it already
    ASSERT_TRUE(ui.Click("btnAbandon"));
    EXPECT_TRUE(!reloadRef || reloadRef->disposed());
    // Read from the hero object fetched earlier, so the abandon cleared the pending talent in
    // place, without any answer from the server.
    EXPECT_EQ(hero->GetHeroUnUseTalentSkill(), nullptr);
    // The extra frame gives a request that was merely queued the chance to go out before the count
    // is compared with 0.
    h.Frame();
    EXPECT_EQ(net.Sent("game.equipTalentHero"), 0U) << "the abandon sends nothing";
    ASSERT_TRUE(Press(ui, panel->_btnTalentRefresh));
    EXPECT_EQ(Opened().back(), "UIHeroTalentCostChoice");
}

TEST_F(TalentRerollTest, ThePendingTalentIsAdoptedAndTheDialogClosesOnTheConfirmation) {
    UIHeroTalent::TalentCost() = *HeroMgr::Instance()->TalentRefreshCost();
    // Rerolls through the manager with itemId 0, the standard cost, and without the reroll dialog,
    // so the rolled talent is already pending when the reload dialog opens.
    HeroMgr::Instance()->ReqHeroRefreshTalent(kHero, 0);
    ASSERT_TRUE(Idle("game.refreshTalentHero"));
    UIHeroTalentReload* reload = Open<UIHeroTalentReload>(For(kHero));
    ASSERT_NE(reload, nullptr);
    EXPECT_EQ(TextOf(reload->_newTalent.level.get()), " (Lv.3/5)");
    EXPECT_EQ(TextOf(reload->_curTalent.level.get()), " (Lv.2/5)");
    ASSERT_TRUE(ui.Click("btnConfirm"));
    ASSERT_TRUE(net.Pump([&] { return mgr->Get<UIHeroTalentReload>() == nullptr; }));
    EXPECT_EQ(net.Body("game.equipTalentHero"), R"({"agree":true,"index":1,"heroId":8301})");
}

}  // namespace
}  // namespace wendle::test
