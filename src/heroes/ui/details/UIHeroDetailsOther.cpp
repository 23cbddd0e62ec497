// The other player's hero details.
#include "heroes/ui/details/UIHeroDetailsOther.h"

#include <any>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/medals/MedalData.h"
#include "heroes/ui/attributes/UIHeroAttrCom2.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/HeroSpecialEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "heroes/ui/panels/UIHeroDetailMedalCom.h"
#include "heroes/ui/panels/UIHeroDetailSkillCom.h"
#include "heroes/ui/panels/UIHeroDetailTalentCom.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonBaseCom.h"
#include "ui/shared/UICommonFunctionJump.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;

}  // namespace

// Draws another player's hero from a snapshot by overriding the steps of the own-hero details
// dialog. OnUIEnable copies the payload into _showData and runs ShowInfo; InitPanelData then
// spreads the snapshot over the members that the equipment, medal, exclusive piece and score code
// read, so it has to run before them. The remaining overrides hide or neutralise whatever would
// develop the hero.
void UIHeroDetailsOther::RegisterClass() {
    // The same layout: the details bind it from their table.
    UIHeroDetails::RegisterClass();
    // Looked up after the base registration above, which supplies the widget rows; a null result
    // registers this dialog with an empty row list.
    const eng::TypeInfo* details = DialogRegistry::Of<UIHeroDetails>();
    DialogRegistry::Register<UIHeroDetailsOther, UIHeroDetails>(
        kResKey, true, details ? DialogRegistry::Widgets(*details) : std::vector<eng::WidgetRow>{});
}

void UIHeroDetailsOther::Awake() {
    UIHeroDetails::Awake();
    if (auto* canvas = GameObject().GetComponent<eng::Canvas>()) {
        // Set after the base Awake; a layout without a canvas on its root keeps its order.
        canvas->SetSortingOrder(30);
    }
}

void UIHeroDetailsOther::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so _showData then keeps its previous value.
        if (const auto* record = std::any_cast<UIHeroDetailsOtherData>(&ctx->customContex)) {
            _showData = *record;
        }
    }
    _heroData = _showData.heroData;
    // Set before ShowInfo so the content is filled with the base tab as the current one.
    _curShowIndex = 0;
    if (_heroData) {
        ShowInfo();
    }
}

void UIHeroDetailsOther::SetBtnVisible() {
    SetShown(btnReturn.get(), false);
    SetShown(goHeroEquip.get(), false);
    SetShown(btnUp.get(), false);
    SetShown(btnUpgrade.get(), false);
    SetShown(btnBook.get(), false);
    SetShown(btnSpecialEquip.get(), false);
}

void UIHeroDetailsOther::ShowInfo() {
    UIHeroDetails::ShowInfo();
    if (!goAttribute || !_heroData) {
        return;
    }
    int64_t score = _showData.ShowScore;
    // A positive ShowScore is used as it is. Otherwise the sum is built here: with a base of 1000,
    // an exclusive piece of 200 and no medal, 1200 is shown.
    if (score <= 0) {
        // The hero's own score adds the viewer's exclusive piece and medal: the snapshot's are added instead.
        score = _heroData->ScoreBase();
        if (_specialEquipData) {
            score += _specialEquipData->EquipScore();
        }
        if (_medalData) {
            score += _medalData->Score();
        }
    }
    goAttribute->SetScore(score);
}

// Must run before the steps that read _specialEquipData, _equipData and _medalData, or they would
// draw the previous hero's pieces.
void UIHeroDetailsOther::InitPanelData() {
    _specialEquipData = _showData.specialEquipData;
    _equipData = _showData.equipData;
    _medalData = _showData.medalData;
    IsHaveMedal();
}

void UIHeroDetailsOther::IsHaveMedal() { _isHaveMedal = _showData.medalData != nullptr; }

void UIHeroDetailsOther::InitWearEquip() {
    // Clearing each slot first makes slots without a piece come out empty, also when the snapshot
    // has no equipment list and the method returns below.
    for (auto& [n, part] : _equipPart) {
        part->Reset();
        part->SetRedDotEnable();
        SetShown(part->root.get(), true);
    }
    if (!_equipData) {
        return;
    }
    for (const auto& piece : *_equipData) {
        // A null piece, or one whose part has no slot here, is skipped.
        if (UIHeroEquipPartData* part = piece ? EquipPart(piece->Part()) : nullptr) {
            SetShown(part->root.get(), true);
            part->SetShow(piece, false);
            part->SetRedDotEnable();
        }
    }
}

void UIHeroDetailsOther::InitSpecialEquip() {
    if (!_heroData) {
        return;
    }
    const bool has = _heroData->IsHaveSpecialEquip();
    // Two conditions count: the hero must have an exclusive piece at all, and the snapshot must
    // carry one.
    SetShown(goSpEquip.get(), has && _specialEquipData != nullptr);
    if (!has) {
        return;
    }
    SetShown(goSpecialEquip.get(), _specialEquipData != nullptr);
    if (!_specialEquipData) {
        return;
    }
    if (goSpecialEquip) {
        goSpecialEquip->SetShowQuality(false);
        goSpecialEquip->Show(_specialEquipData, true);
        goSpecialEquip->SetEnableStar(false);
        // Without a callback the cell does not lead into the owner's equipment dialogs.
        goSpecialEquip->SetCallback(nullptr);
        goSpecialEquip->SetShowRed(false);
    }
    // The stars are drawn by the base dialog's own star images; the cell's are switched off above.
    ShowSpecialStars(_specialEquipData->Level(), _specialEquipData->Star());
}

void UIHeroDetailsOther::InitSkillInfo() {
    if (_goPanelSkill) {
        _goPanelSkill->Show(_heroData);
    }
}

void UIHeroDetailsOther::InitTalentData() {
    if (_goPanelTalent) {
        _goPanelTalent->Show(_heroData);
    }
}

void UIHeroDetailsOther::InitMedalData() {
    if (goPanelE) {
        goPanelE->Show(_medalData);
    }
}

void UIHeroDetailsOther::SetDrilling() {
    if (txtHeroLv) {
        txtHeroLv->SetColor(eng::Color{1, 1, 1, 1});
    }
}

void UIHeroDetailsOther::SetUpRedDot() {
    SetShown(imgUpRed.get(), false);
    if (btnUp) {
        btnUp->SetGray(false);
    }
}

// Shows the description of the worn piece; a click on an empty slot does nothing.
void UIHeroDetailsOther::OnClickRoot(int32_t part) {
    UIHeroEquipPartData* slot = EquipPart(part);
    if (slot && slot->equipData && slot->equipItem) {
        slot->equipItem->ShowDesc(false);
    }
}

void UIHeroDetailsOther::OnClickClose() { Dispose(); }

void UIHeroDetailsOther::OnTabTypeClick(int32_t index) {
    if (goTab && goTab->CurIndex() != index) {
        goTab->SetCurIndex(index);
    }
    // Index 1 shows the world-map part and index 0 the normal one; another index would hide both.
    _curShowIndex = index;
    SetShown(goSlg.get(), index == 1);
    SetShown(goNormal.get(), index == 0);
    if (index == 1 && _slgPanel) {
        _slgPanel->Show({std::any(_heroData), std::any(true)});
    }
    if (goTab) {
        // The tab strip's parent object is hidden, not just the tabs, when the hero is missing or
        // its world-map attributes are locked.
        SetShown(goTab->GameObject().parent(), _heroData && _heroData->IsUnlockSlg());
    }
    // The header keeps the type text of the content fill (the base type: the dialog opens on the base tab).
}

}  // namespace wendle
