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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIProduceFactoryNew::RegisterClass();
    return true;
}();

constexpr const char* kClose = "btnClose";       ///< the close button
constexpr const char* kNormalPage = "goNormal";  ///< the base units' page
constexpr const char* kSlgPage = "goSlg";        ///< the world-map units' page

}  // namespace

// The dialog's widgets, each named once: the title, the two tab buttons, the close button and the two pages.
const BindTable<UIProduceFactoryNew>& UIProduceFactoryNew::Bindings() {
    static const BindTable<UIProduceFactoryNew> table = [] {
        using U = UIProduceFactoryNew;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Object(factory_tabs::kNormalTab, &U::btnNormal, &U::OnNormalClick),
            Bind::Object(factory_tabs::kSlgTab, &U::btnSlg, &U::OnSlgClick),
            Bind::OnClick(kClose, &U::OnClickClose_),
            Bind::Part<U, UIProduceFactoryNormal*>(kNormalPage, &U::goNormal),
            Bind::Part<U, UIProduceFactorySlg*>(kSlgPage, &U::goSlg),
        };
    }();
    return table;
}

// How the widgets are laid out: each tab button's selected and unselected marks and label, then the two pages with
// their rows.
const LayoutHintTable& UIProduceFactoryNew::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{HintFor(kClose)};
        Append(t, factory_tabs::TabMarks());
        Append(t, PartHints(UIProduceFactoryNormal::Widgets(kNormalPage), kNormalPage));
        Append(t, PartHints(UIProduceFactorySlg::Widgets(kSlgPage), kSlgPage));
        return t;
    }();
    return hints;
}

void UIProduceFactoryNew::RegisterClass() {
    RegisterBoundWithHints<UIProduceFactoryNew, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
