// The hero experience steps and their sums.
#include "config/tables/JCHeroExp.gen.h"
#include "config/tables/TableReads.h"

namespace wendle {

int32_t JCHeroExp::GetHeroUpgradeExp(int32_t level) const { return tables::Clamped(hero_exp, level); }

int32_t JCHeroExp::HeroAddExp(int32_t level) const {
    if (level < 0 || hero_exp.empty()) {
        return 0;
    }
    // Levels past the list repeat its last step, so they are added in one product; the sum is
    // 32-bit and wraps as the design's int does, in unsigned arithmetic to stay defined.
    const auto n = static_cast<int64_t>(hero_exp.size());
    uint32_t sum = 0;
    for (int64_t i = 0; i < n && i <= level; ++i) {
        sum += static_cast<uint32_t>(hero_exp[static_cast<size_t>(i)]);
    }
    if (level >= n) {
        sum += static_cast<uint32_t>(level - n + 1) * static_cast<uint32_t>(hero_exp.back());
    }
    return static_cast<int32_t>(sum);
}

}  // namespace wendle
