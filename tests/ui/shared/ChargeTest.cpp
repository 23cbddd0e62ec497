// The charge dialogs: the recommended pack for a missing cost, the list, the auto-launch, the
// charge notice, the entries' two forms and presses, and the charge page's tabs and analytics.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakeStoreMgr.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIWaiting.h"
#include "ui/shared/UICharge.h"
#include "ui/shared/UIChargeItem.h"
#include "ui/shared/UIRecommendCharge.h"

namespace wendle::test {
namespace {

// Drives the recommendation pop-up and the charge page against fake bag, charge, store and dialog
// managers. A test sets the owned amounts and the offered packs, opens a dialog, waits until it is
// shown and the waiting screen is gone, then reads its widgets or presses them. Presses come back
// as entries in the fakes' order and purchase lists, and the pop-up's answer lands in the
// fixture's list of results. Refreshes are caused by firing global events, so changed fake data
// has to be in place before the event goes out.
std::shared_ptr<ChargeData> Pack(const std::string& id, int64_t credits, int64_t tickets, int64_t bonus = 0) {
    auto d = std::make_shared<ChargeData>();
    d->ProductId = id;
    d->CreditsCnt = credits;
    d->TicketCnt = tickets;
    d->JXZLCnt = bonus;
    d->ShowPrice = id + "$";
    return d;
}

JCItemData Cost(EType type, int64_t number) {
    JCItemData c;
    c.type = static_cast<int32_t>(type);
    c.number = number;
    return c;
}

bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

class ChargeTest : public PopupTest {
protected:
    ChargeTest() {
        // Keys left out of this table come up as "T:" plus the key, which is how a test below
        // recognises the ticket offer.
        texts.texts = {{"you_need_more_resources", "Need {0} {1}"},
                       {"resource_type60", "Gems"},
                       {"resource_type62", "Tickets"},
                       {"recharge_text_4", "No tickets"}};
        // The sizes are out of order on purpose for the checks: a list reading 980, 300, 60 can
        // only come from sorting, not from the order of the offers.
        charge->packs[EPayGroup::Normal] = {Pack("p60", 60, 0), Pack("p980", 980, 0, 2), Pack("p300", 300, 0)};
        charge->packs[EPayGroup::Ticket] = {Pack("t10", 0, 10), Pack("t50", 0, 50)};
        host->Respond("addCustomEvent", eng::HostResult::Ok());
        eng::Host::Install(h.GetEngine(), host);
    }
    // Null before the first opening and again after the pop-up is closed, so callers test it or
    // open the pop-up first.
    static UIRecommendCharge* R() { return UIRecommendCharge::Instance(); }
    static bool RecShown() { return R() && R()->IsShow(); }
    /// The products of the shown entries of a list, in order.
    static std::vector<std::string> Listed(const std::vector<eng::Ref<UIChargeItem>>& items) {
        std::vector<std::string> out;
        for (const auto& item : items) {
            if (item && item->GameObject().ActiveSelf() && item->Pack()) {
                out.push_back(item->Pack()->ProductId);
            }
        }
        return out;
    }
    // Dereferences the pop-up unchecked: call it only after Recommend has shown it. An empty
    // result means that the recommended entry is hidden or holds no pack.
    static std::string Recommended() {
        UIChargeItem* rec = R()->_recChargeItem;
        return rec && rec->GameObject().ActiveSelf() && rec->Pack() ? rec->Pack()->ProductId : "";
    }
    void Recommend(EType type, int64_t number, bool autoLaunch = false) {
        // The cost lives in this helper's frame, so the pointer handed over is good only until the
        // helper returns; the wait below runs while it is still alive.
        const JCItemData cost = Cost(type, number);
        UIRecommendCharge::ShowRecommend(&cost, autoLaunch, [this](bool ok) { done.push_back(ok); });
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after the
        // call still run. The waiting screen must be gone as well as the pop-up shown.
        ASSERT_TRUE(Until([] { return RecShown() && !UIWaiting::isShow(); }));
    }
    static void NtfCharge() {
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventNtfCharge(std::make_shared<CSTcpMsg>()));
    }

    // Members are built in this order before the constructor body runs, so the fakes are already
    // installed when the body fills in packs and host replies.
    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeStoreMgr> store = FakeStoreMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    // One element per answer of the pop-up: true for affordable, false for closed by hand.
    // Comparing the whole list also catches an answer given twice.
    std::vector<bool> done;
};

TEST_F(ChargeTest, TheSmallestPackCoveringTheMissingAmountIsRecommendedAndTheRestListedLargestFirst) {
    struct Case {
        const char* what;
        EType type;
        int64_t cost;
        int64_t owned;
        std::string recommended;
        std::vector<std::string> listed;
        std::string title;
    };
    // What counts is cost minus owned: 250 - 100 = 150 skips the 60 pack and takes 300. An equal
    // size covers, so 60 takes p60, while 301 is one too many for p300 and moves up to p980. When
    // no pack covers the amount, as with 5000, the largest is offered. The recommended pack is
    // left out of the list below it.
    const Case cases[] = {
        {"150 missing", EType::TYPE_CREDIT, 250, 100, "p300", {"p980", "p60"}, "Need <color=#00FF66>150</color> Gems"},
        {"exactly 60", EType::TYPE_CREDIT, 60, 0, "p60", {"p980", "p300"}, "Need <color=#00FF66>60</color> Gems"},
        {"more than any",
         EType::TYPE_CREDIT,
         5000,
         0,
         "p980",
         {"p300", "p60"},
         "Need <color=#00FF66>5000</color> Gems"},
        {"change credits",
         EType::TYPE_CHANGE_CREDIT,
         301,
         0,
         "p980",
         {"p300", "p60"},
         "Need <color=#00FF66>301</color> Gems"},
        {"tickets", EType::TYPE_TICKET, 20, 0, "t50", {"t10"}, "Need <color=#00FF66>20</color> Tickets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the whole map, so amounts owned in an earlier case do not count in this one.
        bag->owned = {{c.type, c.owned}};
        // No case closes the pop-up, so from the second one on this call also has to replace what
        // the case before put on screen.
        Recommend(c.type, c.cost);
        EXPECT_EQ(Recommended(), c.recommended);
        EXPECT_EQ(Listed(R()->Items()), c.listed);
        EXPECT_EQ(R()->_txtTitle->text(), c.title);
    }
    EXPECT_TRUE(charge->orders.empty()) << "nothing bought without the auto-launch";
}

TEST_F(ChargeTest, WithoutPacksNothingIsRecommendedAndTheAutoLaunchStartsOneOrderOnly) {
    // Without offers the auto-launch has nothing to order, yet the pop-up still opens with an
    // empty list.
    charge->packs.clear();
    Recommend(EType::TYPE_CREDIT, 100, true);
    EXPECT_EQ(Recommended(), "");
    EXPECT_TRUE(Listed(R()->Items()).empty());
    EXPECT_TRUE(charge->orders.empty());

    charge->packs[EPayGroup::Normal] = {Pack("p60", 60, 0), Pack("p300", 300, 0)};
    // 100 is missing and p60 is too small, so p300 is the pack ordered without a press.
    Recommend(EType::TYPE_CREDIT, 100, true);
    EXPECT_EQ(charge->orders, std::vector<std::string>{"p300"});
    // The update makes the open pop-up choose again; it must not repeat the automatic order, or
    // one opening would charge twice.
    CEventManager::FireEvent(EventSender(), CEvent::ChargeConfigUpdate());
    EXPECT_EQ(charge->orders, std::vector<std::string>{"p300"}) << "a refresh starts no second order";
    EXPECT_EQ(Recommended(), "p300");
}

TEST_F(ChargeTest, AChargeNoticeClosesWithTrueOnceAffordableElseRefreshesTheMissingAmount) {
    Recommend(EType::TYPE_CREDIT, 300);
    // 300 - 100 leaves 200 missing. The pop-up stays open and gives no answer until the cost is
    // fully covered.
    bag->owned[EType::TYPE_CREDIT] = 100;
    NtfCharge();
    EXPECT_TRUE(RecShown());
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(R()->_txtTitle->text(), "Need <color=#00FF66>200</color> Gems");
    // Owning exactly the cost is enough; the answer comes once, and the pop-up hides by itself.
    bag->owned[EType::TYPE_CREDIT] = 300;
    NtfCharge();
    EXPECT_FALSE(RecShown());
    EXPECT_EQ(done, std::vector<bool>{true});

    done.clear();
    Recommend(EType::TYPE_CREDIT, 5000);
    ASSERT_TRUE(ui.Click("UIRecommendCharge/btnClose"));
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_EQ(R(), nullptr) << "closing disposes of the pop-up";
    // Half a second gives a pop-up time to appear before its absence is checked. Whether the
    // callback runs for a null cost is left open here.
    UIRecommendCharge::ShowRecommend(nullptr, false, [this](bool ok) { done.push_back(ok); });
    Run(0.5);
    EXPECT_EQ(R(), nullptr) << "no cost, nothing shown";
}

TEST_F(ChargeTest, APackEntryShowsItsPriceAndBestMarkerAndItsPressOrdersIt) {
    // With a single offer the page's own entry holds it, which lets the test address that entry
    // directly. The bonus of 2 is what turns the best marker on.
    charge->packs[EPayGroup::Normal] = {Pack("p980", 980, 0, 2)};
    mgr->OpenUI<UICharge>(nullptr, true);
    ASSERT_TRUE(
        Until([this] { return mgr->Get<UICharge>() && mgr->Get<UICharge>()->IsShow() && !UIWaiting::isShow(); }));
    UIChargeItem* item = mgr->Get<UICharge>()->_chargeItem;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_txtAmount->text(), "USD p980$");
    EXPECT_TRUE(Shown(item->_goBest.get()));
    EXPECT_FALSE(item->_txtJXZL) << "the optional bonus count is absent here; the entry shows without it";
    EXPECT_TRUE(Shown(item->_goNormal.get()));
    EXPECT_FALSE(Shown(item->_goTicket.get()));
    ASSERT_TRUE(ui.Click("UICharge/svfCharge/goContent/UIChargeItem/_btnBg"));
    EXPECT_EQ(charge->orders, std::vector<std::string>{"p980"});

    // Refills the entry already on screen, so the marker must be switched off explicitly and not
    // just left unset.
    item->SetShowData(Pack("p60", 60, 0, 0));
    EXPECT_FALSE(Shown(item->_goBest.get())) << "no bonus, no marker";
}

TEST_F(ChargeTest, AnExchangeBuysWithEnoughTicketsElseOffersTicketsOrReportsTheShortage) {
    auto exc = std::make_shared<TicketExchangeData>();
    exc->ShopId = 1601;
    exc->CostCnt = 1200;
    charge->exchanges = {exc};
    struct Case {
        const char* what;
        int64_t tickets;
        bool openPay;
        size_t purchases;
        bool ticketOffer;
        bool message;
        const char* fee;
    };
    // The price is 1200 tickets, so 1199 is the largest shortage-side value and 1200 the smallest
    // that buys. On a shortage the payment switch picks the reaction: an offer to get tickets when
    // on, an error message when off, never both.
    const Case cases[] = {
        {"too few, payment off", 1199, false, 0, false, true, "1,200"},
        {"too few, payment on", 0, true, 0, true, false, "1,200"},
        {"enough", 1200, false, 1, false, false, "1,200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bag->owned = {{EType::TYPE_TICKET, c.tickets}};
        charge->openPay = c.openPay;
        // Purchases and messages outlive a case; left in place, the earlier error message would be
        // found again in the next one.
        store->purchases.clear();
        UIPopupMessage::Clear(true);
        auto ctx = std::make_shared<UIContex>();
        // Tab 2 holds the ticket exchanges; tabs 0 and 1 hold the normal and the ticket packs.
        ctx->tabIndex = 2;
        mgr->OpenUI<UICharge>(ctx, true);
        ASSERT_TRUE(
            Until([this] { return mgr->Get<UICharge>() && mgr->Get<UICharge>()->IsShow() && !UIWaiting::isShow(); }));
        UIChargeItem* item = mgr->Get<UICharge>()->_chargeItem;
        ASSERT_EQ(item->Exchange(), exc);
        EXPECT_FALSE(Shown(item->_goNormal.get()));
        EXPECT_TRUE(Shown(item->_goTicket.get()));
        EXPECT_FALSE(Shown(item->_goBest.get()));
        EXPECT_EQ(item->_txtTicket->text(), c.fee);
        ASSERT_TRUE(ui.Click("UICharge/svfCharge/goContent/UIChargeItem/_btnBg"));
        // Stops the test on a wrong count, which keeps the index 0 below valid.
        ASSERT_EQ(store->purchases.size(), c.purchases);
        if (c.purchases) {
            EXPECT_EQ(store->purchases[0].goodsId, 1601);
            EXPECT_EQ(store->purchases[0].bt, EStoreBuyType::ExchangeTicket);
            EXPECT_EQ(store->purchases[0].number, 1);
        }
        if (c.ticketOffer) {
            ASSERT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
            EXPECT_EQ(UIPopupDialog::Instance()->txtDesc->text(), "T:recharge_text_5");
            // Closed here so that the offer does not stay open over the next case.
            UIPopupDialog::ClosePop();
        }
        bool found = false;
        for (const auto& m : UIPopupMessage::AllMessages()) {
            found |= m->Msg == "No tickets" && m->Style == EMessageTipsStyle::ERROR;
        }
        EXPECT_EQ(found, c.message);
        mgr->Get<UICharge>()->Close();
        Run(0.1);
    }
}

TEST_F(ChargeTest, TheChargePageReportsItsTabFillsItAndEndsThePaymentFlagWhenHidden) {
    charge->exchanges = {std::make_shared<TicketExchangeData>(), std::make_shared<TicketExchangeData>()};
    struct Case {
        int32_t tab;
        size_t entries;
        std::string first;
    };
    for (const Case& c : {Case{0, 3, "p60"}, Case{1, 2, "t10"}, Case{2, 2, ""}}) {
        SCOPED_TRACE(c.tab);
        // Each opening must report exactly once, so the calls of the previous tab are dropped
        // first.
        host->ClearCalls();
        // Set before the opening, to tell apart that showing the page leaves the flag alone and
        // that hiding it clears it.
        charge->paying = true;
        auto ctx = std::make_shared<UIContex>();
        ctx->tabIndex = c.tab;
        mgr->OpenUI<UICharge>(ctx, true);
        ASSERT_TRUE(
            Until([this] { return mgr->Get<UICharge>() && mgr->Get<UICharge>()->IsShow() && !UIWaiting::isShow(); }));
        UICharge* page = mgr->Get<UICharge>();
        EXPECT_EQ(page->CurTab(), c.tab);
        size_t shown = 0;
        // Counts active entries rather than the list's size, because a fill with fewer offers
        // keeps the surplus entries hidden in the list.
        for (const auto& item : page->Items()) {
            shown += item && item->GameObject().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.entries);
        if (!c.first.empty()) {
            ASSERT_TRUE(page->Items().front()->Pack());
            EXPECT_EQ(page->Items().front()->Pack()->ProductId, c.first);
        }
        ASSERT_EQ(host->CallCount("addCustomEvent"), 1u);
        // The report must be the last host call of any kind, since the newest call is the one
        // read. Its second argument is a flat list of key and value, such as "page", "1".
        const auto& call = host->Calls().back();
        EXPECT_EQ(std::get<std::string>(call.args.at(0)), "openCharge");
        EXPECT_EQ(std::get<std::vector<std::string>>(call.args.at(1)),
                  (std::vector<std::string>{"page", std::to_string(c.tab)}));
        EXPECT_TRUE(charge->paying);
        ASSERT_TRUE(ui.Click("UICharge/btnClose"));
        EXPECT_FALSE(charge->paying) << "hiding clears IsPaying";
    }
    // A tab press fills the other page; the same tab does nothing.
    mgr->OpenUI<UICharge>(nullptr, true);
    ASSERT_TRUE(
        Until([this] { return mgr->Get<UICharge>() && mgr->Get<UICharge>()->IsShow() && !UIWaiting::isShow(); }));
    UICharge* page = mgr->Get<UICharge>();
    page->_OnClickTab(1);
    EXPECT_EQ(Listed(page->Items()), (std::vector<std::string>{"t10", "t50"}));
    EXPECT_FALSE(page->Items()[2]->GameObject().ActiveSelf()) << "the spare entry is hidden, not destroyed";

    // While shown, new offers refill a pack page and a purchase refills the exchange page.
    charge->packs[EPayGroup::Ticket].push_back(Pack("t90", 0, 90));
    CEventManager::FireEvent(EventSender(), CEvent::ChargeConfigUpdate());
    EXPECT_EQ(Listed(page->Items()), (std::vector<std::string>{"t10", "t50", "t90"}));
    page->_OnClickTab(2);
    charge->exchanges.push_back(std::make_shared<TicketExchangeData>());
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventShopPurchaseSuccess());
    // Counted by hand because these entries hold an exchange and no pack: the two from the start
    // plus the one just added make 3.
    size_t shown = 0;
    for (const auto& item : page->Items()) {
        shown += item && item->GameObject().ActiveSelf() && item->Exchange() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3u);
}

}  // namespace
}  // namespace wendle::test
