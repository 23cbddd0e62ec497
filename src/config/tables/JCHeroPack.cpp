// The hero pack's experience, skill level and star-up cost reads.
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "config/tables/TableReads.h"

namespace wendle {
namespace {

// Fragment props have ids up to this one; above it a prop stands for a whole hero.
constexpr int32_t kLastFragmentProp = 11100;

const std::vector<int32_t>* ListOf(const std::shared_ptr<JCHeroPackExpData>& exp,
                                   eng::OrderedMap<std::string, std::vector<int32_t>> JCHeroPackExpData::*member,
                                   const std::string& key) {
    return exp ? ((*exp).*member).Find(key) : nullptr;
}

}  // namespace

int32_t JCHeroPack::EatPatchAddExp(const JCPropData& propData) const {
    if (propData.id > kLastFragmentProp) {
        return EatHeroAddExp(propData.quality, 1);
    }
    const std::vector<int32_t>* list = ListOf(exp, &JCHeroPackExpData::eatExp, "p" + std::to_string(propData.quality));
    return list && !list->empty() ? list->front() : 0;
}

int32_t JCHeroPack::EatHeroAddExp(int32_t quality, int32_t rank) const {
    const std::vector<int32_t>* list = ListOf(exp, &JCHeroPackExpData::eatExp, std::to_string(quality));
    return list && rank >= 1 ? tables::AtOrZero(*list, static_cast<int64_t>(rank) - 1) : 0;
}

int32_t JCHeroPack::HeroSkillUpExp(int32_t quality, int32_t level) const {
    const std::vector<int32_t>* list = ListOf(exp, &JCHeroPackExpData::skillExp, std::to_string(quality));
    return list ? tables::Clamped(*list, level) : 0;
}

int32_t JCHeroPack::SkillAddExp(int32_t quality, int32_t level) const {
    const std::vector<int32_t>* list = ListOf(exp, &JCHeroPackExpData::skillExp, std::to_string(quality));
    if (!list || list->empty() || level <= 0) {
        return 0;
    }
    // As the hero steps: levels past the list repeat its last step; 32-bit wrapping sum.
    const auto n = static_cast<int64_t>(list->size());
    uint32_t sum = 0;
    for (int64_t i = 0; i < n && i < level; ++i) {
        sum += static_cast<uint32_t>((*list)[static_cast<size_t>(i)]);
    }
    if (level > n) {
        sum += static_cast<uint32_t>(level - n) * static_cast<uint32_t>(list->back());
    }
    return static_cast<int32_t>(sum);
}

int32_t JCHeroPack::SkillLevel(int32_t quality, int64_t expValue) const {
    const std::vector<int32_t>* list = ListOf(exp, &JCHeroPackExpData::skillExp, std::to_string(quality));
    int32_t level = 1;
    if (!list) {
        return level;
    }
    // The running sum is the design's 32-bit int: it wraps, kept defined in unsigned arithmetic.
    uint32_t sum = 0;
    for (int32_t step : *list) {
        sum += static_cast<uint32_t>(step);
        if (expValue >= static_cast<int32_t>(sum)) {
            ++level;
        }
    }
    return level;
}

void JCHeroPack::HeroStarUpCost(int32_t star, JCHeroStarCosts& cost) const {
    const std::vector<int32_t>* coin = ListOf(exp, &JCHeroPackExpData::starUpgrade, "r1");
    const std::vector<int32_t>* honor = ListOf(exp, &JCHeroPackExpData::starUpgrade, "heroHonor");
    cost.coin = coin ? tables::AtOrZero(*coin, star) : 0;
    cost.honor = honor ? tables::AtOrZero(*honor, star) : 0;
}

}  // namespace wendle
