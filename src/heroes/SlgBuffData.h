// One world-map buff: its id, its record and its value, its times, and the texts it is shown with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wendle {

struct CJsonSlgBuff;
struct JCSlgEffectData;

/// Where an owned buff comes from (the record's `source`); numbers of 10001 and above name a city
/// buff group instead.
enum class ESlgBuffSource : int16_t {
    Hero = 1,
    Medal = 2,
    Skin = 3,
    Military = 4,
    City = 5,
    Pass = 6,
};

/// A buff built from its id and record, with its effect row found by the id once. The player's
/// owned buffs, the heroes' and medals' effects and the buffs of battle reports are all of this
/// kind; only the owned ones carry times that matter.
class SlgBuffData {
public:
    SlgBuffData(int32_t buffId, std::shared_ptr<CJsonSlgBuff> svrData);

    [[nodiscard]] int32_t BuffId() const { return _buffId; }
    [[nodiscard]] const std::shared_ptr<CJsonSlgBuff>& ServerData() const { return _svrData; }
    /// The effect row whose number is the id; null when there is none.
    [[nodiscard]] const std::shared_ptr<const JCSlgEffectData>& LocalCfg() const { return _localCfg; }
    /// The object's own value.
    [[nodiscard]] int32_t BuffValue() const { return _buffValue; }
    /// The record's effect type; 0 without a record.
    [[nodiscard]] int32_t BuffType() const;
    /// The record's source; 0 without a record.
    [[nodiscard]] int32_t BuffSource() const;

    /// Takes a new record (kept by reference, so holders of this object see it); the value becomes
    /// the record's, 0 without one.
    void SetServerData(std::shared_ptr<CJsonSlgBuff> svrData);
    /// Writes `v` to the record and to the object when it has a record.
    void SetBuffValue(int32_t v);
    /// Adds the other buff's value to this object's own value when the ids match; the record
    /// keeps its value.
    void AddBuffValue(const SlgBuffData& other);

    /// Seconds left, never more than the buff's whole length; 0 without an end time.
    [[nodiscard]] int32_t RemainTime() const;
    /// Seconds since the start; 0 without a start.
    [[nodiscard]] int32_t PassTime() const;
    /// The whole length in seconds; 0 unless both ends are known.
    [[nodiscard]] int32_t BuffTotalTime() const;
    /// Time is left, or the buff is permanent (a negative end). A buff without record never is.
    [[nodiscard]] bool IsBuffValid() const;

    /// The value as it applies to soldiers of `unitType`: 0 when the effect row names another
    /// unit type; without a row the buff applies to every type.
    [[nodiscard]] int32_t GetBuffValue(int32_t unitType) const;
    /// The localized name of the effect row; empty without a row.
    [[nodiscard]] std::string Name() const;
    /// The display order of the effect row; 0 without a row.
    [[nodiscard]] int32_t Order() const;
    /// The own value as text: a plain number as "{0:N0}"; a ratio (in 1/10000) as "{0}%" with
    /// up to two decimals when `isDecimal`, else as whole percent cut toward zero "{0:N0}%". A
    /// buff without a row is shown as a ratio.
    [[nodiscard]] std::string StrValue(bool isDecimal) const { return StrValue(_buffValue, isDecimal); }
    [[nodiscard]] std::string StrValue(int64_t otherValue, bool isDecimal) const;

private:
    int32_t _buffId = 0;
    int32_t _buffValue = 0;
    std::shared_ptr<CJsonSlgBuff> _svrData;
    std::shared_ptr<const JCSlgEffectData> _localCfg;
};

}  // namespace wendle
