// The weapon card: its layout fields, its faces and its two presses.
#include "hall/weapons/UIWeaponItem.h"

#include <string>
#include <utility>

#include "base/weapons/WeaponData.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "hall/weapons/WeaponWidgets.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/StringUtil.h"

namespace wendle {
namespace {

// Draws a weapon card and reports its presses. SetShowData replaces the whole state and then calls
// Refresh, which picks the empty or the filled face and writes the texts through ResetName. Both
// buttons end in the one stored callback, told apart by its bool, so the card itself decides
// nothing about what a press does. The rows below give the layout access to the fields, and Awake
// binds the buttons found there.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIWeaponItem;
    // The card's press first: it lies at the card's own corner, inside a list's viewport.
    table.Register<T>(
        "UIWeaponItem",
        {ComponentRef<T, eng::Button>(
             "btnCard", "Button", [](const T& t) { return t.btnCard.get(); },
             [](T& t, eng::Button* x) { t.btnCard = x; }),
         ComponentRef<T, eng::Image>(
             "imgBg", "Image", [](const T& t) { return t.imgBg.get(); }, [](T& t, eng::Image* x) { t.imgBg = x; }),
         ComponentRef<T, eng::Image>(
             "imgIcon", "Image", [](const T& t) { return t.imgIcon.get(); },
             [](T& t, eng::Image* x) { t.imgIcon = x; }),
         ComponentRef<T, eng::Text>(
             "txtLv", "Text", [](const T& t) { return t.txtLv.get(); }, [](T& t, eng::Text* x) { t.txtLv = x; }),
         ComponentRef<T, eng::Text>(
             "txtNameLv", "Text", [](const T& t) { return t.txtNameLv.get(); },
             [](T& t, eng::Text* x) { t.txtNameLv = x; }),
         ObjectRef<T>(
             "goInfo", [](const T& t) { return t.goInfo.get(); }, [](T& t, eng::SceneObject* o) { t.goInfo = o; }),
         ObjectRef<T>(
             "goCancel", [](const T& t) { return t.goCancel.get(); },
             [](T& t, eng::SceneObject* o) { t.goCancel = o; }),
         ComponentRef<T, eng::Button>(
             "btnInfo", "Button", [](const T& t) { return t.btnInfo.get(); },
             [](T& t, eng::Button* x) { t.btnInfo = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIWeaponItem::Awake() {
    if (eng::Button* b = btnCard.get()) {
        // Cleared before binding, so a single press cannot call the callback twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIWeaponItem::OnClick));
    }
    if (eng::Button* b = btnInfo.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIWeaponItem::OnClickInfo));
    }
}

void UIWeaponItem::SetShowData(std::shared_ptr<WeaponData> data, bool bShowInfo, bool bShowCancel, Callback callback,
                               bool bNameLv) {
    // All five values are stored before Refresh reads them. Nothing survives from the previous
    // call, so a reused card cannot keep an old callback or mark.
    _data = std::move(data);
    _bShowInfo = bShowInfo;
    _bShowCancel = bShowCancel;
    _callback = std::move(callback);
    _bNameLv = bNameLv;
    Refresh();
}

// Lasts only until the next ResetName, which a Refresh with a weapon also runs.
void UIWeaponItem::SetShowName(const std::string& name) { weapons::SetText(txtNameLv, name); }

void UIWeaponItem::SetShowLv(const std::string& lv) { weapons::SetText(txtLv, lv); }

void UIWeaponItem::ResetName() {
    if (!_data) {
        return;
    }
    if (_bNameLv) {
        // With the name "Tank" and level 3 this gives "TankLv.3" in one text; the other branch
        // gives "Tank" and "Lv.3" in two.
        weapons::SetText(txtNameLv, StringUtil::Format("{0}Lv.{1}", _data->Name(), _data->Level()));
        // The level text stays active, so it is emptied lest an earlier level show beside the
        // joined one.
        weapons::SetText(txtLv, "");
    } else {
        weapons::SetText(txtNameLv, _data->Name());
        weapons::SetText(txtLv, StringUtil::Format("Lv.{0}", _data->Level()));
    }
}

void UIWeaponItem::OnClick() {
    // An empty card is given a null callback, and calling an empty std::function would throw.
    if (_callback) {
        _callback(false);
    }
}

void UIWeaponItem::OnClickInfo() {
    if (_callback) {
        _callback(true);
    }
}

void UIWeaponItem::Refresh() {
    const bool has = _data != nullptr;
    // Switched both ways on every refresh, so a card that was empty gets its icon and texts back.
    weapons::SetActive(imgIcon, has);
    weapons::SetActive(txtNameLv, has);
    weapons::SetActive(txtLv, has);
    if (!has) {
        weapons::SetColor(imgBg, WeaponData::COLORS[0]);
        // The marks go off whatever flags were passed; the flags count only with a weapon.
        weapons::SetActive(goInfo, false);
        weapons::SetActive(btnInfo, false);
        weapons::SetActive(goCancel, false);
        return;
    }
    weapons::SetColor(imgBg, _data->BgColor());
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), _data->Icon(), std::string(WeaponData::IconRoot));
    // Rewrites both texts, so a caller's SetShowName or SetShowLv must come after SetShowData.
    ResetName();
    weapons::SetActive(goInfo, _bShowInfo);
    weapons::SetActive(btnInfo, _bShowInfo);  // the info press goes with its mark
    weapons::SetActive(goCancel, _bShowCancel);
}

}  // namespace wendle
