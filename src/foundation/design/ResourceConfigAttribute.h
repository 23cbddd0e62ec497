// The resource markers: which asset a class is built from, and where a resource class's
// data files lie.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/TypeRegistry.h"

namespace wendle {

/// The asset a dialog or resource singleton is loaded from (inherited by derived classes).
class ResourceConfigAttribute : public eng::ClassMarker {
public:
    explicit ResourceConfigAttribute(std::string resPath, bool useBundle = true)
        : ResKey(std::move(resPath)), UseBundle(useBundle) {}

    std::string ResKey;     ///< asset path of a dialog's layout, or a short key such as "Common/Localization"
    bool UseBundle = true;  ///< load from the downloadable bundles (true) or the built-in resources

    /// `ResKey` of the class's first marker (inherited ones included); nothing when it has none.
    [[nodiscard]] static std::optional<std::string> GetResouceKey(const eng::TypeInfo* t);
    [[nodiscard]] static std::optional<std::string> GetResouceKey(std::type_index t);
    template <class T>
    [[nodiscard]] static std::optional<std::string> GetResouceKey() {
        return GetResouceKey(std::type_index(typeid(T)));
    }
    /// `UseBundle` of that marker; false when the class carries none.
    [[nodiscard]] static bool GetUseBundle(const eng::TypeInfo* t);
    [[nodiscard]] static bool GetUseBundle(std::type_index t);
    template <class T>
    [[nodiscard]] static bool GetUseBundle() {
        return GetUseBundle(std::type_index(typeid(T)));
    }
};

/// Storage area of a resource class's data files.
enum class ResStorageType : int32_t {
    Resources = 0,        ///< built into the application
    StreamingAssets = 1,  ///< shipped beside it
    Other = 2,            ///< somewhere the class knows itself
};

/// Where the data files of a resource class lie.
class ResourceAttribute : public eng::ClassMarker {
public:
    ResourceAttribute() = default;
    explicit ResourceAttribute(std::string folder, std::string suffix = ".json",
                               ResStorageType storage = ResStorageType::Resources, bool localized = false)
        : ResFolderName(std::move(folder)), Suffix(std::move(suffix)), StoregeType(storage), Localized(localized) {}

    std::string ResFolderName;                               ///< folder that holds the data files
    std::string Suffix = ".json";                            ///< file name suffix
    ResStorageType StoregeType = ResStorageType::Resources;  ///< storage area
    bool Localized = false;                                  ///< the folder exists once per language

    /// The folder of the files under the application's data folder (per language when
    /// localized, in streaming assets); empty for `Other`.
    [[nodiscard]] std::string GetResFolderPath() const;
    /// `GetResFolderPath() + "/" + resName + Suffix`.
    [[nodiscard]] std::string GetResPath(const std::string& resName) const;
};

}  // namespace wendle
