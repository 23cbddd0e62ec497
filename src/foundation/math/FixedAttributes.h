// Inspector markers for fixed-point fields. Only the content-editing tools read them; here they
// exist with their fields so that data classes can carry them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/TypeRegistry.h"

namespace wendle {

/// Base of the markers that describe how one field is edited.
struct PropertyAttribute : eng::ClassMarker {};

/// Edit a raw fixed-point number as its value, optionally limited to [Min, Max].
struct FixedNumberAttribute : PropertyAttribute {
    FixedNumberAttribute(bool ranged, int64_t min, int64_t max) : Ranged(ranged), Min(min), Max(max) {}
    bool Ranged;  ///< the limits apply
    int64_t Min;  ///< lower limit, raw
    int64_t Max;  ///< upper limit, raw
};

/// Edit a raw fixed-point angle, optionally limited to [Min, Max].
struct FixedRadAttribute : PropertyAttribute {
    FixedRadAttribute(bool ranged, int64_t min, int64_t max) : Ranged(ranged), Min(min), Max(max) {}
    bool Ranged;  ///< the limits apply
    int64_t Min;  ///< lower limit, raw
    int64_t Max;  ///< upper limit, raw
};

/// Edit a fixed-point angle up to Max.
struct FixedNumberAngleAttribute : PropertyAttribute {
    explicit FixedNumberAngleAttribute(double max) : Max(max) {}
    double Max;  ///< upper limit
};

/// Draw the field in the scene view.
struct VisualizeAttribute : PropertyAttribute {};

/// Edit a vector as a rotation.
struct VectorRotationAttribute : PropertyAttribute {};

/// Draw the field in the scene view, in local space.
struct LocalVisualizeAttribute : PropertyAttribute {};

/// Pick a data code of the named data.
struct DataCodeAttribute : PropertyAttribute {
    explicit DataCodeAttribute(std::string targetDataName) : TargetDataName(std::move(targetDataName)) {}
    std::string TargetDataName;  ///< the data whose codes are offered
};

/// Marks an ability class as a custom active ability.
struct CustomActiveAbilityAttribute : eng::ClassMarker {};

}  // namespace wendle
