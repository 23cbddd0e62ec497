// The store front: goods look-ups by id and group, purchase state and stepped prices, the store requests and replies,
// the store red dots.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/ports/StoreMgrPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {

class CSTcpMsg;
struct CJsonVar;
struct MsgRspLogin;
class LoginFanOut;

/// The store groups.
enum class EStoreGroupType : int32_t {
    ResBuy = 1,
    BaseExt = 3,
    VIP = 5,
    ExchangeHero = 10,
    AllianceShop = 11,
    AllianceArm = 12,
    ComposedHero = 15,
    TicketExchange = 16,
    MultiStore1 = 100,
    MultiStore2 = 101,
    MultiStore3 = 102,
    TriggerGift = 110,
    CampaignStore = 112,
    HeroPacks1 = 113,
    HeroPacks2 = 114,
    HeroPacks3 = 115,
    CampaignBomb = 9800,
    Seven = 20000,
    Monthly = 20007,
    CycleSale = 20008,
    DailySale = 20009,
    XmasDaily = 20024,
    XmasLimit = 20027,
    Shovel = 20036,
    NationalDay = 20100,
    Fund = 20200,
    SlgActGift = 20900,
    SlgOnRankGift = 21001,
    SlgHuntingShop1 = 21007,
    SlgHuntingShop2 = 21008,
};

/// The process-wide store manager.
class StoreMgr : public Singleton<StoreMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using ShopList = std::vector<std::shared_ptr<JCShopData>>;
    using StoreRecords = eng::OrderedMap<int32_t, eng::OrderedMap<int32_t, std::shared_ptr<CJsonStores>>>;

    static constexpr const char* kChoiceHeroKey = "packs_choice_hero_id";
    static constexpr int32_t kMultiStoreDot = 10019;  ///< the multi-tab store's feature badge
    static constexpr int32_t kPacksHeroDot = 10086;   ///< the hero packs' feature badge
    static constexpr int32_t kPacksHeroTasks = 103;   ///< the hero packs' task list

    /// The tables the manager reads.
    struct Tables {
        std::shared_ptr<JCShop> shop;
        std::shared_ptr<JCRegularstore> regularstore;
    };
    using TableSource = std::function<Tables()>;

    StoreMgr();
    ~StoreMgr() override;

    /// Where the tables come from (default: the config registry); fetches both again from it.
    void SetTableSource(TableSource source);

    void Initialize() override;
    void Uninitialize() override;

    /// Fetches the shop table when none is held or the config registry changed since the last
    /// fetch, so a replaced table is seen.
    void _InitConfig();
    [[nodiscard]] std::shared_ptr<JCShopData> GetLocalShopDataById(int32_t id);
    [[nodiscard]] std::shared_ptr<ShopList> GetLocalShopDatasByGroup(int32_t groupId);
    [[nodiscard]] std::shared_ptr<JCShopData> GetOnlyLocalShopDataByGroup(int32_t groupId);
    /// The cached, id-sorted rows of a group; the same list object on every call while the shop
    /// table stays.
    [[nodiscard]] std::shared_ptr<ShopList> GetLocalShopDataByGroup(int32_t group);
    [[nodiscard]] std::shared_ptr<JCShopData> GetOnceLocalShowDataByGroup(int32_t group);
    [[nodiscard]] std::shared_ptr<JCShopData> GetOnceLocalShopDataByID(int32_t id);
    [[nodiscard]] std::shared_ptr<ShopList> GetServerShopDataByGroup(int32_t group) const;
    [[nodiscard]] std::shared_ptr<JCShopData> GetServerShopDataByID(int32_t ID) const;
    [[nodiscard]] std::shared_ptr<JCShopData> GetAutoShopDataByID(int32_t id);
    [[nodiscard]] std::shared_ptr<ShopList> GetAutoShopDataByGroup(int32_t group);
    [[nodiscard]] int32_t GetHeroComposedID(int32_t heroID);
    [[nodiscard]] std::shared_ptr<JCItemData> GetHeroComposedCost(int32_t heroID);

    [[nodiscard]] std::shared_ptr<CJsonVar> GetShopVar(int32_t id) const;
    [[nodiscard]] std::shared_ptr<CJsonVar> GetGroupShopVar(int32_t group) const;
    [[nodiscard]] std::shared_ptr<CJsonVar> GetRechargeVar(int32_t id) const;
    [[nodiscard]] std::shared_ptr<CJsonVar> GetRefreshVar(int32_t group) const;

    /// The step of the row's `discounts` for the purchases so far; the last step past the ladder.
    [[nodiscard]] int32_t GetDiscountsPrice(const JCShopData& _config) const;
    /// -1 without a row, 0 without a quota, 2 with quota left, 1 when sold out.
    [[nodiscard]] int32_t GetShopState(int32_t id);

    [[nodiscard]] std::vector<std::shared_ptr<CJsonStores>> GetStoresFromGroup(int32_t group) const;
    [[nodiscard]] std::shared_ptr<JCRegularstoreData> GetRegularstoreData(int32_t id) const;
    [[nodiscard]] int32_t GetMilitaryRank(int32_t id) const;
    [[nodiscard]] std::shared_ptr<JCShopData> GetPacksConfig(int32_t group);
    [[nodiscard]] int32_t GetChoiceHeroID();
    void SetChoiceHeroID(int32_t id);
    [[nodiscard]] std::vector<int32_t> GetChoiceHeroIDs();
    void RefreshBaseData() {}
    /// Installs the manager behind the store port and the item model's hero-composition cost.
    static void InstallPort();

    void ReqShopPurchase(int32_t goodsId, EStoreBuyType bt, int32_t number);
    void ReqServerConfig(int32_t group);
    void ReqGetDailyShopPurchaseTimes(int32_t group);
    void ReqRefreshStore(int32_t group);
    void ReqPackPurchase();

    void RspShopPurchase(const std::shared_ptr<CSTcpMsg>& msg);
    void RspGetShopConfig(const std::shared_ptr<CSTcpMsg>& msg);
    void OnGetDailyShopPurchaseTimesCallback(const std::shared_ptr<CSTcpMsg>& result);
    void OnRefreshCallback(const std::shared_ptr<CSTcpMsg>& result);
    void OnPackPurchaseCallback(const std::shared_ptr<CSTcpMsg>& result);

    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    void InitStores(const StoreRecords* stores);
    void OnStoresDataChange(const StoreRecords& storeInfo);
    void CheckMultiStoreDot();

    /// Plugs `InitByLogin` into its login step for as long as the handle lives.
    [[nodiscard]] eng::Subscription PlugInto(LoginFanOut& steps);

    [[nodiscard]] EStoreBuyType ShowPurchaseType() const { return _showPurchaseType; }
    [[nodiscard]] int32_t GoodsId() const { return goodsId; }

private:
    void LoadTables();
    /// Takes `table` as the shop table; a different one drops the group lists sorted from the old.
    void UseShopTable(std::shared_ptr<JCShop> table);
    void SettleAccount(const std::vector<JCItemData>* costs, const std::vector<JCItemData>* rewards);

    std::shared_ptr<JCShop> _localConfigAll;                                     ///< the local shop table
    std::map<int32_t, std::shared_ptr<ShopList>> _localShowData;                 ///< per group, id-sorted
    std::map<int32_t, std::shared_ptr<ShopList>> _serverShopData;                ///< per group, from the server
    std::map<int32_t, std::shared_ptr<JCRegularstoreData>> _regularstoreConfig;  ///< the regular-store table
    EStoreBuyType _showPurchaseType = EStoreBuyType::BaseStore;                  ///< the latest purchase's display
    int32_t goodsId = 0;                                                         ///< the latest purchase's goods
    StoreRecords _serverStores;                                                  ///< group -> key -> record
    uint64_t tableRevision_ = 0;  ///< the config registry's revision at the shop table's fetch
    TableSource source_;          ///< the tables; empty: the registry
};

}  // namespace wendle
