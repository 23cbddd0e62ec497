// The table of the battle center's card classes by name, in the process-wide type registry.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace wendle {

class BattleCenterBase;

/// What a registered card class brings: how to add it to an item object.
struct BattleCenterCardMarker final : eng::ClassMarker {
    std::function<BattleCenterBase*(eng::SceneObject&)> add;  ///< adds a card of the class
};

/// The card classes the battle center adds by the names of its card table. Registrations are program metadata (the
/// type registry outlives a reset of the global state); a repeated registration keeps the first.
class BattleCenterCardTable {
public:
    BattleCenterCardTable() = delete;

    /// Registers the card base and every mode card (once; called at start-up).
    static void RegisterAll();
    /// Registers the card class `T` under its class name.
    template <class T>
    static void Register();
    /// Whether a card class is registered under `className`.
    [[nodiscard]] static bool Has(std::string_view className);
    /// Adds a card of the class registered as `className` to `item`; a name not in the table gives the plain card,
    /// with one log line.
    static BattleCenterBase* AddTo(std::string_view className, eng::SceneObject& item);
};

template <class T>
void BattleCenterCardTable::Register() {
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    if (const eng::TypeInfo* found = reg.Find(typeid(T));
        found && eng::TypeRegistry::FirstMarker<BattleCenterCardMarker>(*found, false)) {
        return;
    }
    auto marker = std::make_shared<BattleCenterCardMarker>();
    marker->add = [](eng::SceneObject& o) -> BattleCenterBase* { return o.AddComponent<T>(); };
    if constexpr (std::is_same_v<T, BattleCenterBase>) {
        reg.Register<T>();
    } else {
        Register<BattleCenterBase>();
        reg.Register<T, BattleCenterBase>();
    }
    reg.AddMarker<T>(std::move(marker));
}

}  // namespace wendle
