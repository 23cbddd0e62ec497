// One slot of the hero picker.
#include "worldmap/ui/march/UIGoHeroEquiped.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/UIHeroBagItemData.h"
#include "worldmap/ui/march/UIHeroItem.h"

namespace wendle {
namespace {

// Switches a hero slot between its empty and its filled look and reports taps to its owner.
// Initialize sets the callback and UpdateUI the hero, and both redraw from the hero held. A tap on
// the slot's button or on the hero cell ends in OnClick, which passes the slot itself to the
// callback. The selection mark is separate: UpdateUI leaves it as it was.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIGoHeroEquiped;
    table.Register<T>(
        "UIGoHeroEquiped",
        {Int32<T>(
             "_index", [](const T& t) { return t._index; }, [](T& t, int32_t v) { t._index = v; }),
         MemberComponentRef<eng::Image, &T::_imgSelect>("_imgSelect", "Image"), MemberObjectRef<&T::_goAdd>("_goAdd"),
         MemberComponentRef<UIHeroItem, &T::_goHeroItem>("_goHeroItem", "UIHeroItem")});
    // The slot's own button takes the taps that miss the hero cell.
    eng::DeclareCarriedWidgets("UIGoHeroEquiped", {"Button"});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIGoHeroEquiped::Awake() {
    if (auto* button = GameObject().GetComponent<eng::Button>()) {
        button->onClick.AddListener(eng::Delegate<void()>(this, &UIGoHeroEquiped::OnClick));
    }
}

// Only the hero is dropped here and nothing is redrawn, so the slot turns to its empty look at the
// next Initialize or UpdateUI.
void UIGoHeroEquiped::OnDisable() { _data = nullptr; }

void UIGoHeroEquiped::Initialize(ClickAction onClick) {
    _onClick = std::move(onClick);
    RefreshUI();
    SetSelect(false);
}

void UIGoHeroEquiped::UpdateUI(std::shared_ptr<UIHeroBagItemData> data) {
    _data = std::move(data);
    RefreshUI();
}

void UIGoHeroEquiped::SetSelect(bool select) {
    if (_imgSelect) {
        _imgSelect->GameObject().SetActive(select);
    }
}

void UIGoHeroEquiped::OnClick() {
    // Taps can arrive before Initialize has set a callback, and calling an empty std::function
    // would throw.
    if (_onClick) {
        _onClick(this);
    }
}

void UIGoHeroEquiped::RefreshUI() {
    if (_goAdd) {
        // The add mark and the hero cell are opposites: a null hero shows the first and hides the
        // second.
        _goAdd->SetActive(_data == nullptr);
    }
    if (!_goHeroItem) {
        return;
    }
    _goHeroItem->GameObject().SetActive(_data != nullptr);
    if (_data) {
        _goHeroItem->SetData(_data, false, false);
        // The hero cell covers the slot: its taps select the slot too.
        _goHeroItem->SetClickAction([this] { OnClick(); });
    }
}

}  // namespace wendle
