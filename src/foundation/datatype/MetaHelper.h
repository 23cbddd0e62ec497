// Meta-class look-ups driven by class markers: the resource meta class of a class and the
// dynamic meta classes it lists.
#pragma once

#include <cstdint>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/design/TypeFactory.h"

namespace wendle {

/// Names the resource meta class of the marked class.
struct ResMetaAttribute : eng::ClassMarker {
    ResMetaAttribute() = default;
    explicit ResMetaAttribute(std::type_index t) : MetaType(t) {}
    std::optional<std::type_index> MetaType;  ///< the meta class; none when empty
};

/// Lists dynamic meta classes of the marked class.
struct DynMetaAttribute : eng::ClassMarker {
    explicit DynMetaAttribute(std::vector<std::type_index> types) : MetaTypes(std::move(types)) {}
    std::vector<std::type_index> MetaTypes;  ///< candidate classes, in order
};

/// Base of the dynamic meta-data classes; filed in the type registry under DynMeta itself.
class DynMeta {
public:
    virtual ~DynMeta() = default;
    /// Draws debug information at a world position; nothing unless overridden.
    virtual void ShowDebugInfo(const eng::Vector3& position) { (void)position; }
    /// Prepares what the skin needs; nothing unless overridden.
    virtual void Warmup(uint32_t skinId) { (void)skinId; }

    /// Registers DynMeta with its registration marker (idempotent); subclasses register with
    /// `TypeFactory::Register<Sub, DynMeta>()`.
    static const eng::TypeInfo& RegisterType();
};

/// Cached look-ups of the meta classes of a class (answers, empty ones included, are kept
/// until the global state is reset).
struct MetaHelper {
    MetaHelper() = delete;
    /// MetaType of the first ResMetaAttribute on t or its bases; null when none.
    [[nodiscard]] static TypeFactory::Type GetResMetaType(TypeFactory::Type t);
    /// From every DynMetaAttribute on t and its bases (own first), each listed class that is
    /// DynMeta or derives from it, once; the shared empty array when there are none.
    [[nodiscard]] static const std::vector<TypeFactory::Type>& GetDynMetaTypes(TypeFactory::Type t);
};

}  // namespace wendle
