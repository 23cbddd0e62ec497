// One cell of the hero picker's list.
#include "worldmap/ui/march/UIGoHeroItem.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "worldmap/ui/march/UIHeroItem.h"

namespace wendle {
namespace {

// Binds one cell of the picker's list to the hero it offers and relays taps on it. SetData unpacks
// the list entry and redraws highlight, hero and dispatched marker from it. SetClickAction hooks
// the hero cell so that a tap runs OnClick, which hands the cell itself to the kept callback.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIGoHeroItem;
    table.Register<T>("UIGoHeroItem", {MemberComponentRef<eng::Image, &T::_imgSelect>("_imgSelect", "Image"),
                                       MemberComponentRef<UIHeroItem, &T::_heroItem>("_heroItem", "UIHeroItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIGoHeroItem::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing; in that case,
    // or for a null choice, the cell keeps its previous entry.
    const auto* choice = std::any_cast<std::shared_ptr<BagSelectHeroData>>(&data);
    if (!choice || !*choice) {
        return;
    }
    _data = *choice;
    RefreshContent();
}

void UIGoHeroItem::SetClickAction(ClickAction action) {
    _action = std::move(action);
    if (_heroItem) {
        _heroItem->SetClickAction([this] { OnClick(); });
    }
}

void UIGoHeroItem::SetSelect(bool select) {
    if (_imgSelect) {
        _imgSelect->GameObject().SetActive(select);
    }
}

void UIGoHeroItem::OnClick() {
    if (_action) {
        _action(this);
    }
}

// Dereferences _data unchecked: SetData calls this after storing a non-null choice.
void UIGoHeroItem::RefreshContent() {
    SetSelect(_data->select);
    if (_heroItem) {
        _heroItem->SetData(_data->bagData, false, false);
        _heroItem->SetDispatchTip(_data->dispatched);
    }
}

}  // namespace wendle
