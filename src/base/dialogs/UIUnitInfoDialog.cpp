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
#include "ui/framework/WidgetBinding.h"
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

// Runs during static initialisation, so the dialog is known to the registry before anything asks
// to open it.
[[maybe_unused]] const bool kRegistered = [] {
    UIUnitInfoDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;

// Each cost text is a direct child of its row object, as the paths in kCostRows show; hiding the
// parent also removes whatever else the row holds.
eng::SceneObject* RowOf(eng::Text* t) { return t ? t->GameObject().parent() : nullptr; }

}  // namespace

// The dialog's widgets, each named once: the title, the unit's name, description, air note, time and picture, the
// close and return buttons, the ten stars, the four strength labels, the five attribute rows and the five cost rows.
const BindTable<UIUnitInfoDialog>& UIUnitInfoDialog::Bindings() {
    // Built on the first call and then shared by reference. That first call can come from
    // kRegistered during static initialisation, which a table at namespace scope might not be
    // ready for.
    static const BindTable<UIUnitInfoDialog> table = [] {
        using U = UIUnitInfoDialog;
        using K = eng::WidgetKind;
        BindTable<U> t{
            Bind::Text("txtTitle", &U::txtTitle),        Bind::Text("txtUnitName", &U::txtUnitName),
            Bind::Text("txtUnitDes", &U::txtUnitDes),    Bind::Text("txtBuildDesc", &U::txtBuildDesc),
            Bind::Text("txtNeedTime", &U::txtNeedTime),  Bind::Image("imgIcon", &U::imgIcon),
            Bind::OnClick("btnClose", &U::OnClickClose), Bind::OnClick("btnReturn", &U::OnClickReturn),
        };
        // The loop bounds come from the array members, so resizing an array changes how many
        // widgets are bound; the layout must then hold the matching numbered names.
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::stars)>; ++i) {
            const std::string name = "imgStar" + std::to_string(i);
            // Index and name are captured by value, since the binder runs later for each dialog
            // created, long after this loop.
            t.emplace_back(eng::WidgetRow{name, K::Img, {}},
                           [i, name](U& u, UILink& link) { u.stars[i] = link.Get<eng::Image>(name); });
        }
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::kzItems)>; ++i) {
            const std::string name = "imgKZ" + std::to_string(i);
            t.emplace_back(eng::WidgetRow{name, K::Registered, "UIUnitKZItem"},
                           [i, name](U& u, UILink& link) { u.kzItems[i] = link.Get<UIUnitKZItem>(name); });
        }
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::attrItems)>; ++i) {
            const std::string name = "UIUnitAttrItem" + std::to_string(i);
            t.emplace_back(eng::WidgetRow{name, K::Registered, "UIUnitAttrItem"},
                           [i, name](U& u, UILink& link) { u.attrItems[i] = link.Get<UIUnitAttrItem>(name); });
        }
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::costTexts)>; ++i) {
            // costTexts[i] is tied to kCostRows[i] by position alone; reordering one without the
            // other would put amounts in the wrong rows.
            const std::string path = kCostRows[i];
            t.emplace_back(eng::WidgetRow{path, K::Txt, {}},
                           [i, path](U& u, UILink& link) { u.costTexts[i] = link.Get<eng::Text>(path); });
        }
        return t;
    }();
    return table;
}

void UIUnitInfoDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIUnitInfoDialog, CGameUI>(kResKey, true, Bindings());
}

void UIUnitInfoDialog::Awake() {
    CGameUI::Awake();
    // RefreshContent shows the r5 and r6 rows again when the unit costs any of them. It handles
    // four amounts only, so the fifth row stays hidden.
    for (size_t i = 2; i < costTexts.size(); ++i) {  // r5, r6 and the item
        SetShown(RowOf(costTexts[i]), false);
    }
    if (eng::RectTransform* r = imgIcon ? imgIcon->rectTransform() : nullptr) {
        // Taken before any unit's picture is set, so it is the layout's own size that OnUIDisable
        // puts back.
        imgIconDefaultSD_ = r->sizeDelta();
    }
}

void UIUnitInfoDialog::OnUIEnable() {
    if (!uicontext) {
        return;
    }
    // The pointer form of any_cast yields null for a context of another type instead of throwing.
    // Such a context, or an empty pointer inside a matching one, leaves the dialog undrawn.
    const auto* unit = std::any_cast<std::shared_ptr<UnitData>>(&uicontext->customContex);
    if (!unit || !*unit) {
        return;
    }
    bShowNext_ = uicontext->tabIndex > 0;
    // Must be set before RefreshContent, which dereferences it without a check.
    unitData_ = *unit;
    RefreshContent();
}

void UIUnitInfoDialog::OnUIDisable() {
    if (eng::RectTransform* r = imgIcon ? imgIcon->rectTransform() : nullptr) {
        // Undoes any resizing done while the dialog was open, so the next unit's picture starts
        // from the layout size.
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
    // Tiers count from 2 here because kStarPictures is indexed by tier - 1 and its first entry is
    // the unlit star of the lowest tier. Level 12 gives tier 3 and lit 2: stars 0 and 1 take
    // "ui_icon_xx03", the rest "ui_icon_xx02". At level 0 every star takes "ui_icon_xx01".
    const int32_t tier = level <= 10 ? 2 : level <= 20 ? 3 : 4;
    const int32_t lit = level <= 10 ? level : level <= 20 ? level - 10 : level - 20;
    for (int32_t i = 0; i < static_cast<int32_t>(stars.size()); ++i) {
        eng::Image* star = stars[static_cast<size_t>(i)];
        if (!star) {
            continue;
        }
        SetSprite(star, kStarPictures[(i < lit ? tier : tier - 1) - 1]);
        // Stars past the unit's highest level are hidden; a maximum of 10 or more shows all ten.
        SetShown(&star->GameObject(), i < maxLevel);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(kzItems.size()); ++i) {
        if (UIUnitKZItem* kz = kzItems[static_cast<size_t>(i)]) {
            kz->SetColorLabel(unit.GetKZColor(i), unit.GetKZLabel(i));
        }
    }
    for (int32_t i = 0; i < static_cast<int32_t>(attrItems.size()); ++i) {
        if (UIUnitAttrItem* bar = attrItems[static_cast<size_t>(i)]) {
            // The row's position is the attribute index, and its meaning depends on whether the
            // unit is a tower.
            bar->SetShowContent(unit, i, bShowNext_);
        }
    }
    if (txtBuildDesc) {
        const bool air = unit.CanTargetAir();
        // Set in both directions, so a note left from an earlier unit goes away when this one
        // cannot target air.
        txtBuildDesc->GameObject().SetActive(air);
        if (air) {
            txtBuildDesc->SetText(Localization::GetText("unit_spetial_instruction"));
        }
    }
    int32_t t = unit.ProduceOneTime();
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    // Groups 1 to 3 each have their own map buff on production time; a unit of any other group
    // shows its unbuffed time.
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
    // Without a cost record the cost rows stay as they are; everything above has already been
    // drawn.
    if (!cost) {
        return;
    }
    // The order must match the first four entries of kCostRows, since amounts and texts are paired
    // by index.
    const int64_t amounts[4] = {cost->r1, cost->r2, cost->r5, cost->r6};
    for (size_t i = 0; i < 4; ++i) {
        eng::Text* txt = costTexts[i];
        // The unbuffed amount decides whether the row shows, while the text carries the amount
        // after the map buffs. A resource with a base cost therefore keeps its row whatever the
        // buffs do to the number.
        const bool on = amounts[i] > 0;
        SetShown(RowOf(txt), on);
        if (on && txt) {
            txt->SetText(text::ToText(buffs.SpawnUnitCost(amounts[i]), "N0"));
        }
    }
}

void UIUnitInfoDialog::OnClickClose() {
    // Set before Dispose ends the dialog, so that the choice not to go back is in place by then.
    CloseWithoutBack = true;
    Dispose();
}

void UIUnitInfoDialog::OnClickReturn() {
    // Written explicitly rather than left to its earlier value; unlike the close button, this path
    // goes through Close.
    CloseWithoutBack = false;
    Close();
}

}  // namespace wendle
