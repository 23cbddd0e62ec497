// The model of one base-defence unit, or of a unit kind shown in a dialog: its config row joined
// with its server record, its level, production time and cost, population, attribute lines,
// counter strengths and the function buttons of a selected unit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/math/Color.h"

namespace wendle {

struct CJsonUnit;
struct JCBuildingCost;
struct JCUnitData;

/// A home-base unit's stance, kept in the record's `status` (`UnitData::UnitStatus`); the events
/// carry it under this name.
enum class UnitData_UnitStatus : int32_t { Normal = 0, Defend = 1, Attack = 2, Support = 101 };

/// An owned unit (id, row and record), a template (id 0, a row, no record; its level is set from
/// outside) or a unit an ally lent (id and record, perhaps no row). Every value comes from the row;
/// nothing here talks to the server.
class UnitData {
public:
    using UnitStatus = UnitData_UnitStatus;

    static constexpr std::string_view IconRoot = "Assets/ArtResources/Textures/Icons/Unit/";
    static constexpr std::string_view BigIconRoot = "Assets/ArtResources/Textures/Icons/Picture/";
    /// The scale of the damage-per-second formula.
    static constexpr int32_t DpsScale = 680;

    UnitData(int64_t id, std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<CJsonUnit> svrData);
    ~UnitData();
    UnitData(const UnitData&) = delete;
    UnitData& operator=(const UnitData&) = delete;

    // ---- identity and records
    [[nodiscard]] const std::shared_ptr<JCUnitData>& LocalCfg() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<JCUnitData>& LocConfig() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonUnit>& ServerData() const { return _svrData; }
    /// Replaces the record; nothing else changes.
    void SetServerData(std::shared_ptr<CJsonUnit> record) { _svrData = std::move(record); }
    /// Replaces the record and hands back the one it held, for the caller to let go.
    [[nodiscard]] std::shared_ptr<CJsonUnit> ExchangeServerData(std::shared_ptr<CJsonUnit> record) {
        return std::exchange(_svrData, std::move(record));
    }
    [[nodiscard]] int64_t UnitID() const { return _id; }
    /// The row's `id`; 0 without row.
    [[nodiscard]] int32_t TypeID() const;
    /// The row's `group`; the largest 32-bit value without row.
    [[nodiscard]] int32_t Group() const;
    /// The record's `status`; `Normal` without record.
    [[nodiscard]] UnitStatus Status() const;
    /// Writes the record's `status`; without record nothing is kept.
    void SetStatus(UnitStatus status);
    /// The record's `container`; 0 without record.
    [[nodiscard]] int64_t BelongBuildingId() const;
    [[nodiscard]] int32_t ProduceVer() const { return _produceVer; }
    void SetProduceVer(int32_t v) { _produceVer = v; }
    [[nodiscard]] int32_t ProduceCnt() const { return _produceCnt; }
    void SetProduceCnt(int32_t v) { _produceCnt = v; }

    // ---- level and production
    /// The record's `lev`, or the template's level.
    [[nodiscard]] int32_t Level() const;
    /// Sets the template's level, forgets the production time and updates a cached cost in
    /// place.
    void SetLevel(int32_t v);
    /// The number of `upgradeTime` entries; 0 without row.
    [[nodiscard]] int32_t MaxLevel() const;
    [[nodiscard]] bool IsEliteUnit() const;
    /// The ordinary kind an elite kind replaces once researched; 0 for an ordinary kind.
    [[nodiscard]] int32_t NormalUnitId() const;
    /// Seconds to produce one unit at the current level; a time of 0 is never cached.
    [[nodiscard]] int32_t ProduceOneTime();
    [[nodiscard]] int32_t ProduceAllTime() { return ProduceOneTime() * _produceCnt; }
    /// The population one unit takes; 0 without row.
    [[nodiscard]] int32_t OnceStorage() const;

    // ---- costs
    /// The cost of one unit at the current level, built once; null without row or without the
    /// r1 or r2 arrays.
    [[nodiscard]] std::shared_ptr<JCBuildingCost> Cost();
    /// `Cost` after the running unit-spawn cost buffs, rewritten on every read into one kept
    /// record; null when `Cost` is null.
    [[nodiscard]] std::shared_ptr<JCBuildingCost> RealCost();

    // ---- presentation
    [[nodiscard]] const std::string& Icon();
    [[nodiscard]] const std::string& BigIcon();
    [[nodiscard]] const std::string& Name();
    [[nodiscard]] std::string NameLv();
    [[nodiscard]] const std::string& Des();
    /// The colour of counter strength `idx` (0..3); colour 0 outside that range.
    [[nodiscard]] eng::Color GetKZColor(int32_t idx) const;
    /// The label of counter strength `idx` (0..3); empty outside that range.
    [[nodiscard]] std::string GetKZLabel(int32_t idx) const;
    [[nodiscard]] bool CanTargetAir() const;
    [[nodiscard]] bool CanTargetLand() const;
    [[nodiscard]] bool IsHealth() const;
    [[nodiscard]] bool IsTower() const;
    /// The buttons of a selected unit, refilled into one kept list on every call.
    [[nodiscard]] const std::vector<EBuildingFunType>& GetUnitFunTypes();

    // ---- attribute lines: `lv` 0 means the current level
    std::string GetAttrSpeed(int32_t lv, float& curV, float& nextV, float& maxV) const;
    std::string GetAttrHP(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const;
    std::string GetAttrAttackRange(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const;
    std::string GetAttrPeopleCnt(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const;
    std::string GetAttrCostPower(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const;
    std::string GetAttrHealth(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const;
    std::string GetAttrDPS(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const;

    /// Damage (or healing) per second at `lv`; 0 without row or damage.
    [[nodiscard]] int32_t _CalculateDPS(int32_t lv) const;
    /// The damage is turned into a rate: not a suicide unit and not an `air` 2 kind.
    [[nodiscard]] static bool _UseDPS(const JCUnitData& row);

private:
    /// The strength step of `idx` (ceiling of strength x 10, capped at 8); -1 when the row has
    /// not exactly four strengths or `idx` is outside them.
    [[nodiscard]] int32_t KZStep(int32_t idx) const;
    /// Writes r1, r2, r5 and r6 of the current level into `cost`.
    void FillCost(JCBuildingCost& cost) const;
    [[nodiscard]] int32_t AttrLevel(int32_t lv) const { return lv == 0 ? Level() : lv; }

    int64_t _id = 0;
    std::shared_ptr<JCUnitData> _locCfg;
    std::shared_ptr<CJsonUnit> _svrData;
    int32_t _produceVer = 0;
    int32_t _produceCnt = 0;
    int32_t _level = 0;
    int32_t _produceOneTime = 0;
    std::shared_ptr<JCBuildingCost> _cost;
    std::shared_ptr<JCBuildingCost> _realCost;
    std::string _iconName;
    std::string _bigIconName;
    std::string _name;
    std::string _des;
    std::vector<EBuildingFunType> _curSupFuns;
};

}  // namespace wendle
