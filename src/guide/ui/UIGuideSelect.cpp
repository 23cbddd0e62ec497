// The tutorial's skip-or-go-on dialog.
#include "guide/ui/UIGuideSelect.h"

#include <string>
#include <vector>

#include "app/platform/PlatformBridge.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideSelect::RegisterClass();
    return true;
}();

}  // namespace

void UIGuideSelect::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIGuideSelect, CGameUI>(
        kResKey, true, {{"goGuideOpt", K::Go, {}}, {"btnSkip", K::Btn, {}}, {"btnGoOn", K::Btn, {}}});
}

void UIGuideSelect::Awake() {
    SingleInstanceUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goGuideOpt = link->Get("goGuideOpt");
    link->AddClickEvent("btnSkip", eng::Delegate<void()>(this, &UIGuideSelect::_OnClickSkip));
    link->AddClickEvent("btnGoOn", eng::Delegate<void()>(this, &UIGuideSelect::_OnClickGoOn));
}

void UIGuideSelect::OnUIEnable() {
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        bridge->SetEvent("guide_showSelect", std::vector<std::string>{});
    }
}

void UIGuideSelect::_OnClickSkip() { Choose(kOptSkip); }

void UIGuideSelect::_OnClickGoOn() { Choose(kOptGoOn); }

void UIGuideSelect::Choose(int opt) {
    CEventManager::FireEvent(EventSender(this), CEvent::GuideSkipOpt{opt});
    Dispose();
}

}  // namespace wendle
