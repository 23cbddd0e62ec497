// One slot of the defence formation editor.
#include "worldmap/ui/defense/SelectHeroTypeItem.h"

#include <memory>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/UIHeroBagItemData.h"
#include "worldmap/ui/march/UIHeroItem.h"

namespace wendle {
namespace {

// Ties the field's name to a getter and a setter, which lets `heroType` be filled by name from a
// layout.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = SelectHeroTypeItem;
    table.Register<T>("SelectHeroTypeItem",
                      {Int32<T>(
                          "heroType", [](const T& t) { return t.heroType; }, [](T& t, int32_t v) { t.heroType = v; })});
}

// The initializer runs during static initialization, so the registration is handed over without a
// call from elsewhere; the stored value itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void SelectHeroTypeItem::Awake() { FindChildren(); }

void SelectHeroTypeItem::FindChildren() {
    // SetInfo and both getters also come through here, so they work even before Awake has run. The
    // flag is set before the search, so a missing child is not looked for again and the click
    // listener is added once.
    if (found_) {
        return;
    }
    found_ = true;
    eng::SceneObject& self = GameObject();
    _imgSelect = self.FindChild("imgSelect");
    if (eng::SceneObject* hero = self.FindChild("goHeroItem")) {
        _goHeroItem = hero->GetComponent<UIHeroItem>();
    }
    if (eng::SceneObject* button = self.FindChild("btnSelect")) {
        _btnSelect = button->GetComponent<eng::Button>();
    }
    if (_btnSelect) {
        _btnSelect->onClick.AddListener(eng::Delegate<void()>(this, &SelectHeroTypeItem::OnClickSelect));
    }
}

eng::SceneObject* SelectHeroTypeItem::imgSelect() {
    FindChildren();
    return _imgSelect.get();
}

UIHeroItem* SelectHeroTypeItem::HeroItem() {
    FindChildren();
    return _goHeroItem.get();
}

void SelectHeroTypeItem::SetInfo(int64_t heroId, bool isSelect, Action action) {
    FindChildren();
    // The new action replaces the earlier one, even when the slot has no hero cell and the method
    // returns early below.
    _action = std::move(action);
    if (_imgSelect) {
        _imgSelect->SetActive(isSelect);
    }
    UIHeroItem* hero = _goHeroItem.get();
    if (!hero) {
        return;
    }
    // An id of 0 means an empty slot: the cell is hidden and keeps its old data, since SetData is
    // called only for a real id.
    hero->GameObject().SetActive(heroId != 0);
    if (heroId != 0) {
        hero->SetData(std::make_shared<UIHeroBagItemData>(heroId, true), true, false);
    }
}

void SelectHeroTypeItem::OnClickSelect() {
    // Calling an empty `std::function` would throw, so a slot without an action ignores the press.
    if (_action) {
        _action(heroType);
    }
}

}  // namespace wendle
