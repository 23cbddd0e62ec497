// The extra texts of the equipment, star-cost, level-cost and attribute rows.
#include "config/tables/JCHeroEquipAbility.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/TableReads.h"

namespace wendle {
namespace {

// The three texts read alike in every row that has them; a row without extra texts reads empty and 0.
template <class Row>
std::string NameOf(const Row& row) {
    return row.extraData ? row.extraData->name : std::string();
}
template <class Row>
std::string IconOf(const Row& row) {
    return row.extraData ? row.extraData->icon : std::string();
}
template <class Row>
int32_t OrderOf(const Row& row, std::string_view table) {
    return row.extraData ? tables::IntOrZero(row.extraData->order, table, row.id, "extraData.order") : 0;
}

}  // namespace

std::string JCHeroEquipBaseData::name() const { return NameOf(*this); }
std::string JCHeroEquipBaseData::icon() const { return IconOf(*this); }
int32_t JCHeroEquipBaseData::order() const { return OrderOf(*this, JCHeroEquipBase::kConfigKey); }

std::string JCHeroEquipStarData::name() const { return NameOf(*this); }
std::string JCHeroEquipStarData::icon() const { return IconOf(*this); }
int32_t JCHeroEquipStarData::order() const { return OrderOf(*this, "equip_base star_cost"); }

std::string JCHeroEquipLvData::name() const { return NameOf(*this); }
std::string JCHeroEquipLvData::icon() const { return IconOf(*this); }
int32_t JCHeroEquipLvData::order() const { return OrderOf(*this, "equip_base lv_cost"); }

std::string JCHeroEquipAbilityData::name() const { return NameOf(*this); }
std::string JCHeroEquipAbilityData::icon() const { return IconOf(*this); }
int32_t JCHeroEquipAbilityData::order() const { return OrderOf(*this, JCHeroEquipAbility::kConfigKey); }

}  // namespace wendle
