// MilitaryUnit: reading its record.
#include "legacy/MilitaryUnit.h"

namespace wendle {

void MilitaryUnit::PreInitialize(const Data* data, bool isAttacker) {
    Unit::PreInitialize(data);
    IsAttacker = isAttacker;
}

}  // namespace wendle
