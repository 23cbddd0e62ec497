// The research dialog with its normal and world-map pages.
#include "base/dialogs/UIUnitResearchNew.h"

#include <any>
#include <string>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UIUnitResearchNormal.h"
#include "base/dialogs/UIUnitResearchSlg.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIUnitResearchNew::RegisterClass();
    return true;
}();

constexpr eng::Color kSelected{206 / 255.0f, 1.0f, 251 / 255.0f, 1.0f};          // #CEFFFB
constexpr eng::Color kUnselected{23 / 255.0f, 96 / 255.0f, 171 / 255.0f, 1.0f};  // #1760AB

void RestyleTab(eng::SceneObject* btn, bool select) {
    if (!btn) {
        return;
    }
    widget_show::SetShown(btn->FindChild("imgSelect"), select);
    widget_show::SetShown(btn->FindChild("imgUnSelect"), !select);
    if (eng::SceneObject* name = btn->FindChild("txtName")) {
        if (auto* t = name->GetComponent<eng::Text>()) {
            t->SetColor(select ? kSelected : kUnselected);
        }
    }
}

}  // namespace

void UIUnitResearchNew::RegisterClass() {
    std::vector<eng::WidgetRow> w = eng::WidgetTable({"txtTitle", "btnNormal", "btnSlg", "btnClose"});
    for (const char* tab : {"btnNormal", "btnSlg"}) {
        for (eng::WidgetRow& s : eng::WidgetTable(tab, {"imgSelect", "imgUnSelect", "txtName"})) {
            w.push_back(std::move(s));
        }
    }
    // The normal page's list as the research list has it: whole rows in a list's room, one after another from a
    // hidden row, so a row's buttons lie inside the list's viewport.
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow normal{"goNormal", K::Registered, "UIUnitResearchNormal"};
    normal.values = {{"svf", V::String("goNormal/svf")}, {"goItem", V::String("goNormal/goItem")}};
    w.push_back(std::move(normal));
    eng::WidgetRow list{"goNormal/svf", K::Registered, "ScrollViewFiller"};
    list.values = {{"ScrollView", V::String("goNormal/svf/ScrollView")},
                   {"CellSize", V::Number(620)},
                   {"CellSpace", V::Number(10)}};
    w.push_back(std::move(list));
    w.push_back({"goNormal/svf/ScrollView", K::Svf, {}});
    eng::WidgetRow row{"goNormal/goItem", K::Registered, "UIUnitResearchItem"};
    row.inactive = true;
    w.push_back(std::move(row));
    w.push_back({"goSlg", eng::WidgetKind::Registered, "UIUnitResearchSlg"});
    DialogRegistry::Register<UIUnitResearchNew, CGameUI>(kResKey, true, std::move(w));
}

void UIUnitResearchNew::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTitle = link->Get<eng::Text>("txtTitle");
    btnNormal = link->Get("btnNormal");
    btnSlg = link->Get("btnSlg");
    goNormal = link->Get<UIUnitResearchNormal>("goNormal");
    goSlg = link->Get<UIUnitResearchSlg>("goSlg");
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnNormal", [this] { OnNormalClick(); });
    link->AddClickEvent("btnSlg", [this] { OnSlgClick(); });
}

void UIUnitResearchNew::OnUIEnable() {
    if (!uicontext) {
        return;
    }
    const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
    if (!b || !*b) {
        return;
    }
    curBuildingData = *b;
    widget_show::SetText(txtTitle, curBuildingData->GetSelfNameLv());
    RefreshSlgTabStatus_();
    if (uicontext->tabIndex != 0 && btnSlg && btnSlg->ActiveSelf()) {
        OnSlgClick();
    } else {
        OnNormalClick();
    }
}

void UIUnitResearchNew::OnUIDisable() {
    if (uicontext) {
        uicontext->tabIndex = selectTabIndex;
    }
}

void UIUnitResearchNew::RefreshSlgTabStatus_() {
    widget_show::SetShown(btnSlg, curBuildingData && curBuildingData->IDType() != BUILDING_TYPE::BUILDING_DEFENCE_LAB &&
                                      SlgUnitMgr::Instance()->IsSlgUnitModelOpen());
}

void UIUnitResearchNew::OnNormalClick() { SelectTab(0); }

void UIUnitResearchNew::OnSlgClick() { SelectTab(1); }

void UIUnitResearchNew::SelectTab(int32_t tab) {
    RestyleTab(btnNormal, tab == 0);
    RestyleTab(btnSlg, tab == 1);
    selectTabIndex = tab;
    widget_show::SetShown(goNormal, tab == 0);
    widget_show::SetShown(goSlg, tab == 1);
    if (tab == 0 && goNormal) {
        goNormal->RefreshContent(curBuildingData);
    } else if (tab == 1 && goSlg) {
        goSlg->RefreshContent(curBuildingData);
    }
}

}  // namespace wendle
