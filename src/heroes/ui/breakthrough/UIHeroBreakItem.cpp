// The rank-up break dialog's hero cell.
#include "heroes/ui/breakthrough/UIHeroBreakItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows one hero as a clickable cell that reports its id to the owner through a callback.
// SetConfig stores the entry and redraws, while a click only calls the callback. The selection is
// separate: it changes when the owner calls SetSelect, so the owner decides whether a click
// counts.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroBreakItem;
    table.Register<T>("UIHeroBreakItem", {MemberComponentRef<eng::Image, &T::imgHeroTop>("imgHeroTop", "Image"),
                                          MemberComponentRef<eng::Text, &T::txtLevel>("txtLevel", "Text"),
                                          MemberComponentRef<eng::Text, &T::txtStarTop>("txtStarTop", "Text"),
                                          MemberComponentRef<eng::Image, &T::imgSelect>("imgSelect", "Image")});
}

}  // namespace

void UIHeroBreakItem::RegisterClass() {
    eng::DeclareCarriedWidgets("UIHeroBreakItem", {"Image", "Button"});
    eng::UiTypeTable::Ship(&RegisterFields);
}

// Uses the button already on the object and adds one when the layout has none, so the cell is
// clickable either way.
void UIHeroBreakItem::Awake() {
    eng::Button* button = GameObject().GetComponent<eng::Button>();
    if (!button) {
        button = GameObject().AddComponent<eng::Button>();
    }
    button->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroBreakItem::OnClick));
}

// The selection survives a new entry, so an owner that reuses a selected cell has to flip it back
// itself. A null entry leaves the old picture and texts in place, but ID() then returns 0.
void UIHeroBreakItem::SetConfig(const std::shared_ptr<UIHeroBagItemData>& data) {
    bagItemData = data;
    Refresh();
}

void UIHeroBreakItem::SetCallback(std::function<void(int64_t)> cb) { callback = std::move(cb); }

void UIHeroBreakItem::OnClick() {
    // A click before SetCallback is ignored, as calling an empty std::function would throw.
    if (callback) {
        callback(ID());
    }
}

// This is a toggle, not a setter: a second call takes the selection off again. Check Select()
// first when a certain state is wanted.
void UIHeroBreakItem::SetSelect() {
    select = !select;
    widget_show::SetShown(imgSelect.get(), select);
}

int64_t UIHeroBreakItem::ID() const { return bagItemData ? bagItemData->id : 0; }

void UIHeroBreakItem::Refresh() {
    if (!bagItemData) {
        return;
    }
    // The portrait needs only the entry, so it is set even when the hero data checked below is
    // absent.
    if (imgHeroTop) {
        ImageRefHelperExt::SetSpriteDynamic(imgHeroTop.get(), bagItemData->GetIconName(), bagItemData->GetIconPath());
    }
    const auto hero = bagItemData->GetHeroData();
    if (!hero) {
        return;
    }
    widget_show::SetText(txtLevel.get(), hero->GetLevelText(true));
    // The number is capped at kStarShownMax: a hero with 12 stars shows "10", one with 7 shows
    // "7".
    widget_show::SetText(txtStarTop.get(), std::to_string(std::min(hero->Star(), kStarShownMax)));
    // Puts the mark in line with the stored flag, whatever state the layout was saved in.
    widget_show::SetShown(imgSelect.get(), select);
}

}  // namespace wendle
