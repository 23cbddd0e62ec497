// Forward declarations of the game-data tables' classes and of the models their look-ups make.
#pragma once

namespace wendle {

struct JCBuffData;
struct JCHeroData;
struct JCHeroStarCosts;
struct JCHeroTalentData;
struct JCHeroEquipSpecialLvData;
class TalentData;
class HeroSlgData;  // the world-map model of a hero, defined by the hero layer
struct JCSlgHeroData;
struct JCSlgSoldierData;

}  // namespace wendle
