// The table classes the config registry can resolve.
#include "config/ConfigTableTypes.h"

#include <memory>
#include <unordered_map>

#include "engine/core/GlobalState.h"
#include "engine/core/StringHash.h"

namespace wendle {

namespace {

// Entries are held by pointer so that a found entry stays put while others are added.
struct Table {
    bool entered = false;  // the game's classes went in (RegisterConfigTables ran on this table)
    std::vector<std::unique_ptr<ConfigTableType>> entries;
    eng::StringMap<ConfigTableType*> byName;
    std::unordered_map<std::type_index, ConfigTableType*> byType;
};

Table& Types() {
    Table& table = eng::Global<Table>();
    if (!table.entered) {
        table.entered = true;  // first, so the registrations below find the table made
        RegisterConfigTables();
    }
    return table;
}

// Forgets the type's mapping when it leads to `entry`: a later entry of the same type owns it.
void DropTypeOf(Table& t, const ConfigTableType* entry) {
    if (auto ty = t.byType.find(entry->type); ty != t.byType.end() && ty->second == entry) {
        t.byType.erase(ty);
    }
}

}  // namespace

void ConfigTableTypes::Register(ConfigTableType type) {
    Table& t = Types();
    if (auto it = t.byName.find(type.fullName); it != t.byName.end()) {
        ConfigTableType* entry = it->second;
        DropTypeOf(t, entry);
        *entry = std::move(type);
        t.byType[entry->type] = entry;
        return;
    }
    t.entries.push_back(std::make_unique<ConfigTableType>(std::move(type)));
    ConfigTableType* entry = t.entries.back().get();
    t.byName.emplace(entry->fullName, entry);
    t.byType[entry->type] = entry;
}

void ConfigTableTypes::Unregister(std::string_view fullName) {
    Table& t = Types();
    auto it = t.byName.find(fullName);
    if (it == t.byName.end()) {
        return;
    }
    ConfigTableType* entry = it->second;
    DropTypeOf(t, entry);
    t.byName.erase(it);
    std::erase_if(t.entries, [&](const auto& e) { return e.get() == entry; });
}

const ConfigTableType* ConfigTableTypes::Find(std::string_view fullName) {
    const Table& t = Types();
    auto it = t.byName.find(fullName);
    return it == t.byName.end() ? nullptr : it->second;
}

const ConfigTableType* ConfigTableTypes::Find(std::type_index type) {
    const Table& t = Types();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

}  // namespace wendle
