// The table of the battle center's card classes: registration and adding a card by class name.
#include "battle/ui/modes/BattleCenterCardTable.h"

#include <string>

#include "battle/ui/modes/BattleCenterBase.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

const BattleCenterCardMarker* MarkerOf(std::string_view className) {
    const eng::TypeInfo* info = eng::TypeRegistry::Global().Find(className);
    return info ? eng::TypeRegistry::FirstMarker<BattleCenterCardMarker>(*info, false) : nullptr;
}

}  // namespace

void BattleCenterCardTable::RegisterAll() { Register<BattleCenterBase>(); }

bool BattleCenterCardTable::Has(std::string_view className) { return MarkerOf(className) != nullptr; }

BattleCenterBase* BattleCenterCardTable::AddTo(std::string_view className, eng::SceneObject& item) {
    const BattleCenterCardMarker* marker = MarkerOf(className);
    if (!marker) {
        eng::Logger::Write(eng::LogType::Error,
                           "battle center: no card class \"" + std::string(className) + "\", the plain card is used");
        return item.AddComponent<BattleCenterBase>();
    }
    return marker->add(item);
}

}  // namespace wendle
