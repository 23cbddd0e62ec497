// The asset loading front.
#include "app/AssetsLoader.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

// Turns a path into a load handle: picks the package, starts the load there and, for cached assets
// and raw files, keeps the handle in a map by path so that later requests share it. Both AsyncLoad
// forms end in Start, and AsyncLoadFromCache goes through AsyncLoad. The asset system is reached
// only through Assets(), which gives null while no engine is current, so its callers test for that
// before they use it.
eng::AssetSystem* Assets() { return eng::Engine::Current() ? &eng::AssetSystem::Get() : nullptr; }

}  // namespace

AssetsLoader::AssetsLoader() : CLoopObject(LoopName<AssetsLoader>()) {}

ResLoadHandle AssetsLoader::AsyncLoad(std::string_view path, bool useDefault) {
    return Start(path, useDefault, nullptr);
}

ResLoadHandle AssetsLoader::Start(std::string_view path, bool useDefault, ResLoadHandle::Accept accept) {
    if (path.empty()) {
        return {};
    }
    eng::AssetSystem* assets = Assets();
    eng::Package* package = nullptr;
    if (assets) {
        package = useDefault ? assets->DefaultPackage() : assets->GetPackage(kBasePackage);
    }
    if (!package) {
        eng::Logger::Write(eng::LogType::Warning, std::string("AssetsLoader: no package ") +
                                                      (useDefault ? "by default" : std::string(kBasePackage)) +
                                                      " for " + std::string(path));
        return {};
    }
    // The typed AsyncLoad passes its class test here as accept; the untyped one passes null.
    return ResLoadHandle(package->LoadAssetAsync(path, 0), accept);
}

ResLoadHandle AssetsLoader::AsyncLoadFromCache(std::string_view path) {
    if (path.empty()) {
        return {};
    }
    const std::string key(path);
    if (auto it = _dicAssetHandlesCache.find(key); it != _dicAssetHandlesCache.end()) {
        // A handle still loading is returned as it is, so requests made during the load share it
        // instead of starting a second one.
        if (!it->second.IsFailed()) {
            return it->second;
        }
        _dicAssetHandlesCache.erase(it);  // a failed load is tried again, not kept for ever
    }
    ResLoadHandle handle = AsyncLoad(path, true);
    // An empty handle is not kept, so a path asked for before its package exists starts afresh on
    // the next request.
    if (handle.IsValid()) {
        _dicAssetHandlesCache.emplace(key, handle);
    }
    return handle;
}

eng::AssetHandle AssetsLoader::AsyncLoadRawFile(std::string_view path) {
    const std::string key(path);
    if (auto it = _dictRawHandles.find(key); it != _dictRawHandles.end()) {
        return it->second;
    }
    eng::AssetSystem* assets = Assets();
    eng::Package* package = assets ? assets->GetPackage(kRawFilePackage) : nullptr;
    if (!package) {
        eng::Logger::Write(eng::LogType::Warning,
                           "AssetsLoader: no package " + std::string(kRawFilePackage) + " for " + key);
        return {};
    }
    eng::AssetHandle handle = package->LoadRawFileAsync(path, 0);
    _dictRawHandles.emplace(key, handle);
    return handle;
}

bool AssetsLoader::IsLoadedAsset(std::string_view resPath) const {
    // Only presence in the map counts: a handle still loading answers true as well.
    return _dicAssetHandlesCache.contains(std::string(resPath));
}

bool AssetsLoader::CheckAssetExist(std::string_view resPath) const {
    eng::AssetSystem* assets = Assets();
    if (!assets) {
        return false;
    }
    std::optional<eng::AssetInfo> info = assets->GetAssetInfo(resPath);
    // The info can come back with an error text in it, so the path counts as known only when that
    // text is empty.
    return info && info->error.empty();
}

eng::Routine AssetsLoader::LoadBaseInfo() {
    isInit_ = true;
    co_await eng::NextFrame{};
}

void AssetsLoader::Dispose(bool disposed) {
    (void)disposed;
    CObject::Dispose();
    isdisposed = true;
    StopAllCoroutines();
}

}  // namespace wendle
