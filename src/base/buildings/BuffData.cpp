// The value and the text of one effect-table cell.
#include "base/buildings/BuffData.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/common/Util.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {

namespace {

/// The value as a whole number: an integer as it is, a float cut toward zero (a non-number or one out of the 32-bit
/// range saturates, 0 for NaN), a bool as 0 or 1.
int32_t AsInteger(const BuffData::Value& value) {
    if (const float* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) {
            return 0;
        }
        const double d =
            std::clamp(static_cast<double>(*f), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
        return static_cast<int32_t>(d);
    }
    if (const bool* b = std::get_if<bool>(&value)) {
        return *b ? 1 : 0;
    }
    return std::get<int32_t>(value);
}

text::FormatArg AsArg(const BuffData::Value& value) {
    return std::visit([](auto v) { return text::FormatArg(v); }, value);
}

}  // namespace

BuffData& BuffData::SetType(EBuffType type) {
    _type = type;
    return *this;
}

BuffData& BuffData::SetValue(Value value) {
    _value = value;
    return *this;
}

BuffData::Value BuffData::GetValue() const {
    if (_type == EBuffType::Percentage) {
        const float* fraction = std::get_if<float>(&_value);
        return fraction ? *fraction * 100.0F : static_cast<float>(AsInteger(_value)) * 100.0F;
    }
    return _value;
}

std::string BuffData::GetFormatValue() const {
    switch (_type) {
        case EBuffType::Number:
            return Util::NumberShort(AsInteger(_value), 1, true, true);
        case EBuffType::Time:
            return Utility::ToDayHourMin(AsInteger(_value));
        case EBuffType::Percentage:
            return text::Format("{0}%", AsArg(GetValue()));
        default:
            return text::Format("{0}", AsArg(_value));
    }
}

}  // namespace wendle
