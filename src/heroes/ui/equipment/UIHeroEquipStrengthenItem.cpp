// The strengthening dialog's candidate row.
#include "heroes/ui/equipment/UIHeroEquipStrengthenItem.h"

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Fills a candidate row and passes its clicks on. Show binds the widgets, stores the piece and
// gives the cell a callback; a click runs OnClickEquip, which hands the piece's id to the handler
// held here. There is one handler for all rows, so setting it replaces the previous one
// everywhere. It is looked up at click time and may therefore be set after the rows are filled.
struct StrengthenItemShared {
    UIHeroEquipStrengthenItem::Action clickAction;
};

void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIHeroEquipStrengthenItem>("UIHeroEquipStrengthenItem", {});
}

}  // namespace

UIHeroEquipStrengthenItem::Action& UIHeroEquipStrengthenItem::ClickAction() {
    return eng::Global<StrengthenItemShared>().clickAction;
}

void UIHeroEquipStrengthenItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroEquipStrengthenItem::Bind() {
    if (_bound) {
        return;
    }
    // Set before the lookups, so a widget that is not found now is not searched for again; its
    // reference stays empty and the users below test for that.
    _bound = true;
    const eng::SceneObject& self = GameObject();
    if (eng::SceneObject* cell = Utility::FindDeepChild(self, "goEquip")) {
        _equipItem = cell->GetComponent<HeroEquipItem>();
    }
    if (eng::SceneObject* level = Utility::FindDeepChild(self, "txtLevel")) {
        _txtLevel = level->GetComponent<eng::Text>();
    }
    _goHero = Utility::FindDeepChild(self, "imgTypeFram");
    if (eng::SceneObject* icon = Utility::FindDeepChild(self, "imgType")) {
        _goHeroIcon = icon->GetComponent<eng::Image>();
    }
}

void UIHeroEquipStrengthenItem::Show(const std::shared_ptr<HeroEquipData>& equipData) {
    Bind();
    _equipData = equipData;
    if (HeroEquipItem* cell = _equipItem.get()) {
        cell->Show(equipData);
        // The lambda holds a plain pointer to this row, so the cell must not call it after the row
        // is gone.
        cell->SetCallback(HeroEquipItem::Action([this](const std::shared_ptr<HeroEquipData>& d) { OnClickEquip(d); }));
    }
    // A null piece is shown as level 0.
    widget_show::SetText(_txtLevel.get(),
                         Localization::GetText("hero_equip_text_54", equipData ? equipData->Level() : 0));
    const bool worn = equipData && equipData->IsWear();
    widget_show::SetShown(_goHero.get(), worn);
    // For an unworn piece the frame is hidden and the icon's sprite is left unchanged.
    if (!worn || !_goHeroIcon) {
        return;
    }
    if (const auto hero = HeroMgr::Instance()->GetHeroData(equipData->HeroID())) {
        ImageRefHelperExt::SetSpriteDynamic(_goHeroIcon.get(), hero->SmallIcon(), hero->SmallIconPath());
    }
}

void UIHeroEquipStrengthenItem::SetGray(bool isGray) {
    // Lets an owner grey a new copy before Awake has run.
    Bind();
    if (HeroEquipItem* cell = _equipItem.get()) {
        cell->SetGray(isGray);
    }
}

void UIHeroEquipStrengthenItem::OnClickEquip(const std::shared_ptr<HeroEquipData>& data) {
    const Action& action = ClickAction();
    // Calling an empty std::function throws, so a click with no handler set is ignored, as is one
    // without a piece.
    if (action && data) {
        action(data->ID);
    }
}

}  // namespace wendle
