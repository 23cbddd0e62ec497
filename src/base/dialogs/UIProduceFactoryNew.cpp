// The tabbed production dialog.
#include "base/dialogs/UIProduceFactoryNew.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/FactoryTabs.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "base/dialogs/UIProduceFactorySlg.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIProduceFactoryNew::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the title, the two tab buttons (each with its selected and unselected marks
// and its label), the close button and the two pages with their rows.
const BindTable<UIProduceFactoryNew>& UIProduceFactoryNew::Bindings() {
    static const BindTable<UIProduceFactoryNew> table = [] {
        using U = UIProduceFactoryNew;
        BindTable<U> t{
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Object(factory_tabs::kNormalTab, &U::btnNormal, &U::OnNormalClick),
            Bind::Object(factory_tabs::kSlgTab, &U::btnSlg, &U::OnSlgClick),
            Bind::OnClick("btnClose", &U::OnClickClose_),
        };
        factory_tabs::AddTabMarks(t);
        const std::string normalPage = "goNormal";
        const std::string slgPage = "goSlg";
        Append(t, Bind::PartRows(UIProduceFactoryNormal::Widgets(normalPage), normalPage, &U::goNormal));
        Append(t, Bind::PartRows(UIProduceFactorySlg::Widgets(slgPage), slgPage, &U::goSlg));
        return t;
    }();
    return table;
}

void UIProduceFactoryNew::RegisterClass() {
    DialogRegistry::RegisterBound<UIProduceFactoryNew, CGameUI>(kResKey, true, Bindings());
}

void UIProduceFactoryNew::OnUIEnable() {
    std::shared_ptr<BuildingData> building = factory_tabs::ContextBuilding(uicontext.get());
    if (!building) {
        return;
    }
    _curBuildingData = std::move(building);
    widget_show::SetText(txtTitle, _curBuildingData->Name());
    const bool slgOpen = SlgUnitMgr::Instance()->IsSlgUnitModelOpen();
    widget_show::SetShown(btnSlg, slgOpen);
    if (uicontext->tabIndex != 0 && slgOpen) {
        OnSlgClick();
    } else {
        OnNormalClick();
    }
}

void UIProduceFactoryNew::OnUIDisable() {
    if (uicontext) {
        uicontext->tabIndex = _selectTabIndex;
    }
}

void UIProduceFactoryNew::OnNormalClick() {
    RefreshTabUI_(btnNormal, true);
    RefreshTabUI_(btnSlg, false);
    _selectTabIndex = 0;
    RefreshContent_();
}

void UIProduceFactoryNew::OnSlgClick() {
    RefreshTabUI_(btnNormal, false);
    RefreshTabUI_(btnSlg, true);
    _selectTabIndex = 1;
    RefreshContent_();
}

void UIProduceFactoryNew::RefreshTabUI_(eng::SceneObject* btn, bool select) { factory_tabs::Restyle(btn, select); }

void UIProduceFactoryNew::RefreshContent_() {
    const bool normal = _selectTabIndex == 0;
    widget_show::SetShown(goNormal, normal);
    widget_show::SetShown(goSlg, !normal);
    if (normal && goNormal) {
        goNormal->RefreshContent(this, _curBuildingData);
    } else if (!normal && goSlg) {
        goSlg->RefreshContent(_curBuildingData);
    }
}

void UIProduceFactoryNew::OnClickClose_() {
    Close();
    if (GuideMgr::Instance()->GuideFightIndex() == 4) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
}

}  // namespace wendle
