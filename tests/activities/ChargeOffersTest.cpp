// The purchase offers and the display values of the packs: price texts, icons, award sums,
// the currency, the ticket exchanges, the first-purchase and six-pay rules, the "ZR" counter and
// the hero reward's local-date rule.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ChargeMgr.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FirstPayDialogPort.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/app/LocalSettings.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

constexpr int64_t kMidnight = 1767628800;  // 2026-01-06 00:00:00 in the pinned zone (UTC+8)

/// A pack record: product id, amount, group, index and awards as (type, id, number).
struct Pack {
    int32_t id;
    // The price in hundredths: 650 is displayed as 6.5.
    int32_t amount;
    EPayGroup group;
    int32_t index;
    std::vector<JCItemData> awards;
};

// In these tests awards of type 60 add to the credits and those of type 62 to the tickets, while
// type 1 names a prop by its id, as in Award(1, 3011, 1).
JCItemData Award(int32_t type, int32_t id, int64_t number) {
    JCItemData a;
    a.type = type;
    a.id = id;
    a.number = number;
    return a;
}

class ChargeOffersTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<eng::FakeHost>();
        eng::Host::Install(h.GetEngine(), host);
        Channel("tov,AB");
        player = std::make_shared<CJsonPlayer>();
        player->base2 = std::make_shared<CJsonBase>();
        player->base2->level = 12;
        player->user = std::make_shared<CJsonUser>();
        // The earliest registration time that still gets the six-pay offer, so tests that do not
        // care about the date have it open.
        player->user->timestamp = ChargeMgr::kSixPayRegisteredFrom;
        // The manager sees the same record that player points to, so tests change its level,
        // quests or purchases in place.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        // One o'clock in the morning of the pinned day, so the current local day began just an
        // hour ago.
        Utility::SetServerTime(kMidnight + 3600);
        quest = std::make_shared<JCQuest>();
        // The source reads the quest member at each call, so rows added later are found once
        // InitConfig runs again.
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, nullptr}; });
        mgr = ChargeMgr::Instance();
        ChargeMgr::InstallPort();
    }
    void TearDown() override { ChargeMgrPort::Install(nullptr); }

    void Channel(const std::string& answer) {
        // The channel answer is cached after the first read, so the cache is dropped before the
        // new answer is set; without it a second channel within one test would have no effect.
        PlatformBridge::ResetStatics();
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(answer));
    }
    /// Hands the manager a good config reply with these packs, in this order.
    void Load(const std::vector<Pack>& packs) {
        auto rsp = std::make_shared<MsgRspGetChargeConfig>();
        rsp->data = std::make_shared<MsgRspGetChargeConfig::Data>();
        for (const Pack& p : packs) {
            auto item = std::make_shared<CJsonChargeItem>();
            item->amount = p.amount;
            item->group = static_cast<int32_t>(p.group);
            item->index = p.index;
            item->awards = p.awards;
            // Packs are stored under their id in the order given, and an id listed twice would
            // replace its first entry.
            rsp->data->configs.InsertOrAssign(p.id, item);
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        // Calls the handler directly, so the packs are in place when Load returns and no frame has
        // to run.
        mgr->OnGetChargeConfig(msg);
    }
    /// Gives the first-purchase quest group one step in state `state`.
    void FirstPayQuest(int32_t state) {
        JCQuestData row;
        row.id = 100501;
        // The quest needs two halves with the same id: a table row that puts it in the
        // first-purchase group and the player's own entry with the state. The tests use state 0
        // for running, 1 for completed and 2 for collected.
        row.groupId = ChargeMgr::kFirstPayGroup;
        row.progress = 1;
        quest->quest.InsertOrAssign(std::to_string(row.id), row);
        auto q = std::make_shared<CJsonQuest>();
        q->id = row.id;
        q->state = state;
        player->quests.InsertOrAssign(row.id, q);
        // Must come last, after both the row and the player's entry have been written.
        TaskMgr::Instance()->InitConfig();
    }
    void Bought(int32_t productId) {
        auto var = std::make_shared<CJsonVar>();
        var->value = 1;
        // A purchase is known by a counter named after the product, such as charge_12, and not by
        // an order; clearing time_vars therefore undoes it.
        player->time_vars.InsertOrAssign("charge_" + std::to_string(productId), var);
    }
    /// The player owns one stack of prop `type`, taken `times` times, last at `last`.
    void Owns(int64_t stackId, int32_t type, int32_t times, int64_t last) {
        // The prop list is filled through a login reply with a player record of its own, so the
        // fixture's player is not touched.
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        auto prop = std::make_shared<CJsonProps>();
        prop->id = stackId;
        prop->type = type;
        prop->count = 1;
        prop->receiveTimes = times;
        prop->lastReceiveTime = last;
        login->data->player->props.InsertOrAssign(stackId, prop);
        PropMgr::Instance()->InitByLogin(login);
    }
    static std::vector<Pack> HeroPacks() {
        // Pack 12 is listed second but has index 0, so hero index 0 means pack 12 with reward prop
        // 3011, and hero index 1 means pack 11 with prop 3012. The reward is the second award of
        // each pack.
        return {{11, 12800, EPayGroup::HeroPay, 1, {Award(60, 0, 1280), Award(1, 3012, 1)}},
                {12, 12800, EPayGroup::HeroPay, 0, {Award(60, 0, 1280), Award(1, 3011, 1)}}};
    }

    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> host;
    std::shared_ptr<CJsonPlayer> player;
    std::shared_ptr<JCQuest> quest;
    ChargeMgr* mgr = nullptr;
};

TEST_F(ChargeOffersTest, PricesAreScaledInSinglePrecisionAndWrittenShortest) {
    // 16777217 is 2^24 + 1, which single precision cannot hold: it becomes 16777216, and a
    // hundredth of that is written as 167772.16. Trailing zeros are dropped, so 650 gives 6.5, and
    // the sign is kept.
    const std::pair<int32_t, const char*> cases[] = {{600, "6"},     {650, "6.5"},    {99, "0.99"},
                                                     {12800, "128"}, {1, "0.01"},     {0, "0"},
                                                     {-650, "-6.5"}, {1999, "19.99"}, {16777217, "167772.16"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(ChargeData::PriceText(amount), text) << amount;
    }
}

TEST_F(ChargeOffersTest, IconsAwardSumsAndTheirCaches) {
    // Not every icon has a variant: outside Chinese 4, 6, 7 and 14 get the en ending, while 5 and
    // 15 keep the plain name.
    const std::pair<int32_t, const char*> icons[] = {{7, "big_7en"},   {4, "big_4en"}, {5, "big_5"},
                                                     {14, "big_14en"}, {15, "big_15"}, {6, "big_6en"}};
    for (const auto& [id, icon] : icons) {
        EXPECT_EQ(ChargeData::GetPIcon(id), icon) << "outside Chinese: " << id;
    }
    EXPECT_EQ(TicketExchangeData::GetPIconExt(), "en.png");
    // Chinese must be among the configured languages and the stored choice must be written before
    // ResetLanguages, which makes the new choice take effect.
    Localization::SetCfgLanguages("english,chinese");
    eng::LocalSettings::Get().SetInt(Localization::_proKeyLanguage, static_cast<int>(LanguageType::ChineseSimplified));
    Localization::Instance()->ResetLanguages();
    ASSERT_EQ(Localization::Instance()->CurrentLanguageType(), LanguageType::ChineseSimplified);
    EXPECT_EQ(ChargeData::GetPIcon(7), "big_7") << "language 40";
    EXPECT_EQ(TicketExchangeData::GetPIconExt(), "");

    Load({{7,
           600,
           EPayGroup::Normal,
           0,
           {Award(60, 0, 50), Award(60, 0, 10), Award(62, 0, 3), Award(60, 0, 0x100000000LL + 5)}},
          {9, 100, EPayGroup::Normal, 1, {}}});
    const auto packs = mgr->GetChargeDatas(EPayGroup::Normal);
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]->CreditsCnt, 65) << "each number taken as 32-bit";
    EXPECT_EQ(packs[0]->TicketCnt, 3);
    EXPECT_EQ(packs[0]->JXZLCnt, 0) << "computed once";
    EXPECT_EQ(packs[0]->Icon, "big_7");
    EXPECT_EQ(packs[0]->IconRoot, ChargeData::kIconRoot);
    EXPECT_EQ(packs[1]->CreditsCnt, 0) << "a zero sum is computed again on the next look";

    // A reply without packs, failing or of another kind keeps the packs loaded before.
    Load({});
    auto failing = std::make_shared<MsgRspGetChargeConfig>();
    failing->code = 5;
    failing->data = std::make_shared<MsgRspGetChargeConfig::Data>();
    // The failing reply carries a pack, so the code alone must be what gets it refused; if it were
    // taken, the size would drop to 1.
    failing->data->configs.InsertOrAssign(1, std::make_shared<CJsonChargeItem>());
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = failing;
    mgr->OnGetChargeConfig(msg);
    msg->Rsp = std::make_shared<MsgNtfCharge>();
    mgr->OnGetChargeConfig(msg);
    mgr->OnGetChargeConfig(nullptr);
    EXPECT_EQ(mgr->ChargeDatas().size(), 2u);
}

TEST_F(ChargeOffersTest, TheTicketExchangesReplaceTheIconEndingOnce) {
    ASSERT_TRUE(Registered<JCShop>(R"({"shop":{"1601":{"id":1601,"group":16,"cost":{"type":62,"number":30},)"
                                   R"("extraData":{"icon":"t1.png|t1b.png"}},"1602":{"id":1602,"group":16}}})"));
    const auto entries = mgr->GetExchangeDatas();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->ShopId, 1601);
    EXPECT_EQ(entries[0]->CostCnt, 30);
    // Both names in the list are changed, and each gets the ending just once: t1.png becomes
    // t1en.png and not t1enen.png.
    EXPECT_EQ(entries[0]->Icon, "t1en.png|t1ben.png");
    EXPECT_EQ(entries[1]->Icon, "") << "a row without display data";
    // Compares the pointers and not the contents, so the second call must hand out the same
    // objects.
    EXPECT_EQ(mgr->GetExchangeDatas()[0], entries[0]) << "built once";
}

TEST_F(ChargeOffersTest, TheCurrencyFollowsTheStoreChannel) {
    // The channel names are compared whole: googlex begins like google but is not a store channel
    // and keeps RMB.
    const std::pair<const char*, const char*> cases[] = {{"google,AB", "USD"},
                                                         {"googleru,AB", "USD"},
                                                         {"iosglobal,AB", "USD"},
                                                         {"tov,AB", "RMB"},
                                                         {"googlex,AB", "RMB"}};
    for (const auto& [channel, currency] : cases) {
        h.Restart();  // a new bridge and manager: the channel and the currency are cached
        // The restart needs the host installed again before the channel can be asked for. The
        // fixture's mgr was taken before the restart, so the loop gets the manager anew.
        eng::Host::Install(h.GetEngine(), host);
        Channel(channel);
        EXPECT_EQ(ChargeMgr::Instance()->CurrType(), currency) << channel;
    }
}

TEST_F(ChargeOffersTest, TheZRCounterRunsToFiveAndBackAndTheLoginResetsIt) {
    std::vector<int32_t> seen;
    for (int i = 0; i < 7; ++i) {
        ChargeMgrPort::Current()->AddZRShowFirstPay();
        seen.push_back(mgr->ZRShowFirstPay());
    }
    // Six values in a circle: the sixth call finds 5 and goes back to 0. The login resets the
    // counter even when it comes without a reply.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 1}));
    mgr->InitByLogin(nullptr);
    EXPECT_EQ(mgr->ZRShowFirstPay(), 0);
}

TEST_F(ChargeOffersTest, TheFirstPurchaseOfferFollowsItsQuestAndItsPack) {
    struct Case {
        const char* what;
        int32_t state;  // -1: no quest group
        bool firstPayPack;
        bool canShow;
        bool canGet;
        bool face;
    };
    // The reward can be collected only in state 1, where the offer shows even without a pack. In
    // state 0 the offer needs a first-purchase pack, but the pop-up does not, so the third row has
    // face true and canShow false.
    const Case cases[] = {
        {"completed, not collected, no pack", 1, false, true, true, false},
        {"running with a pack", 0, true, true, false, true},
        {"running without a pack", 0, false, false, false, true},
        {"collected", 2, true, false, false, false},
        {"no quest group", -1, true, false, false, false},
    };
    for (const Case& c : cases) {
        h.Restart();  // a new manager and quest list
        eng::Host::Install(h.GetEngine(), host);
        Channel("tov,AB");
        // The restart gives a new player info as well, so the shared record is put back before the
        // quest lists are rebuilt.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        player->quests.clear();
        quest->quest.clear();
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, nullptr}; });
        if (c.state >= 0) {
            FirstPayQuest(c.state);
        }
        ChargeMgr* m = ChargeMgr::Instance();
        // Load works through the mgr member, which must point to the new manager first.
        mgr = m;
        // Loads a normal pack in each case, so without a pack means a loaded list that lacks the
        // first-purchase group, not an empty one.
        Load({{7, 600, EPayGroup::Normal, 0, {}}});
        if (c.firstPayPack) {
            Load({{7, 600, EPayGroup::Normal, 0, {}}, {3, 99, EPayGroup::FirstPay, 0, {}}});
        }
        EXPECT_EQ(m->CanShowFirstPay(), c.canShow) << c.what;
        EXPECT_EQ(m->CanGetFirstPayAward(), c.canGet) << c.what;
        EXPECT_EQ(m->CanShowFirstPayFace(), c.face) << c.what;
    }
}

TEST_F(ChargeOffersTest, ThePopUpsWaitForTheZRCounterOrTheDailyMark) {
    FirstPayQuest(0);
    Load({{3, 99, EPayGroup::FirstPay, 0, {}}});
    EXPECT_TRUE(mgr->CanShowFirstPayFace());
    SelfPlayerInfo::Instance()->SetTodayDone(EDayOnceTimesType::FirstCharge);
    EXPECT_FALSE(mgr->CanShowFirstPayFace()) << "shown today";
    Channel("tov,ZR");
    EXPECT_TRUE(mgr->CanShowFirstPayFace()) << "the ZR channel counts instead of the daily mark";
    // The pop-up shows on a ZR channel while the counter is 0, so a single step to 1 already hides
    // it.
    mgr->AddZRShowFirstPay();
    EXPECT_FALSE(mgr->CanShowFirstPayFace());
    player->base2->level = 4;
    // Puts the counter back to 0, so the level is the only reason left for hiding the pop-up.
    mgr->InitByLogin(nullptr);
    EXPECT_FALSE(mgr->CanShowFirstPayFace()) << "below level 5";
}

// Records the opened names; the port's other functions keep their defaults, as this test needs
// nothing from them.
class Dialogs final : public DialogsPort {
public:
    void OpenUI(std::string_view name, const DialogContext*, bool) override { opened.emplace_back(name); }
    std::vector<std::string> opened;
};

// Counts the calls while it is installed; once the port is emptied, the default takes over and
// this count stands still.
class FirstPay final : public FirstPayDialogPort {
public:
    void ShowFirstPay() override { ++shown; }
    int shown = 0;
};

// A credit notice for the first-purchase pack refreshes its dialog while the offer shows, also on
// a "KE" channel, which reports nothing; the default of the dialog's port opens it by name.
TEST_F(ChargeOffersTest, ACreditedFirstPurchaseRefreshesItsDialogAndAKEChannelReportsNothing) {
    EchoTexts texts;
    auto dialogs = std::make_shared<Dialogs>();
    DialogsPort::Install(dialogs);
    auto firstPay = std::make_shared<FirstPay>();
    FirstPayDialogPort::Install(firstPay);
    // The host would accept both calls, so the zero counts below come from the channel rule and
    // not from a refusing host.
    host->Respond("sendMessage", eng::HostResult::Ok());
    host->Respond("addCustomEvent", eng::HostResult::Ok());
    Channel("tov,KE2");
    FirstPayQuest(0);
    Load({{7, 600, EPayGroup::Normal, 0, {}}, {3, 99, EPayGroup::FirstPay, 0, {}}});
    const auto push = [](int32_t productId) {
        auto rsp = std::make_shared<MsgNtfCharge>();
        rsp->data = std::make_shared<MsgNtfCharge::Data>();
        rsp->data->productId = productId;
        rsp->data->order = "ORD-F";
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventNtfCharge(msg));
    };
    push(7);
    EXPECT_EQ(firstPay->shown, 0) << "not the first-purchase pack";
    push(3);
    EXPECT_EQ(firstPay->shown, 1);
    EXPECT_EQ(UIPopupTips::tips(), "recharge_succ");
    EXPECT_EQ(host->CallCount("sendMessage"), 0u) << "no report on a KE channel";
    EXPECT_EQ(host->CallCount("addCustomEvent"), 0u);
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(ChargeMgr::kPayCntKey, 0), 0);

    // Emptying this port brings back its default, which goes through the dialogs port; that is why
    // the recorder for the names must still be installed.
    FirstPayDialogPort::Install(nullptr);
    push(3);
    EXPECT_EQ(dialogs->opened, (std::vector<std::string>{"UIFirstPayDialog"})) << "the default opens it by name";
    // TearDown takes out only the manager's port, so this test removes its dialog recorder itself.
    DialogsPort::Install(nullptr);
}

TEST_F(ChargeOffersTest, TheSixPayPopUpOffersTheFirstHeroPackNotBought) {
    struct Case {
        const char* what;
        int64_t registered;
        std::vector<int32_t> bought;
        std::optional<int32_t> face;
    };
    // Pack 12 has index 0: it is the first hero pack.
    const Case cases[] = {
        {"registered before the offer", ChargeMgr::kSixPayRegisteredFrom - 1, {}, std::nullopt},
        {"nothing bought", ChargeMgr::kSixPayRegisteredFrom, {}, 0},
        {"the first bought", ChargeMgr::kSixPayRegisteredFrom, {12}, 1},
        {"both bought", ChargeMgr::kSixPayRegisteredFrom, {12, 11}, std::nullopt},
    };
    Load(HeroPacks());
    for (const Case& c : cases) {
        player->user->timestamp = c.registered;
        // Purchases would otherwise pile up from case to case.
        player->time_vars.clear();
        for (int32_t id : c.bought) {
            Bought(id);
        }
        EXPECT_EQ(ChargeMgrPort::Current()->CanShowSixPayFace(), c.face) << c.what;
    }
    // The last case left both packs bought, and the player owns no reward prop, so nothing is left
    // to buy or to collect.
    EXPECT_FALSE(mgr->CanShowSixPay()) << "both bought and no reward prop left: over";
    player->time_vars.clear();
    EXPECT_TRUE(mgr->CanShowSixPay());
}

TEST_F(ChargeOffersTest, AHeroPackWithoutARewardAwardReportsNothingBoughtOrDue) {
    Load({{11, 12800, EPayGroup::HeroPay, 0, {Award(60, 0, 1280)}},
          {12, 12800, EPayGroup::HeroPay, 1, {Award(60, 0, 1280), Award(1, 3012, 1)}}});
    Bought(11);
    // Pack 11 is bought but has a single award, so there is no second one to name the reward prop,
    // and all three answers stay false.
    const HeroPayState short_ = mgr->HeroChargePayCheck(0);
    EXPECT_FALSE(short_.payOver);
    EXPECT_FALSE(short_.rewardOver);
    EXPECT_FALSE(short_.canReward);
    const HeroPayState outside = mgr->HeroChargePayCheck(5);
    EXPECT_FALSE(outside.payOver) << "an index past the packs";
    // The remaining pack does have a reward and still counts as bought, so the number of hero
    // packs alone makes the answer false.
    Load({{11, 12800, EPayGroup::HeroPay, 0, {Award(60, 0, 1280), Award(1, 3012, 1)}}});
    EXPECT_FALSE(mgr->HeroChargePayCheck(0).payOver) << "fewer than two hero packs";
}

TEST_F(ChargeOffersTest, AHeroRewardIsTakenOncePerLocalDayThreeTimesInAll) {
    ASSERT_TRUE(Registered<JCProp>(R"({"prop":{"3011":{"id":3011},"3012":{"id":3012}}})"));
    Load(HeroPacks());
    Bought(12);
    struct Case {
        const char* what;
        int32_t times;
        int64_t last;
        bool canReward;
        bool over;
    };
    // The server time is 01:00, so a reward taken at 23:59 is due again after 61 minutes: the
    // local date counts, not 24 hours. One taken exactly at midnight belongs to today. After three
    // times it is over, even though the last was on an earlier day.
    const Case cases[] = {
        {"never taken", 0, 0, true, false},
        {"taken at 23:59 yesterday", 1, kMidnight - 60, true, false},
        {"taken at 00:00 today", 1, kMidnight, false, false},
        {"taken three times", 3, kMidnight - 86400, false, true},
    };
    int64_t stack = 1;
    for (const Case& c : cases) {
        // Removes the stack of the case before, so exactly one stack of prop 3011 is there to be
        // judged.
        PropMgr::Instance()->Clear();
        Owns(++stack, 3011, c.times, c.last);
        const HeroPayState s = mgr->HeroChargePayCheck(0);
        EXPECT_TRUE(s.payOver) << c.what;
        EXPECT_EQ(s.canReward, c.canReward) << c.what;
        EXPECT_EQ(s.rewardOver, c.over) << c.what;
    }
    PropMgr::Instance()->Clear();
    // With the pack bought, a missing prop means that the reward is used up; no count of three is
    // needed then.
    EXPECT_TRUE(mgr->HeroChargePayCheck(0).rewardOver) << "bought and the prop consumed";
    EXPECT_FALSE(mgr->IsHeroChargePayOver()) << "the second pack is not bought";
    // Pack 11 completes the purchases. Its prop 3012 is not owned either, so both rewards count as
    // finished and the offer closes.
    Bought(11);
    EXPECT_TRUE(mgr->IsHeroChargePayOver());
    EXPECT_FALSE(mgr->CanShowSixPay());
}

}  // namespace
}  // namespace wendle::test
