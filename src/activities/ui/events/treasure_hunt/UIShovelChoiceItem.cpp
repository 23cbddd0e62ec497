// One treasure of the wish choice.
#include "activities/ui/events/treasure_hunt/UIShovelChoiceItem.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/ShovelMgr.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

using T = UIShovelChoiceItem;

// Shows one wish treasure and turns clicks into a pick shared through ShovelMgr. The field
// registration names the three widget references, and Awake hooks clicks to the buttons found
// there. SetConfig has to come before selection, because the number it stores is what OnClick
// writes and SetSelect compares.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIShovelChoiceItem", {MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                             MemberComponentRef<eng::Button, &T::_btnMask>("_btnMask", "Button"),
                                             MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button")});
}

// Initialising this constant runs the registration during static initialisation; its value is not
// read, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIShovelChoiceItem::Awake() {
    if (eng::Button* b = _btnClick.get()) {
        b->onClick.AddListener([this] { OnClick(); });
    }
    if (eng::Button* b = _btnMask.get()) {
        b->onClick.AddListener([this] { OnClickMask(); });
    }
}

void UIShovelChoiceItem::SetConfig(const JCItemData& reward, int32_t index) {
    _reward = reward;
    _index = index;
    if (UIPropItem* icon = _propItem.get()) {
        icon->Show(_reward);
    }
}

void UIShovelChoiceItem::SetSelect() {
    if (eng::Button* b = _btnMask.get()) {
        // With pick 2 pending, the copy numbered 2 shows its frame and copies 1 and 3 hide theirs.
        b->GameObject().SetActive(ShovelMgr::Instance()->ClickingWish() == _index);
    }
}

void UIShovelChoiceItem::OnClick() {
    // The pick is stored before the callback, since the redraw it starts reads the pick back from
    // the manager.
    ShovelMgr::Instance()->ClickingWish(_index);
    if (_callback) {
        _callback();
    }
}

void UIShovelChoiceItem::OnClickMask() {
    eng::Button* frame = _btnMask.get();
    if (!frame) {
        return;
    }
    std::vector<UIPopItemData> lines(2);
    lines[0].title = _reward.Name();
    lines[1].title = _reward.Des();
    UIPopItem::Show(frame->transform().position(), std::move(lines));
}

}  // namespace wendle
