// ContactFilter: the default group, category and mask rules.
#include "physics/rigid/collision/ContactFilter.h"

#include "physics/rigid/Fixture.h"

namespace wendle::FixPhy {

// Applies group, category and mask rules to fixture pairs, and reuses them for rays that carry a
// fixture.
bool ContactFilter::ShouldCollide(Fixture* fixtureA, Fixture* fixtureB) {
    const FilterData& a = fixtureA->GetFilterData();
    const FilterData& b = fixtureB->GetFilterData();
    if (a.GroupIndex == b.GroupIndex && a.GroupIndex != 0) {
        return a.GroupIndex > 0;
    }
    return (a.MaskBits & b.CategoryBits) != 0 && (a.CategoryBits & b.MaskBits) != 0;
}

bool ContactFilter::RayCollide(const std::any& userData, Fixture* fixture) {
    if (!userData.has_value()) {
        return true;
    }
    // The pointer form of any_cast yields null for another held type instead of throwing, so such
    // a ray falls through to true.
    if (const auto* other = std::any_cast<Fixture*>(&userData)) {
        return ShouldCollide(*other, fixture);
    }
    return true;
}

}  // namespace wendle::FixPhy
