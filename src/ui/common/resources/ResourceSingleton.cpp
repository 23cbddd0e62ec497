// The resource manager and type registry calls of the data-asset singletons.
#include "ui/common/resources/ResourceSingleton.h"

#include <typeindex>

#include "foundation/design/ResourceConfigAttribute.h"
#include "ui/common/resources/ResourceManager.h"

namespace wendle::detail {

// Forwards the singleton template's load, unload and key look-up to the resource manager and the
// type registry, keeping no state of its own.
std::shared_ptr<ResObject> LoadSingletonResource(const std::string& key, bool (*accept)(const ResObject&)) {
    return ResourceManager::LoadResourceAs(key, accept);
}

void UnloadSingletonResource(const std::string& key) {
    // With no manager there is no cache to drop from, and `DestroyInstance` still goes on to clear
    // its own pointer.
    if (ResourceManager::HasInstance()) {
        ResourceManager::Instance()->Unload(key);
    }
}

std::optional<std::string> SingletonResourceKey(const std::type_info& type) {
    return ResourceConfigAttribute::GetResouceKey(std::type_index(type));
}

}  // namespace wendle::detail
