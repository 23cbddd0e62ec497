// The process-wide table of component types.
#include "engine/ecs/ComponentType.h"

#include <deque>
#include <stdexcept>

namespace eng::ecs {
namespace {

// Program metadata, like the type registry: filed once per type and kept for the process (a
// reset of the global state would leave the types' cached numbers pointing at nothing).
std::deque<ComponentInfo>& Table() {
    static std::deque<ComponentInfo> table;
    return table;
}

}  // namespace

namespace detail {

TypeId RegisterComponent(ComponentInfo info) {
    auto& table = Table();
    info.id = static_cast<TypeId>(table.size());
    table.push_back(std::move(info));
    return table.back().id;
}

}  // namespace detail

const ComponentInfo& InfoOf(TypeId id) {
    auto& table = Table();
    if (id >= table.size()) {
        throw std::out_of_range("no component type has the number " + std::to_string(id));
    }
    return table[id];
}

size_t ComponentTypeCount() { return Table().size(); }

}  // namespace eng::ecs
