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
#include "heroes/ui/PanelRows.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopHeroEquip.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) { table.Register<UIHeroEquipResolveItem>("UIHeroEquipResolveItem", {}); }

}  // namespace

void UIHeroEquipResolveItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// The cell's widgets at `path`, each named once: the piece's cell (wired to its equipment cell), the mark, and the
// wearer's frame with its picture.
BindTable<UIHeroEquipResolveItem> UIHeroEquipResolveItem::Table(const std::string& path) {
    using C = UIHeroEquipResolveItem;
    using K = eng::WidgetKind;
    const std::string item = RowPath(path, "goPropItem");
    // The equipment cell sits inside the item cell, and the item row below refers to it by this
    // full path, so the two strings have to stay equal.
    const std::string equip = item + "/HeroEquipItem";
    const std::string frame = RowPath(path, "imgTypeFram");
    eng::WidgetRow itemRow{item, K::Registered, "UIPropItem"};
    itemRow.values = {{"_heroEquip", eng::LayoutValue::String(equip)}};
    return {
        Bind::Widget(std::move(itemRow), &C::_propItem),
        eng::WidgetRow{equip, K::Registered, "HeroEquipItem"},
        Bind::Image(RowPath(path, "goSelect"), &C::_selectObj),
        Bind::Widget(eng::WidgetRow{frame, K::Go, {}}, &C::_goHero),
        Bind::Image(frame + "/imgType", &C::_goHeroIcon),
    };
}

const BindTable<UIHeroEquipResolveItem>& UIHeroEquipResolveItem::Bindings() {
    static const BindTable<UIHeroEquipResolveItem> table = Table("");
    return table;
}

std::vector<eng::WidgetRow> UIHeroEquipResolveItem::Widgets(const std::string& path, bool inactive) {
    return PanelRows(path, Table(path), "UIHeroEquipResolveItem", inactive);
}

void UIHeroEquipResolveItem::OnBound() { _uiLink = GameObject().GetComponent<UILink>(); }

// Keeps the entry and its index even when there is nothing to draw, so later taps answer for the
// newest entry. A null entry, or one without a piece, leaves the widgets as they were.
void UIHeroEquipResolveItem::Show(const std::shared_ptr<HeroEquipResolveData>& data, int32_t index) {
    _showData = data;
    _showIndex = index;
    if (!data || !data->equipData) {
        return;
    }
    if (UIPropItem* cell = _propItem.get()) {
        HeroEquipItemView* view =
            cell->ShowHeroEquip(HeroItemLookups::EquipModel(*data->equipData), [this] { ClickCallback(); });
        // Null when the view is of another type; `ClickCallback` then opens no description.
        _equipItem = dynamic_cast<HeroEquipItem*>(view);
    }
    SetSelect(data->isSelect);
    const bool worn = data->isWear();
    widget_show::SetShown(_goHero.get(), worn);
    // The picture lies under the frame that was just hidden, so an unworn piece needs no icon
    // update.
    if (!worn || !_goHeroIcon) {
        return;
    }
    if (const auto hero = HeroMgr::Instance()->GetHeroData(data->equipData->HeroID())) {
        ImageRefHelperExt::SetSpriteDynamic(_goHeroIcon.get(), hero->SmallIcon(), hero->SmallIconPath());
    }
}

void UIHeroEquipResolveItem::SetSelect(bool select) { widget_show::SetShown(_selectObj.get(), select); }

void UIHeroEquipResolveItem::ClickCallback() {
    // The callback slot is shared by the cells, so the last one tapped receives the answer. It is
    // filled before the description opens. The answer comes later, so the handler holds a `Ref`
    // and tests it rather than relying on a bare `this`.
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
    // The panel's handler flips the mark instead of setting it, so an answer that matches the
    // present state must stop here. With `isSelect` true, OK (true) does nothing, while Cancel
    // (false) differs and makes the panel flip the mark to false.
    if (_showData && isChoice != _showData->isSelect && _showData->clickCallback) {
        _showData->clickCallback(_showIndex);
    }
}

}  // namespace wendle
