// The dialog of one super weapon or super trap.
#include "base/dialogs/UISuperItemDialog.h"

#include <any>
#include <string>
#include <vector>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIBuildUpgradeCondItem.h"
#include "base/dialogs/UISuperItemAttr.h"
#include "base/dialogs/UIUnitKZItem.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "base/research/AcademyData.h"
#include "base/units/UnitData.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Shows one super weapon or super trap with its stars, attributes, upgrade condition and costs.
// Static registration supplies the widget bindings; on enable the dialog subscribes to two events,
// and ShowContent takes the research and the mode from uicontext. RefreshState then fills the
// widgets and ends with the condition and cost blocks, which use data_ directly and so rely on its
// null check. The mode in showType_ decides what appears: 0 adds the next level and the upgrade
// button, 2 shows the cost of producing the unit. Clicks hand the same data_ to
// UIUnitResearchItem.
constexpr const char* kStar = "imgStar";      // the stars' names but their number
constexpr const char* kStars = "goStars";     ///< the star row
constexpr const char* kReturn = "btnReturn";  ///< the return button

// Registers the dialog during static initialization; the constant exists only to make that call
// happen.
[[maybe_unused]] const bool kRegistered = [] {
    UISuperItemDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;
// A cost label sits directly inside its row, as in goR1/txtR1Cnt, so hiding the parent hides the
// whole cost entry and not just the number.
eng::SceneObject* RowOf(eng::Text* t) { return t ? t->GameObject().parent() : nullptr; }

}  // namespace

// The dialog's widgets, each named once: the title, description, name, tips and cost label, the picture, the stars,
// the upgrade block with its price, time and five cost rows, the four buttons that only click, the five attribute
// bars, the upgrade button with its label, the two conditions and the four strength labels.
const BindTable<UISuperItemDialog>& UISuperItemDialog::Bindings() {
    // Built on the first call and kept for the rest of the run. Because registration asks for it
    // during static initialization, a local static makes sure it exists by then.
    static const BindTable<UISuperItemDialog> table = [] {
        using U = UISuperItemDialog;
        using K = eng::WidgetKind;
        // Held as strings so that the paths below can be joined with +, and so that binders can
        // capture copies; the binders run after this function has returned.
        const std::string stars = kStars;
        const std::string upgrade = "goUpgrade";
        const std::string upgradeButton = "btnUpgrade";
        const std::string cond = "goCond";
        BindTable<U> t{
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Text("txtDesc", &U::txtDesc),
            Bind::Text("txtName", &U::txtName),
            Bind::Text("txtTips", &U::txtTips),
            Bind::Text("txtCunsume", &U::txtCunsume),
            Bind::Image("imgBuild", &U::imgBuild),
            // The stars the layout has, in order: a missing one is left out.
            {eng::WidgetRow{stars, K::Go, {}},
             [stars](U& u, UILink& link) {
                 eng::SceneObject* root = link.Get(stars);
                 // Found stars are appended, so imgStars has no null entries and may be shorter
                 // than kStarCount. An index into it counts the stars found, and the list has to
                 // be empty when the binder runs.
                 for (int i = 0; root && i < kStarCount; ++i) {
                     eng::SceneObject* child = root->FindChild(kStar + std::to_string(i));
                     if (auto* img = child ? child->GetComponent<eng::Image>() : nullptr) {
                         u.imgStars.push_back(img);
                     }
                 }
             }},
            Bind::Object(upgrade, &U::goUpgrade),
            Bind::OnClick("btnInstant", &U::OnClickInstant),
            Bind::OnClick("btnCancel", &U::OnClickCancel),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick(kReturn, &U::OnClickReturn),
        };
        // The widget names count from 1 while the array counts from 0: attrItems[0] is
        // goProgressBar1. The bound comes from the array's type, so resizing the array changes the
        // number of bindings with it.
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::attrItems)>; ++i) {
            const std::string name = "goProgressBar" + std::to_string(i + 1);
            t.emplace_back(eng::WidgetRow{name, K::Registered, "UISuperItemAttr"},
                           [i, name](U& u, UILink& link) { u.attrItems[i] = link.Get<UISuperItemAttr>(name); });
        }
        t.push_back(Bind::Text(upgrade + "/goR1/txtR1Cnt", &U::txtR1Cnt));
        t.push_back(Bind::Text(upgrade + "/goR2/txtR2Cnt", &U::txtR2Cnt));
        t.push_back(Bind::Text(upgrade + "/goR5/txtR5Cnt", &U::txtR5Cnt));
        t.push_back(Bind::Text(upgrade + "/goR6/txtR6Cnt", &U::txtR6Cnt));
        t.push_back(Bind::Text(upgrade + "/goR88/txtR88Cnt", &U::txtR88Cnt));
        t.push_back(Bind::Text(upgrade + "/txtQuickFeeCnt", &U::txtQuickFeeCnt));
        t.push_back(Bind::Text(upgrade + "/txtNeedTime", &U::txtNeedTime));
        t.push_back(Bind::Button(upgradeButton, &U::btnUpgrade, &U::OnClickUpgrade));
        t.push_back(Bind::Text(upgradeButton + "/txtUpgradeText", &U::txtUpgradeText));
        t.push_back(Bind::Object(cond, &U::goCond));
        // Unlike the bars, these names count from 0 and lie below goCond: condItems[1] is
        // goCond/UIBuildUpgradeCondItem1. Each binder keeps its own copy of the index and path.
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::condItems)>; ++i) {
            const std::string path = cond + "/UIBuildUpgradeCondItem" + std::to_string(i);
            t.emplace_back(eng::WidgetRow{path, K::Registered, "UIBuildUpgradeCondItem"},
                           [i, path](U& u, UILink& link) { u.condItems[i] = link.Get<UIBuildUpgradeCondItem>(path); });
        }
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::kzItems)>; ++i) {
            const std::string name = "imgKZ" + std::to_string(i);
            t.emplace_back(eng::WidgetRow{name, K::Registered, "UIUnitKZItem"},
                           [i, name](U& u, UILink& link) { u.kzItems[i] = link.Get<UIUnitKZItem>(name); });
        }
        return t;
    }();
    return table;
}

// How the widgets are laid out: the stars below their row.
const LayoutHintTable& UISuperItemDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out{HintFor(kReturn)};
        // The binding table names only the star row and looks for the children when it binds, so
        // their paths, starting with goStars/imgStar0, are listed here.
        for (int i = 0; i < kStarCount; ++i) {
            out.push_back(
                eng::WidgetRow{std::string(kStars) + "/" + kStar + std::to_string(i), eng::WidgetKind::Img, {}});
        }
        return out;
    }();
    return hints;
}

void UISuperItemDialog::RegisterClass() {
    RegisterBoundWithHints<UISuperItemDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISuperItemDialog::Awake() {
    CGameUI::Awake();
    SetText(txtTips, "");
    SetShown(txtTips, false);
}

void UISuperItemDialog::OnUIEnable() {
    // Clears earlier registrations first, so enabling twice does not make each event redraw the
    // dialog twice.
    CEventManager::UnregEventHandler(this);
    // The handlers redraw through ShowContent, not RefreshState, so the research and the mode are
    // read from the context again.
    RegEventHandler<CEvent::AcademyUpdateEnd>(
        [this](const EventSender&, const CEvent::AcademyUpdateEnd&) { ShowContent(); });
    RegEventHandler<CEvent::AllianceHelp>([this](const EventSender&, const CEvent::AllianceHelp& e) {
        // Other kinds of alliance help event leave the dialog as it is.
        if (e.type == CEvent::AllianceHelp::eType::Send) {
            ShowContent();
        }
    });
    ShowContent();
}

void UISuperItemDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISuperItemDialog::ShowContent() {
    // Event handlers also come through here, so a dialog already disposed of must not be filled
    // again.
    if (!uicontext || disposed()) {
        return;
    }
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The stored
    // type must be exactly std::shared_ptr<AcademyData>; anything else, or an empty pointer
    // inside, closes the dialog.
    const auto* research = std::any_cast<std::shared_ptr<AcademyData>>(&uicontext->customContex);
    if (!research || !*research) {
        Dispose();
        return;
    }
    showType_ = uicontext->tabIndex;
    // Copying the shared pointer keeps the research alive for later clicks, even if the context is
    // given other content.
    data_ = *research;
    RefreshState();
}

void UISuperItemDialog::RefreshState() {
    if (!data_) {
        return;
    }
    AcademyData& d = *data_;
    SetText(txtTitle, d.NameLv());
    const std::shared_ptr<UnitData> unit = d.AboutUnit();
    if (unit) {
        // Level decides which stars are lit and maximum level how many are visible: at level 2 of
        // 4, stars 0 and 1 are on, 2 and 3 are off, and any further ones are hidden.
        for (size_t i = 0; i < imgStars.size(); ++i) {
            const auto n = static_cast<int32_t>(i);
            ImageRefHelperExt::SetSpriteDynamic(
                imgStars[i], n < unit->Level() ? "ico_level_star_on" : "ico_level_star_off", kStarRoot, false);
            SetShown(imgStars[i], n < unit->MaxLevel());
        }
        SetText(txtName, unit->Name());
        SetText(txtDesc, unit->Des());
        for (size_t i = 0; i < kzItems.size(); ++i) {
            if (kzItems[i]) {
                kzItems[i]->SetColorLabel(unit->GetKZColor(static_cast<int32_t>(i)),
                                          unit->GetKZLabel(static_cast<int32_t>(i)));
            }
        }
    }
    ImageRefHelperExt::SetSpriteDynamic(imgBuild, d.Icon(), std::string(AcademyData::IconRoot), true);
    const auto table = JCManager::Instance()->GetConfig<JCSuperWeapon>();
    const JCSuperWeaponData* row = table ? table->super_weapon.Find(d.TypeID()) : nullptr;
    // Without a table row for this type the refresh ends here: the title, unit texts and picture
    // are already set, while the attributes, condition and costs are not touched.
    if (!row) {
        return;
    }
    // GetAttrDescribe fills both containers, which are matched by position: the k-th attribute in
    // map order takes the k-th star count.
    eng::OrderedMap<std::string, std::vector<float>> attributes;
    std::vector<int32_t> stars;
    row->GetAttrDescribe(d.Level(), attributes, stars);
    // Declared outside the loop because the hiding loop below carries on from it. Three attributes
    // fill bars 0 to 2 and hide 3 and 4; attributes beyond the last bar are dropped.
    size_t k = 0;
    for (const auto& [key, values] : attributes) {
        if (k >= attrItems.size()) {
            break;
        }
        if (UISuperItemAttr* bar = attrItems[k]) {
            SetShown(bar, true);
            // An attribute without a star count gets 0 stars, and the next value is offered only
            // in mode 0.
            bar->SetShowContent(key, values, k < stars.size() ? stars[k] : 0, showType_ == 0);
        }
        // Advances even when the bar is missing, so the following attributes keep their own bars
        // and star counts.
        ++k;
    }
    for (; k < attrItems.size(); ++k) {
        SetShown(attrItems[k], false);
    }
    SetShown(goUpgrade, true);
    RefreshUpgradeCondition();
    RefreshCostInfo();
}

void UISuperItemDialog::RefreshUpgradeCondition() {
    // The production mode has no building condition, so this returns before the research is asked
    // for one.
    if (showType_ == 2) {
        SetShown(goCond, false);
        return;
    }
    SetShown(goCond, true);
    const std::shared_ptr<BuildingData> cond = data_->GetCondBuilding();
    if (!cond) {
        SetShown(goCond, false);
        return;
    }
    // The condition supplies the required model and level. The player's own building of that model
    // supplies the type id, so the cell gets the owned type together with the required level.
    if (const auto owned = BuildingMgr::Instance()->GetBuildingData(cond->ModelID())) {
        if (condItems[0]) {
            SetShown(condItems[0], true);
            condItems[0]->SetShowData(owned->TypeID(), cond->Level());
        }
        // There is a single building condition, so the second cell is not needed.
        SetShown(condItems[1], false);
    }
}

void UISuperItemDialog::RefreshCostInfo() {
    AcademyData& d = *data_;
    const std::shared_ptr<UnitData> unit = d.AboutUnit();
    // All three parts must hold: at level 3 of 5 in mode 0 the button shows, at 5 of 5 it hides,
    // and without a unit it hides in every mode.
    SetShown(btnUpgrade, showType_ == 0 && unit && unit->Level() < unit->MaxLevel());
    std::shared_ptr<JCBuildingCost> cost;
    // Mode 2 prices one production run of the unit; the other modes price the research. The label
    // text changes with it.
    if (showType_ == 2) {
        cost = unit ? unit->Cost() : nullptr;
        // The time comes from the unit and not from the cost record, so it can be written before
        // the cost is checked; without a unit it is formatted from 0.
        SetText(txtNeedTime, Utility::ToSampleDayHourMin(unit ? unit->ProduceOneTime() : 0));
        SetText(txtCunsume, Localization::GetText("use_lable"));
    } else {
        cost = d.Cost();
        if (!cost) {
            return;
        }
        SetText(txtNeedTime, Utility::ToSampleDayHourMin(cost->time));
        SetText(txtCunsume, Localization::GetText("build_text_3"));
        if (showType_ == 0) {
            // Level 0 is treated as not yet unlocked, so the button offers an unlock; from level 1
            // on it offers an upgrade.
            SetText(txtUpgradeText, Localization::GetText(d.Level() > 0 ? "btn_upgrade" : "btn_unlock"));
        }
    }
    if (!cost) {
        return;
    }
    // The amounts are widened to 64 bits so that the four resources can share one loop.
    const struct {
        eng::Text* text;
        EType kind;
        int64_t amount;
    } rows[] = {{txtR1Cnt, EType::TYPE_R1, cost->r1},
                {txtR2Cnt, EType::TYPE_R2, cost->r2},
                {txtR5Cnt, EType::TYPE_R5, cost->r5},
                {txtR6Cnt, EType::TYPE_R6, cost->r6}};
    for (const auto& r : rows) {
        // A resource that costs nothing loses its whole row: with r1 at 500 and r2 at 0, the first
        // row shows and the second hides. Rows hidden by an earlier refresh come back when their
        // amount is positive.
        SetShown(RowOf(r.text), r.amount > 0);
        if (r.amount > 0) {
            Global::SetTextContent(r.text, r.kind, r.amount, true, "N0");
        }
    }
    // This test must come before items[0] is read, since only a cost that needs an item is
    // expected to have an entry there.
    const bool needItem = cost->IsNeedProp();
    SetShown(RowOf(txtR88Cnt), needItem);
    if (needItem && txtR88Cnt) {
        // In the first entry, element 0 is the item id used to look up the owned amount, and
        // element 1 is the amount needed.
        const int64_t owned = BagMgr::Instance()->GetGoodsCount(EType::TYPE_ITEM, cost->items[0][0]);
        Global::SetTextContent(txtR88Cnt, static_cast<int64_t>(cost->items[0][1]), true, owned, "N0");
    }
    // In 64 bits: the time's and the resources' credits each fit 32 bits, their sum need not.
    const int64_t fee =
        int64_t{Global::TimeToCredits(cost->time)} + Global::R1R2R5ToCredits(cost->r1, cost->r2, cost->r5, cost->r6);
    Global::SetTextContent(txtQuickFeeCnt, fee, false, int64_t{0}, "N0");
    if (txtQuickFeeCnt) {
        const bool enough = BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, fee, 0);
        // White is set explicitly because an earlier refresh may have left the label red, for
        // example before the player gained enough credits.
        txtQuickFeeCnt->SetColor(enough ? eng::Color::White() : eng::Color(1, 0, 0, 1));
    }
}

void UISuperItemDialog::OnClickUpgrade() {
    // The callback may run after the dialog has gone, so it holds a checked reference instead of a
    // bare this, and returns only if the dialog still exists and is not disposed of.
    eng::Ref<UISuperItemDialog> self(this);
    UIUnitResearchItem::Upgrade(data_, "not_enough_silicon", [self] {
        if (UISuperItemDialog* dlg = self.get(); dlg && !dlg->disposed()) {
            dlg->OnClickReturn();
        }
    });
}

void UISuperItemDialog::OnClickInstant() { UIUnitResearchItem::Done(data_); }

void UISuperItemDialog::OnClickCancel() { UIUnitResearchItem::Cancel(data_); }

void UISuperItemDialog::OnClickClose() {
    // The flag is set before Dispose so that it already holds when the closing code runs. This is
    // the opposite of OnClickReturn, which clears it.
    CloseWithoutBack = true;
    Dispose();
}

void UISuperItemDialog::OnClickReturn() {
    // Cleared explicitly, so the return path does not depend on a value set earlier. A successful
    // callback from the upgrade button takes this path too.
    CloseWithoutBack = false;
    Close();
}

}  // namespace wendle
