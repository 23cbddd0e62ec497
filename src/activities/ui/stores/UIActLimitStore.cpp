// The limited store page: its widgets.
#include "activities/ui/stores/UIActLimitStore.h"

#include "activities/ui/stores/UILimitPurchaseItem2.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// Registers the page and binds its core to the host's link in Awake.
void UIActLimitStore::RegisterClass() {
    (void)UILimitPurchaseItem2::Shipped();
    // True selects the goTabContent and UILimitPurchaseItem2 widgets, matching the
    // LimitStoreForm{true} given to the core.
    DialogRegistry::Register<UIActLimitStore, UIAttach>(kResKey, true, LimitStoreCore::Widgets(true));
}

void UIActLimitStore::Awake() { core_.Bind(GameObject().GetComponent<UILink>()); }

}  // namespace wendle
