// One world-map buff: its id, its record and its value, and the texts it is shown with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wendle {

struct CJsonSlgBuff;
struct JCSlgEffectData;

/// A buff built from its id and record, with its effect row found by the id.
class SlgBuffData {
public:
    SlgBuffData(int32_t buffId, std::shared_ptr<CJsonSlgBuff> record);

    [[nodiscard]] int32_t BuffId() const { return _buffId; }
    [[nodiscard]] const std::shared_ptr<CJsonSlgBuff>& ServerData() const { return _record; }
    /// The object's own value.
    [[nodiscard]] int32_t BuffValue() const { return _value; }
    /// Writes `v` to the record and to the object when it has a record.
    void SetBuffValue(int32_t v);
    /// Adds the other buff's value to this object's own value when the ids match; the record
    /// keeps its value.
    void AddBuffValue(const SlgBuffData& other);
    /// The localized name of the effect row; empty without a row.
    [[nodiscard]] std::string Name() const;
    /// The display order of the effect row; 0 without a row.
    [[nodiscard]] int32_t Order() const;
    /// The own value as text: a real number as "{0:N0}"; a percentage (in 1/10000) as "{0}%"
    /// with two decimals when `isDecimal`, else "{0:N0}%".
    [[nodiscard]] std::string StrValue(bool isDecimal) const { return StrValue(_value, isDecimal); }
    [[nodiscard]] std::string StrValue(int64_t otherValue, bool isDecimal) const;

private:
    int32_t _buffId = 0;
    std::shared_ptr<CJsonSlgBuff> _record;
    std::shared_ptr<const JCSlgEffectData> _effect;
    int32_t _value = 0;
};

}  // namespace wendle
