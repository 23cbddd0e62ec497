// The dismantle list's cell.
#include "heroes/ui/equipment/UIHeroEquipResolveItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/HeroEquipResolveData.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopHeroEquip.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) { table.Register<UIHeroEquipResolveItem>("UIHeroEquipResolveItem", {}); }

}  // namespace

void UIHeroEquipResolveItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

std::vector<eng::WidgetRow> UIHeroEquipResolveItem::Widgets(const std::string& path, bool inactive) {
    using K = eng::WidgetKind;
    eng::WidgetRow item{path + "/goPropItem", K::Registered, "UIPropItem"};
    item.values = {{"_heroEquip", eng::LayoutValue::String(path + "/goPropItem/HeroEquipItem")}};
    return {UILink::NestedRow(path, {"goPropItem", "goSelect", "imgTypeFram", "imgTypeFram/imgType"},
                              {"UIHeroEquipResolveItem"}, inactive),
            std::move(item),
            {path + "/goPropItem/HeroEquipItem", K::Registered, "HeroEquipItem"},
            {path + "/goSelect", K::Img, {}},
            {path + "/imgTypeFram", K::Go, {}},
            {path + "/imgTypeFram/imgType", K::Img, {}}};
}

void UIHeroEquipResolveItem::InitBase() {
    _uiLink = GameObject().GetComponent<UILink>();
    UILink* link = _uiLink.get();
    if (!link) {
        return;
    }
    _propItem = link->Get<UIPropItem>("goPropItem");
    _selectObj = link->Get("goSelect");
    _goHero = link->Get("imgTypeFram");
    _goHeroIcon = link->Get<eng::Image>("imgType");
}

void UIHeroEquipResolveItem::Show(const std::shared_ptr<HeroEquipResolveData>& data, int32_t index) {
    _showData = data;
    _showIndex = index;
    if (!data || !data->equipData) {
        return;
    }
    if (UIPropItem* cell = _propItem.get()) {
        HeroEquipItemView* view =
            cell->ShowHeroEquip(HeroItemLookups::EquipModel(*data->equipData), [this] { ClickCallback(); });
        _equipItem = dynamic_cast<HeroEquipItem*>(view);
    }
    SetSelect(data->isSelect);
    const bool worn = data->isWear();
    widget_show::SetShown(_goHero.get(), worn);
    if (!worn || !_goHeroIcon) {
        return;
    }
    if (const auto hero = HeroMgr::Instance()->GetHeroData(data->equipData->HeroID())) {
        ImageRefHelperExt::SetSpriteDynamic(_goHeroIcon.get(), hero->SmallIcon(), hero->SmallIconPath());
    }
}

void UIHeroEquipResolveItem::SetSelect(bool select) { widget_show::SetShown(_selectObj.get(), select); }

void UIHeroEquipResolveItem::ClickCallback() {
    UIPopHeroEquip::ClickCallback() = [self = eng::Ref<UIHeroEquipResolveItem>(this)](bool isChoice) {
        if (self) {
            self->ChoiceCallback(isChoice);
        }
    };
    if (HeroEquipItem* cell = _equipItem.get()) {
        cell->ShowDesc(true);
    }
}

void UIHeroEquipResolveItem::ChoiceCallback(bool isChoice) {
    if (_showData && isChoice != _showData->isSelect && _showData->clickCallback) {
        _showData->clickCallback(_showIndex);
    }
}

}  // namespace wendle
