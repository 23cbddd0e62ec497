// Names of the object layers.
#include "engine/scene/LayerMask.h"

#include <array>

#include "engine/core/GlobalState.h"

namespace eng {
namespace {

// Keeps one name per layer in a table shared by the whole process and answers lookups from it by
// linear search. Masks hold bits, not names, so renaming a layer leaves masks built earlier
// unchanged.
struct LayerNameTable {
    std::array<std::string, LayerMask::kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast",
                                                          "",        "Water",         "UI"};
};

LayerNameTable& Table() { return Global<LayerNameTable>(); }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are stored as empty strings, so without this test an empty name would match
    // layer 3 of the built-in table.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Table().names;
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Table().names[static_cast<size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        return false;
    }
    Table().names[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer >= 0) {
            // The shift is unsigned so that layer 31 can use the top bit; "Default" and "UI" give
            // 1 | 32 = 33.
            mask |= 1u << layer;
        }
    }
    return static_cast<int32_t>(mask);
}

}  // namespace eng
