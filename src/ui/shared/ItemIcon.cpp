// The item icon: its three ways of being filled, the quality frame and the tap.
#include "ui/shared/ItemIcon.h"

#include <algorithm>
#include <utility>

#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/ServiceSlotImpl.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

// Fills an item icon from an owned type, an owned stack or a reward entry, and answers taps on it.
// The three Show overloads bring their source down to the same members: the item behind it, the
// name and description, then picture, badges, count and quality frame. A later tap works from that
// stored state, with OnClick choosing between the owner's callback and ShowDesc. In each overload
// the quality switch has to be set before SetQuality, which reads it.
template struct ServiceSlot<ItemDetailViews>;

namespace {

// The layout fields, so dialogs can lay the icon out and copy it.
void RegisterType(eng::UiTypeTable& table) {
    using T = ItemIcon;
    // The strings are the names a layout uses for these fields. `_anim` has its own getter and
    // setter because it refers to a scene object, not to a component.
    table.Register<T>(
        "ItemIcon",
        {eng::fields::MemberComponentRef<eng::Text, &T::_txtNum>("_txtNum", "Text"),
         eng::fields::MemberComponentRef<eng::Image, &T::_imageIcon>("_imageIcon", "Image"),
         eng::fields::MemberComponentRef<eng::Image, &T::_imageQuality>("_imageQuality", "Image"),
         eng::fields::MemberComponentRef<eng::Image, &T::_imagePatch>("_imagePatch", "Image"),
         eng::fields::MemberComponentRef<eng::Image, &T::_propPatch>("_propPatch", "Image"),
         eng::fields::MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button"),
         eng::fields::ObjectRef<T>(
             "_anim", [](const T& t) { return t._anim.get(); }, [](T& t, eng::SceneObject* o) { t._anim = o; })});
}

// Initialising this constant hands the registration over during static initialisation; its value
// is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

std::shared_ptr<PropData> ItemRow(int32_t typeId) { return PropMgr::Instance()->GetPropDataWithDefault(typeId); }

}  // namespace

int32_t ItemIconData::count() const { return PropMgr::Instance()->GetPropsCountById(propID); }

void ItemIcon::Awake() {
    if (eng::Button* b = _btnClick.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &ItemIcon::OnClick));
    }
    // Set again here, so a SetClickEmpty or SetQualityEnable(false) made before Awake does not
    // last.
    _isHaveClick = true;
    _isShowQuality = true;
}

// The highlight goes off with the icon, so an icon enabled again starts without it.
void ItemIcon::OnDisable() { SetQualityFrame(false); }

void ItemIcon::SetIcon(const std::string& name, const std::string& root) {
    ImageRefHelperExt::SetSpriteDynamic(_imageIcon.get(), name, root);
}

void ItemIcon::SetBadges(bool heroPatch, bool medalPatch) {
    SetShown(_imagePatch.get(), heroPatch);
    SetShown(_propPatch.get(), medalPatch);
}

void ItemIcon::Show(const std::shared_ptr<ItemIconData>& data, bool showPopDesc) {
    _itemData = nullptr;
    _data = data;
    _isShowDesc = showPopDesc;
    if (!data) {
        return;
    }
    // When the lookup gives null, the texts become empty, both badges go off and the quality falls
    // to 0; the empty description then keeps ShowDesc from opening anything.
    _propData = ItemRow(data->propID);
    const PropData* p = _propData.get();
    _desc = p ? p->Des() : std::string();
    _name = p ? p->Name() : std::string();
    if (p) {
        SetIcon(p->Icon(), p->IconRoot());
    }
    SetBadges(p && p->HeroID() > 0, p && Util::IsMedalPatch(p->PropID()));
    SetCountEnable(data->isShowCount);
    SetDescEnable(true);  // after a show the detail view is always allowed
    // Items tied to a hero have their frame switched off, and the SetQuality call that follows
    // then only hides it.
    SetQualityEnable(!p || p->HeroID() == 0);
    SetQuality(p ? p->Quality() : 0);
    if (data->isShowCount) {
        SetCount(std::to_string(data->count()));
    }
}

void ItemIcon::Show(const std::shared_ptr<PropData>& data) {
    _itemData = nullptr;
    _propData = data;
    if (!data) {
        return;
    }
    // The item-record overload takes over the whole fill here, including `_propData`, which it
    // looks up again by the record's ID.
    if (data->Bagtab() == 4) {
        Show(data->GetItemData());
        return;
    }
    _desc = data->Des();
    _name = data->Name();
    SetIcon(data->Icon(), data->IconRoot());
    SetBadges(data->HeroID() > 0, Util::IsMedalPatch(data->PropID()));
    SetCount(std::to_string(data->Count()));
    SetQualityEnable(data->HeroID() == 0);
    SetQuality(data->Quality());
}

void ItemIcon::Show(const std::shared_ptr<CItemData>& data) {
    // Null leaves before any member changes, so the icon goes on showing its previous content.
    if (!data) {
        return;
    }
    _propData = ItemRow(data->ID);
    _itemData = data;
    SetIcon(data->Icon(), data->IconRoot());
    _desc = data->Des();
    _name = data->Name();
    SetBadges(data->IsHeroPitch(), Util::IsMedalPatch(data->ID));
    SetCount(std::to_string(data->Number));
    // A weapon of quality 3 passes 2 below and gets the frame ending in 02; one of quality 0
    // passes -1, which SetQuality raises to 0.
    SetQualityEnable(!data->IsHeroPitch());
    // Weapon qualities count from 1 where the frames count from 0.
    SetQuality(data->Quality() - (data->Type() == EType::TYPE_WEAPON ? 1 : 0));
}

void ItemIcon::SetQuality(int32_t quality) {
    eng::Image* frame = _imageQuality.get();
    // Hidden first, so that the early return leaves no frame from an earlier item on screen.
    SetShown(frame, false);
    if (!_isShowQuality || !frame) {
        return;
    }
    // Only five frames exist above the plain one: every higher quality shows the fourth.
    const int32_t index = quality >= 6 ? 4 : std::max(quality, 0);
    // Traced through the index: -1 gives 0, 3 gives 3, 5 gives 5, while 6 and 9 both give 4.
    SetShown(frame, true);
    ImageRefHelperExt::SetSpriteDynamic(frame, "pz_icon_0" + std::to_string(index), kQualityRoot);
}

// Changes only the frame and the number: picture, texts and item stay, so a tap still opens what
// the last Show stored. A count of 1234567 reads 1,234,567.
void ItemIcon::ShowBgQualityAndCount(int32_t quality, int64_t count) {
    SetQuality(quality);
    SetCount(text::Format("{0:N0}", count));
}

void ItemIcon::SetCount(const std::string& text) {
    if (eng::Text* t = _txtNum.get()) {
        t->SetText(text);
    }
}

// SetCount does not turn a disabled text back on; it only changes the content that shows once this
// enables it.
void ItemIcon::SetCountEnable(bool enable) {
    if (eng::Text* t = _txtNum.get()) {
        t->SetEnabled(enable);
    }
}

void ItemIcon::SetQualityFrame(bool on) {
    // Acts only on a real change, so repeated calls with the same value leave the object alone.
    if (eng::SceneObject* a = _anim.get(); a && a->ActiveSelf() != on) {
        a->SetActive(on);
    }
}

void ItemIcon::ShowDesc() {
    if (_desc.empty()) {
        return;
    }
    const eng::Vector3 anchor = transform().position();
    // The item row comes first, so a hero entry reaches the preview below only when no row was
    // found for its ID.
    if (_propData) {
        UIPopItem::ShowPropDesc(anchor, _propData);
    } else if (_itemData && _itemData->IsHero()) {
        ItemDetailViews::Current()->ShowHeroPreview(_itemData->ID, true);
    } else {
        // The fallback needs no item row: two title rows, the name above the description, built
        // from the stored texts.
        UIPopItem::Show(anchor, std::vector<UIPopItemData>{{UIPopItemData::EUIPopItemData::Title, _name, {}},
                                                           {UIPopItemData::EUIPopItemData::Title, _desc, {}}});
    }
}

void ItemIcon::OnClick() {
    // Checked ahead of the callback, so SetClickEmpty silences the owner's handler as well as the
    // detail view.
    if (!_isHaveClick) {
        return;
    }
    if (clickAction) {
        auto action = clickAction;  // a copy: the action may replace it
        action(_data);
    } else if (_isShowDesc) {
        ShowDesc();
    }
}

}  // namespace wendle
