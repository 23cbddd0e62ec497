// The rank page: its two closes.
#include "alliance/ui/dialogs/UIAllianceURank.h"

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// Registers the page under its layout key with its two buttons, then in Awake binds clicks on both
// btnReturn and imgMask to Close through the UILink on its own object; without a UILink neither
// click is bound.
void UIAllianceURank::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIAllianceURank, CGameUI>(kResKey, true,
                                                       {{"btnReturn", K::Btn, {}}, {"imgMask", K::Btn, {}}});
}

void UIAllianceURank::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (_uiLink) {
        _uiLink->AddClickEvent("btnReturn", [this] { Close(); });
        _uiLink->AddClickEvent("imgMask", [this] { Close(); });
    }
}

}  // namespace wendle
