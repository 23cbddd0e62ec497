// The cycle sale page: its widgets.
#include "activities/ui/stores/UIActCycleSale.h"

#include "activities/ui/stores/UICycleSaleItem.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// Registers the page with its core's widget table and, in Awake, gives that core the link through
// which the widgets are bound for later showings.
void UIActCycleSale::RegisterClass() {
    (void)UICycleSaleItem::Shipped();
    DialogRegistry::Register<UIActCycleSale, UIAttach>(kResKey, true, CycleSaleCore::Widgets(true));
}

void UIActCycleSale::Awake() { core_.Bind(GameObject().GetComponent<UILink>()); }

}  // namespace wendle
