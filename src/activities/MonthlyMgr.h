// The month cards: their validity, daily claims, days left, rewards and standing benefits, the
// month-card badge and the hall's month-card pop-up rule.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

/// The process-wide month-card manager. Cards are named by their shop row ids (`EStoreIdType`):
/// 22 the plain card, 23 and 24 the two others. Validity and claims are the server's player
/// variables, read on every call.
class MonthlyMgr : public Singleton<MonthlyMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kMonthN = 22;           ///< `EStoreIdType.MonthN`
    static constexpr int32_t kMonthH = 23;           ///< `EStoreIdType.MonthH`
    static constexpr int32_t kMonthF = 24;           ///< `EStoreIdType.MonthF`
    static constexpr int32_t kMonthCardDot = 10035;  ///< `FuncID.MonthCard`, the month-card badge
    static constexpr int32_t kFaceLevel = 10;        ///< the lowest level the month-card pop-up shows at

    MonthlyMgr();
    ~MonthlyMgr() override;

    void Initialize() override;
    void Uninitialize() override;
    /// Refreshes the badge; the activity start-up calls it.
    void InitActivity();
    /// Puts this manager behind the month-card port.
    static void InstallPort();

    /// Loads the three shop rows.
    void InitConfig();
    /// The card's shop row (24, 23, else the plain card's); reloads while the plain row is missing.
    [[nodiscard]] std::shared_ptr<JCShopData> GetLocalConfig(int32_t monthGroup);
    /// The card's player variable; null without one or without a player record.
    [[nodiscard]] std::shared_ptr<CJsonVar> GetMonthlyVar(int32_t monthId) const;
    /// Valid strictly before one second ahead of its end.
    [[nodiscard]] bool IsMonthCardValid(int32_t monthId) const;
    /// Valid and not yet claimed on today's local date.
    [[nodiscard]] bool CheckTodayCanGetAward(int32_t monthId) const;
    /// Whole local calendar days from today to the card's last valid second; 0 when past.
    [[nodiscard]] int32_t GetRemainDays(int32_t monthGroup) const;
    /// The row's rewards without the card itself and its buff; none for a row of at most one reward.
    [[nodiscard]] std::optional<std::vector<JCItemData>> GetQuickAwards(int32_t monthGroup);
    /// A copy of the card's daily reward from the general settings; none when missing or empty.
    [[nodiscard]] std::optional<std::vector<JCItemData>> GetDayAwards(int32_t monthGroup) const;
    /// Buys the card and reports "buyMonthCard".
    void ReqMonthly(int32_t monthGroup);
    /// Claims today's reward; the callback takes the reply.
    void MsgReqGetMonthlyReward(int32_t monthGroup, CSTcpMsg::Callback callback);
    /// The free speed-up seconds of card 23; 0 while it is not valid.
    [[nodiscard]] int32_t GetFreeTime();
    /// The variable "pve_max_lev"; null without one.
    [[nodiscard]] std::shared_ptr<CJsonVar> GetPveMaxLvVar() const;
    /// The highest level reached in battle mode `bgt`; 0 when unknown.
    [[nodiscard]] int32_t GetPveMaxLv(int32_t bgt) const;
    /// The level `curLv` lies more than the card's level allowance below the highest reached.
    [[nodiscard]] bool CheckCanQuickClean(int32_t bgt, int32_t curLv) const;
    /// The extra arena points the map buffs add to `originGX`; 0 when they add none.
    [[nodiscard]] int32_t GetMonthCardGX(int32_t originGX) const;
    /// The hall may show the month-card pop-up today: level 10 or more, no card valid, not shown today.
    [[nodiscard]] bool CanShowMonthCardFace() const;
    /// The badge: one per card whose reward can be claimed today.
    void UpdateRedDot();

private:
    void OnVarUpdate();                 ///< `OnVarUpdate`
    void OnShopPurchaseSuccess();       ///< `_OnShopPurchaseSuccess`
    void OnLoginSuccessEventHandler();  ///< `OnLoginSuccessEventHandler`

    std::shared_ptr<JCShopData> _monthlyCfg;  ///< row 22, or null
    std::shared_ptr<JCShopData> _monthHCfg;   ///< row 23, or null
    std::shared_ptr<JCShopData> _monthFCfg;   ///< row 24, or null
    int32_t _monthHFreeTime = 0;              ///< card 23's free time; 0 until read
};

}  // namespace wendle
