// The research dialog with its normal and world-map pages.
#include "base/dialogs/UIUnitResearchNew.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/FactoryTabs.h"
#include "base/dialogs/UIUnitResearchNormal.h"
#include "base/dialogs/UIUnitResearchSlg.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr const char* kClose = "btnClose";       ///< the close button
constexpr const char* kNormalPage = "goNormal";  ///< the base units' page

[[maybe_unused]] const bool kRegistered = [] {
    UIUnitResearchNew::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the title, the two tab buttons, the close button and the two pages.
const BindTable<UIUnitResearchNew>& UIUnitResearchNew::Bindings() {
    static const BindTable<UIUnitResearchNew> table = [] {
        using U = UIUnitResearchNew;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Object(factory_tabs::kNormalTab, &U::btnNormal, &U::OnNormalClick),
            Bind::Object(factory_tabs::kSlgTab, &U::btnSlg, &U::OnSlgClick),
            Bind::OnClick(kClose, &U::Close),
            Bind::Widget(eng::WidgetRow{kNormalPage, K::Registered, "UIUnitResearchNormal"}, &U::goNormal),
            Bind::Part("goSlg", &U::goSlg),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab buttons' marks, and the normal page's list as the research list has it: whole
// rows in a list's room, one after another from a hidden row, so a row's buttons lie inside the list's viewport.
const LayoutHintTable& UIUnitResearchNew::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string page = kNormalPage;
        const std::string list = page + "/svf";
        const std::string view = list + "/ScrollView";
        const std::string itemField = "goItem";  // the page's field of its row template, the template named after it
        const std::string item = page + "/" + itemField;
        LayoutHintTable t{HintFor(kClose)};
        Append(t, factory_tabs::TabMarks());
        eng::WidgetRow normal = HintFor(page);
        normal.values = {{"svf", V::String(list)}, {itemField, V::String(item)}};
        eng::WidgetRow filler{list, K::Registered, "ScrollViewFiller"};
        filler.values = {{"ScrollView", V::String(view)}, {"CellSize", V::Number(620)}, {"CellSpace", V::Number(10)}};
        eng::WidgetRow row{item, K::Registered, "UIUnitResearchItem"};
        row.inactive = true;
        Append(t, {std::move(normal), std::move(filler), {view, K::Svf, {}}, std::move(row)});
        return t;
    }();
    return hints;
}

void UIUnitResearchNew::RegisterClass() {
    RegisterBoundWithHints<UIUnitResearchNew, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIUnitResearchNew::OnUIEnable() {
    if (!ReadBuilding()) {
        return;
    }
    widget_show::SetText(txtTitle, building_->GetSelfNameLv());
    RefreshSlgTabStatus_();
    OpenAskedTab(btnSlg && btnSlg->ActiveSelf());
}

void UIUnitResearchNew::RefreshSlgTabStatus_() {
    widget_show::SetShown(btnSlg, building_ && building_->IDType() != BUILDING_TYPE::BUILDING_DEFENCE_LAB &&
                                      SlgUnitMgr::Instance()->IsSlgUnitModelOpen());
}

void UIUnitResearchNew::ShowPage(int32_t tab) {
    if (tab == 0 && goNormal) {
        goNormal->RefreshContent(building_);
    } else if (tab == 1 && goSlg) {
        goSlg->RefreshContent(building_);
    }
}

}  // namespace wendle
