// The base look-ups of item display (no models, no rows, empty names) and the installed ones.
#include "config/items/ItemLookups.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct LookupState {
    ItemLookups base;                        // answers when nothing is installed
    std::shared_ptr<ItemLookups> installed;  // the managers' look-ups, or null
    ItemLookups::IconNamingFn paintName;     // Util's icon naming, empty until installed
    ItemLookups::IconNamingFn pathRoot;      // Util's icon folders, empty until installed
    ItemLookups::ElapsedTextFn dOrMShow;     // Util's elapsed-time text, empty until installed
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
std::shared_ptr<const HeroEquipModel> ItemLookups::GetHeroEquipData(int64_t) { return nullptr; }
void ItemLookups::ShowHeroCardDesc(eng::Vector3, const std::shared_ptr<HeroCardModel>&) {}
std::shared_ptr<HeroSlgData> ItemLookups::CreateHeroSlgData(const JCSlgHeroData&) { return nullptr; }
namespace {

// The hero table's row of `typeId`, when the table is loaded and has one.
std::shared_ptr<JCHeroData> HeroRow(int32_t typeId) {
    const std::shared_ptr<JCHero> table = JCManager::Instance()->GetConfig<JCHero>();
    std::shared_ptr<JCHeroData> row;
    if (!table || !table->GetItem(typeId, row)) {
        return nullptr;
    }
    return row;
}

}  // namespace

// Until the hero manager installs its own answers, the hero rows answer from the hero table.
std::optional<HeroConfigView> ItemLookups::GetHeroConfig(int32_t typeId) {
    const std::shared_ptr<JCHeroData> row = HeroRow(typeId);
    if (!row) {
        return std::nullopt;
    }
    return HeroConfigView{row->Name(), row->quality, row->group, row->soundPack};
}
// Until the unit manager installs its own answers, the unit rows answer from the unit table.
std::optional<int32_t> ItemLookups::GetUnitSoundPack(int32_t unitId) {
    const std::shared_ptr<JCUnit> table = JCManager::Instance()->GetConfig<JCUnit>();
    const JCUnitData* row = table ? table->unit.Find(unitId) : nullptr;
    if (!row) {
        return std::nullopt;
    }
    return row->soundPack;
}
int64_t ItemLookups::GetHeroRepairTime(int32_t heroTypeID, int64_t heroLevel) {
    const std::shared_ptr<JCHeroData> row = HeroRow(heroTypeID);
    const int64_t level = std::clamp<int64_t>(heroLevel, INT32_MIN, INT32_MAX);
    return row ? row->GetRepairValue(static_cast<int32_t>(level)) : 0;
}
int32_t ItemLookups::GetHeroSkillLevel(int32_t quality, int64_t expValue) {
    const std::shared_ptr<JCHeroPack> pack = JCManager::Instance()->GetConfig<JCHeroPack>();
    return pack ? pack->SkillLevel(quality, expValue) : 1;
}
int32_t ItemLookups::GetLevelFromArr(int32_t, int32_t, int32_t) { return 0; }
std::optional<std::string> ItemLookups::GetServerShopTitleByID(int32_t) { return std::nullopt; }
std::string ItemLookups::GetPaintNameFromType(int32_t type, int32_t id) {
    const LookupState& s = State();
    return s.paintName ? s.paintName(type, id) : std::string();
}
std::string ItemLookups::GetPathRootFromType(int32_t type, int32_t id) {
    const LookupState& s = State();
    return s.pathRoot ? s.pathRoot(type, id) : std::string();
}
std::optional<int32_t> ItemLookups::GetUnitConfigId(int32_t) { return std::nullopt; }
std::optional<std::string> ItemLookups::GetMedalIcon(int32_t) { return std::nullopt; }
std::optional<std::string> ItemLookups::GetHeroEquipCfgIcon(int32_t) { return std::nullopt; }
void ItemLookups::InstallIconNaming(IconNamingFn paintName, IconNamingFn pathRoot) {
    LookupState& s = State();
    s.paintName = std::move(paintName);
    s.pathRoot = std::move(pathRoot);
}
void ItemLookups::InstallDOrMShow(ElapsedTextFn text) { State().dOrMShow = std::move(text); }
int32_t ItemLookups::GetEffectPlist(int32_t) { return 0; }
int32_t ItemLookups::GetDiscountsPrice(const JCShopData& config) {
    return config.discounts.empty() ? 0 : config.discounts.front();
}
int64_t ItemLookups::GetPlayerId() { return 0; }
std::string ItemLookups::GetDOrMShow(int64_t time) {
    const LookupState& s = State();
    return s.dOrMShow ? s.dOrMShow(time) : std::string();
}

// Until the battle world, the map and the battle session install their answers, the answers of
// "no battle": no overlay sprite, no turret unit, star 1 and no second talent.
int32_t ItemLookups::GetBuildingDestroyedSprite(int32_t) { return 0; }
std::pair<int32_t, int32_t> ItemLookups::GetTurretUnitIdByBuildingId(int64_t) { return {0, 0}; }
int32_t ItemLookups::GetHeroStar(int64_t, bool) { return 1; }
bool ItemLookups::GetHeroIsUnlockSecondTalent(int64_t, bool) { return false; }
std::optional<std::vector<uint8_t>> ItemLookups::ReadAssestBytes(std::string_view) { return std::nullopt; }
std::string ItemLookups::GetSystemLanguage() { return "English"; }
std::shared_ptr<eng::Texture> ItemLookups::LoadTexture(std::string_view) { return nullptr; }

}  // namespace wendle
