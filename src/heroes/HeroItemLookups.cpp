// The unit and hero answers of the item look-ups: a unit template seen as an item model, the
// hero rows and revive times, and a hero card seen as the card widgets read it.
#include "heroes/HeroItemLookups.h"

#include <string>
#include <utility>
#include <vector>

#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroSlgData.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"

namespace wendle {

namespace {

/// A unit template as the item pop-ups and reward lists read it.
class UnitItemModel final : public ItemModel {
public:
    // The unit must not be null, because every answer dereferences it without a check;
    // GetOnceUnitData tests for that before it builds one.
    explicit UnitItemModel(std::shared_ptr<UnitData> unit) : unit_(std::move(unit)) {}
    std::string Name() const override { return unit_->Name(); }
    std::string Des() const override { return unit_->Des(); }
    std::string Icon() const override { return unit_->Icon(); }
    std::string IconRoot() const override { return std::string(UnitData::IconRoot); }

private:
    // The model caches its texts on first read, so the const answers go through a shared handle.
    std::shared_ptr<UnitData> unit_;
};

/// A weapon template as the reward texts read it.
class WeaponItemModel final : public ItemModel {
public:
    // As with the unit model, a non-null weapon is a precondition that GetOnceWeaponData checks.
    explicit WeaponItemModel(std::shared_ptr<WeaponData> weapon) : weapon_(std::move(weapon)) {}
    std::string Name() const override { return weapon_->Name(); }
    std::string Des() const override { return weapon_->Des(); }
    std::string Icon() const override { return weapon_->Icon(); }
    std::string IconRoot() const override { return std::string(WeaponData::IconRoot); }
    // Only the weapon model overrides this one; the unit model leaves it to the base class. Level
    // and quality come from the caller, so one template can give the text for different rewards.
    std::string GetShowAttrStr(int32_t level, int32_t quality) const override {
        return weapon_->GetShowAttrStr(level, quality);
    }

private:
    std::shared_ptr<WeaponData> weapon_;
};

/// A hero card as the card widgets and the item texts read it.
class HeroCardView final : public HeroCardModel {
public:
    // Holds the card itself and copies nothing out of it, so each answer is read from the card at
    // the moment of the call. A view of an owned card therefore follows later changes to that
    // card. The card must not be null.
    explicit HeroCardView(std::shared_ptr<wendle::HeroCardData> card) : card_(std::move(card)) {}
    std::string TargetDesc() const override { return card_->TargetDesc(); }
    std::vector<std::string> Desc() const override { return card_->Desc(); }
    int64_t ID() const override { return card_->ID(); }
    int64_t Count() const override { return card_->Count(); }
    int32_t Level() const override { return card_->Level(); }
    bool IsMaxLevel() const override { return card_->IsMaxLevel(); }
    bool IsCanUpgrade() const override { return card_->IsCanUpgrade(); }
    bool isLeft() const override { return card_->isLeft(); }
    bool isRight() const override { return card_->isRight(); }
    bool isAllRound() const override { return card_->isAllRound(); }
    int32_t targetCount() const override { return card_->targetCount(); }
    std::string Icon() const override { return card_->Icon(); }
    std::string IconRoot() const override { return std::string(wendle::HeroCardData::IconRoot); }
    std::string TypeBgIcon() const override { return card_->TypeBgIcon(); }
    std::string TypeBGIconRoot() const override { return std::string(wendle::HeroCardData::TypeBGIconRoot); }
    std::string TypeIcon() const override { return card_->TypeIcon(); }
    std::string TypeIcon2() const override { return card_->TypeIcon2(); }
    std::string TypeIconRoot() const override { return std::string(wendle::HeroCardData::TypeIconRoot); }
    std::string NameLv() const override { return card_->NameLv(); }

private:
    std::shared_ptr<wendle::HeroCardData> card_;
};

// Keeps the order of the rows and copies only the name and the finished value text, so the result
// does not depend on the equipment piece staying alive. Empty rows give an empty list.
std::vector<HeroEquipAttrView> AttrViews(const std::vector<HeroEquipAttrData>& rows) {
    std::vector<HeroEquipAttrView> views;
    views.reserve(rows.size());
    for (const HeroEquipAttrData& row : rows) {
        views.push_back(HeroEquipAttrView{row.name, row.valueStr});
    }
    return views;
}

}  // namespace

// Hands a new instance to the base class's registry, so code that knows only ItemLookups reaches
// the overrides below.
void HeroItemLookups::Install() { ItemLookups::Install(std::make_shared<HeroItemLookups>()); }

std::shared_ptr<ItemModel> HeroItemLookups::GetOnceUnitData(int32_t typeId) {
    auto unit = UnitMgr::Instance()->GetOnceUnitData(typeId);
    // The null test runs before the move, and only the found branch gives the handle away. A
    // missing template thus becomes a null model, never a model around nothing.
    return unit ? std::make_shared<UnitItemModel>(std::move(unit)) : nullptr;
}

std::shared_ptr<ItemModel> HeroItemLookups::GetOnceWeaponData(int32_t typeId) {
    auto weapon = WeaponMgr::Instance()->GetOnceWeaponData(typeId);
    return weapon ? std::make_shared<WeaponItemModel>(std::move(weapon)) : nullptr;
}

// The id is copied out of the row, so the caller holds no reference to the table. None means there
// was no row, which stays distinct from a row whose id happens to be 0.
std::optional<int32_t> HeroItemLookups::GetUnitConfigId(int32_t typeId) {
    auto row = UnitMgr::Instance()->GetUnitConfig(typeId);
    return row ? std::optional<int32_t>(row->id) : std::nullopt;
}

std::optional<HeroConfigView> HeroItemLookups::GetHeroConfig(int32_t typeId) {
    const auto row = HeroMgr::Instance()->GetHeroConfig(typeId);
    if (!row) {
        return std::nullopt;
    }
    // The fields are filled by position, so their order here has to match the declaration of
    // HeroConfigView.
    return HeroConfigView{row->Name(), row->quality, row->group, row->soundPack};
}

// A hero type without a row gives 0 here, the manager's own answer for it, and not an empty value
// as in GetHeroConfig.
int64_t HeroItemLookups::GetHeroRepairTime(int32_t heroTypeID, int64_t heroLevel) {
    return HeroMgr::Instance()->GetHeroRepairTime(heroTypeID, heroLevel);
}

std::shared_ptr<HeroCardModel> HeroItemLookups::HeroCardData(const CItemData& item) {
    // The namespace prefix is needed: inside this class the plain name HeroCardData finds this
    // method and not the card class. The card made here is new and owned by the view alone, so it
    // is no card from the manager's registry.
    return std::make_shared<HeroCardView>(std::make_shared<wendle::HeroCardData>(item));
}

std::shared_ptr<HeroSlgData> HeroItemLookups::CreateHeroSlgData(const JCSlgHeroData& row) {
    return std::make_shared<HeroSlgData>(row);
}

// For a card that already exists, where the override above makes one from an item. Both end in the
// same view class, so the widgets need not tell them apart.
std::shared_ptr<HeroCardModel> HeroItemLookups::CardModel(std::shared_ptr<wendle::HeroCardData> card) {
    return card ? std::make_shared<HeroCardView>(std::move(card)) : nullptr;
}

std::shared_ptr<const HeroEquipModel> HeroItemLookups::GetHeroEquipData(int64_t id) {
    // The piece is looked up anew on each call and then copied by EquipModel, so the pop-up gets
    // its own model.
    const auto piece = HeroEquipMgr::Instance()->GetHeroEquipData(id);
    return piece ? EquipModel(*piece) : nullptr;
}

// Copies the piece field by field into a new model. Unlike the card view this is a snapshot: if
// the piece changes level or is taken off afterwards, the model keeps the old values until someone
// asks for a new one.
std::shared_ptr<const HeroEquipModel> HeroItemLookups::EquipModel(HeroEquipData& src) {
    HeroEquipData* piece = &src;
    auto model = std::make_shared<HeroEquipModel>();
    model->ID = piece->ID;
    model->Name = piece->Name();
    model->Level = piece->Level();
    model->Quality = piece->Quality();
    model->EquipScore = piece->EquipScore;
    // The score to show is turned into text here, while EquipScore above is passed on as it is.
    model->ShowEquipScore = std::to_string(piece->ShowEquipScore());
    model->SuitName = piece->SuitName();
    model->IsHaveSuitSkill = piece->IsHaveSuitSkill();
    // A piece may have no suit data. The two skill texts then keep the defaults of HeroEquipModel,
    // so a reader should look at IsHaveSuitSkill or allow for them.
    if (const auto suit = piece->SuitData()) {
        model->SuitSkillName = suit->SkillName();
        model->SuitSkillDesc = suit->SkillDesc();
    }
    model->SuitActive = piece->SuitActive();
    model->IsWear = piece->IsWear();
    model->SuitWearCount = piece->SuitWearCount();
    model->SuitStateInfo = piece->SuitStateInfo();
    // Both attribute lists go through AttrViews, which cuts the rows down to the name and value
    // the widgets show.
    model->BaseAttrText = AttrViews(piece->BaseAttrText());
    model->UpAttrText = AttrViews(piece->UpAttrText());
    model->IsPreviewData = piece->IsPreviewData;
    return model;
}

int32_t HeroItemLookups::HeroEquipPartCount() { return HeroEquipForgeMgr::PartCount; }

std::optional<std::string> HeroItemLookups::GetHeroEquipCfgName(int32_t cfgId) {
    const auto row = HeroEquipMgr::Instance()->GetHeroEquipCfg(cfgId);
    // None stands for a missing row only; a row with an empty name still returns a value, holding
    // an empty string.
    return row ? std::optional<std::string>(row->name()) : std::nullopt;
}

std::optional<std::string> HeroItemLookups::GetHeroEquipCfgIcon(int32_t cfgId) {
    const auto row = HeroEquipMgr::Instance()->GetHeroEquipCfg(cfgId);
    return row ? std::optional<std::string>(row->icon()) : std::nullopt;
}

// Follows the same pattern as the equipment look-ups above, with the medal manager as the source.
std::optional<std::string> HeroItemLookups::GetMedalIcon(int32_t medalId) {
    const auto medal = MedalMgr::Instance()->GetMedalData(medalId);
    return medal ? std::optional<std::string>(medal->Icon()) : std::nullopt;
}

}  // namespace wendle
