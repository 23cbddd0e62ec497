// The auto-create marker of singleton classes: a marked class (or one derived from a marked
// class) is created on first access of its Instance.
#pragma once

#include <type_traits>

namespace wendle {

/// Derive a singleton class from this marker (besides its singleton base) to make it
/// auto-create. Being a base class, the marker is inherited by every derived class.
struct AutoCreateSingletonAttribute {
    /// True when T carries the marker, directly or through a base class.
    template <class T>
    static constexpr bool Check() {
        return std::is_base_of_v<AutoCreateSingletonAttribute, T>;
    }
};

}  // namespace wendle
