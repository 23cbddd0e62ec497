// ABAsset: the bundle suffix and the bundle-name hash.
#include "util/game/ABAsset.h"

#include <functional>
#include <string_view>

namespace wendle {

ABAsset::ABAsset(std::string abName, std::string abRes) : ABName(std::move(abName)), ABRes(std::move(abRes)) {
    FixVariant();
}

void ABAsset::FixVariant() {
    if (!ABName.empty() && !std::string_view(ABName).ends_with(".ab")) {
        ABName += ".ab";
    }
}

size_t ABAsset::Comparer::GetHashCode(const ABAsset& obj) const { return std::hash<std::string>()(obj.ABName); }

}  // namespace wendle
