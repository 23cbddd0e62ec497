// The manager in front of the constants table: month-card values and the price of searching an opponent.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/items/fwd.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class JCNormal;

/// Reads the constants table "normal", fetched once when the manager is made; answers 0 or
/// nothing while the registry has no such table.
class NormalConfigMgr : public Singleton<NormalConfigMgr>, public AutoCreateSingletonAttribute {
public:
    /// The month-card store id types (`EStoreIdType`) whose rewards the table holds.
    static constexpr int32_t kMonthN = 22;  ///< `EStoreIdType.MonthN`
    static constexpr int32_t kMonthH = 23;  ///< `EStoreIdType.MonthH`
    static constexpr int32_t kMonthF = 24;  ///< `EStoreIdType.MonthF`

    /// Runs the base initialisation, then InitConfig.
    void Initialize() override;
    /// Runs the base operation only.
    void Uninitialize() override;
    /// Fetches the table from the registry.
    void InitConfig();

    /// `monthcardfast`: the month-card decrease of the PvE level requirement; 0 without the table.
    [[nodiscard]] int32_t DecPveLevel() const;
    /// `monthcardspeedup`: the month card's free speed-up time; 0 without the table.
    [[nodiscard]] int32_t GetMonthCardFreeTime() const;
    /// The reward of a month-card kind (kMonthN, kMonthH, kMonthF); null for any other value or
    /// without the table. The list lives with the table.
    [[nodiscard]] const std::vector<JCItemData>* GetMonthCardAward(int32_t monthGroup) const;
    /// The first entry of `findenemycost`; null when it is empty or there is no table.
    [[nodiscard]] const JCItemData* GetFindEnemyPrice() const;

    std::shared_ptr<JCNormal> _normalConfig;  ///< the table, or null when the registry had none
};

}  // namespace wendle
