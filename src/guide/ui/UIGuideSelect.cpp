// The tutorial's skip-or-go-on dialog.
#include "guide/ui/UIGuideSelect.h"

#include <string>
#include <vector>

#include "app/platform/PlatformBridge.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Puts the tutorial's skip-or-continue question to the player and reports the answer as an event
// instead of acting on it. Both button handlers go through Choose, which fires the option number
// and then disposes of the dialog. Static initialisation registers the class together with its
// widget table.
[[maybe_unused]] const bool kRegistered = [] {
    UIGuideSelect::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the options' panel and its two choices.
const BindTable<UIGuideSelect>& UIGuideSelect::Bindings() {
    // Built on the first call, so it is ready even though registration asks for it during static
    // initialisation.
    static const BindTable<UIGuideSelect> table = [] {
        using U = UIGuideSelect;
        return BindTable<U>{
            Bind::Object("goGuideOpt", &U::_goGuideOpt),
            Bind::OnClick("btnSkip", &U::_OnClickSkip),
            Bind::OnClick("btnGoOn", &U::_OnClickGoOn),
        };
    }();
    return table;
}

void UIGuideSelect::RegisterClass() {
    DialogRegistry::RegisterBound<UIGuideSelect, CGameUI>(kResKey, true, Bindings());
}

void UIGuideSelect::OnUIEnable() {
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        bridge->SetEvent("guide_showSelect", std::vector<std::string>{});
    }
}

void UIGuideSelect::_OnClickSkip() { Choose(kOptSkip); }

void UIGuideSelect::_OnClickGoOn() { Choose(kOptGoOn); }

void UIGuideSelect::Choose(int opt) {
    // Fired before Dispose, so the dialog named as sender has not yet been disposed of.
    CEventManager::FireEvent(EventSender(this), CEvent::GuideSkipOpt{opt});
    Dispose();
}

}  // namespace wendle
