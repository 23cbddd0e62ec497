// The game's one front to the asset packages: which package a path loads from, one shared
// handle per path, one raw-file handle per path.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "app/CLoopObject.h"
#include "engine/assets/AssetHandle.h"
#include "engine/routine/Routine.h"
#include "ui/common/resources/ResLoadHandle.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {

/// Loads from the default package ("DefaultPackage") or from "BasePackage", keeps the shared
/// handles of `AsyncLoadFromCache` for the process (a failed one is dropped, so the next
/// request loads again) and the raw-file handles of "rawfile". A load that cannot start (an
/// empty path, or no such package, which is logged) answers an empty handle: `IsValid` false,
/// done and failed at once, and no object. Main thread only.
class AssetsLoader : public CLoopObject {
public:
    static constexpr std::string_view kBasePackage = "BasePackage";  ///< the package of `useDefault` false
    static constexpr std::string_view kRawFilePackage = "rawfile";   ///< the package of raw files

    AssetsLoader();

    using CLoopObject::Dispose;

    /// Starts loading `path` from the default package (`useDefault`) or from "BasePackage",
    /// at priority 0; nothing for an empty path or a missing package.
    [[nodiscard]] ResLoadHandle AsyncLoad(std::string_view path, bool useDefault);
    /// The same asking for an object of class T (a `ResObject` class): the handle's object is
    /// null when the asset is of another class.
    template <class T>
    [[nodiscard]] ResLoadHandle AsyncLoad(std::string_view path, bool useDefault) {
        return Start(path, useDefault, &IsA<T>);
    }
    /// The shared handle of `path` from the default package, started on the first request; a
    /// cached handle whose load failed is dropped and the load started again. Nothing for an
    /// empty path.
    ResLoadHandle AsyncLoadFromCache(std::string_view path);
    /// The raw-file handle of `path` from "rawfile", started on the first request; nothing
    /// (and nothing kept) while that package does not exist.
    eng::AssetHandle AsyncLoadRawFile(std::string_view path);
    /// True when a shared handle exists for the path.
    [[nodiscard]] bool IsLoadedAsset(std::string_view resPath) const;
    /// True when the default package knows the path.
    [[nodiscard]] bool CheckAssetExist(std::string_view resPath) const;
    /// Sets `isInit` and waits one frame.
    eng::Routine LoadBaseInfo();
    /// Set by `LoadBaseInfo`.
    [[nodiscard]] bool isInit() const { return isInit_; }

    void Initialize() override {}
    void Update() override {}

    bool isdisposed = false;  ///< set by `Dispose(bool)`

protected:
    /// `CObject::Dispose()` (nothing more once disposal has begun), then sets `isdisposed` and
    /// stops the loader's routines. The handle maps are kept.
    void Dispose(bool disposed) override;

private:
    template <class T>
    static bool IsA(const ResObject& obj) {
        return dynamic_cast<const T*>(&obj) != nullptr;
    }
    ResLoadHandle Start(std::string_view path, bool useDefault, ResLoadHandle::Accept accept);

    std::unordered_map<std::string, ResLoadHandle> _dicAssetHandlesCache;  ///< shared handles by path
    std::unordered_map<std::string, eng::AssetHandle> _dictRawHandles;     ///< raw-file handles by path
    bool isInit_ = false;                                                  ///< set by LoadBaseInfo
};

}  // namespace wendle
