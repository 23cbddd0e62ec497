// The attribute row's values by level, its label and its bars.
#include "base/buildings/BuildingAttrData.h"

#include <array>
#include <cmath>
#include <limits>

#include "ui/common/localization/Localization.h"
#include "util/game/UtilityGeneric.h"

namespace wendle {

namespace {

// Indexed by the number of EBuildingAttrType, so the 24 keys must stay in the enum's order, from
// Capacity at 0 to SlgJJMNumber at 23. A new attribute needs its key at the matching place.
constexpr std::array<const char*, 24> kTitleKeys = {
    "capacity",
    "health_label",
    "g_reinforces_people",
    "resource_produce",
    "reduce_production_time",
    "power_produce",
    "hero_defence",
    "hero_resume_hp",
    "a_people",
    "g_people",
    "guard_range",
    "damage",
    "range",
    "sp_tips1",
    "sp_tips2",
    "build_text_5",
    "build_text_6",
    "build_text_7",
    "build_text_8",
    "build_text_12",
    "build_text_15",
    "build_text_9",
    "build_text_10",
    "build_text_11",
};

/// Rounds up to a whole number; out of the 64-bit range it saturates, NaN reads 0.
int64_t CeilToInt(float v) {
    const float up = std::ceil(v);
    if (std::isnan(up)) {
        return 0;
    }
    // The largest 64-bit integer has no exact float and rounds up to 2^63, one past the range. The
    // test below therefore uses >=, since casting 2^63 itself would be undefined.
    constexpr auto kMax = static_cast<float>(std::numeric_limits<int64_t>::max());
    if (up >= kMax) {
        return std::numeric_limits<int64_t>::max();
    }
    if (up <= -kMax) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(up);
}

// The double product is narrowed first: 0.07 x 100 is 7.000000000000001 in double, exactly 7 in
// single precision, and a whole percent is meant.
int64_t Percent(double v) { return CeilToInt(static_cast<float>(v * 100.0)); }
int64_t Percent(float v) { return CeilToInt(v * 100.0F); }

// The quotient is not capped at 1; the guard keeps a zero top value out of the division.
float Fraction(int64_t value, int64_t max) {
    return max < 1 ? 0.0F : static_cast<float>(value) / static_cast<float>(max);
}

}  // namespace

// The tables start at index 0 for level 1: at level 3 the current value is entry 2 and the next is
// entry 3. At the last level the look-up clamps, so the next value equals the current one.
void BuildingAttrData::FillAttrData(std::span<const int64_t> values, int32_t curLv) {
    CurValue = Utility::GetValueByLv(values, curLv - 1);
    NextValue = Utility::GetValueByLv(values, curLv);
    MaxValue = Utility::GetValueByLv(values, kTopLevel);
}

void BuildingAttrData::FillAttrData(std::span<const double> values, int32_t curLv) {
    // Fractions become whole percents, rounded up: 0.125 gives 12.5 and is stored as 13.
    CurValue = Percent(Utility::GetValueByLv(values, curLv - 1));
    NextValue = Percent(Utility::GetValueByLv(values, curLv));
    MaxValue = Percent(Utility::GetValueByLv(values, kTopLevel));
}

void BuildingAttrData::FillAttrData(std::span<const float> values, int32_t curLv) {
    CurValue = Percent(Utility::GetValueByLv(values, curLv - 1));
    NextValue = Percent(Utility::GetValueByLv(values, curLv));
    MaxValue = Percent(Utility::GetValueByLv(values, kTopLevel));
}

const char* BuildingAttrData::TitleKey(EBuildingAttrType type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < static_cast<int32_t>(kTitleKeys.size()) ? kTitleKeys[static_cast<size_t>(i)] : "health_label";
}

const std::string& BuildingAttrData::Title() {
    // The text is kept after the first look-up, so changing AttrType later does not change the
    // title. An empty text is looked up again on the next call.
    if (_title.empty()) {
        _title = Localization::GetText(TitleKey(AttrType));
    }
    return _title;
}

float BuildingAttrData::CurPercent() const { return Fraction(CurValue, MaxValue); }

float BuildingAttrData::NextPercent() const { return Fraction(NextValue, MaxValue); }

}  // namespace wendle
