// The exclusive equipment's attribute line.
#include "heroes/ui/equipment/UIHeroEquipSpecialAttrItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroSpecialEquipAttrData.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Ties each text member to the layout field of the same name. RegisterClass hands this function to
// the type table, and SetShowData later writes through the references filled from it.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroEquipSpecialAttrItem;
    table.Register<T>("UIHeroEquipSpecialAttrItem",
                      {MemberComponentRef<eng::Text, &T::txtAttrLabel>("txtAttrLabel", "Text"),
                       MemberComponentRef<eng::Text, &T::txtAttrValue>("txtAttrValue", "Text"),
                       MemberComponentRef<eng::Text, &T::txtAttrAdd>("txtAttrAdd", "Text")});
}

}  // namespace

void UIHeroEquipSpecialAttrItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// One row can be reused for different data, so both branches set visibility explicitly and a row
// hidden earlier comes back.
void UIHeroEquipSpecialAttrItem::SetShowData(const std::shared_ptr<HeroSpecialEquipAttrData>& data) {
    // Both ids at 0 mean there is nothing to show; one nonzero id, say 101 + 0, keeps the line.
    if (!data || data->AbilityId() + data->SlgEffectId() == 0) {
        SetShown(this, false);
        return;
    }
    SetShown(this, true);
    SetText(txtAttrLabel.get(), data->AttrLabel());
    if (data->Level == 0) {
        // Not activated yet: the value activation gives.
        SetShown(txtAttrAdd.get(), false);
        SetText(txtAttrValue.get(), data->NextValueStr());
        return;
    }
    const std::string cur = data->CurValueStr();
    const std::string next = data->NextValueStr();
    SetText(txtAttrValue.get(), cur);
    // The comparison is on the formatted strings: "10" and "12" show "10" with ">12" beside it,
    // while equal strings hide the addition.
    SetShown(txtAttrAdd.get(), next != cur);
    if (next != cur) {
        SetText(txtAttrAdd.get(), ">" + next);
    }
}

}  // namespace wendle
