// The reward widget: its three views and its tap.
#include "ui/shared/UICommonReward.h"

#include <string>
#include <utility>

#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/UICommonEquipItem.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows one reward row through one of three views and answers the tap on it. SetReward stores the
// row, hides all three views and then picks one: first by two special ids, then by hero-card type,
// else the normal picture with count and background. The stored row later feeds SetCountSide and
// OnClickTouch, so SetReward has to come before them. Parts a layout leaves unbound are skipped,
// and the rest still works.
constexpr const char* kCommonAtlas = "Assets/ArtResources/Textures/Atlas/Common/";

// Builds an optional component field from a pointer to member, so one helper serves parts of
// different types. The getter and setter capture the pointer by value and stay usable after this
// call returns.
template <class C>
eng::UiField Comp(const char* name, const char* type, eng::Ref<C> UICommonReward::*member) {
    eng::UiField f = eng::fields::ComponentRef<UICommonReward, C>(
        name, type, [member](const UICommonReward& t) { return (t.*member).get(); },
        [member](UICommonReward& t, C* c) { t.*member = c; });
    f.optional = true;
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    using T = UICommonReward;
    // This part is a scene object, not a component, so Comp cannot build its field.
    eng::UiField normal = eng::fields::ObjectRef<T>(
        "_goNormal", [](const T& t) { return t._goNormal.get(); }, [](T& t, eng::SceneObject* o) { t._goNormal = o; });
    normal.optional = true;
    table.Register<T>(
        "UICommonReward",
        {std::move(normal), Comp("_imgIcon", "Image", &T::_imgIcon), Comp("_txtCount", "Text", &T::_txtCount),
         Comp("_txtRare", "Text", &T::_txtRare), Comp("_equipItem", "UICommonEquipItem", &T::_equipItem),
         Comp("_heroCardIcon", "HeroCardItem", &T::_heroCardIcon), Comp("_btnTouch", "Button", &T::_btnTouch),
         Comp("_imgBackground", "Image", &T::_imgBackground)});
}

// The variable exists for its initializer, which hands RegisterType over during static
// initialization.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UICommonReward::Awake() {
    if (eng::Button* b = _btnTouch.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UICommonReward::OnClickTouch));
    }
}

void UICommonReward::SetReward(const JCItemData& reward, bool touch) {
    _reward = reward;
    _touch = touch;
    // All views go dark first, so a widget filled a second time does not keep the view of its
    // previous reward.
    SetShown(_goNormal.get(), false);
    SetShown(_heroCardIcon.get(), false);
    SetShown(_equipItem.get(), false);
    // The id test comes before the type test, so these two ids take this view whatever their type.
    // The count and the background are left as they were.
    if (reward.id == 9025 || reward.id == 9026) {
        if (UICommonEquipItem* e = _equipItem.get()) {
            e->SetReward(reward);
            SetShown(e, true);
        }
    } else if (_reward.BigType() == EType::TYPE_HERO_CARD) {
        const std::shared_ptr<CItemData> item = _reward.GetItemData();
        // Becomes null when the row has no item, and Show is then given null. The other branches
        // do not write _cardData.
        _cardData = item ? ItemLookups::Current().HeroCardData(*item) : nullptr;
        if (HeroCardItem* card = _heroCardIcon.get()) {
            card->Show(_cardData, false);
        }
    } else {
        // The background name is the prefix plus the quality's digits: quality 4 gives
        // "pz_icon_04", and 12 would give "pz_icon_012".
        SetShown(_goNormal.get(), true);
        eng::Image* img = _imgIcon.get();
        ImageRefHelperExt::SetSpriteFromReward(img, reward, true, 1, [img] {
            Util::AdjustImageSize(img, static_cast<int32_t>(kIconSize), static_cast<int32_t>(kIconSize), 1);
        });
        if (eng::Text* t = _txtCount.get()) {
            t->SetText(Util::NumberShort(reward.number));
        }
        // The row's quality as stored, not clamped.
        ImageRefHelperExt::SetSpriteDynamic(_imgBackground.get(), "pz_icon_0" + std::to_string(reward.quality),
                                            kCommonAtlas);
    }
    SetShown(_btnTouch.get(), touch);
}

// Call it after SetReward, whose normal view would put the quality background back.
void UICommonReward::HideFrameAndNumber() {
    ImageRefHelperExt::SetSpriteDynamic(_imgBackground.get(), "wuqi-ditu2", kCommonAtlas);
    SetShown(_txtCount.get(), false);
}

void UICommonReward::SetCountSide() {
    if (eng::Text* t = _txtCount.get()) {
        t->SetText("0~" + Util::NumberShort(_reward.number));
    }
}

void UICommonReward::SetRare(bool visible) { SetShown(_txtRare.get(), visible); }

// The panel opens at the picture, or at the widget itself when no picture is bound. A reward
// without item data opens nothing. Name and description are the last resort, used when PropMgr
// returns no data for the item.
void UICommonReward::OnClickTouch() {
    const eng::Vector3 anchor = _imgIcon ? _imgIcon->transform().position() : transform().position();
    const std::shared_ptr<CItemData> item = _reward.GetItemData();
    if (!item) {
        return;
    }
    if (_reward.BigType() == EType::TYPE_HERO_CARD) {
        CItemData::ShowHeroCardDescribe(anchor, *item);
    } else if (std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropDataWithDefault(item->ID)) {
        UIPopItem::ShowPropDesc(anchor, std::move(prop));
    } else {
        UIPopItem::Show(anchor, item->Name() + "\n" + item->Des());
    }
}

}  // namespace wendle
