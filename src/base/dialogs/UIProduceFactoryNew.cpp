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
        Append(t, Bind::PartRows<U, UIProduceFactoryNormal*>(UIProduceFactoryNormal::Widgets(normalPage), normalPage,
                                                             &U::goNormal));
        Append(t, Bind::PartRows<U, UIProduceFactorySlg*>(UIProduceFactorySlg::Widgets(slgPage), slgPage, &U::goSlg));
        return t;
    }();
    return table;
}

void UIProduceFactoryNew::RegisterClass() {
    DialogRegistry::RegisterBound<UIProduceFactoryNew, CGameUI>(kResKey, true, Bindings());
}

void UIProduceFactoryNew::OnUIEnable() {
    if (!ReadBuilding()) {
        return;
    }
    widget_show::SetText(txtTitle, building_->Name());
    const bool slgOpen = SlgUnitMgr::Instance()->IsSlgUnitModelOpen();
    widget_show::SetShown(btnSlg, slgOpen);
    OpenAskedTab(slgOpen);
}

void UIProduceFactoryNew::ShowPage(int32_t tab) {
    if (tab == 0 && goNormal) {
        goNormal->RefreshContent(this, building_);
    } else if (tab == 1 && goSlg) {
        goSlg->RefreshContent(building_);
    }
}

void UIProduceFactoryNew::OnClickClose_() {
    Close();
    if (GuideMgr::Instance()->GuideFightIndex() == 4) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
}

}  // namespace wendle
