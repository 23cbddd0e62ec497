// The tabbed production dialog.
#include "base/dialogs/UIProduceFactoryNew.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "base/dialogs/UIProduceFactorySlg.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIProduceFactoryNew::RegisterClass();
    return true;
}();

constexpr eng::Color kSelected{0.80784315f, 1.0f, 0.9843137f, 1.0f};           // #CEFFFB
constexpr eng::Color kUnselected{0.09019608f, 0.3764706f, 0.67058825f, 1.0f};  // #1760AB

}  // namespace

void UIProduceFactoryNew::RegisterClass() {
    std::vector<eng::WidgetRow> w = eng::WidgetTable({"txtTitle", "btnNormal", "btnSlg", "btnClose"});
    for (const char* tab : {"btnNormal", "btnSlg"}) {
        for (eng::WidgetRow& s : eng::WidgetTable(tab, {"imgSelect", "imgUnSelect", "txtName"})) {
            w.push_back(std::move(s));
        }
    }
    for (eng::WidgetRow& s : UIProduceFactoryNormal::Widgets("goNormal")) {
        w.push_back(std::move(s));
    }
    for (eng::WidgetRow& s : UIProduceFactorySlg::Widgets("goSlg")) {
        w.push_back(std::move(s));
    }
    DialogRegistry::Register<UIProduceFactoryNew, CGameUI>(kResKey, true, std::move(w));
}

void UIProduceFactoryNew::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTitle = link->Get<eng::Text>("txtTitle");
    btnNormal = link->Get("btnNormal");
    btnSlg = link->Get("btnSlg");
    goNormal = link->Get<UIProduceFactoryNormal>("goNormal");
    goSlg = link->Get<UIProduceFactorySlg>("goSlg");
    link->AddClickEvent("btnClose", [this] { OnClickClose_(); });
    link->AddClickEvent("btnNormal", [this] { OnNormalClick(); });
    link->AddClickEvent("btnSlg", [this] { OnSlgClick(); });
}

void UIProduceFactoryNew::OnUIEnable() {
    if (!uicontext) {
        return;
    }
    const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
    if (!b || !*b) {
        return;
    }
    _curBuildingData = *b;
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

void UIProduceFactoryNew::RefreshTabUI_(eng::SceneObject* btn, bool select) {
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
