// The base of the pages that a host dialog loads into itself.
#include "ui/framework/UIAttach.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIAttach::Awake() { DialogRegistry::BindAll(*this); }

UIAttach::~UIAttach() { CEventManager::UnregEventHandler(this); }

void UIAttach::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    Dispose(true);
    CEventManager::UnregEventHandler(this);
    _assetHandle.Release();
}

void UIAttach::SetAssHandle(ResLoadHandle handle) {
    if (handle.SameLoad(_assetHandle) || (!handle.IsValid() && !_assetHandle.IsValid())) {
        return;
    }
    _assetHandle.Release();
    _assetHandle = std::move(handle);
}

void UIAttach::OnDestroy() { Dispose(); }

}  // namespace wendle
