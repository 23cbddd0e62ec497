// The resource manager: cache, preloads, asynchronous loads and bundle files.
#include "ui/common/resources/ResourceManager.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/StringHash.h"
#include "ui/common/resources/AsyncTextureLoader.h"
#include "ui/common/resources/BuiltinResources.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

namespace {

/// The process-wide state of the manager (it outlives any one component or engine, and goes with
/// the global state reset).
struct ResState {
    std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> AbDict;  // bundle path -> file or nothing
    eng::StringMap<std::shared_ptr<ResObject>> ObjDict;                       // the cache
    std::shared_ptr<AssetBundleManifest> _abm;                                // dependency manifest of the bundle files
    std::vector<std::string> AsyncLoadList;                                   // preload queue; the last key goes first
    ResLoadHandle _asyncReq;                                                  // preload in flight
    std::string _package;  // name of the manager's own package; empty until bound
};

ResState& S() { return eng::Global<ResState>(); }

eng::AssetSystem* Assets() { return eng::Engine::Current() ? &eng::AssetSystem::Get() : nullptr; }

}  // namespace

std::string ResourceManager::AssetBundleRootPath() { return Utility::PersistentDataPath() + "/ab/"; }

std::string ResourceManager::BinaryRootPath() { return Utility::PersistentDataPath() + "/Bin/"; }

bool ResourceManager::IsAsyncLoading() { return S()._asyncReq.IsValid() || !S().AsyncLoadList.empty(); }

float ResourceManager::AsyncLeftCnt() {
    float left = static_cast<float>(S().AsyncLoadList.size());
    if (S()._asyncReq.IsValid()) {
        left += 1.0f - S()._asyncReq.Progress();
    }
    return left;
}

std::string ResourceManager::JoinKey(std::string_view resName, std::string_view assetName) {
    std::string key(resName);
    if (!assetName.empty()) {
        key += '/';
        key += assetName;
    }
    return key;
}

std::string ResourceManager::PackagePath(std::string_view joinedKey) {
    if (joinedKey.starts_with("AbRes/")) {
        return "Assets/" + std::string(joinedKey);
    }
    return "Assets/AbRes/" + std::string(joinedKey);
}

eng::Package* ResourceManager::DefaultPackage() {
    eng::AssetSystem* assets = Assets();
    return assets ? assets->DefaultPackage() : nullptr;
}

eng::Package* ResourceManager::OwnPackage() {
    eng::AssetSystem* assets = Assets();
    if (!assets) {
        return nullptr;
    }
    // Until `InitializeAssets` binds a package, the asset system's default package serves:
    // the launcher brings "DefaultPackage" up and selects it, and nothing in the game starts
    // the binding task.
    if (S()._package.empty()) {
        return assets->DefaultPackage();
    }
    return assets->GetPackage(S()._package);
}

std::string ResourceManager::LocationIn(const eng::Package& package, std::string_view path) {
    if (package.Contains(path)) {
        return std::string(path);
    }
    // Callers name templates without the extension ("unit/unit"): the layout asset answers.
    std::string layout = std::string(path) + std::string(TemplateObject::kExtension);
    return package.Contains(layout) ? layout : std::string();
}

std::shared_ptr<ResObject> ResourceManager::LoadUncached(std::string_view path, eng::Package* package,
                                                         ResLoadHandle::Accept accept) {
    // A location the package does not list is a plain miss: nothing to load, nothing to log.
    const std::string location = package ? LocationIn(*package, path) : std::string();
    if (location.empty()) {
        return nullptr;
    }
    eng::AssetHandle handle = package->LoadAssetSync(location);
    if (!handle.IsValid() || !handle.IsDone()) {
        return nullptr;
    }
    std::shared_ptr<ResObject> obj = MakeResObject(handle.AssetObject());
    return obj && accept(*obj) ? obj : nullptr;
}

std::shared_ptr<ResObject> ResourceManager::LoadCached(const std::string& path, bool builtin,
                                                       ResLoadHandle::Accept accept) {
    auto& cache = S().ObjDict;
    if (auto it = cache.find(path); it != cache.end()) {
        if (wendle::IsAlive(it->second.get())) {
            return accept(*it->second) ? it->second : nullptr;
        }
        // A destroyed object is no longer there for anyone: load the key afresh rather than
        // serve the dead one for the rest of the process.
        cache.erase(it);
    }
    std::shared_ptr<ResObject> obj;
    if (builtin) {
        obj = BuiltinResources::Load(path);
        if (!obj && !BuiltinResources::Find(path)) {
            obj = BuiltinResources::Load(path + std::string(TemplateObject::kExtension));
        }
        if (obj && !accept(*obj)) {
            obj = nullptr;
        }
    } else {
        obj = LoadUncached(path, DefaultPackage(), accept);
    }
    if (obj) {
        cache[path] = obj;
    }
    return obj;
}

eng::SceneObject* ResourceManager::Load(std::string_view resName, std::string_view assetName, bool keepLoaded) {
    const auto t = Load<TemplateObject>(resName, assetName, keepLoaded);
    return t ? t->root() : nullptr;
}

eng::SceneObject* ResourceManager::LoadResource(std::string_view resName, std::string_view assetName, bool keepLoaded) {
    const auto t = LoadResource<TemplateObject>(resName, assetName, keepLoaded);
    return t ? t->root() : nullptr;
}

std::shared_ptr<ResObject> ResourceManager::LoadResourceAs(std::string_view resKey, ResLoadHandle::Accept accept) {
    return LoadCached(std::string(resKey), true, accept);
}

std::shared_ptr<ResObject> ResourceManager::LoadSync(std::string_view resKey) {
    return LoadUncached(resKey, OwnPackage(), &IsA<ResObject>);
}

ResLoadHandle ResourceManager::StartAsync(std::string_view path, uint32_t priority, ResLoadHandle::Accept accept) {
    eng::Package* package = OwnPackage();
    const std::string location = package ? LocationIn(*package, path) : std::string();
    if (location.empty()) {
        return ResLoadHandle::Nothing();
    }
    return ResLoadHandle(package->LoadAssetAsync(location, priority), accept);
}

void ResourceManager::AsyncLoad(std::string_view reskey) {
    if (!HasInstance() || IsCached(reskey)) {
        return;
    }
    S().AsyncLoadList.emplace_back(reskey);
}

bool ResourceManager::IsCached(std::string_view path) { return S().ObjDict.find(path) != S().ObjDict.end(); }

size_t ResourceManager::QueuedCount() { return S().AsyncLoadList.size(); }

void ResourceManager::UnloadAll() {
    S().ObjDict.clear();
    S().AsyncLoadList.clear();
    // A texture loader that does not exist has no loads to forget; asking would create one.
    if (AsyncTextureLoader::HasInstance()) {
        AsyncTextureLoader::Instance()->UnloadUnused();
    }
}

void ResourceManager::UnloadUnused() {
    S().AsyncLoadList.clear();
    if (AsyncTextureLoader::HasInstance()) {
        AsyncTextureLoader::Instance()->UnloadUnused();
    }
}

void ResourceManager::Unload(std::string_view resKey) {
    if (resKey.empty()) {
        return;
    }
    if (auto it = S().ObjDict.find(resKey); it != S().ObjDict.end()) {
        S().ObjDict.erase(it);
    }
}

std::shared_ptr<AssetBundle> ResourceManager::LoadAssetBundle(std::string_view abPath) {
    std::vector<std::string> chain;
    return LoadBundle(std::string(abPath), chain);
}

std::shared_ptr<AssetBundle> ResourceManager::LoadBundle(const std::string& abPath, std::vector<std::string>& chain) {
    auto& dict = S().AbDict;
    if (auto it = dict.find(abPath); it != dict.end()) {
        return it->second;
    }
    // A bundle that is being opened further up (a dependency cycle) is not opened again:
    // the outer call finishes it, so the walk always ends.
    if (std::find(chain.begin(), chain.end(), abPath) != chain.end()) {
        return nullptr;
    }
    // Bundle names come from a downloaded manifest: only plain relative paths stay under the root.
    if (!eng::IsSafeAssetLocation(abPath)) {
        DebugLogger::LogError("load ab refused an unsafe path: " + abPath);
        dict[abPath] = nullptr;
        return nullptr;
    }
    const eng::Result<std::string> file = Utility::SafeJoin(AssetBundleRootPath(), abPath);
    std::error_code ec;
    if (!file || !std::filesystem::exists(*file, ec)) {
        dict[abPath] = nullptr;
        return nullptr;
    }
    chain.push_back(abPath);
    std::shared_ptr<AssetBundle> bundle;
    try {
        if (S()._abm) {
            for (const std::string& dep : S()._abm->GetDirectDependencies(abPath)) {
                LoadBundle(dep, chain);
            }
        }
        auto opened = AssetBundle::Open(*file);
        if (!opened) {
            throw std::runtime_error(opened.error());
        }
        bundle = std::move(opened).value();
    } catch (const std::exception& e) {
        DebugLogger::LogWarning(text::Format("load ab[{0}] excpetion: {1}", abPath, e.what()));
        bundle = nullptr;
    }
    chain.pop_back();
    dict[abPath] = bundle;
    return bundle;
}

void ResourceManager::Initialize() {
    try {
        const std::string file = AssetBundleRootPath() + "ab";
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            return;
        }
        auto bundle = AssetBundle::Open(file);
        if (!bundle) {
            return;
        }
        auto manifest = (*bundle)->LoadManifest();
        if (!manifest) {
            return;  // a damaged manifest keeps the one read before
        }
        S()._abm = std::move(manifest).value();
        (*bundle)->Unload();
    } catch (...) {
        // The probe never stops the start: without a manifest bundles load without dependencies.
    }
}

void ResourceManager::OnEnable() { StartRoutine(PreloadWorker()); }

void ResourceManager::OnDisable() { StopAllRoutines(); }

eng::Routine ResourceManager::PreloadWorker() {
    // The state is looked up again after every wait rather than held across it.
    while (true) {
        if (S().AsyncLoadList.empty()) {
            S()._asyncReq = ResLoadHandle();
            co_await eng::NextFrame{};
            continue;
        }
        std::string key = std::move(S().AsyncLoadList.back());
        S().AsyncLoadList.pop_back();
        if (IsCached(key)) {
            continue;  // cached meanwhile: the next key at once, without a frame's wait
        }
        const double start = eng::Time::RealtimeSinceStartup();
        S()._asyncReq = StartAsync(key, 1, &IsA<ResObject>);
        while (eng::Time::RealtimeSinceStartup() - start < kPreloadTimeout && S()._asyncReq.IsValid() &&
               !S()._asyncReq.IsDone()) {
            co_await eng::NextFrame{};
        }
        ResState& s = S();
        if (s._asyncReq.IsDone()) {
            // A load that found nothing is not cached as "nothing": a later load may find it.
            if (std::shared_ptr<ResObject> obj = s._asyncReq.Object()) {
                s.ObjDict[key] = std::move(obj);
            }
            s._asyncReq = ResLoadHandle();
        }
        // Otherwise the time ran out: the request is abandoned and the next key replaces it.
    }
}

eng::Routine ResourceManager::InitializeAssets() {
    if (eng::AssetSystem* assets = Assets()) {
        if (assets->GetPackage(kDefaultPackageName)) {
            S()._package = std::string(kDefaultPackageName);
            assets->SetDefaultPackage(kDefaultPackageName);
        } else {
            DebugLogger::LogError("asset package " + std::string(kDefaultPackageName) + " does not exist");
        }
    }
    co_await eng::NextFrame{};
}

eng::Routine ResourceManager::InitializeAssetPackage() {
    // Packages of this engine are served from their files as soon as they are added, so the
    // offline initialisation has nothing left to wait for once the package exists.
    if (!OwnPackage()) {
        DebugLogger::LogError("InitializeAssetPackage: no package to initialise");
    }
    co_return;
}

}  // namespace wendle
