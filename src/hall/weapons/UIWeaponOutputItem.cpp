// The catalogue cell: its layout fields and its one face.
#include "hall/weapons/UIWeaponOutputItem.h"

#include <string>

#include "base/weapons/WeaponData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "hall/weapons/WeaponWidgets.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Fills a catalogue cell with a weapon's icon, name and description. The rows registered here let
// the layout set the three widget fields, which SetShowData then writes; the cell stores no weapon
// and handles no press.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIWeaponOutputItem;
    table.Register<T>(
        "UIWeaponOutputItem",
        {ComponentRef<T, eng::Image>(
             "imgIcon", "Image", [](const T& t) { return t.imgIcon.get(); },
             [](T& t, eng::Image* x) { t.imgIcon = x; }),
         ComponentRef<T, eng::Text>(
             "txtName", "Text", [](const T& t) { return t.txtName.get(); }, [](T& t, eng::Text* x) { t.txtName = x; }),
         ComponentRef<T, eng::Text>(
             "txtDes", "Text", [](const T& t) { return t.txtDes.get(); }, [](T& t, eng::Text* x) { t.txtDes = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIWeaponOutputItem::SetShowData(const std::shared_ptr<WeaponData>& data) {
    // Null leaves the previous icon and texts standing; it does not blank the cell.
    if (!data) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), data->Icon(), std::string(WeaponData::IconRoot));
    weapons::SetText(txtName, data->Name());
    // The localised text is a prefix joined directly to the description, so any separator has to
    // come from one of the two strings.
    weapons::SetText(txtDes, Localization::GetText("wc_descriptin4") + data->Des());
}

}  // namespace wendle
