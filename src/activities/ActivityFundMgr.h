// The growth fund's manager: joins the fund's activity configs, quests and shop pack, and keeps its red dot.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "activities/ActivityFundData.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The process-wide growth-fund manager; created on first use. One `ActivityFundData` per fund
/// kind (in practice only kind 2004).
class ActivityFundMgr : public Singleton<ActivityFundMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kFundKind = 2004;        ///< `EActivityType.Fund`
    static constexpr int32_t kFundFunc = 10027;       ///< `FuncID.Fund`
    static constexpr int32_t kFundGroup = 20200;      ///< `EGroupIDType.Fund`, the pack's store group
    static constexpr int64_t kRemindSeconds = 86400;  ///< the unbought pack's dot returns after a day

    ActivityFundMgr();
    ~ActivityFundMgr() override;

    void Initialize() override;
    void Uninitialize() override;
    /// Run by the activity manager when it starts: builds the entries.
    void InitWithActivityMgr();
    /// Builds or updates the entries from the open fund configs; entries are never removed here.
    void InitFundData();

    /// The pack's purchases have used up its quota; false without entry or shop row.
    [[nodiscard]] bool IsBought(int32_t type) const;
    /// The entry's tasks; null without entry.
    [[nodiscard]] const std::vector<TaskItemPtr>* GetMission(int32_t type);
    /// The entry's shop row; null without entry or row.
    [[nodiscard]] std::shared_ptr<JCShopData> ShopInfo(int32_t type) const;
    /// The entry's quest group; 0 without entry.
    [[nodiscard]] int32_t GetTaskGroup(int32_t type) const;
    /// Buys the entry's pack (one, buy type 0); nothing without entry or shop row.
    void ReqBuy(int32_t type);
    /// The fund's red dot: the base count while unbought, the completed tasks once bought.
    void UpdateRedDot();

    [[nodiscard]] const std::map<int32_t, ActivityFundData>& AllFundData() const { return _allFundData; }

private:
    void OnFuncOpen(int32_t funcID);       ///< `OnFuncOpen`
    void OnCreateShopList(int32_t group);  ///< `OnCreateShopList`
    void OnShopPurchaseSuccess();          ///< `OnShopPurchaseSuccess`
    void OnTaskUpdate();                   ///< `OnTaskUpdate`
    void OnLogoutEvent();                  ///< `OnLogoutEvent`
    [[nodiscard]] static bool FundUnlocked();

    std::map<int32_t, ActivityFundData> _allFundData;  ///< `_allFundData`, by activity kind
};

}  // namespace wendle
