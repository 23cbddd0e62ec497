// The limited hero lottery against the local server: the pedestals and prices, the discount's states and countdown,
// the draws with their payment checks, the reply's reveal and rest, the thirty-draw's walk and showcase, a refused
// draw, and the dialog's other buttons.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/heroes/UIHeroPoolShowcase.h"
#include "activities/ui/heroes/UIHeroPreviewDialog.h"
#include "activities/ui/heroes/UILimitLotteryHeroDialog.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHero.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "heroes/ui/cells/UIHeroStageItem.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/Util.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Dialog = UILimitLotteryHeroDialog;

// Runs the limited hero lottery against a local server, whose replies supply the draw rows, the
// activity and the rewards. SetUp() logs in and waits for that config, since the dialog takes its
// prices and its featured hero from it. Show() opens the dialog and gives the pedestals frames to
// reveal with. From there a pressed button leads to a payment check, a request and a reply, which
// fills the pedestals and starts a rest during which buttons do nothing. Tests that draw again
// therefore wait for RestEnds() first.
template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

// Looks at the object's own switch, not at its parents, and takes a missing object as hidden.
bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
// "(none)" makes a missing text differ from an empty one in a failed check.
std::string TextOf(const eng::Text* t) { return t ? t->text() : "(none)"; }
bool Same(const eng::Color& a, const eng::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Carries no quality: the tests expect the dialog to find it in the hero or item table.
JCItemData Reward(int32_t type, int32_t id, int64_t number) {
    JCItemData r;
    r.type = type;
    r.id = id;
    r.number = number;
    return r;
}

// Server, bag and dialogs are set up by the members, before SetUp() uses them.
class UILimitLotteryHeroDialogTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        texts.texts = {{"system_tips_35", "used "}, {"buy_hero_tip1", "sale in {0}"}};
        // The qualities 5, 3 and 2 lie on both sides of the 3 from which a thirty-draw puts a
        // reward on a pedestal.
        AddTable<JCHero>(R"({"hero":{
            "1101":{"id":1101,"quality":5,"group":7,"skill":301},
            "1102":{"id":1102,"quality":3,"group":6,"skill":302},
            "1103":{"id":1103,"quality":2,"group":6,"skill":303}}})");
        AddTable<JCProp>(R"({"prop":{
            "51101":{"id":51101,"type":1,"heroId":1101,"quality":4},
            "900":{"id":900,"type":1,"quality":1}}})");
        ASSERT_TRUE(net.Start("hero-offers.json"));
        // The config requests below need a player who is logged in.
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kNow);
        // Enough for every draw, so a test that wants a refusal for lack of credits empties the
        // bag itself.
        bag->owned[EType::TYPE_CHANGE_CREDIT] = 100000;
        // The limited draw rows and the activity row come from the server, as the activity panel fetches them.
        LotteryMgr::Instance()->Clear();
        LotteryMgr::Instance()->ReqGetLotteryConfig(Dialog::kActivityType);
        // Waits for the row of the thirty-draw as the sign that the reply with the draw rows is
        // in.
        ASSERT_TRUE(net.Pump([] { return LotteryMgr::Instance()->GetConfigFromType(Dialog::kThirtyId) != nullptr; }));
        ActivityMgr::Instance()->ReqActivityConfig(false);
        ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->GetConfigFromType(Dialog::kActivityType); }));
        // Set a second time because the clock ran on while the replies were awaited. The countdown
        // tests count on the dialog opening at kNow.
        Utility::SetServerTime(kNow);
    }
    // Takes the fakes out of the ports again, so the next test doesn't find them there.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }

    /// Opens the dialog by its name and gives its pedestals six reveal frames.
    Dialog* Show() {
        mgr->OpenUI("UILimitLotteryHeroDialog", nullptr, false);
        Until([this] { return mgr->Get<Dialog>() && mgr->Get<Dialog>()->IsShow(); }, 10);
        Dialog* d = mgr->Get<Dialog>();
        // Skips a missing dialog or pedestal, so the failure is reported by the test's own
        // assertion.
        for (size_t i = 0; d && i < 3; ++i) {
            if (UIHeroStageItem* stage = d->Stage(i)) {
                // Six frames with known names replace whatever was there, so a test can tell by
                // name how far a reveal has come.
                stage->_imgLightFrame.clear();
                for (int f = 0; f < 6; ++f) {
                    auto s = std::make_shared<eng::Sprite>();
                    s->name = "frame" + std::to_string(f);
                    stage->_imgLightFrame.push_back(s);
                }
            }
        }
        return d;
    }
    // Writes the discount variable: how many discounted draws are used and when the last one was.
    // An open dialog isn't told of it, so tests either call this before Show() or call
    // OnCheckSale() afterwards.
    static void SetDiscount(int32_t value, int64_t lastTime) {
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        v->last_time = lastTime;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("lotdis_quota_4", v);
    }
    static bool Waiting() { return GameConnector::Instance()->Network().IsWaittingMsg("game.lottery"); }
    /// The id pedestal `i` holds ("" for none).
    static std::string Held(const Dialog& d, size_t i) {
        // An empty pedestal and a missing one both give "", so tests that expect no reward also
        // check Idle().
        const UIHeroStageItem* s = d.Stage(i);
        return s && s->ItemData() ? std::to_string(s->ItemData()->ID) : "";
    }
    // Asks for no running reveal and for hero, name and light all being hidden. A missing pedestal
    // isn't idle.
    static bool Idle(const UIHeroStageItem* s) {
        return s && !s->Revealing() && !Shown(s->_imgHero.get()) && !Shown(s->_txtHeroName.get()) &&
               !Shown(s->_imgGetLight.get());
    }
    // `n` counts the draws sent since the test began, not since the last call. The answer has to
    // be in as well, so the pedestals can be read right after.
    bool Replied(size_t n) {
        return net.Pump([this, n] { return net.Sent("game.lottery") == n && !Waiting(); });
    }
    // True at once when no result is showing, which lets a loop call it before its first draw.
    bool RestEnds(const Dialog& d) {
        return Until([&] { return !d.showing(); }, 200);
    }

    // Fixes the time zone, so that the day and the times don't depend on the machine.
    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    // Installed while the fixture is being built, so the dialogs are faked before SetUp() runs.
    std::shared_ptr<FakeDialogs> dialogs = [] {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }();
};

TEST_F(UILimitLotteryHeroDialogTest, ThePedestalsStandInARowWithThePricesTodaysCountsAndTheFeaturedHero) {
    Dialog* d = Show();
    ASSERT_NE(d, nullptr);
    const float xs[] = {-250, 0, 250};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(d->Stage(i), nullptr);
        const eng::Vector3 p = d->Stage(i)->GameObject().transform().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, xs[i]);
        EXPECT_FLOAT_EQ(p.y, 0);
        // The positions are local, so they mean a row just when all three hang under the showcase
        // object.
        EXPECT_EQ(d->Stage(i)->GameObject().transform().parent(), &d->GoShowcase()->transform());
        EXPECT_TRUE(Idle(d->Stage(i)));
    }
    EXPECT_EQ(TextOf(d->TxtTitle()), "T:act_title40");
    EXPECT_EQ(TextOf(d->TxtInfo()), "limit_desc");
    EXPECT_EQ(d->heroID(), 1101);
    EXPECT_EQ(TextOf(d->TxtSalePriceORI()), "300");
    EXPECT_EQ(TextOf(d->TxtSinglePrice()), "300");
    // Half of the 300 of a full single draw; both prices are filled in whichever of the two
    // buttons shows.
    EXPECT_EQ(TextOf(d->TxtSalePrice()), "150");
    EXPECT_EQ(TextOf(d->TxtThreePrice()), "850");
    EXPECT_EQ(TextOf(d->TxtThirtyPrice()), "8000");
    // Fresh counters: none of the three kinds was drawn today.
    for (const eng::Text* t : {d->TxtSingleConfine(), d->TxtThreeConfine(), d->TxtThirtyConfine()}) {
        EXPECT_EQ(TextOf(t), "used 0/999");
    }
    const auto* picture = d->ImgHeroTop()->GetComponent<ImageRefHelper>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->ResName(), Util::GetPaintNameFromType(1, 1101));
    // Opening is the one thing that reports this event here, and redrawing must not repeat it.
    EXPECT_EQ(net.host->CallCount("addCustomEvent"), 1u) << "openHeroLimit is reported once, on creation";
}

// One state of the discount and what the dialog shows for it. The sale and the full-price button
// exclude each other, so one flag covers both.
struct DiscountCase {
    const char* name;
    int32_t used;    // the discount variable's value; -1: none
    int64_t ago;     // seconds since the last discounted draw
    bool sale;       // goSale shown (else goSingle)
    bool countdown;  // txtNextSale shown and ticking
    const char* line;
};

TEST_F(UILimitLotteryHeroDialogTest, TheDiscountedDrawFollowsTheDiscountVariable) {
    // The second discounted draw opens an hour after the first: 600 s ago is too soon, 3700 s is
    // past it. A count of 0 needs no wait, even 10 s after the last draw, and with both used
    // waiting doesn't help, so no countdown runs either.
    const DiscountCase cases[] = {
        {"no variable", -1, 0, true, false, "used 0/2"},
        {"value 0", 0, 10, true, false, "used 0/2"},
        {"one of two used, cooling", 1, 600, false, true, "used 3/999"},
        {"one of two used, cooled", 1, 3700, true, false, "used 1/2"},
        {"used up, cooling", 2, 600, false, false, "used 3/999"},
        {"used up, cooled", 2, 3700, false, false, "used 3/999"},
    };
    // Three draws of today make the full-price line read 3/999, which can't be mistaken for the
    // discount's own count out of 2.
    for (int i = 0; i < 3; ++i) {
        LotteryMgr::Instance()->AddTodayCountFromType(Dialog::kSingleId);
    }
    Dialog* d = Show();
    ASSERT_NE(d, nullptr);
    for (const DiscountCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.used < 0) {
            // Storing null stands for a player who has no such variable yet.
            SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("lotdis_quota_4", nullptr);
        } else {
            SetDiscount(c.used, kNow - c.ago);
        }
        // The dialog is open already and has to be told to look at the variable again.
        d->OnCheckSale();
        Run(0.05);
        EXPECT_EQ(Shown(d->GoSale()), c.sale);
        EXPECT_EQ(Shown(d->GoSingle()), !c.sale);
        EXPECT_EQ(Shown(d->TxtNextSale()), c.countdown);
        EXPECT_EQ(d->SaleTickerRunning(), c.countdown);
        EXPECT_EQ(TextOf(c.sale ? d->TxtSaleConfine() : d->TxtSingleConfine()), c.line);
        if (c.countdown) {
            // 3600 - 600 = 3000 seconds until the next discounted draw.
            EXPECT_EQ(TextOf(d->TxtNextSale()), "sale in " + Utility::ToDHM(3000));
        }
    }
}

TEST_F(UILimitLotteryHeroDialogTest, TheCountdownTicksEachSecondAndBringsTheDiscountBackAtZero) {
    // Set before Show(), so that the dialog opens in the cooling state with its countdown running.
    SetDiscount(1, kNow - 600);
    Dialog* d = Show();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->TxtNextSale()), "sale in " + Utility::ToDHM(3000));
    Run(1.0);  // the server clock runs with the game's
    EXPECT_EQ(TextOf(d->TxtNextSale()), "sale in " + Utility::ToDHM(2999));
    // Jumps to two seconds before the end, 3000 - 2998, instead of running fifty minutes of
    // frames.
    Utility::SetServerTime(kNow + 2998);
    // No call of OnCheckSale() here: the countdown itself has to bring the discount back.
    ASSERT_TRUE(Until([d] { return Shown(d->GoSale()); }, 200));
    EXPECT_FALSE(Shown(d->GoSingle()));
    EXPECT_FALSE(Shown(d->TxtNextSale()));
    // The ticker ends with the countdown and doesn't run on behind the sale button.
    EXPECT_FALSE(d->SaleTickerRunning());
    EXPECT_EQ(TextOf(d->TxtSaleConfine()), "used 1/2");
}

TEST_F(UILimitLotteryHeroDialogTest, EachDrawSendsItsRequestAfterItsPaymentCheckAndShortSendsNothing) {
    struct Case {
        const char* button;
        EType kind;      // the currency checked
        int64_t amount;  // the price checked
    };
    Dialog* d = Show();
    ASSERT_NE(d, nullptr);
    // With nothing owned each payment check fails, and the price it was asked for is what the test
    // reads.
    bag->owned.clear();
    for (const Case& c :
         {Case{"btnSale", EType::TYPE_CHANGE_CREDIT, 150}, Case{"btnThree", EType::TYPE_CHANGE_CREDIT, 850},
          Case{"btnThirty", EType::TYPE_CHANGE_CREDIT, 8000}}) {
        SCOPED_TRACE(c.button);
        // The fake keeps the earlier calls, so the test compares with the count before the click.
        const size_t before = dialogs->Of("buyCredits").size();
        bag->checks.clear();
        ASSERT_TRUE(ui.Click(c.button));
        ASSERT_FALSE(bag->checks.empty());
        EXPECT_EQ(bag->checks.back().et, c.kind);
        // For btnSale this is the reduced 150, not the 300 of the full price.
        EXPECT_EQ(bag->checks.back().needV, c.amount);
        EXPECT_EQ(dialogs->Of("buyCredits").size(), before + 1);
        EXPECT_FALSE(Waiting());
    }
    // One discounted draw was made ten seconds ago, so the sale is cooling and btnSingle takes the
    // place of btnSale.
    SetDiscount(1, kNow - 10);  // the full-price single draw shows
    d->OnCheckSale();
    ASSERT_TRUE(ui.Click("btnSingle"));
    EXPECT_EQ(bag->checks.back().needV, 300);
    EXPECT_FALSE(Waiting());
    h.RunFrames(2);
    // Covers the four buttons together, after two frames in which a request could have gone out.
    EXPECT_EQ(net.Sent("game.lottery"), 0u);
}

TEST_F(UILimitLotteryHeroDialogTest, DrawsRevealTheirRewardsRestTwoSecondsAndTheThirtyDrawOpensTheShowcase) {
    Dialog* d = Show();
    ASSERT_NE(d, nullptr);
    // The discounted single draw: its reply comes after the discount's push, so the dialog turns to the full price.
    ASSERT_TRUE(ui.Click("btnSale"));
    ASSERT_TRUE(Replied(1));
    // The discounted draw sends the same id as the full-price one further below; the request has
    // no field for the discount.
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":4,"times":1})");
    EXPECT_TRUE(Shown(d->GoSingle()));
    EXPECT_TRUE(d->SaleTickerRunning());
    // The discounted draw counts towards today's single draws too.
    EXPECT_EQ(TextOf(d->TxtSingleConfine()), "used 1/999");
    EXPECT_TRUE(d->showing());
    EXPECT_EQ(Held(*d, 0), "1101");
    EXPECT_TRUE(d->Stage(0)->Revealing());
    EXPECT_TRUE(Idle(d->Stage(1)));
    EXPECT_TRUE(Idle(d->Stage(2)));
    // While the result shows every button does nothing.
    for (const char* button : {"btnSingle", "btnThree", "btnThirty", "btnInfo", "btnHeroHead", "btnClose"}) {
        SCOPED_TRACE(button);
        // The click itself still arrives, so it is the handler that has to ignore it while the
        // result shows.
        ASSERT_TRUE(ui.Click(button));
        EXPECT_FALSE(Waiting());
    }
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.lottery"), 1u);
    EXPECT_EQ(mgr->Get<UINoticeDialog>(), nullptr);
    EXPECT_EQ(mgr->Get<UIHeroPreviewDialog>(), nullptr);
    // btnClose was among the buttons pressed, and the dialog is still open.
    EXPECT_TRUE(d->IsShow());
    ASSERT_TRUE(RestEnds(*d));

    // The three-draw: three reveals, left to right.
    ASSERT_TRUE(ui.Click("btnThree"));
    ASSERT_TRUE(Replied(2));
    EXPECT_EQ(net.Body("game.lottery", 1), R"({"id":5,"times":1})");
    // One reward for each pedestal, also of the low quality 1 of item 900: the limit of 3 belongs
    // to the thirty-draw.
    EXPECT_EQ(Held(*d, 0), "1102");
    EXPECT_EQ(Held(*d, 1), "51101");
    EXPECT_EQ(Held(*d, 2), "900");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(d->Stage(i)->Revealing());
    }
    EXPECT_EQ(TextOf(d->TxtThreeConfine()), "used 1/999");
    ASSERT_TRUE(RestEnds(*d));

    // The thirty-draw: the rewards of quality 3 or more in reply order, then the showcase 2 s after the reply.
    ASSERT_TRUE(ui.Click("btnThirty"));
    ASSERT_TRUE(Replied(3));
    EXPECT_EQ(net.Body("game.lottery", 2), R"({"id":6,"times":1})");
    // Reply order gives the qualities 5, 3 and 4. Sorting would have put 51101 on the second
    // pedestal.
    EXPECT_EQ(Held(*d, 0), "1101");
    EXPECT_EQ(Held(*d, 1), "1102");
    EXPECT_EQ(Held(*d, 2), "51101");
    EXPECT_EQ(TextOf(d->TxtThirtyConfine()), "used 1/999");
    // Short of the two seconds, so the showcase must not be there yet.
    Run(1.8);
    EXPECT_EQ(mgr->Get<UIHeroPoolShowcase>(), nullptr);
    ASSERT_TRUE(Until([this] { return mgr->Get<UIHeroPoolShowcase>() && mgr->Get<UIHeroPoolShowcase>()->IsShow(); }));
    EXPECT_FALSE(d->showing());
    const auto& shown = d->cacheRewards();
    ASSERT_EQ(shown->size(), 30u);
    EXPECT_EQ(mgr->Get<UIHeroPoolShowcase>()->Items().size(), 30u);
    // The showcase ranks the dialog's own list: qualities 5, 4, 3 first.
    EXPECT_EQ((*shown)[0].id, 1101);
    // The fragment has moved ahead of hero 1102, so the sorting took place in the list the dialog
    // holds, after the pedestals were filled from the reply order.
    EXPECT_EQ((*shown)[1].id, 51101);
    EXPECT_EQ((*shown)[2].id, 1102);
    // The showcase has to be gone before the next click is meant for the lottery.
    mgr->Get<UIHeroPoolShowcase>()->Close();
    Run(0.1);

    // A refused draw shows its tip and reveals nothing.
    ASSERT_TRUE(ui.Click("btnSingle"));
    ASSERT_TRUE(net.Pump([] { return UIPopupTips::tips() == "T:error_tips_2001"; }));
    EXPECT_EQ(net.Body("game.lottery", 3), R"({"id":4,"times":1})");
    EXPECT_FALSE(d->showing());
    // Still 1, from the discounted draw at the start: a refused draw isn't counted.
    EXPECT_EQ(TextOf(d->TxtSingleConfine()), "used 1/999");
    EXPECT_FALSE(d->Stage(0)->Revealing());
}

TEST_F(UILimitLotteryHeroDialogTest, AThirtyDrawWithTwoHighRewardsFillsTwoPedestalsAndLeavesTheThirdIdle) {
    Dialog* d = Show();
    ASSERT_NE(d, nullptr);
    std::vector<JCItemData> rewards;
    // Even positions hold hero 1103 of quality 2 and odd ones item 900 of quality 1, so none of
    // the 28 may reach a pedestal.
    for (int i = 0; i < 28; ++i) {
        rewards.push_back(Reward(i % 2 ? 1 : 8, i % 2 ? 900 : 1103, 1));  // qualities 1 and 2
    }
    // With these two the list has the thirty rewards of a full draw. They stand far apart, so the
    // search has to go on past many low ones.
    rewards.insert(rewards.begin() + 7, Reward(1, 51101, 3));
    rewards.insert(rewards.begin() + 19, Reward(8, 1102, 1));
    d->OnShowHeroGet(&rewards);
    EXPECT_EQ(Held(*d, 0), "51101");
    EXPECT_EQ(Held(*d, 1), "1102");
    // The third pedestal stays empty rather than being filled with a reward below quality 3.
    EXPECT_EQ(Held(*d, 2), "");
    EXPECT_TRUE(d->Stage(0)->Revealing());
    EXPECT_TRUE(d->Stage(1)->Revealing());
    EXPECT_TRUE(Idle(d->Stage(2)));
    // No list: nothing changes, no rest.
    ASSERT_TRUE(RestEnds(*d));
    // A missing list has to return before the rest begins, or the buttons would be dead for two
    // seconds without a result.
    d->OnShowHeroGet(nullptr);
    EXPECT_FALSE(d->showing());
}

TEST_F(UILimitLotteryHeroDialogTest, TheHeroPictureAppearsAtTheSixthFrameTintedByQualityAndAnotherKindStaysWhite) {
    Dialog* d = Show();
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* name;
        JCItemData reward;
        bool hero;
        int32_t quality;  // -1: white
    };
    // Gold has neither a hero picture nor a row to take a quality from, so its light and its name
    // stay white.
    for (const Case& c : {Case{"a hero", Reward(8, 1101, 1), true, 5}, Case{"gold", Reward(21, 0, 500), false, -1}}) {
        SCOPED_TRACE(c.name);
        // The second case must not start while the first one's result is still showing.
        ASSERT_TRUE(RestEnds(*d));
        const std::vector<JCItemData> one = {c.reward};
        d->OnShowHeroGet(&one);
        UIHeroStageItem* s = d->Stage(0);
        // The time of the fifth frame, frame4, plus a margin: the light is running but the picture
        // must still be hidden.
        Run(4 * UIHeroStageItem::kFrameSeconds + 0.05);
        EXPECT_FALSE(Shown(s->_imgHero.get()));
        // One step more reaches frame5, the last of the six, and with it the hero picture.
        Run(UIHeroStageItem::kFrameSeconds);
        EXPECT_EQ(Shown(s->_imgHero.get()), c.hero);
        EXPECT_EQ(s->_imgGetLight->sprite()->name, "frame5");
        const eng::Color tint = c.quality < 0 ? eng::Color{1, 1, 1, 1} : Util::GetColorByQuality(c.quality);
        EXPECT_TRUE(Same(s->_imgGetLight->color(), tint));
        EXPECT_TRUE(Same(s->_txtHeroName->color(), tint));
    }
}

TEST_F(UILimitLotteryHeroDialogTest, TheInfoButtonShowsTheOddsTheHeadThePreviewAndCloseLeavesForGood) {
    Dialog* d = Show();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnInfo"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UINoticeDialog>() != nullptr; }));
    UINoticeDialog* notice = mgr->Get<UINoticeDialog>();
    // Gives null if the payload has another type, so the type is checked before the texts.
    const auto* data = notice->Payload<NoticeDialogData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->title, "T:system_tips_36");
    EXPECT_EQ(data->desc, "limit_odds");
    // Closed, with time to go away, so that the next click reaches the lottery below.
    notice->Close();
    Run(0.1);
    ASSERT_TRUE(ui.Click("btnHeroHead"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIHeroPreviewDialog>() != nullptr; }));
    mgr->Get<UIHeroPreviewDialog>()->Close();
    Run(0.1);
    ASSERT_TRUE(ui.Click("btnClose"));
    ASSERT_TRUE(Until([d] { return !d->IsShow(); }));
    // Tells this way of leaving apart from a dialog that is merely hidden and opened again on the
    // way back.
    EXPECT_TRUE(d->CloseWithoutBack);
}

}  // namespace
}  // namespace wendle::test
