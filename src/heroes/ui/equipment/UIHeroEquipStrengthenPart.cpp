// The strengthening dialog's part slot.
#include "heroes/ui/equipment/UIHeroEquipStrengthenPart.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Looks up a slot's child widgets by name once, then writes a piece's data into them. Bind guards
// the lookup, and SetEquipData empties the slot through SetEmpty before filling it, so nothing of
// the previous piece stays when the new one is null. The info line and the red dot are fed apart
// from the piece by SetOtherInfo and SetRed; since SetEquipData also clears the info line, that
// text has to be set after the piece.
void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIHeroEquipStrengthenPart>("UIHeroEquipStrengthenPart", {});
}

template <class C>
C* ChildComponent(const eng::SceneObject& root, const char* name) {
    eng::SceneObject* node = Utility::FindDeepChild(root, name);
    return node ? node->GetComponent<C>() : nullptr;
}

}  // namespace

void UIHeroEquipStrengthenPart::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroEquipStrengthenPart::Bind() {
    if (_bound) {
        return;
    }
    // Set before the lookups, so a child that is missing now stays null and is not searched for
    // again.
    _bound = true;
    const eng::SceneObject& self = GameObject();
    _equipItem = ChildComponent<HeroEquipItem>(self, "goEquip");
    _txtName = ChildComponent<eng::Text>(self, "txtName");
    _txtOherInfo = ChildComponent<eng::Text>(self, "txtPart");
    _redDotCom = ChildComponent<RedDotCom>(self, "goRedDot");
}

void UIHeroEquipStrengthenPart::SetEquipData(const std::shared_ptr<HeroEquipData>& data) {
    Bind();
    equipData = data;
    // SetEmpty touches only the widgets, so the equipData assigned just above survives it and
    // IsHaveEquip answers for the new piece.
    SetEmpty();
    if (!data) {
        return;
    }
    if (HeroEquipItem* cell = _equipItem.get()) {
        widget_show::SetShown(cell, true);
        cell->Show(data);
        // These three come after Show, so they override what the piece itself would put on the
        // cell.
        cell->SetEnableStar(false);
        cell->SetUpEnable(false);
        cell->SetLevel(0);
    }
    widget_show::SetText(_txtName.get(), data->Name());
}

void UIHeroEquipStrengthenPart::SetEmpty() {
    Bind();
    if (RedDotCom* red = _redDotCom.get()) {
        // Unbound it follows no function's counts; the count last given by SetRed stays.
        red->SetInfo(0, std::string());
    }
    widget_show::SetShown(_equipItem.get(), false);
    widget_show::SetText(_txtName.get(), std::string());
    widget_show::SetText(_txtOherInfo.get(), std::string());
}

void UIHeroEquipStrengthenPart::SetOtherInfo(const std::string& info) {
    widget_show::SetText(_txtOherInfo.get(), info);
}

void UIHeroEquipStrengthenPart::SetRed(int32_t num) {
    Bind();
    if (RedDotCom* red = _redDotCom.get()) {
        // Counts below 1 are passed on as 0: -2 gives 0, 3 stays 3.
        red->SetRedDotInfo(num >= 1 ? num : 0);
    }
}

}  // namespace wendle
