// The over callbacks every lesson node keeps.
#include "guide/tutorial/IGuideNode.h"

namespace wendle {

void IGuideNode::AddOverCallback(const void* owner, OverHandler handler) {
    RemoveOverCallback(owner);
    if (handler) {
        OverCallback.emplace_back(owner, std::move(handler));
    }
}

void IGuideNode::RemoveOverCallback(const void* owner) {
    std::erase_if(OverCallback, [owner](const auto& entry) { return entry.first == owner; });
}

void IGuideNode::InvokeOverCallback() {
    // A handler may unsubscribe while it runs, so the callbacks are called from a copy.
    const auto callbacks = OverCallback;
    for (const auto& entry : callbacks) {
        entry.second(*this);
    }
}

}  // namespace wendle
