// The card bag's cell.
#include "heroes/ui/cards/UIHeroCardPropItem.h"

#include <memory>

#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroCardData.h"
#include "ui/shared/HeroCardItem.h"

namespace wendle {
namespace {

// Fills a bag cell from the card the list hands it and sends its double tap to the static
// DoubleClickAction shared by the bag cells. Drawing and the tap hook come from the base slot's
// Show, which calls back into the override here.
void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIHeroCardPropItem>("UIHeroCardPropItem", UIHeroCardItem::Fields()).bases = {"UIHeroCardItem"};
}

}  // namespace

void UIHeroCardPropItem::RegisterClass() {
    UIHeroCardItem::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterFields);
}

void UIHeroCardPropItem::SetFillParam(const AnyRef& param, int32_t /*index*/) {
    const std::shared_ptr<HeroCardData> card = param ? param.Shared<HeroCardData>() : nullptr;
    // Without a card the cell keeps what it showed before.
    if (!card) {
        return;
    }
    Show(card, false, -1, true);
    if (HeroCardItem* cell = _equipItem.get()) {
        cell->SetUpEnable(false);
        cell->SetCount(card->Count());
    }
}

// The base version would treat a bag card as not worn and never reach an action, hence this
// override without the lock and wear checks.
void UIHeroCardPropItem::OnDoubleClick(const std::shared_ptr<HeroCardData>& data) {
    if (auto action = DoubleClickAction) {  // a copy: wearing redraws the bag
        action(data);
    }
}

}  // namespace wendle
