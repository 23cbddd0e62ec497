// The next-part dialog.
#include "battle/campaign/ui/transition/UIWarNextPart.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

std::vector<eng::WidgetRow> UIWarNextPart::Widgets() {
    using K = eng::WidgetKind;
    return {{"txtTip1", K::Txt, {}},     {"txtTip2", K::Txt, {}},  {"txtTip3", K::Txt, {}},
            {"imgProgress", K::Img, {}}, {"txtLevel", K::Txt, {}}, {"txtProNumber", K::Txt, {}},
            {"btnClose", K::Btn, {}}};
}

void UIWarNextPart::RegisterClass() { DialogRegistry::Register<UIWarNextPart, CGameUI>(kResKey, true, Widgets()); }

void UIWarNextPart::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTip1 = link->Get<eng::Text>("txtTip1");
    _txtTip2 = link->Get<eng::Text>("txtTip2");
    _txtTip3 = link->Get<eng::Text>("txtTip3");
    _imgProgress = link->Get<eng::Image>("imgProgress");
    _txtLevel = link->Get<eng::Text>("txtLevel");
    _txtProNumber = link->Get<eng::Text>("txtProNumber");
    link->AddClickEvent("btnClose", [this] { Close(); });
}

// Nothing fills the dialog: what it shows is the layout's.
void UIWarNextPart::OnUIEnable() { CGameUI::OnUIEnable(); }

void UIWarNextPart::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

}  // namespace wendle
