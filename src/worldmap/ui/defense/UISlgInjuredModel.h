// The hospital's shared selection: the rows of wounded soldier kinds, the counts chosen to heal and their price.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "worldmap/ui/defense/SlgInjuredData.h"

namespace wendle {

class BuildingData;
struct CJsonSoldierQueue;
struct JCItemData;

/// A scene component on the hospital dialog's node. The rows report their chosen counts through the bus; the
/// selection keeps one entry per kind with a count of at least 1, in the order the entries came.
class UISlgInjuredModel : public eng::Component, public CEventOwner {
public:
    /// One chosen kind.
    struct Soldier {
        int32_t type = 0;
        int32_t number = 0;
    };
    using Queue = std::vector<std::vector<int32_t>>;
    /// The price of a selection: the four resource costs (R1, R2, R5, R6), the credits for resources and time.
    struct Price {
        std::array<int64_t, 4> res{};
        std::array<int32_t, 2> money{};
        int32_t time = 0;
    };

    static constexpr int32_t kCapacityAttribute = 7;  ///< the base's building attribute of the hospital capacity

    void SetBuildingData(std::shared_ptr<BuildingData> building) { _building = std::move(building); }
    [[nodiscard]] const std::shared_ptr<BuildingData>& GetBuildingData() const { return _building; }
    [[nodiscard]] const std::vector<Soldier>& CureSoldierList() const { return _cureSoldierList; }
    [[nodiscard]] bool SelectAll() const { return _selectAll; }

    /// Rebuilds the rows from the wounded stock and the cure queue, sorted, and empties the selection.
    void UpdateInjuredList();
    /// The rows, built first when there are none yet.
    [[nodiscard]] const std::vector<std::shared_ptr<SlgInjuredData>>& GetInjuredList();
    [[nodiscard]] std::shared_ptr<CJsonSoldierQueue> GetCureQueue() const;
    /// The first queue entry with more than two values for `type`; none without.
    [[nodiscard]] std::optional<std::vector<int32_t>> GetCuringInfo(int32_t type) const;
    /// The first value of every queue entry, in queue order.
    [[nodiscard]] std::vector<int32_t> GetCuringTypes() const;
    [[nodiscard]] int32_t GetInjuredTotalCnt();
    /// The hospital capacity; 0 without a building.
    [[nodiscard]] int64_t GetCureMaxLimit() const;
    [[nodiscard]] bool IsCuring() const;
    [[nodiscard]] int32_t CureRemainTime();
    [[nodiscard]] int32_t CureTotalTime();
    /// The 64-bit sum of the amounts of kind `resType` in `cost`.
    [[nodiscard]] static int64_t GetHealCost(const std::vector<JCItemData>& cost, int32_t resType);
    /// The price of the selection.
    [[nodiscard]] Price CostInfo() const;
    /// The selection as request entries [type, number, 0] (counts of at least 1), and their sum.
    [[nodiscard]] Queue BuildQueue(int64_t* sum) const;
    /// Inverts the quick-select state and announces it.
    void QuickSelectInjuredSoldier();
    /// Takes a row's chosen count into the selection, then runs `cureDataChange` (unless nothing changed).
    void SyncNeedCureSoldierCnt(int32_t type, int32_t number);
    /// Removes every handler of `cureDataChange`.
    void ClearDelegate() { cureDataChange.clear(); }
    /// Registers the count handler (once).
    void RegisterEvents();

    std::vector<std::pair<const void*, std::function<void()>>> cureDataChange;  ///< run after a selection change

protected:
    void OnEnable() override { RegisterEvents(); }
    void OnDisable() override;

private:
    std::shared_ptr<CJsonSoldierQueue> _buildingQueue;
    std::shared_ptr<BuildingData> _building;
    std::vector<Soldier> _cureSoldierList;
    bool _selectAll = false;
    bool built_ = false;
    bool registered_ = false;
    std::vector<std::shared_ptr<SlgInjuredData>> _injuredList;
};

}  // namespace wendle
