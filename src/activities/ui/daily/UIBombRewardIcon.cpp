// A reward icon of the online gift family: its fields, its drawing and its tap.
#include "activities/ui/daily/UIBombRewardIcon.h"

#include <memory>
#include <string>
#include <utility>

#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopItem.h"

namespace wendle {
namespace {

// Draws one reward as a picture with a count and describes it on a tap. The three widget fields
// registered here are filled from the layout, Awake wires the button, and SetReward stores the
// reward that both InitUI and the tap handler read.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIBombRewardIcon;
    table.Register<T>("UIBombRewardIcon", {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                           MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                                           MemberComponentRef<eng::Button, &T::_btnReward>("_btnReward", "Button")});
}

// The variable exists for its initialiser, which hands RegisterFields to the type table during
// static initialisation; nothing reads its value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIBombRewardIcon::Awake() {
    if (eng::Button* b = _btnReward.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIBombRewardIcon::OnClickReward));
    }
}

void UIBombRewardIcon::SetReward(const JCItemData& reward) {
    _reward = reward;
    InitUI();
}

void UIBombRewardIcon::InitUI() {
    ImageRefHelperExt::SetSpriteFromReward(_imgIcon.get(), _reward, true, 1);
    if (eng::Text* t = _txtCount.get()) {
        // A reward of 5 is shown as "X5".
        t->SetText("X" + std::to_string(_reward.number));
    }
}

void UIBombRewardIcon::OnClickReward() {
    // The pop-up is placed at the button, or at the icon itself when the layout has no button.
    const eng::Vector3 at = _btnReward ? _btnReward->transform().position() : transform().position();
    const std::shared_ptr<CItemData> item = _reward.GetItemData();
    // A reward without item data has nothing to describe, so no pop-up opens.
    if (!item) {
        return;
    }
    // Prop data is preferred; an item without it gets a plain pop-up with its name and description
    // on two lines.
    if (std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropDataWithDefault(item->ID)) {
        UIPopItem::ShowPropDesc(at, std::move(prop));
    } else {
        UIPopItem::Show(at, item->Name() + "\n" + item->Des());
    }
}

}  // namespace wendle
