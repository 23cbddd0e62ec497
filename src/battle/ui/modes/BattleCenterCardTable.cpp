// The table of the battle center's card classes: registration and adding a card by class name.
#include "battle/ui/modes/BattleCenterCardTable.h"

#include <string>

#include "battle/ui/modes/BattleCenterAllianceWar.h"
#include "battle/ui/modes/BattleCenterArena.h"
#include "battle/ui/modes/BattleCenterArenaGlobal.h"
#include "battle/ui/modes/BattleCenterBandit.h"
#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/BattleCenterCampaign.h"
#include "battle/ui/modes/BattleCenterGVG.h"
#include "battle/ui/modes/BattleCenterJJC.h"
#include "battle/ui/modes/BattleCenterNormalPvE.h"
#include "battle/ui/modes/BattleCenterOresDefense.h"
#include "battle/ui/modes/BattleCenterOresSSWar.h"
#include "battle/ui/modes/BattleCenterOresWar.h"
#include "battle/ui/modes/BattleCenterPvE.h"
#include "battle/ui/modes/BattleCenterRevengeWar.h"
#include "battle/ui/modes/BattleCenterSeaMap.h"
#include "battle/ui/modes/BattleCenterSSPVP.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

// Finds card classes by name in the global type registry and adds them to item objects.
// RegisterAll has to run first: it attaches a BattleCenterCardMarker to each listed class, and
// both Has and AddTo reach that marker through MarkerOf. The result is null for an unknown name as
// well as for a registered type that carries no card marker, so other types in the shared registry
// are not taken for cards.
const BattleCenterCardMarker* MarkerOf(std::string_view className) {
    const eng::TypeInfo* info = eng::TypeRegistry::Global().Find(className);
    return info ? eng::TypeRegistry::FirstMarker<BattleCenterCardMarker>(*info, false) : nullptr;
}

}  // namespace

// The order of the list is free, because registering a derived card first registers
// BattleCenterBase. Calling this again does no harm, since a class that already has its marker is
// skipped. A new card class has to be added here, or its name ends in the fallback of AddTo.
void BattleCenterCardTable::RegisterAll() {
    Register<BattleCenterBase>();
    Register<BattleCenterPvE>();
    Register<BattleCenterNormalPvE>();
    Register<BattleCenterRevengeWar>();
    Register<BattleCenterOresDefense>();
    Register<BattleCenterSeaMap>();
    Register<BattleCenterJJC>();
    Register<BattleCenterArena>();
    Register<BattleCenterArenaGlobal>();
    Register<BattleCenterOresWar>();
    Register<BattleCenterSSPVP>();
    Register<BattleCenterOresSSWar>();
    Register<BattleCenterBandit>();
    Register<BattleCenterAllianceWar>();
    Register<BattleCenterCampaign>();
    Register<BattleCenterGVG>();
}

bool BattleCenterCardTable::Has(std::string_view className) { return MarkerOf(className) != nullptr; }

BattleCenterBase* BattleCenterCardTable::AddTo(std::string_view className, eng::SceneObject& item) {
    const BattleCenterCardMarker* marker = MarkerOf(className);
    if (!marker) {
        eng::Logger::Write(eng::LogType::Error,
                           "battle center: no card class \"" + std::string(className) + "\", the plain card is used");
        return item.AddComponent<BattleCenterBase>();
    }
    // The marker's function adds the concrete class it was registered for, although the caller
    // sees only a base pointer.
    return marker->add(item);
}

}  // namespace wendle
