// The limited-time offers the server opens when something happens in the player's game, with their shown marks and
// the check that notices the first one running out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {

struct MsgRspLogin;
class LoginFanOut;

/// One offer: its config row, its shop row and the server's record while triggered.
class TriggerGiftData {
public:
    static constexpr const char* IconRoot = "Assets/ArtResources/Textures/Icons/TriggerGift/";
    static constexpr int32_t EndCount = 1;  ///< purchases left

    TriggerGiftData(JCTriggerGiftData cfg, std::shared_ptr<JCShopData> shop, std::shared_ptr<CJsonStores> record);

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Icon() const;
    /// The discount text, "-40%"; empty for a shop row without a full price.
    [[nodiscard]] std::string SaleInfo() const;
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsNewHero() const { return _localCfg.eventtype == 5; }
    [[nodiscard]] bool IsShowed() const;
    /// Stores the shown mark; a negative time stores the start of the current trigger.
    void SetShow(int64_t time);
    [[nodiscard]] const std::shared_ptr<JCShopData>& GetShopData() const { return _shopCfg; }
    [[nodiscard]] int64_t GetEndTime() const;
    [[nodiscard]] int64_t GetPrice() const;
    [[nodiscard]] std::shared_ptr<JCItemData> CreditReward() const;
    [[nodiscard]] std::vector<JCItemData> Reward() const;
    void SetSvrData(std::shared_ptr<CJsonStores> record);
    void Reset() { _svrData = nullptr; }

    [[nodiscard]] const JCTriggerGiftData& LocalCfg() const { return _localCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonStores>& SvrData() const { return _svrData; }
    /// The shown mark's settings key: the player and the shop row.
    [[nodiscard]] std::string PrefsKey() const;

private:
    [[nodiscard]] int64_t ShownMark() const;
    void CheckShownMark();

    JCTriggerGiftData _localCfg;
    std::shared_ptr<JCShopData> _shopCfg;
    std::shared_ptr<CJsonStores> _svrData;
};

/// The process-wide trigger-gift manager.
class TriggerGiftMgr : public Singleton<TriggerGiftMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kStoreGroup = 110;  ///< the trigger-gift store group
    using StoreRecords = eng::OrderedMap<int32_t, eng::OrderedMap<int32_t, std::shared_ptr<CJsonStores>>>;
    using TableSource = std::function<std::shared_ptr<JCTriggerGift>()>;

    TriggerGiftMgr();
    ~TriggerGiftMgr() override;

    /// Where the config comes from (default: the config registry); read when the manager starts.
    static void SetTableSource(TableSource source);

    void Initialize() override;
    void Uninitialize() override;

    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    void OnStoresUpdate(const StoreRecords& storeInfo);
    [[nodiscard]] std::vector<int32_t> GetAllActiveGift() const;
    [[nodiscard]] std::vector<int32_t> GetUnShowGift(bool isHero) const;
    [[nodiscard]] TriggerGiftData* GetGiftData(int32_t shopID);
    [[nodiscard]] TriggerGiftData* GetMinTimeGift();
    /// Re-arms the single check task for the offer that ends first.
    void RunRemainingTask();

    /// Installs the manager behind the feature gate's trigger-gift port.
    static void InstallPort();
    /// Plugs `InitByLogin` into its login step for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

private:
    void OnExpiryTask();

    eng::OrderedMap<int32_t, std::shared_ptr<TriggerGiftData>> _triggerGiftDatas;  ///< shop id -> offer
};

}  // namespace wendle
