// Forward declarations of the battle and hero table classes, for headers that only pass them by pointer or reference.
#pragma once

namespace wendle {

struct JCBuffData;
struct JCHeroData;
struct JCHeroStarCosts;
struct JCHeroTalentData;
struct JCHeroEquipSpecialLvData;
class TalentData;

}  // namespace wendle
