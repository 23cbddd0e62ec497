// One cell of an alliance building's effect table: its kind and its boxed value, and the text it shows.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace wendle {

/// The kind of a cell.
enum class EBuffType : int32_t {
    Number = 0,
    Time = 1,        ///< seconds
    Percentage = 2,  ///< a fraction: 0.05 is 5 %
    Bool = 3,
};

/// One typed cell of an effect table.
class BuffData {
public:
    /// The boxed value: a 32-bit integer, a float or a bool.
    using Value = std::variant<int32_t, float, bool>;

    BuffData() = default;
    BuffData(EBuffType type, Value value) : _type(type), _value(value) {}

    /// Sets the kind and returns the same cell.
    BuffData& SetType(EBuffType type);
    /// Sets the value and returns the same cell.
    BuffData& SetValue(Value value);
    [[nodiscard]] EBuffType GetType() const { return _type; }
    /// A percentage as a new float, the stored fraction times 100 in single precision; any other kind the stored
    /// value itself.
    [[nodiscard]] Value GetValue() const;
    /// The value as stored (for a percentage the fraction).
    [[nodiscard]] const Value& StoredValue() const { return _value; }
    /// The shown text: a short number, a two-unit countdown of the seconds, the percentage followed by "%", or the
    /// value's plain text.
    [[nodiscard]] std::string GetFormatValue() const;
    /// The integer the cell holds; none for a float or a bool.
    [[nodiscard]] const int32_t* IntValue() const { return std::get_if<int32_t>(&_value); }

private:
    EBuffType _type = EBuffType::Number;
    Value _value = int32_t{0};
};

}  // namespace wendle
