// The production dialog of a unit-producing building.
#include "base/dialogs/UIProduceFactory.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIProduceFactory::RegisterClass();
    return true;
}();

}  // namespace

void UIProduceFactory::RegisterClass() {
    std::vector<eng::WidgetRow> w = eng::WidgetTable({"txtTitle"});
    for (eng::WidgetRow& s : UIProduceFactoryNormal::Widgets("")) {
        const bool quick = s.name == "btnQuick";
        w.push_back(std::move(s));
        if (quick) {
            w.push_back({"btnClose", eng::WidgetKind::Btn, {}});  // where the layout has always had it
        }
    }
    DialogRegistry::Register<UIProduceFactory, CGameUI>(kResKey, true, std::move(w));
}

void UIProduceFactory::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTitle = link->Get<eng::Text>("txtTitle");
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
    panel_ = GameObject().AddComponent<UIProduceFactoryNormal>();
    panel_->Bind([link](std::string_view name) { return link->Get(name); });
    RefreshContent();
}

void UIProduceFactory::OnUIEnable() {
    RefreshContent();
    if (panel_) {
        panel_->Subscribe();  // an open request reaching the shown dialog runs this again
    }
}

void UIProduceFactory::OnUIDisable() {
    if (panel_) {
        panel_->Stop();
    }
}

void UIProduceFactory::RefreshContent() {
    if (!panel_) {
        return;
    }
    std::shared_ptr<BuildingData> building = panel_->Building();
    if (uicontext && uicontext->customContex.has_value()) {
        const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
        if (!b || !*b) {
            return;
        }
        building = *b;
        uicontext.reset();
    }
    if (building && txtTitle) {
        txtTitle->SetText(building->Name());
    }
    panel_->RefreshContent(this, building);
}

void UIProduceFactory::OnClickClose() {
    Close();
    if (GuideMgr::Instance()->GuideFightIndex() == 4) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
}

}  // namespace wendle
