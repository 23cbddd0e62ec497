// The hero column of the march set-up.
#include "worldmap/ui/march/UIGoOutHeroList.h"

#include <memory>

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/ui/march/UIGoOutHeroItem.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"

namespace wendle {
namespace {

// Mirrors the march model's heroes into three slot items and passes slot taps on to the picker.
// Initialize has to hand over the model first; without one, UpdateUI and the tap handler return at
// once. A slot item fires SlgClickGoOutHeroItem, the handler registered between OnEnable and
// OnDisable catches it, and OpenSlgHeroSelectUI goes out with the slot and a map of the heroes.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIGoOutHeroList;
    using Slot = UIGoOutHeroItem;
    table.Register<T>("UIGoOutHeroList", {MemberComponentRef<Slot, &T::_item1>("_item1", "UIGoOutHeroItem"),
                                          MemberComponentRef<Slot, &T::_item2>("_item2", "UIGoOutHeroItem"),
                                          MemberComponentRef<Slot, &T::_item3>("_item3", "UIGoOutHeroItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIGoOutHeroList::OnEnable() {
    CEventManager::RegEventHandler<CEvent::SlgClickGoOutHeroItem>(
        this,
        [this](const EventSender&, const CEvent::SlgClickGoOutHeroItem& e) { OnSlgClickGoOutHeroItem(e.clickIndex); });
}

void UIGoOutHeroList::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIGoOutHeroList::Initialize(UISlgGoOutModel* model) {
    _model = model;
    UpdateUI();
}

void UIGoOutHeroList::UpdateUI() {
    if (!_model) {
        return;
    }
    const UISlgGoOutModel::HeroSlots heroes = _model->GetSelectHeroData();
    const auto& request = _model->OriginalMarchData();
    // One flag locks the three slots together; without an original request they stay unlocked.
    const bool isSuoHero = request && request->isSuoHero;
    UIGoOutHeroItem* items[] = {_item1.get(), _item2.get(), _item3.get()};
    for (int32_t slot = 0; slot < 3; ++slot) {
        if (UIGoOutHeroItem* item = items[slot]) {
            // A slot without an entry is passed as null, so its item drops an earlier hero: with
            // heroes in slots 0 and 2, slot 1 shows as empty.
            const auto* hero = heroes.Find(slot);
            item->SetData(hero ? *hero : nullptr, slot, isSuoHero);
        }
    }
}

void UIGoOutHeroList::OnSlgClickGoOutHeroItem(int32_t clickIndex) {
    if (!_model) {
        return;
    }
    // A newly built map, so receivers of the event do not share the model's own map object.
    auto equipData = std::make_shared<UISlgGoOutModel::EquipSlots>(_model->GetEquipHero());
    CEventManager::FireEvent(EventSender(this), CEvent::OpenSlgHeroSelectUI(clickIndex, std::move(equipData)));
}

}  // namespace wendle
