// A list of system classes with their placements, from which a world makes its systems.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/ecs/System.h"

namespace eng::ecs {

/// System classes in the order they were filed. C++ cannot find the classes by itself, so each
/// library files its own; a world made from the list makes every class not marked manual.
class SystemCatalogue {
public:
    struct Entry {
        std::type_index type = typeid(void);                ///< the class
        std::string name;                                   ///< its name without namespaces
        std::function<std::unique_ptr<SystemBase>()> make;  ///< makes one
        Placement placement;                                ///< where it goes
    };

    /// Files T with `placement`; a class filed already keeps its first entry.
    template <class T>
    SystemCatalogue& Add(Placement placement) {
        static_assert(std::is_base_of_v<SystemBase, T>, "a system class");
        if (!Find(typeid(T))) {
            entries_.push_back({typeid(T), std::string(SimpleTypeName<T>()), [] { return std::make_unique<T>(); },
                                std::move(placement)});
        }
        return *this;
    }
    /// Files an entry; one of a class filed already is ignored.
    void Add(Entry entry);

    /// The entry of `type`, or null.
    [[nodiscard]] const Entry* Find(std::type_index type) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace eng::ecs
