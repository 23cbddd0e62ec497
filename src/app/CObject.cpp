// The managed object's disposal and its run-time forwarding helpers.
#include "app/CObject.h"

namespace wendle {

void CObject::Dispose() {
    if (disposed) {
        return;
    }
    // The manager may hold the last reference: keep the object alive to the end of this call.
    std::shared_ptr<CObject> keep = weak_from_this().lock();
    if (obj_mgr) {
        obj_mgr->RemoveObject(this);
    }
    disposed = true;
    Dispose(true);
}

std::shared_ptr<CObject> CObject::GetSingleT(Type type) const { return obj_mgr ? obj_mgr->GetSingleT(type) : nullptr; }

std::shared_ptr<CObject> CObject::CreateSingleT(Type type) { return obj_mgr ? obj_mgr->CreateSingleT(type) : nullptr; }

void CObject::DestoryObjectT(Type type) {
    if (std::shared_ptr<CObject> obj = GetSingleT(type)) {
        obj->Dispose();
    }
}

}  // namespace wendle
