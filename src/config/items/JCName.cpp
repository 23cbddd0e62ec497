// The random player name, drawn from the name record's lists with the engine's random source.
#include <algorithm>
#include <climits>

#include "config/items/JCName.gen.h"
#include "engine/core/RandomSource.h"

namespace wendle {
namespace {

// A random element, or the empty text (without a draw) for an empty list.
std::string Pick(eng::RandomSource& random, const std::vector<std::string>& list) {
    if (list.empty()) {
        return std::string();
    }
    const auto count = static_cast<int32_t>(std::min<size_t>(list.size(), INT32_MAX));
    return list[static_cast<size_t>(random.Range(0, count))];
}

}  // namespace

std::string JCName::GetRandonName(bool isZh) const {
    eng::RandomSource& random = eng::RandomSource::Current();
    const int32_t r = random.Range(1, 11);
    std::string family = Pick(random, fname);
    const std::string given = Pick(random, r > 5 ? malename : femalename);
    return isZh ? family + given : family + " " + given;
}

}  // namespace wendle
