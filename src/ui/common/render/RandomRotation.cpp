// The random turn about z.
#include "ui/common/render/RandomRotation.h"

#include "engine/core/RandomSource.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Replaces the object's whole local rotation on each enabling, so a tilt authored about x or y is
// lost.
void RegisterType(eng::UiTypeTable& table) { table.Register<RandomRotation>("RandomRotation"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void RandomRotation::OnEnable() {
    // Integer arguments draw whole degrees; 360 is left out, so no turn counts twice.
    const int32_t degrees = eng::RandomSource::Current().Range(0, 360);
    transform().SetLocalRotation(eng::Quaternion::Euler({0, 0, static_cast<float>(degrees)}));
}

}  // namespace wendle
