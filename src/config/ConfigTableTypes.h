// The table classes the config registry can resolve, by full registry name and by C++ type.
#pragma once

#include <string_view>
#include <typeindex>
#include <vector>

#include "config/JCBase.h"

namespace wendle {

/// C++ has no look-up of a class by name, so every table class is entered here once, under
/// the full name the registry writes ("Halvane.JCSlgHero"). `JCManager::Initialize` resolves
/// its rows through this table. Entering a name again replaces its class (tests stand in
/// their own classes that way). The table is global state: a reset forgets what was entered,
/// and the next use starts again from `RegisterConfigTables`.
class ConfigTableTypes {
public:
    ConfigTableTypes() = delete;

    /// Enters (or replaces) a table class.
    static void Register(ConfigTableType type);
    /// Enters table class T under `fullName`.
    template <class T>
    static void Register(std::string fullName) {
        Register(ConfigTableType::Of<T>(std::move(fullName)));
    }
    /// Forgets the class entered under `fullName`.
    static void Unregister(std::string_view fullName);
    /// The class of a full name, or null.
    [[nodiscard]] static const ConfigTableType* Find(std::string_view fullName);
    /// The class entered for a C++ type, or null.
    [[nodiscard]] static const ConfigTableType* Find(std::type_index type);
};

/// Enters the game's table classes. Generated: every table class declared in a schema with its
/// registry key and class name (`config "slg_hero" "Halvane.JCSlgHero"`) is entered. The class
/// table runs it each time the table is made (at its first use, and again after a global state
/// reset), so these entries are program metadata that a reset brings back; calling it again
/// enters them again, replacing any stand-in.
void RegisterConfigTables();

}  // namespace wendle
