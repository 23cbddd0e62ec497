// The next-part dialog.
#include "battle/campaign/ui/transition/UIWarNextPart.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: three tips, the progress image, the level and progress number, and the close
// button.
const BindTable<UIWarNextPart>& UIWarNextPart::Bindings() {
    static const BindTable<UIWarNextPart> table = [] {
        using U = UIWarNextPart;
        return BindTable<U>{
            Bind::Text("txtTip1", &U::_txtTip1),   Bind::Text("txtTip2", &U::_txtTip2),
            Bind::Text("txtTip3", &U::_txtTip3),   Bind::Image("imgProgress", &U::_imgProgress),
            Bind::Text("txtLevel", &U::_txtLevel), Bind::Text("txtProNumber", &U::_txtProNumber),
            Bind::OnClick("btnClose", &U::Close),
        };
    }();
    return table;
}

void UIWarNextPart::RegisterClass() {
    DialogRegistry::RegisterBound<UIWarNextPart, CGameUI>(kResKey, true, Bindings());
}

// Nothing fills the dialog: what it shows is the layout's.
void UIWarNextPart::OnUIEnable() { CGameUI::OnUIEnable(); }

void UIWarNextPart::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

}  // namespace wendle
