// The filter panel base: its confirm button and the filter event.
#include "base/dialogs/backpack/UIBackpackSiftBase.h"

#include <memory>

#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {

void UIBackpackSiftBase::Awake() {
    if (eng::Button* b = _btnConfirmSift.get()) {
        // The null goes through the virtual call, so a panel's override does its matching first
        // and then reaches the base with the result.
        b->onClick.AddListener([this] { OnClickSift(nullptr); });
    }
    OnAwake();
}

void UIBackpackSiftBase::Show(BackpackEntries bagItemData) {
    _siftData.clear();
    _bagItemData = std::move(bagItemData);
    OnShow();
}

void UIBackpackSiftBase::OnClickSift(const BackpackEntries* siftData) {
    // The event gets a list of its own, so clearing the panel's result later leaves it unchanged.
    auto list = std::make_shared<BackpackEntries>(siftData ? *siftData : _siftData);
    CEventManager::FireEvent(EventSender(this), CEvent::BackpackSift(std::move(list)));
}

}  // namespace wendle
