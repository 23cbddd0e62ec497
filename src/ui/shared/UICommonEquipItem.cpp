// The equipment-type icon and the picture button.
#include "ui/shared/UICommonEquipItem.h"

#include <string>

#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopItem.h"

namespace wendle {
namespace {

// Registers two reward views and their layout fields, then fills them from a reward row. One view
// turns quality and level into an icon name and a label. The other keeps the row it was given, so
// that a later press on its picture can look up the item and open a popup beside the button.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using E = UICommonEquipItem;
    table.Register<E>("UICommonEquipItem",
                      {ComponentRef<E, eng::Image>(
                           "_imgTypeIcon", "Image", [](const E& t) { return t._imgTypeIcon.get(); },
                           [](E& t, eng::Image* i) { t._imgTypeIcon = i; }),
                       ComponentRef<E, eng::Text>(
                           "_txtLevel", "Text", [](const E& t) { return t._txtLevel.get(); },
                           [](E& t, eng::Text* x) { t._txtLevel = x; })});
    using P = UICommonProp;
    table.Register<P>("UICommonProp", {ComponentRef<P, eng::Button>(
                                          "_btnDesc", "Button", [](const P& t) { return t._btnDesc.get(); },
                                          [](P& t, eng::Button* b) { t._btnDesc = b; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UICommonEquipItem::SetReward(const JCItemData& reward) {
    _reward = reward;
    // Each zero is a fixed character, not padding: quality 3 and level 2 give
    // "ccbpng_proptype_03_02", while level 10 would end in "_010".
    ImageRefHelperExt::SetSpriteDynamic(
        _imgTypeIcon.get(), "ccbpng_proptype_0" + std::to_string(reward.quality) + "_0" + std::to_string(reward.lev),
        kTypeIconRoot);
    if (eng::Text* t = _txtLevel.get()) {
        t->SetText("lv." + std::to_string(reward.lev));
    }
}

void UICommonProp::Awake() {
    if (eng::Button* b = _btnDesc.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UICommonProp::OnClickDesc));
    }
}

void UICommonProp::SetConfig(const JCItemData& config) {
    _config = config;
    if (eng::Button* b = _btnDesc.get()) {
        // The picture is drawn on the image that sits on the button's own object, so no separate
        // image field is needed.
        ImageRefHelperExt::SetSpriteFromReward(b->GetComponent<eng::Image>(), config, false, 1);
    }
}

void UICommonProp::OnClickDesc() {
    // The listener is added in `Awake`, so a press can arrive before `SetConfig` has stored a row.
    if (!_config) {
        return;
    }
    const std::shared_ptr<CItemData> item = _config->GetItemData();
    if (!item) {
        return;
    }
    // The popup is placed at the button, or at this component when the button reference is empty,
    // as `OnClickDesc` is public and can be called without a press.
    const eng::Vector3 anchor = _btnDesc ? _btnDesc->transform().position() : transform().position();
    // A null prop falls back to a plain text popup with the name on the first line and the
    // description below.
    if (std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropDataWithDefault(item->ID)) {
        UIPopItem::ShowPropDesc(anchor, std::move(prop));
    } else {
        UIPopItem::Show(anchor, item->Name() + "\n" + item->Des());
    }
}

}  // namespace wendle
