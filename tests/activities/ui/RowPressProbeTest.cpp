// A player's reach over the activity screens' lists: five rows each, every shown row's buy, claim or send button
// is reached by a ray cast at its centre (a row scrolled out of its list only once scrolled back), and a press of
// the third row's button through the presser sends the third row's request.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityFundMgr.h"
#include "activities/ActLinkGiftMgr.h"
#include "activities/NianMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/nian/NianInvitationItemCell.h"
#include "activities/ui/events/nian/UINianInvitationDiglog.h"
#include "activities/ui/pass/LoginPassCore.h"
#include "activities/ui/pass/UIBPDialog.h"
#include "activities/ui/pass/UIBPListItem.h"
#include "activities/ui/stores/FundCore.h"
#include "activities/ui/stores/LimitPurchaseRow.h"
#include "activities/ui/stores/LimitStoreCore.h"
#include "activities/ui/stores/UIActivityFund.h"
#include "activities/ui/stores/UIActLinkGift.h"
#include "activities/ui/stores/UIFundMissionItem.h"
#include "activities/ui/stores/UILimitStoreDialog.h"
#include "activities/ui/stores/UILinkGiftItem.h"
#include "activities/ui/stores/UILinkGiftRowItem1.h"
#include "alliance/AllianceMgr.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

class RowPressProbeTest;
using Rows = std::vector<eng::SceneObject*>;

/// A screen shown with its list: the rows it made, in the order the player sees them (a recycling list makes only
/// those of its window), the third row's object and how many rows the list holds.
struct Shown {
    Rows rows;
    eng::SceneObject* third = nullptr;
    size_t count = 0;
};

/// Rows that are all made: the third is the third of them.
Shown Made(Rows rows) {
    Shown out{std::move(rows)};
    out.count = out.rows.size();
    out.third = out.count > 2 ? out.rows[2] : nullptr;
    return out;
}

/// One screen of the probe: how it is shown with five rows, the buttons of a row, and what the third row's press
/// sends.
struct RowProbe {
    const char* screen;                  ///< names the case
    const char* scenario;                ///< the local server's scenario
    Shown (RowPressProbeTest::*show)();  ///< shows the screen with its five rows
    std::vector<const char*> buttons;    ///< the buttons of a row, by path below it; the first is pressed
    void (RowPressProbeTest::*third)();  ///< checks the request of the third row's press
};

/// The cases' steps are public: the table of cases names them.
class RowPressProbeTest : public ActivitiesUiTest, public ::testing::WithParamInterface<RowProbe> {
public:
    void SetUp() override {
        ASSERT_TRUE(net.Start(GetParam().scenario));
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kNow);
        bag->owned[EType::TYPE_CREDIT] = 100'000;
    }
    void TearDown() override {
        FunctionMgrPort::Install(nullptr);
        AlliancePort::Install(nullptr);
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }

    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// One request of `command` was sent, with `member` in its body.
    void ExpectSent(const char* command, const std::string& member) {
        ASSERT_TRUE(Settled(command));
        ASSERT_EQ(net.Sent(command), 1u) << command;
        EXPECT_NE(net.Body(command).find(member), std::string::npos) << net.Body(command);
    }

    // ---- the limited store: the rows of the scenario's shop group 601 ----
    Shown LimitStore() {
        JCActivityData tab = Config(1, LimitStoreCore::kLimitStore, 24 * 60, "tab_1");
        tab.function = {0, 601};
        SetConfigs({tab});
        UILimitStoreDialog* dlg = Open<UILimitStoreDialog>();
        if (!dlg || !net.Pump([dlg] { return dlg->Core().Rows().size() == 5u; })) {
            return {};
        }
        store_ = &dlg->Core();
        Rows out;
        const eng::Transform* parent = store_->Rows().front()->transform().parent();
        for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
            eng::SceneObject& o = parent->GetChild(i)->GameObject();
            if (o.ActiveSelf() && o.GetComponent<LimitPurchaseRow>()) {
                out.push_back(&o);
            }
        }
        // The third row the player sees has not started yet: it is put on sale, so its press buys.
        if (out.size() > 2) {
            LimitPurchaseRow* third = out[2]->GetComponent<LimitPurchaseRow>();
            third->Config()->startTime = kNow - 60;
            third->OnUpdateUI();
            thirdId_ = third->Config()->id;
        }
        return Made(std::move(out));
    }
    void LimitStoreBuys() {
        ASSERT_EQ(dialogs->Of("open1").size(), 1u) << "the confirmation";
        ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
        ExpectSent("game.shopPurchase", "\"goodsId\":" + std::to_string(thirdId_));
    }

    // ---- the fund, bought, with five claimable quests ----
    Shown Fund() {
        auto player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        auto quest = std::make_shared<JCQuest>();
        auto normal = std::make_shared<JCNormal>();
        TaskMgr::Instance()->SetTableSource([quest, normal] { return TaskMgr::Tables{quest, normal}; });
        FunctionMgrPort::Install(std::make_shared<FundUnlock>());
        (void)StoreMgr::Instance();
        // The fund's two configs: its pack's shop group and its quest group.
        std::vector<JCActivityData> configs;
        for (int32_t functionType : {2, 1}) {
            JCActivityData config;
            config.id = functionType;
            config.function = {functionType, ActivityFundMgr::kFundGroup};
            config.extraData = std::make_shared<JCActivityDataEx>();
            config.extraData->type = std::to_string(ActivityFundMgr::kFundKind);
            configs.push_back(std::move(config));
        }
        ActivityMgr::Instance()->InitConfigFromServer(configs);
        for (int32_t id = 901; id <= 905; ++id) {
            JCQuestData row;
            row.id = id;
            row.groupId = ActivityFundMgr::kFundGroup;
            row.progress = 10;
            row.extraData = std::make_shared<JCQuestExtraData>();
            row.extraData->subGroup = std::to_string(id);
            row.extraData->index = "1";
            row.extraData->titleKey = "fund_quest";
            JCItemData payout;
            payout.type = 61;
            payout.number = 100;
            row.awards = {payout};
            quest->quest.InsertOrAssign(std::to_string(id), row);
            auto q = std::make_shared<CJsonQuest>();
            q->id = id;
            q->group = ActivityFundMgr::kFundGroup;
            q->state = 1;
            q->progress = 10;
            player->quests.InsertOrAssign(id, q);
        }
        TaskMgr::Instance()->InitConfig();
        ActivityFundMgr::Instance()->InitFundData();
        auto rsp = std::make_shared<MsgRspGetShopConfig>();
        rsp->data = std::make_shared<MsgRspGetShopConfig_Data>();
        rsp->data->group = ActivityFundMgr::kFundGroup;
        JCShopData pack;
        pack.id = 77;
        pack.group = ActivityFundMgr::kFundGroup;
        pack.quota_rule = {1, 1};
        pack.cost.type = 61;
        pack.cost.number = 300;
        rsp->data->configs.push_back(pack);
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventGetShopConfig(msg));
        auto bought = std::make_shared<CJsonVar>();
        bought->value = 1;
        player->time_vars.InsertOrAssign("spc_77", bought);
        UIActivityFund* dlg =
            Open<UIActivityFund>(std::make_shared<UIContex>(std::any(int32_t{ActivityFundMgr::kFundKind})));
        Rows out;
        for (const auto& row : dlg ? dlg->Core().Rows() : std::vector<eng::Ref<UIFundMissionItem>>{}) {
            if (row && row->GameObject().ActiveSelf()) {
                out.push_back(&row->GameObject());
            }
        }
        return Made(std::move(out));
    }
    void FundClaims() { ExpectSent("game.receiveQuestReward", R"("questId":903)"); }

    // ---- the chained gift packs, one pack a cell: the first two bought, so the third is for sale ----
    Shown LinkGift() {
        JCActivityData c = Config(9, ActLinkGiftMgr::kLinkGiftKind, 60, "link_name");
        c.function = {2, kLinkGroup};
        c.extraData->style = "2";
        c.startTime = kNow + 86'400 - 3600;
        SetConfigs({c});
        auto rsp = std::make_shared<MsgRspGetShopConfig>();
        rsp->data = std::make_shared<MsgRspGetShopConfig_Data>();
        rsp->data->group = kLinkGroup;
        for (int32_t i = 0; i < 5; ++i) {
            JCShopData row;
            row.id = kFirstPack + i;
            row.group = kLinkGroup;
            row.pre = i == 0 ? 0 : kFirstPack + i - 1;
            row.cost.type = 61;
            row.cost.number = 100;
            JCItemData reward;
            reward.type = 21;
            reward.number = 10;
            row.rewards = {reward};
            rsp->data->configs.push_back(row);
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventGetShopConfig(msg));
        PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
        for (int32_t i = 0; i < 5; ++i) {
            const std::string key = "spc_" + std::to_string(kFirstPack + i);
            if (i < 2) {
                player.SetVarValue(key, std::make_shared<CJsonVar>());
            } else {
                player.PlayerData->time_vars.Remove(key);
            }
        }
        UIActLinkGift* dlg = Open<UIActLinkGift>();
        h.RunFrames(2);
        // The list runs across the screen and makes the packs of its window: the third among them.
        Shown out;
        ScrollViewFiller* list = dlg ? dlg->List1() : nullptr;
        if (!list || !list->ScrollView) {
            return out;
        }
        out.count = static_cast<size_t>(list->ItemsParams().Count());
        out.rows = Packs(*list);
        for (eng::SceneObject* pack : out.rows) {
            const UILinkGiftItem* item = pack->GetComponent<UILinkGiftItem>();
            if (item && item->Data() && item->Data()->id == kFirstPack + 2) {
                out.third = pack;
            }
        }
        return out;
    }
    /// The packs the list has made, in their order.
    static Rows Packs(ScrollViewFiller& list) {
        Rows out;
        for (const ScrollFillView& view : list.ActiveItems) {
            auto* cell = view.As<UILinkGiftRowItem1>();
            if (cell && cell->item && view.GameObject()->ActiveSelf()) {
                out.push_back(&cell->item->GameObject());
            }
        }
        return out;
    }
    void LinkGiftBuys() { ExpectSent("game.shopPurchase", "\"goodsId\":" + std::to_string(kFirstPack + 2)); }

    // ---- the login pass: five days, each day's free award claimable ----
    Shown LoginPass() {
        std::string rows = R"({"battle_pass_login": {"1": {)";
        for (int day = 1; day <= 5; ++day) {
            const std::string d = std::to_string(day);
            rows += (day > 1 ? "," : "") + std::string("\"") + d + R"(": {"id": )" + d + R"(, "group": 1, "day": )" +
                    d + R"(, "freeaward": [{"type": 21, "number": 100}],)" +
                    R"( "payaward": [{"type": 22, "number": 5}, {"type": 21, "number": 1}]})";
        }
        rows += "}}}";
        AddConfig<JCBattlePassLogin>(rows);
        AddConfig<JCNormal>(R"({"normal": {"battlepasslogincost": [{"type": 1, "id": 900, "number": 300}]}})");
        auto var = std::make_shared<CJsonVar>();
        var->value = 1;
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        for (int32_t day = 1; day <= 5; ++day) {
            var->values->InsertOrAssign(day, 1);
            var->values->InsertOrAssign(-day, 3);
        }
        SelfPlayerInfo::Instance()->PlayerInfoCache().SetVarValue("pass_progress", var);
        UIBPDialog* dlg = Open<UIBPDialog>();
        Rows out;
        for (const auto& [day, row] : dlg ? dlg->Core().Rows() : std::map<int32_t, eng::Ref<UIBPListItem>>{}) {
            if (row && row->GameObject().ActiveSelf()) {
                out.push_back(&row->GameObject());
            }
        }
        return Made(std::move(out));
    }
    void LoginPassClaims() { ExpectSent("game.receivePassRewards", R"("day":3)"); }

    // ---- the year-beast invitation in its invite mode: five other members, none invited or in the team ----
    Shown NianInvite() {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        NianMgr::InstallPort();
        AllianceMgr::InstallPort();
        AllianceMgr::Instance()->UpdateAllianceData();
        if (!net.Pump([] { return AllianceMgr::Instance()->GetMembers() != nullptr; })) {
            return {};
        }
        auto extra = std::make_shared<CJsonAllianceMember>();
        extra->player_id = 8001;
        extra->name = "Fifth";
        AllianceMgr::Instance()->GetAllianceInfo()->member.InsertOrAssign(extra->player_id, extra);
        auto var = std::make_shared<CJsonVar>();
        var->value = 150;
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        var->i64Values = std::make_shared<std::vector<int64_t>>();
        NianMgr::Instance()->UpdateNianBeastLevelupDataInfo();
        NianMgr::Instance()->UpdateBaseData(var);
        UINianInvitationDiglog* d = Open<UINianInvitationDiglog>(std::make_shared<UIContex>(2, std::any{}));
        Run(0.1);
        Rows out;
        for (const auto& cell : d ? d->Cells() : std::vector<eng::Ref<NianInvitationItemCell>>{}) {
            if (cell && cell->GameObject().ActiveSelf()) {
                out.push_back(&cell->GameObject());
            }
        }
        if (out.size() > 2) {
            thirdId_ = out[2]->GetComponent<NianInvitationItemCell>()->Member()->player_id;
        }
        return Made(std::move(out));
    }
    void NianInvites() { ExpectSent("game.yearBeastInvite", "\"invitee\":" + std::to_string(thirdId_)); }

    template <class T>
    static void AddConfig(const std::string& json) {
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }

    class FundUnlock final : public FunctionMgrPort {
    public:
        bool IsFuncUnlock(int32_t funcID, bool) override { return funcID == ActivityFundMgr::kFundFunc; }
    };

    static constexpr int32_t kLinkGroup = 603;
    static constexpr int32_t kFirstPack = 201;

    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = [] {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }();
    LimitStoreCore* store_ = nullptr;
    int64_t thirdId_ = 0;  ///< what the third row shows, where the case reads it from the screen
};

TEST_P(RowPressProbeTest, EveryShownRowsButtonsAreReachedAndTheThirdRowsPressSendsItsRequest) {
    const RowProbe& c = GetParam();
    const Shown shown = (this->*c.show)();
    ASSERT_EQ(shown.count, 5u) << "five rows in the list";
    ASSERT_NE(shown.third, nullptr);
    size_t reached = 0;
    for (size_t i = 0; i < shown.rows.size(); ++i) {
        for (const char* button : c.buttons) {
            SCOPED_TRACE("row " + std::to_string(i + 1) + ", " + button);
            const auto reach = eng::UiPresser::ReachPoint(*shown.rows[i], button);
            if (reach) {
                ++reached;
                continue;
            }
            // A row the list has scrolled out of its viewport is not shown; nothing may cover a shown one.
            EXPECT_FALSE(reach.error().outside.empty()) << reach.error().Message();
        }
    }
    EXPECT_GE(reached, c.buttons.size()) << "at least one row is shown whole";

    ASSERT_TRUE(PressIn(*shown.third, c.buttons.front()));
    (this->*c.third)();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RowPressProbeTest,
    ::testing::Values(
        RowProbe{"LimitStore",
                 "limited-store.json",
                 &RowPressProbeTest::LimitStore,
                 {"_btnEmptyBuy"},
                 &RowPressProbeTest::LimitStoreBuys},
        RowProbe{"Fund", "limited-store.json", &RowPressProbeTest::Fund, {"_btnGet"}, &RowPressProbeTest::FundClaims},
        RowProbe{
            "LinkGift", "link-gift.json", &RowPressProbeTest::LinkGift, {"btnBuy"}, &RowPressProbeTest::LinkGiftBuys},
        RowProbe{"LoginPass",
                 "activity-center.json",
                 &RowPressProbeTest::LoginPass,
                 {"_btnNormal", "_btnAdvance"},
                 &RowPressProbeTest::LoginPassClaims},
        RowProbe{"NianInvitation",
                 "nian-event.json",
                 &RowPressProbeTest::NianInvite,
                 {"btnSend"},
                 &RowPressProbeTest::NianInvites}),
    [](const ::testing::TestParamInfo<RowProbe>& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace wendle::test
