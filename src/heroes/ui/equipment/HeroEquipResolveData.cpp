// The dismantle list's entry.
#include "heroes/ui/equipment/HeroEquipResolveData.h"

#include "config/items/JCItemData.gen.h"
#include "heroes/equipment/HeroEquipData.h"

namespace wendle {

// Each getter asks the held piece at the moment of the call and keeps no copy, so the answers
// follow the piece as it changes; an entry without a piece answers 0, false or an empty reward
// list instead of dereferencing null.
int64_t HeroEquipResolveData::ID() const { return equipData ? equipData->ID : 0; }
int32_t HeroEquipResolveData::quality() const { return equipData ? equipData->Quality() : 0; }
int32_t HeroEquipResolveData::suit() const { return equipData ? equipData->Suit() : 0; }
int32_t HeroEquipResolveData::star() const { return equipData ? equipData->Star() : 0; }
int32_t HeroEquipResolveData::level() const { return equipData ? equipData->Level() : 0; }
bool HeroEquipResolveData::isWear() const { return equipData && equipData->IsWear(); }

std::vector<JCItemData> HeroEquipResolveData::ResolveReward() const {
    return equipData ? equipData->ResolveReward() : std::vector<JCItemData>{};
}

}  // namespace wendle
