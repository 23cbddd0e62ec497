// Resource key look-up and resource folder paths.
#include "foundation/design/ResourceConfigAttribute.h"

#include "engine/app/Application.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {

// An empty optional means no class or no marker; a marker whose key is empty still gives an
// engaged optional holding "".
std::optional<std::string> ResourceConfigAttribute::GetResouceKey(const eng::TypeInfo* t) {
    auto* m = t ? eng::TypeRegistry::FirstMarker<ResourceConfigAttribute>(*t) : nullptr;
    return m ? std::optional<std::string>(m->ResKey) : std::nullopt;
}

// Find gives null for an unregistered type, which the overload above turns into an empty optional.
std::optional<std::string> ResourceConfigAttribute::GetResouceKey(std::type_index t) {
    return GetResouceKey(eng::TypeRegistry::Global().Find(t));
}

// False also covers a missing marker; only GetResouceKey tells that apart from a marker set to
// false.
bool ResourceConfigAttribute::GetUseBundle(const eng::TypeInfo* t) {
    auto* m = t ? eng::TypeRegistry::FirstMarker<ResourceConfigAttribute>(*t) : nullptr;
    return m && m->UseBundle;
}

bool ResourceConfigAttribute::GetUseBundle(std::type_index t) {
    return GetUseBundle(eng::TypeRegistry::Global().Find(t));
}

std::string ResourceAttribute::GetResFolderPath() const {
    // The application's data folder; without an engine the paths stay relative.
    std::string data = eng::Engine::Current() ? eng::Application::Get().StreamingAssetsPath() : std::string();
    switch (StoregeType) {
        case ResStorageType::Resources:
            // Localized has no effect in this storage area.
            return data + "/AbRes/" + ResFolderName;
        case ResStorageType::StreamingAssets:
            if (Localized) {
                // The language is asked for on every call, so a stored path can go stale.
                return data + "/StreamingAssets/" + LocalizationBridge::CurrentLanguage() + "/" + ResFolderName;
            }
            return data + "/StreamingAssets/" + ResFolderName;
        case ResStorageType::Other:
            break;
    }
    return std::string();
}

// Suffix brings its own dot: folder "Cfg" in Resources and name "hero" give data +
// "/AbRes/Cfg/hero.json".
std::string ResourceAttribute::GetResPath(const std::string& resName) const {
    return GetResFolderPath() + "/" + resName + Suffix;
}

}  // namespace wendle
