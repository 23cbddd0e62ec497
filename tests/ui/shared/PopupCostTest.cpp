// The credit-price pop-up and the resource-purchase pop-up: the fee and its colour, the list of
// missing resources, the buttons, the missing-credits prompt and the purchase against the local server.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "devserver/server/DevServer.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "support/NetPump.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupCost.h"

namespace wendle::test {
namespace {

// Drives two pop-ups that ask for credits, one with a given fee and one that prices missing
// resources. A test sets the credits in the bag fake, calls Show with a callback, waits for the
// pop-up and clicks a button by its path. It then compares what the callback heard with the
// dialogs the fake recorded. The last argument of the resource pop-up's Show decides whether a buy
// calls back at once or first sends a request, which the second fixture answers from a scripted
// local server.
const eng::Color kRed(1, 0, 0, 1);
const eng::Color kWhite(1, 1, 1, 1);

// Sets all four keys even when an amount is zero. The case of absent keys passes an empty
// dictionary instead.
Data Need(int64_t r1, int64_t r2, int64_t r5, int64_t r6) {
    Data d(DATA_TYPE::Type_Dictionary);
    d.set("r1", r1);
    d.set("r2", r2);
    d.set("r5", r5);
    d.set("r6", r6);
    return d;
}

class PopupCostTest : public PopupTest {
protected:
    PopupCostTest() {
        // One-letter labels keep the expected lists short. The joined amounts take the place of
        // {0}, as in Buy 1,500F, 20U?
        texts.texts = {{"buy_resources_des", "Buy {0}?"},
                       {"r1_label", "F"},
                       {"r2_label", "W"},
                       {"r5_label", "U"},
                       {"r6_label", "L"}};
    }
    void Credits(int64_t n) { bag->owned[EType::TYPE_CREDIT] = n; }
    // There is no instance before the first show, so the null check makes this usable as a wait
    // condition from the start.
    static bool CostShown() { return UIPopupCost::Instance() && UIPopupCost::Instance()->IsShow(); }
    static bool BuyShown() { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); }
    /// The charge dialogs asked for, as "name:tab".
    std::vector<std::string> Charges() const {
        std::vector<std::string> out;
        for (const FakeDialogs::Call& c : dialogs->Of("open")) {
            // A dialog opened without a context is listed with tab -1, which keeps it apart from
            // tab 0.
            out.push_back(c.texts[0] + ":" + std::to_string(c.context ? c.context->tabIndex : -1));
        }
        return out;
    }

    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

TEST_F(PopupCostTest, CostShowsTheFeeRedWhenNotAffordableAndEachButtonDecides) {
    struct Case {
        const char* what;
        int64_t credits;
        const char* button;
        eng::Color colour;
        // An empty list means the callback never ran, which is different from a list holding one
        // false.
        std::vector<bool> calls;  // what the callback heard
        bool prompt;              // the missing-credits prompt opened
    };
    // The fee is 100 in each case, so 99 and 100 test both sides of the limit, and having exactly
    // the fee is enough. Closing reports false, while a buy without enough credits reports nothing
    // and opens the prompt.
    const Case cases[] = {
        {"short by one, buy", 99, "btnBuy", kRed, {}, true},
        {"exactly enough, buy", 100, "btnBuy", kWhite, {true}, false},
        {"short, close", 99, "btnClose", kRed, {false}, false},
        {"enough, close", 500, "btnClose", kWhite, {false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake keeps its calls from one case to the next, so they are cleared before the
        // prompts are counted.
        dialogs->calls.clear();
        Credits(c.credits);
        std::vector<bool> got;
        UIPopupCost::Show("Finish", "Finish now?", 100, [&](bool ok) { got.push_back(ok); });
        ASSERT_TRUE(Until([] { return CostShown(); }));
        UIPopupCost* p = UIPopupCost::Instance();
        EXPECT_EQ(p->txtTitle->text(), "Finish");
        EXPECT_EQ(p->txtDesc->text(), "Finish now?");
        EXPECT_EQ(p->txtFee->text(), "100");
        EXPECT_EQ(p->txtFee->color(), c.colour);
        ASSERT_TRUE(ui.Click(std::string("UIPopupCost/") + c.button));
        // The pop-up closes on the click itself, even when the buy only leads to the prompt.
        EXPECT_FALSE(CostShown());
        EXPECT_EQ(got, c.calls);
        const std::vector<FakeDialogs::Call> prompts = dialogs->Of("buyCredits");
        // Stops the test on a wrong count, because the first prompt is read next.
        ASSERT_EQ(prompts.size(), c.prompt ? 1u : 0u);
        if (c.prompt) {
            EXPECT_FALSE(prompts[0].item) << "the prompt names no item";
            // Accepting the prompt leads to the charge dialog on tab 0. The purchase is not
            // resumed, so the callback stays silent.
            ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
            EXPECT_EQ(Charges(), std::vector<std::string>{"UICharge:0"}) << "ShowPay(false, false)";
            EXPECT_TRUE(got.empty()) << "never called back";
        }
    }
}

TEST_F(PopupCostTest, AShowWhileShownRefillsTheOnePopupAndAFeeShowsGroupSeparators) {
    // Covers the first fee of 10 but not the later 12,345, so the refill has to update the colour
    // as well as the texts.
    Credits(5000);
    UIPopupCost::Show("a", "b", 10, nullptr);
    ASSERT_TRUE(Until([] { return CostShown(); }));
    UIPopupCost* first = UIPopupCost::Instance();
    UIPopupCost::Show("c", "d", 12345, nullptr);
    EXPECT_EQ(UIPopupCost::Instance(), first);
    EXPECT_EQ(first->txtTitle->text(), "c");
    EXPECT_EQ(first->txtFee->text(), "12,345");
    EXPECT_EQ(first->txtFee->color(), kRed);
    ASSERT_TRUE(ui.Click("UIPopupCost/btnBuy")) << "a null callback is not called";
    EXPECT_FALSE(CostShown());
    UIPopupCost::Show("e", "f", 1, nullptr);
    ASSERT_TRUE(Until([] { return CostShown(); }));
    EXPECT_EQ(UIPopupCost::Instance(), first) << "the hidden pop-up is reused";
}

TEST_F(PopupCostTest, TheResourceListNamesTheMissingAmountsAndPricesEachRecord) {
    Credits(1000000);
    struct Case {
        const char* what;
        std::vector<std::vector<int64_t>> records;  // r1, r2, r5, r6 each
        bool list;
        std::string content;
    };
    // Zero amounts are left out of the text, so 1500, 0, 20, 0 names only F and U. In the last
    // case the two r5 amounts of 1 are added up and shown as 2U.
    const Case cases[] = {
        {"one record", {{1500, 0, 20, 0}}, false, "Buy 1,500F, 20U?"},
        {"below a thousand and all four", {{999, 1, 2, 3}}, false, "Buy 999F, 1W, 2U, 3L?"},
        {"a list totals the amounts", {{0, 0, 1, 0}, {700, 0, 1, 0}}, true, "Buy 700F, 2U?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected fee comes from the game's own conversion, so the test checks how records
        // are summed and not the rates themselves.
        int32_t fee = 0;
        if (c.list) {
            std::vector<Data> list;
            for (const auto& r : c.records) {
                list.push_back(Need(r[0], r[1], r[2], r[3]));
                fee += Global::R1R2R5ToCredits(r[0], r[1], r[2], r[3]);
            }
            UIPopupBuyResource::Show(list, nullptr, false);
        } else {
            const auto& r = c.records[0];
            fee = Global::R1R2R5ToCredits(r[0], r[1], r[2], r[3]);
            UIPopupBuyResource::Show(Need(r[0], r[1], r[2], r[3]), nullptr, false);
        }
        // No case closes the pop-up, so from the second one on this wait ends at once and Show
        // itself must already have refilled the texts.
        ASSERT_TRUE(Until([] { return BuyShown(); }));
        UIPopupBuyResource* p = UIPopupBuyResource::Instance();
        EXPECT_EQ(p->txtTitle->text(), "T:buy_resources_title");
        EXPECT_EQ(p->txtDesc->text(), c.content);
        EXPECT_EQ(p->_totalFeeCnt, fee);
        EXPECT_EQ(p->txtFee->text(), std::to_string(fee));
    }
    // Each record's r5 of one costs a credit; their total of two costs one credit only.
    EXPECT_NE(UIPopupBuyResource::Instance()->_totalFeeCnt, Global::R1R2R5ToCredits(700, 0, 2, 0))
        << "priced record by record, not on the totals";
}

TEST_F(PopupCostTest, AllFourZeroKeepTheContentAndShowAFeeOfZero) {
    Credits(0);
    // Gives the pop-up a text first, so that the next show has something to keep.
    UIPopupBuyResource::Show(Need(0, 5, 0, 0), nullptr, false);
    ASSERT_TRUE(Until([] { return BuyShown(); }));
    UIPopupBuyResource* p = UIPopupBuyResource::Instance();
    ASSERT_EQ(p->txtDesc->text(), "Buy 5W?");
    UIPopupBuyResource::Show(Data(DATA_TYPE::Type_Dictionary), nullptr, false);  // every key absent
    EXPECT_EQ(p->txtDesc->text(), "Buy 5W?");
    EXPECT_EQ(p->txtFee->text(), "0");
    // A fee of 0 counts as affordable even with no credits, so it is not red.
    EXPECT_EQ(p->txtFee->color(), kWhite);
    // The stored amount is reset although the old text stays, so the text alone does not tell what
    // a buy would ask for.
    EXPECT_EQ(p->_r2, 0);
}

TEST_F(PopupCostTest, BuyingWithoutTheServerCallsBackOrSendsToTheMissingCreditsPrompt) {
    const int32_t fee = Global::R1R2R5ToCredits(0, 0, 650, 0);  // 10
    struct Case {
        const char* what;
        int64_t credits;
        const char* button;
        std::vector<bool> calls;
        bool prompt;
    };
    // The fee and one credit less test both sides of the limit. Unlike the fee pop-up, closing
    // this one does not call back with false.
    const Case cases[] = {
        {"enough", fee, "btnBuy", {true}, false},
        {"short", fee - 1, "btnBuy", {}, true},
        {"closed", fee, "btnClose", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->calls.clear();
        Credits(c.credits);
        std::vector<bool> got;
        UIPopupBuyResource::Show(
            Need(0, 0, 650, 0), [&](bool ok) { got.push_back(ok); }, false);
        ASSERT_TRUE(Until([] { return BuyShown(); }));
        ASSERT_TRUE(ui.Click(std::string("UIPopupBuyResource/") + c.button));
        EXPECT_FALSE(BuyShown());
        EXPECT_EQ(got, c.calls);
        ASSERT_EQ(dialogs->Of("buyCredits").size(), c.prompt ? 1u : 0u);
        if (c.prompt) {
            ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
            EXPECT_EQ(Charges(), std::vector<std::string>{"UICharge:0"});
        }
    }
}

/// The purchase against the local server.
class BuyResourceServerTest : public PopupCostTest {
protected:
    // Starts a server with the given script and logs the client in. The order matters: the server
    // must be running before its address is handed over, and the login comes last.
    void Serve(const char* scenario) {
        auto sc = devserver::ParseScenario(scenario);
        ASSERT_TRUE(sc) << sc.error();
        server = std::make_unique<devserver::DevServer>(std::move(*sc));
        std::string why;
        ASSERT_TRUE(server->Start(0, &why)) << why;
        GameConnector::Instance()->InitSvrAddrInfo(server->Url());
        bool done = false;
        GameConnector::Instance()->Login(false, "", [&](auto&) { done = true; });
        // The login completes while frames are stepped, so the harness is pumped until the
        // callback has run. The callback writes to a local, which is another reason to wait here.
        ASSERT_TRUE(eng::test::PumpUntil(
            h, [&] { return done; }, 1200));
        ASSERT_EQ(GameConnector::Instance()->State(), GameConnector::ConnectionState::Online);
    }
    // Counts what the server received, so a request that never left the client is not counted.
    size_t Sent() const { return server->FramesOf(devserver::Direction::In, "game.buyResource").size(); }
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 1200); }

    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(BuyResourceServerTest, OneTapSendsOnePurchaseUnderTheLockAndTheReplyCloses) {
    // Each purchase uses up one turn: the first gets code 0 and the second code 7. The cases below
    // must stay in that order.
    Serve(R"({"commands":{"game.buyResource":{"turns":[{"code":0},{"code":7}]}}})");
    Credits(1000000);
    struct Case {
        const char* what;
        std::vector<bool> calls;
    };
    const Case cases[] = {{"code 0 calls back true", {true}}, {"a failure closes silently", {}}};
    // The server keeps the frames of earlier cases, so the expected number grows by one with each
    // case.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> got;
        UIPopupBuyResource::Show(
            Need(1500, 2, 20, 7), [&](bool ok) { got.push_back(ok); }, true);
        ASSERT_TRUE(Until([] { return BuyShown(); }));
        ASSERT_TRUE(ui.Click("UIPopupBuyResource/btnBuy"));
        ++sent;
        EXPECT_TRUE(BuyShown()) << "open until the reply";
        EXPECT_TRUE(UIScreenLock::IsLocked());
        // A second tap before the reply sends nothing: the blocker may not have shown yet.
        ASSERT_TRUE(UIPopupBuyResource::Instance()->Purchasing());
        // Calls the handler directly, because a click through the driver could be stopped by the
        // screen lock and would not test the pop-up's own guard.
        UIPopupBuyResource::Instance()->_OnClickBuy();
        ASSERT_TRUE(Pump([&] { return !BuyShown(); }));
        EXPECT_EQ(got, c.calls);
        EXPECT_EQ(Sent(), sent) << "exactly one request per purchase";
        // The same pop-up serves the next case, and a flag left set would block that purchase.
        EXPECT_FALSE(UIPopupBuyResource::Instance()->Purchasing());
        EXPECT_FALSE(UIScreenLock::IsLocked()) << "the reply releases the lock";
    }
}

TEST_F(BuyResourceServerTest, WithoutAReplyThePopupClosesAtTheFiveSecondTimeOut) {
    // The server takes the request but sends no answer, so only the time-out can close the pop-up.
    Serve(R"({"commands":{"game.buyResource":{"action":"drop"}}})");
    Credits(1000000);
    std::vector<bool> got;
    UIPopupBuyResource::Show(
        Need(100, 0, 0, 0), [&](bool ok) { got.push_back(ok); }, true);
    ASSERT_TRUE(Until([] { return BuyShown(); }));
    ASSERT_TRUE(ui.Click("UIPopupBuyResource/btnBuy"));
    // Makes sure the request has arrived before time is advanced, so the wait below measures a
    // missing reply and not a slow send.
    ASSERT_TRUE(Pump([&] { return Sent() == 1; }));
    // Stops half a second short of the five-second limit, which shows that the pop-up does not
    // close early.
    Run(4.5);
    EXPECT_TRUE(BuyShown()) << "open until the time-out";
    ASSERT_TRUE(Until([] { return !BuyShown(); }));
    // A time-out is not reported as a purchase: the callback stays silent, and the request is not
    // sent again.
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(Sent(), 1u);
}

}  // namespace
}  // namespace wendle::test
