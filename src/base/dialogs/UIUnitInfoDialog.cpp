// The information dialog of one base unit.
#include "base/dialogs/UIUnitInfoDialog.h"

#include <any>
#include <string>

#include "base/dialogs/UIUnitAttrItem.h"
#include "base/dialogs/UIUnitKZItem.h"
#include "base/MapBuffMgr.h"
#include "base/units/UnitData.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

/// The cost rows, in the order of `costTexts`: the row object and its text.
constexpr const char* kCostRows[5] = {"goR1/txtR1Cnt", "goR2/txtR2Cnt", "goR5/txtR5Cnt", "goR6/txtR6Cnt",
                                      "goR88/txtR88Cnt"};
/// The star pictures, by tier - 1.
constexpr const char* kStarPictures[4] = {"ui_icon_xx01", "ui_icon_xx02", "ui_icon_xx03", "ui_icon_xx04"};

[[maybe_unused]] const bool kRegistered = [] {
    UIUnitInfoDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;

eng::SceneObject* RowOf(eng::Text* t) { return t ? t->GameObject().parent() : nullptr; }

}  // namespace

void UIUnitInfoDialog::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = eng::WidgetTable(
        {"txtTitle", "txtUnitName", "txtUnitDes", "txtBuildDesc", "txtNeedTime", "imgIcon", "btnClose", "btnReturn"});
    for (int i = 0; i < 10; ++i) {
        w.push_back({"imgStar" + std::to_string(i), K::Img, {}});
    }
    for (int i = 0; i < 4; ++i) {
        w.push_back({"imgKZ" + std::to_string(i), K::Registered, "UIUnitKZItem"});
    }
    for (int i = 0; i < 5; ++i) {
        w.push_back({"UIUnitAttrItem" + std::to_string(i), K::Registered, "UIUnitAttrItem"});
    }
    for (const char* row : kCostRows) {
        w.push_back({row, K::Txt, {}});
    }
    DialogRegistry::Register<UIUnitInfoDialog, CGameUI>(kResKey, true, std::move(w));
}

void UIUnitInfoDialog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTitle = link->Get<eng::Text>("txtTitle");
    txtUnitName = link->Get<eng::Text>("txtUnitName");
    txtUnitDes = link->Get<eng::Text>("txtUnitDes");
    imgIcon = link->Get<eng::Image>("imgIcon");
    txtBuildDesc = link->Get<eng::Text>("txtBuildDesc");
    txtNeedTime = link->Get<eng::Text>("txtNeedTime");
    for (size_t i = 0; i < stars.size(); ++i) {
        stars[i] = link->Get<eng::Image>("imgStar" + std::to_string(i));
    }
    for (size_t i = 0; i < kzItems.size(); ++i) {
        kzItems[i] = link->Get<UIUnitKZItem>("imgKZ" + std::to_string(i));
    }
    for (size_t i = 0; i < attrItems.size(); ++i) {
        attrItems[i] = link->Get<UIUnitAttrItem>("UIUnitAttrItem" + std::to_string(i));
    }
    for (size_t i = 0; i < costTexts.size(); ++i) {
        costTexts[i] = link->Get<eng::Text>(kCostRows[i]);
    }
    for (size_t i = 2; i < costTexts.size(); ++i) {  // r5, r6 and the item
        SetShown(RowOf(costTexts[i]), false);
    }
    if (eng::RectTransform* r = imgIcon ? imgIcon->rectTransform() : nullptr) {
        imgIconDefaultSD_ = r->sizeDelta();
    }
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
    link->AddClickEvent("btnReturn", [this] { OnClickReturn(); });
}

void UIUnitInfoDialog::OnUIEnable() {
    if (!uicontext) {
        return;
    }
    const auto* unit = std::any_cast<std::shared_ptr<UnitData>>(&uicontext->customContex);
    if (!unit || !*unit) {
        return;
    }
    bShowNext_ = uicontext->tabIndex > 0;
    unitData_ = *unit;
    RefreshContent();
}

void UIUnitInfoDialog::OnUIDisable() {
    if (eng::RectTransform* r = imgIcon ? imgIcon->rectTransform() : nullptr) {
        r->SetSizeDelta(imgIconDefaultSD_);
    }
}

void UIUnitInfoDialog::RefreshContent() {
    UnitData& unit = *unitData_;
    if (txtTitle) {
        txtTitle->SetText(unit.NameLv());
    }
    if (txtUnitName) {
        txtUnitName->SetText(unit.Name());
    }
    if (txtUnitDes) {
        txtUnitDes->SetText(unit.Des());
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon, unit.BigIcon(), std::string(UnitData::BigIconRoot), true);

    // The layout carries the star pictures; a layout made without them gets the four by name, so the stars
    // still name their tier.
    if (sprites.empty()) {
        for (const char* name : kStarPictures) {
            sprites.push_back(eng::Sprite::Create(name, nullptr));
        }
    }
    const int32_t level = unit.Level(), maxLevel = unit.MaxLevel();
    const int32_t tier = level <= 10 ? 2 : level <= 20 ? 3 : 4;
    const int32_t lit = level <= 10 ? level : level <= 20 ? level - 10 : level - 20;
    for (int32_t i = 0; i < static_cast<int32_t>(stars.size()); ++i) {
        eng::Image* star = stars[static_cast<size_t>(i)];
        if (!star) {
            continue;
        }
        SetSprite(star, kStarPictures[(i < lit ? tier : tier - 1) - 1]);
        SetShown(&star->GameObject(), i < maxLevel);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(kzItems.size()); ++i) {
        if (UIUnitKZItem* kz = kzItems[static_cast<size_t>(i)]) {
            kz->SetColorLabel(unit.GetKZColor(i), unit.GetKZLabel(i));
        }
    }
    for (int32_t i = 0; i < static_cast<int32_t>(attrItems.size()); ++i) {
        if (UIUnitAttrItem* bar = attrItems[static_cast<size_t>(i)]) {
            bar->SetShowContent(unit, i, bShowNext_);
        }
    }
    if (txtBuildDesc) {
        const bool air = unit.CanTargetAir();
        txtBuildDesc->GameObject().SetActive(air);
        if (air) {
            txtBuildDesc->SetText(Localization::GetText("unit_spetial_instruction"));
        }
    }
    int32_t t = unit.ProduceOneTime();
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    switch (unit.Group()) {
        case 3:
            t = buffs.SpawnPlaneTime(t);
            break;
        case 2:
            t = buffs.SpawnTankTime(t);
            break;
        case 1:
            t = buffs.SpawnSoldierTime(t);
            break;
        default:
            break;
    }
    if (txtNeedTime) {
        txtNeedTime->SetText(Utility::ToSampleDayHourMin(t));
    }
    const std::shared_ptr<JCBuildingCost> cost = unit.Cost();
    if (!cost) {
        return;
    }
    const int64_t amounts[4] = {cost->r1, cost->r2, cost->r5, cost->r6};
    for (size_t i = 0; i < 4; ++i) {
        eng::Text* txt = costTexts[i];
        const bool on = amounts[i] > 0;
        SetShown(RowOf(txt), on);
        if (on && txt) {
            txt->SetText(text::ToText(buffs.SpawnUnitCost(amounts[i]), "N0"));
        }
    }
}

void UIUnitInfoDialog::OnClickClose() {
    CloseWithoutBack = true;
    Dispose();
}

void UIUnitInfoDialog::OnClickReturn() {
    CloseWithoutBack = false;
    Close();
}

}  // namespace wendle
