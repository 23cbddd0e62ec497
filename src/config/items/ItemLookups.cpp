// The base look-ups of item display (no models, no rows, empty names) and the installed ones.
#include "config/items/ItemLookups.h"

#include <utility>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct LookupState {
    ItemLookups base;                        // answers when nothing is installed
    std::shared_ptr<ItemLookups> installed;  // the managers' look-ups, or null
};

LookupState& State() { return eng::Global<LookupState>(); }

}  // namespace

ItemLookups& ItemLookups::Current() {
    LookupState& s = State();
    return s.installed ? *s.installed : s.base;
}

void ItemLookups::Install(std::shared_ptr<ItemLookups> lookups) { State().installed = std::move(lookups); }

std::shared_ptr<ItemModel> ItemLookups::GetOncePropData(int32_t) { return nullptr; }
std::shared_ptr<const JCPropData> ItemLookups::GetPropConfig(int32_t) { return nullptr; }
std::shared_ptr<ItemModel> ItemLookups::GetOnceUnitData(int32_t) { return nullptr; }
std::shared_ptr<ItemModel> ItemLookups::GetOnceWeaponData(int32_t) { return nullptr; }
std::optional<std::string> ItemLookups::GetHeroEquipCfgName(int32_t) { return std::nullopt; }
std::optional<SlgSoldierView> ItemLookups::GetUnitConfig(int32_t) { return std::nullopt; }
std::shared_ptr<HeroCardModel> ItemLookups::HeroCardData(const CItemData&) { return nullptr; }
void ItemLookups::ShowHeroCardDesc(eng::Vector3, const std::shared_ptr<HeroCardModel>&) {}
std::string ItemLookups::GetPaintNameFromType(int32_t, int32_t) { return {}; }
std::string ItemLookups::GetPathRootFromType(int32_t, int32_t) { return {}; }
int32_t ItemLookups::GetDiscountsPrice(const JCShopData& config) {
    return config.discounts.empty() ? 0 : config.discounts.front();
}

}  // namespace wendle
