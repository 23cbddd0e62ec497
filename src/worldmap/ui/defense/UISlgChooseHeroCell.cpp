// One hero of the defence formation editor's grid.
#include "worldmap/ui/defense/UISlgChooseHeroCell.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/UIHeroBagItemData.h"
#include "worldmap/ui/march/UIHeroItem.h"

namespace wendle {
namespace {

// Draws one hero of the grid and passes its click back to whoever filled the cell. The type is
// shipped to the UI type table during static initialisation, with its four widget links named as
// in the layout. SetInfo keeps the hero and the action, and a click on the button, hooked up in
// Awake, runs that action with the hero of the latest SetInfo.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISlgChooseHeroCell;
    table.Register<T>("UISlgChooseHeroCell",
                      {MemberComponentRef<UIHeroItem, &T::_goHeroItem>("_goHeroItem", "UIHeroItem"),
                       MemberObjectRef<&T::_goSelect>("_goSelect"), MemberObjectRef<&T::_goAssigned>("_goAssigned"),
                       MemberComponentRef<eng::Button, &T::_btnSelect>("_btnSelect", "Button")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UISlgChooseHeroCell::Awake() {
    if (_btnSelect) {
        _btnSelect->onClick.AddListener(eng::Delegate<void()>(this, &UISlgChooseHeroCell::OnClickSelect));
    }
}

void UISlgChooseHeroCell::SetInfo(std::shared_ptr<UIHeroBagItemData> data, bool isAssigned, bool isSelect,
                                  Action onClickSelect) {
    _action = std::move(onClickSelect);
    heroBagItemData_ = std::move(data);
    // With a null hero the hero cell keeps what it drew before, while both markers below still
    // follow the flags.
    if (_goHeroItem && heroBagItemData_) {
        _goHeroItem->SetData(heroBagItemData_, false, false);
    }
    if (_goAssigned) {
        _goAssigned->SetActive(isAssigned);
    }
    if (_goSelect) {
        _goSelect->SetActive(isSelect);
    }
}

void UISlgChooseHeroCell::OnClickSelect() {
    if (_action) {
        _action(heroBagItemData_);
    }
}

}  // namespace wendle
