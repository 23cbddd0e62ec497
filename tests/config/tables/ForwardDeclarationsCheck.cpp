// Build-time check of config/tables/fwd.h: every name it declares is a class of the same kind defined
// by the table headers (a stale or mismatched declaration fails the build here).
#pragma GCC diagnostic error "-Wmismatched-tags"

#include "config/tables/fwd.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TalentData.h"

namespace {

template <class... T>
constexpr bool kAllDefined = ((sizeof(T) > 0) && ...);

static_assert(kAllDefined<wendle::JCBuffData, wendle::JCHeroData, wendle::JCHeroStarCosts, wendle::JCHeroTalentData,
                          wendle::JCHeroEquipSpecialLvData, wendle::TalentData>);

}  // namespace
