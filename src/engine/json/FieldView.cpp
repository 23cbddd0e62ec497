// Reading a member of any numeric form through its field table entry.
#include "engine/json/FieldView.h"

#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/json/KindVisitor.h"

namespace eng::json {
namespace {

// Reads record members whose type is known only at run time: the kind in the field table entry
// picks a branch of a generic lambda, which loads the bytes as that kind's C++ type and widens
// them. Both readers start from Value(), so stored members and getter members take the same path.
template <class T>
T Load(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

std::optional<int64_t> FieldView::Integer() const {
    const void* p = Value();
    return VisitKind(field_->type->kind, [&](auto kind) -> std::optional<int64_t> {
        using K = decltype(kind);
        if constexpr (std::is_same_v<K, ScalarKind<bool>>) {
            return Load<bool>(p) ? 1 : 0;
        } else if constexpr (std::is_same_v<K, ScalarKind<uint64_t>>) {
            const auto v = Load<uint64_t>(p);
            // Above the signed maximum the cast would turn negative: 9223372036854775808 would
            // read as -9223372036854775808.
            if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                return std::nullopt;
            }
            return static_cast<int64_t>(v);
        } else if constexpr (kIsIntegerKind<K>) {
            return Load<typename K::Type>(p);
        } else {
            return std::nullopt;
        }
    });
}

std::optional<double> FieldView::Number() const {
    const void* p = Value();
    return VisitKind(field_->type->kind, [&](auto kind) -> std::optional<double> {
        using K = decltype(kind);
        if constexpr (std::is_same_v<K, ScalarKind<float>> || std::is_same_v<K, ScalarKind<double>> ||
                      std::is_same_v<K, ScalarKind<uint64_t>>) {
            return static_cast<double>(Load<typename K::Type>(p));
        } else if constexpr (kIsScalarKind<K>) {
            // The dereference needs Integer to give a value, so uint64_t, which can yield none
            // there, is taken by the branch above.
            return static_cast<double>(*Integer());
        } else {
            return std::nullopt;
        }
    });
}

}  // namespace eng::json
