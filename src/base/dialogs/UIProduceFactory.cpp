// The production dialog of a unit-producing building.
#include "base/dialogs/UIProduceFactory.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kTitle = "txtTitle";  ///< the title
constexpr const char* kClose = "btnClose";  ///< the close button

[[maybe_unused]] const bool kRegistered = [] {
    UIProduceFactory::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's own widgets: the title and the close button (the rest are the panel's, which sits on the dialog's own
// object).
const BindTable<UIProduceFactory>& UIProduceFactory::Bindings() {
    static const BindTable<UIProduceFactory> table = [] {
        using U = UIProduceFactory;
        return BindTable<U>{Bind::Text(kTitle, &U::txtTitle), Bind::OnClick(kClose, &U::OnClickClose)};
    }();
    return table;
}

// How the widgets are laid out: the panel's rows after the title (the panel sits on the dialog's own object), with the
// close button among them where the layout has always had it.
const LayoutHintTable& UIProduceFactory::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{HintFor(kTitle)};
        for (eng::WidgetRow& row : UIProduceFactoryNormal::Widgets("")) {
            const bool quick = row.name == "btnQuick";
            t.push_back(std::move(row));
            if (quick) {
                t.push_back(HintFor(kClose));
            }
        }
        return t;
    }();
    return hints;
}

void UIProduceFactory::RegisterClass() {
    RegisterBoundWithHints<UIProduceFactory, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIProduceFactory::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    // The panel shares the dialog's object and so its link: it finds its widgets through it.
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
