// What the two city managers, player cities and system cities, share beyond the pooled family:
// where a new city and its label stand, and the shown table and the template by their city names.
#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "worldmap/info/GridCellLess.h"
#include "worldmap/view/SlgVisualFamily.h"

namespace wendle {

/// Base of each city manager (`Derived`, by CRTP): one city object per anchor cell, made from
/// `CityTemplate`.
template <class Derived>
class SlgCityVisualFamily : public SlgVisualFamily<Derived, eng::Vector2Int, GridCellLess> {
    using Family = SlgVisualFamily<Derived, eng::Vector2Int, GridCellLess>;

public:
    using typename Family::Table;

    /// A new city stands one unit towards smaller x of its cell centre; its label beside it.
    static constexpr eng::Vector3 kObjectOffset{-1, 0, 0};
    static constexpr eng::Vector3 kLabelOffset{2, 1, 0};

    /// The city object shown at each anchor cell.
    [[nodiscard]] const Table& CityInstances() const { return this->instances_; }
    [[nodiscard]] eng::SceneObject* CityTemplate() const { return this->objectPool_.Template(); }
    void SetCityTemplate(eng::SceneObject* obj) { this->objectPool_.SetTemplate(obj); }
    /// The centre of the cell's tile.
    [[nodiscard]] static eng::Vector3 CalculateCityPosition(eng::Vector2Int basePos) { return SlgCellCentre(basePos); }

protected:
    SlgCityVisualFamily() = default;
    ~SlgCityVisualFamily() = default;
};

}  // namespace wendle
