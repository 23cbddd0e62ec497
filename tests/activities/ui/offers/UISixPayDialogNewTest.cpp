// The six-pay hero offer: the day rule of its gift over the local calendar, the tabs with their visuals, tier parts,
// price and hero texts, the day rows and the claim of a bought tier, the buff tip and the item changes it follows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/offers/OffersFixture.h"
#include "activities/ui/offers/SixPayDays.h"
#include "activities/ui/offers/UISixPayDialogNew.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/DebugSwitch.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UIBPAwardItem.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using S = SixPayDays::AwardStatus;
// Both constants are 64-bit so that sums over many days stay exact. The value is 16:00 UTC on 5
// January, which is midnight only under the time zone the tests set, so the cases hold only while
// that zone is in force.
constexpr int64_t kMidnight = 1767628800;  // 2026-01-06 00:00 in the pinned zone (UTC+8)
constexpr int64_t kDay = 86400;

// ---- the day rule ----

struct DayCase {
    // One row of the day-rule table. The time is passed in as a plain value, so a row describes
    // one instant exactly and reads no clock.
    const char* name;
    // As the rows use it, the initialiser lists: tier bought, gift stack in the bag, stack carries
    // data, number of claims taken, time of the last claim, time the stack was created. The three
    // numbers are seconds and stay 0 where the flags already decide the result.
    SixPayGift gift;
    int64_t now;
    // Signed means the day can be claimed now, Rewarded that it is taken, Unsigned that it is
    // still closed.
    std::vector<S> days;  ///< days 1 to 3
    bool canReward;
};

// Two conditions open a day: its local midnight has passed and no earlier day was claimed on the
// same local date. The rows move one of the two at a time, so a failing row points at the
// condition that changed.
TEST(SixPayDaysTest, TheDaysFollowTheClaimsAndTheLocalMidnights) {
    // In the POSIX form the sign is reversed: CST-8 lies eight hours ahead of UTC. Without this
    // the midnights would follow the machine's own zone.
    eng::test::ScopedTimeZone tz{"CST-8"};
    // A purchase one minute before midnight tells calendar days from 24-hour periods: day 2 opens
    // 60 seconds later, not 86400.
    const int64_t lateBuy = kMidnight - 60;  // bought at 23:59
    // The comparison with midnight is strict: at kMidnight itself day 2 is still Unsigned, at
    // kMidnight + 1 it is Signed. After two midnights days 2 and 3 are Signed together, yet
    // claiming day 2 at kMidnight + kDay + 70 turns day 3 back to Unsigned ten seconds later,
    // since one local date allows one claim. Three claims make the whole row Rewarded, while five,
    // more than the gift has days, fall back to Unsigned.
    const DayCase cases[] = {
        {"not bought", {false, false, false, 0, 0, 0}, kMidnight, {S::Unsigned, S::Unsigned, S::Unsigned}, false},
        {"gift used up", {true, false, false, 0, 0, 0}, kMidnight, {S::Rewarded, S::Rewarded, S::Rewarded}, false},
        {"bought at 23:59, a minute before midnight",
         {true, true, true, 0, 0, lateBuy},
         lateBuy + 30,
         {S::Signed, S::Unsigned, S::Unsigned},
         true},
        {"bought at 23:59, at midnight",
         {true, true, true, 0, 0, lateBuy},
         kMidnight,
         {S::Signed, S::Unsigned, S::Unsigned},
         true},
        {"bought at 23:59, a second past midnight",
         {true, true, true, 0, 0, lateBuy},
         kMidnight + 1,
         {S::Signed, S::Signed, S::Unsigned},
         true},
        {"day 1 claimed today, day 2's midnight passed",
         {true, true, true, 1, kMidnight + 3600, lateBuy},
         kMidnight + 7200,
         {S::Rewarded, S::Unsigned, S::Unsigned},
         false},
        {"day 1 claimed, two midnights passed",
         {true, true, true, 1, lateBuy + 10, lateBuy},
         kMidnight + kDay + 60,
         {S::Rewarded, S::Signed, S::Signed},
         true},
        {"days 1 and 2 claimed today",
         {true, true, true, 2, kMidnight + kDay + 70, lateBuy},
         kMidnight + kDay + 80,
         {S::Rewarded, S::Rewarded, S::Unsigned},
         false},
        {"all three claimed",
         {true, true, true, 3, kMidnight, lateBuy},
         kMidnight + 5 * kDay,
         {S::Rewarded, S::Rewarded, S::Rewarded},
         false},
        {"five received",
         {true, true, true, 5, kMidnight, lateBuy},
         kMidnight + 5 * kDay,
         {S::Unsigned, S::Unsigned, S::Unsigned},
         false},
        {"a stack without data",
         {true, true, false, 0, 0, 0},
         kMidnight,
         {S::Rewarded, S::Rewarded, S::Rewarded},
         false},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Days count from 1 in the rule and from 0 in the expected vector, hence the day - 1
        // below.
        for (int32_t day = 1; day <= 3; ++day) {
            EXPECT_EQ(SixPayDays::GiftCanReward(c.gift, day, c.now), c.days[static_cast<size_t>(day - 1)]) << day;
        }
        // The overall answer has to agree with the single days: in the table it is true exactly
        // for the rows that hold a Signed day.
        EXPECT_EQ(SixPayDays::CanReward(c.gift, c.now), c.canReward);
    }
}

// Bad input yields Unsigned and a log entry, so a broken record can never be shown as claimable.
TEST(SixPayDaysTest, OutOfRangeStatesAreLoggedAndTheUnlockInstantIsSixtyFourBit) {
    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
    ASSERT_TRUE(SetDebugSwitch(true));
    // The capture starts after the setup, so the count further down covers the two calls that
    // follow and not the start of the engine.
    eng::test::LogCapture logs;
    // Five claims taken are out of range although day 1 itself is valid.
    EXPECT_EQ(SixPayDays::GiftCanReward({true, true, true, 5, 0, kMidnight}, 1, kMidnight), S::Unsigned);
    // Here the claims are in range and the day is not: the gift has days 1 to 3.
    EXPECT_EQ(SixPayDays::GiftCanReward({true, true, true, 1, 0, kMidnight}, 4, kMidnight), S::Unsigned);
    EXPECT_EQ(logs.Count(eng::LogType::Error), 2u);
    // A creation far beyond 2038 keeps its midnights: 32-bit seconds would wrap.
    const int64_t far = kMidnight + int64_t{100} * 365 * kDay + 3600;
    // A hundred years of seconds is 3153600000, more than a signed 32-bit value holds. Comparing
    // two unlock times keeps the check independent of which date that is: day 3 opens two days
    // after day 1.
    EXPECT_EQ(SixPayDays::UnlockTime(far, 3) - SixPayDays::UnlockTime(far, 1), 2 * kDay);
    // Created at 01:00, the stack opens day 2 at the next midnight, 23 hours later, and not at
    // 01:00 of the next day.
    EXPECT_EQ(SixPayDays::UnlockTime(kMidnight + 3600, 2), kMidnight + kDay);
}

// ---- the dialog ----

constexpr const char* kProps = R"({"prop": {
    "3011": {"id": 3011, "daily_reward": [[{"type": 21, "id": 0, "number": 10}, {"type": 22, "id": 0, "number": 11}],
                                          [{"type": 21, "id": 0, "number": 20}], [{"type": 21, "id": 0, "number": 30}]]},
    "3012": {"id": 3012, "daily_reward": [[{"type": 21, "id": 0, "number": 40}]]}}})";
// Only hero 6007 has a row. Hero 6008 of the luxury tier has none on purpose, which drives its
// text to the plain unit description.
constexpr const char* kHeroes = R"({"hero": {"6007": {"id": 6007, "skill": 700}}})";
// Two levels of the same skill: the hero text must name level 2, so taking the first row would be
// noticed.
constexpr const char* kSkills = R"({"skill": [{"id": 700, "level": 1}, {"id": 700, "level": 2}]})";
// The row must exist for the luxury tab to show its buff tip; its content beyond the id is not
// needed.
constexpr const char* kBuffs = R"({"non_combat_buff": {"501": {"id": 501}}})";

// Adds the tables, a bought gift and the lookups of single widgets to the shared offers fixture.
class UISixPayDialogNewTest : public OffersTest {
protected:
    // The order matters: the base prepares the environment, then the tables are added, and only
    // then does HeroMgr initialise itself from the configuration.
    void SetUp() override {
        OffersTest::SetUp();
        AddConfig<JCProp>(kProps);
        AddConfig<JCHero>(kHeroes);
        AddConfig<JCSkill>(kSkills);
        AddConfig<JCNonCombatBuff>(kBuffs);
        HeroMgr::Instance()->InitConfig();
        // Just this key gets a real text, to see the placeholder filled. Other keys come back as
        // T: and the key, which is why the finished tip reads "Buff T:fp_tip7".
        texts.texts = {{"great_value_gift_6", "Buff {0}"}};
    }
    /// The tier of `productId` is bought and the bag holds its gift `type`, taken `times` times, last at `last`.
    static void Bought(int32_t productId, int32_t type, int32_t times, int64_t last, int64_t created) {
        // The purchase is recorded as a time variable named after the product, for example
        // charge_41. It is overwritten on each call, so a test may call this helper again to move
        // the same gift forward.
        auto var = std::make_shared<CJsonVar>();
        var->value = 1;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign(
            "charge_" + std::to_string(productId), var);
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        auto prop = std::make_shared<CJsonProps>();
        // The stack id differs from the item type so that a test can tell which of the two a
        // request carries.
        prop->id = 77;
        prop->type = type;
        prop->count = 1;
        prop->receiveTimes = times;
        prop->lastReceiveTime = last;
        prop->createdAt = created;
        login->data->player->props.InsertOrAssign(prop->id, prop);
        // The bag is filled the way a login fills it. This does not refresh an open dialog: a test
        // has to fire the item change event itself.
        PropMgr::Instance()->InitByLogin(login);
    }
    // Without a tab the context stays null and the dialog picks its own tab. With one, the number
    // is passed on unchecked, so that invalid tabs can be tried too.
    UISixPayDialogNew* Show(std::optional<int32_t> tab = std::nullopt) {
        std::shared_ptr<UIContex> ctx;
        if (tab) {
            ctx = std::make_shared<UIContex>(*tab, std::any{});
        }
        return Open<UISixPayDialogNew>(ctx);
    }
    // A missing node or helper gives an empty name, which makes the caller's search for a sprite
    // fail as an ordinary expectation instead of a crash.
    static std::string Sprite(CGameUI* dlg, const char* name) {
        eng::SceneObject* o = Node(dlg, name);
        const auto* helper = o ? o->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    // This and the next helper need the node to exist, as they use it without a null check.
    static float Scale(CGameUI* dlg, const char* name) { return Node(dlg, name)->transform().localScale().x; }
    static eng::Color LabelColour(CGameUI* dlg, const char* name) {
        return Node(dlg, name)->GetComponent<eng::Text>()->color();
    }
};

// Walks from the default tab to the luxury tab in one dialog, so that the second half also proves
// that the first tab's parts are switched back.
TEST_F(UISixPayDialogNewTest, TheSelectedTabShowsItsTierPriceAndHeroAndTheOtherTabRecedes) {
    UISixPayDialogNew* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(UISixPayDialogNew::Instance(), dlg);
    EXPECT_EQ(dlg->CurTab(), UISixPayDialogNew::TabType::Normal);
    EXPECT_EQ(Scale(dlg, "btnNormal"), 1.0F);
    EXPECT_EQ(Scale(dlg, "btnLuxury"), 0.8F);
    // The sprite pair is swapped between the tabs: 02 marks the selected one and 01 the other.
    EXPECT_NE(Sprite(dlg, "btnNormal").find("zm_xz_bt_02"), std::string::npos) << Sprite(dlg, "btnNormal");
    EXPECT_NE(Sprite(dlg, "btnLuxury").find("zm_xz_bt_01"), std::string::npos);
    const eng::Color sel = LabelColour(dlg, "txtNormal");
    // Colours are stored as fractions of 1, so 141 of 255 is about 0.553. Scaling back and
    // allowing a small tolerance avoids comparing rounded floats exactly.
    EXPECT_NEAR(sel.r * 255, 141, 1e-3);
    EXPECT_NEAR(sel.g * 255, 69, 1e-3);
    EXPECT_NEAR(sel.b * 255, 25, 1e-3);
    // One channel is enough to tell the two labels apart: green is 1 here and 69/255 on the
    // selected label.
    EXPECT_EQ(LabelColour(dlg, "txtLuxury").g, 1.0F);
    EXPECT_TRUE(Shown(dlg, "imgNormal") && Shown(dlg, "goName1") && Shown(dlg, "btnDesc1"));
    EXPECT_FALSE(Shown(dlg, "imgLuxury") || Shown(dlg, "goBuffTip") || Shown(dlg, "btnDesc2"));
    EXPECT_EQ(TextOf(dlg, "txtMoneyCtn"), "USD 19.99");
    EXPECT_EQ(TextOf(dlg, "txtHeroName"), "T:unit6007_name");
    EXPECT_EQ(TextOf(dlg, "txtHeroDesc"), "T:skill_700_2_desc（T:fully_trained_tip）");
    EXPECT_TRUE(Shown(dlg, "btnRecharge"));
    EXPECT_FALSE(Shown(dlg, "btnReward"));
    EXPECT_EQ(dlg->DayStates(), (std::vector<S>{S::Unsigned, S::Unsigned, S::Unsigned}));

    ASSERT_TRUE(ui.Click("UISixPayDialogNew/btnRecharge"));
    // The click only starts the request. The body is read after the exchange has settled.
    ASSERT_TRUE(Settled("game.createChargeOrder"));
    EXPECT_EQ(net.Body("game.createChargeOrder"), R"({"productId":41})");

    // The luxury tier: its hero has no skill data, and its buff is in the table.
    ASSERT_TRUE(ui.Click("UISixPayDialogNew/btnLuxury"));
    EXPECT_EQ(dlg->CurTab(), UISixPayDialogNew::TabType::Luxury);
    EXPECT_EQ(Scale(dlg, "btnNormal"), 0.8F);
    EXPECT_EQ(TextOf(dlg, "txtMoneyCtn"), "USD 49.99");
    EXPECT_EQ(TextOf(dlg, "txtHeroDesc"), "T:unit6008_description");
    EXPECT_TRUE(Shown(dlg, "goBuffTip"));
    EXPECT_EQ(TextOf(dlg, "txtBuffTip"), "Buff T:fp_tip7");
    ASSERT_TRUE(ui.Click("UISixPayDialogNew/btnDesc2"));
    // Comparing the whole list also proves that the click opened exactly one preview.
    EXPECT_EQ(previews->shown, (std::vector<std::pair<int32_t, bool>>{{6008, true}}));
}

// Starting from the luxury tab makes the second half meaningful: had 5 reset the dialog to its
// default, the normal tab would show.
TEST_F(UISixPayDialogNewTest, TheContextPicksTheTabOnlyForZeroOrOne) {
    UISixPayDialogNew* dlg = Show(1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->CurTab(), UISixPayDialogNew::TabType::Luxury);
    EXPECT_TRUE(Shown(dlg, "goBuffTip"));
    dlg->Close();
    h.RunFrames(2);
    // Closing keeps the instance, so the reopened dialog is the same object and still remembers
    // its tab.
    ASSERT_EQ(Show(5), dlg);
    EXPECT_EQ(dlg->CurTab(), UISixPayDialogNew::TabType::Luxury) << "5 keeps the tab";
}

// Follows one gift through purchase, claim and refresh. The dialog reads the bag only when it is
// shown or told of a change, so every step pairs new data with an event.
TEST_F(UISixPayDialogNewTest, ABoughtTierShowsItsDaysAndTheDaysClaimOpensTheGiftOncePerDay) {
    const int64_t now = Utility::GetServerTime();
    Bought(41, 3011, 0, 0, now - 3600);
    UISixPayDialogNew* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Shown(dlg, "btnRecharge"));
    EXPECT_TRUE(Shown(dlg, "btnReward"));
    EXPECT_FALSE(dlg->RewardGrey());
    EXPECT_EQ(dlg->DayStates(), (std::vector<S>{S::Signed, S::Unsigned, S::Unsigned}));
    eng::SceneObject* rows = Node(dlg, "goRewardBg");
    // The rows repeat the same child names, so the widgets are reached by a path through goBg1 or
    // goBg2 rather than by name alone.
    EXPECT_TRUE(rows->transform().Find("goBg1/btnCanGet")->GameObject().ActiveSelf());
    EXPECT_FALSE(rows->transform().Find("goBg1/btnUnFinish")->GameObject().ActiveSelf());
    EXPECT_TRUE(rows->transform().Find("goBg2/btnUnFinish")->GameObject().ActiveSelf());
    auto* cell = Node(dlg, "goAwardItem1")->GetComponent<UIBPAwardItem>();
    // The award cell carries the same status as its day, so the row and its item cannot disagree.
    EXPECT_EQ(cell->Status(), S::Signed);
    EXPECT_TRUE(Shown(dlg, "imgNormalRed"));

    ASSERT_TRUE(ui.Click("UISixPayDialogNew/goRewardBg/goBg1/btnCanGet"));
    ASSERT_TRUE(Settled("game.openDailyGift"));
    // The request names the stack, 77, and not the item type 3011.
    EXPECT_EQ(net.Body("game.openDailyGift"), R"({"id":77})");

    // Claimed today: the button greys and a click sends nothing.
    Bought(41, 3011, 1, now, now - 3600);
    // The event is keyed by item type, here 3011. That key makes the dialog read the bag again.
    CEventManager::FireEvent(EventSender(),
                             CEvent::PropDataChangeList(nullptr, std::make_shared<eng::OrderedMap<int32_t, int32_t>>(
                                                                     eng::OrderedMap<int32_t, int32_t>{{3011, 1}})));
    EXPECT_EQ(dlg->DayStates(), (std::vector<S>{S::Rewarded, S::Unsigned, S::Unsigned}));
    EXPECT_TRUE(dlg->RewardGrey());
    ASSERT_TRUE(ui.Click("UISixPayDialogNew/btnReward"));
    // A few frames give an unwanted request the time to appear. The count stays at 1, from the
    // claim made before.
    h.RunFrames(3);
    EXPECT_EQ(net.Sent("game.openDailyGift"), 1u);

    // A change of another item refreshes nothing.
    Bought(41, 3011, 3, now, now - 3600);
    CEventManager::FireEvent(EventSender(),
                             CEvent::PropDataChangeList(nullptr, std::make_shared<eng::OrderedMap<int32_t, int32_t>>(
                                                                     eng::OrderedMap<int32_t, int32_t>{{9999, 1}})));
    EXPECT_EQ(dlg->DayStates(), (std::vector<S>{S::Rewarded, S::Unsigned, S::Unsigned}));
}

}  // namespace
}  // namespace wendle::test
