// The common code's door to assets: cached loads by key from the asset packages and the
// built-in resources, background preloads, asynchronous loads and bundle files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/routine/Routine.h"
#include "engine/scene/fwd.h"
#include "foundation/design/MonoSingleton.h"
#include "ui/common/resources/AssetBundle.h"
#include "ui/common/resources/ResLoadHandle.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {

/// Loads assets by key and keeps every loaded object in one process-wide cache by path. A layout
/// asset (its location ends in ".layout") loads as a scene-object template; a key without the
/// extension finds it when nothing is stored under the key itself.
/// All state is static and works whether or not the component exists; the component only
/// runs the preload worker, which loads queued keys one at a time, newest first, giving
/// each at most 2 s of real time. Without the auto-create mark: the component exists only
/// where a scene object holds it. Main thread only.
class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    /// Name of the package the manager binds to.
    static constexpr std::string_view kDefaultPackageName = "DefaultPackage";
    /// Real seconds a preload may take before it is abandoned.
    static constexpr double kPreloadTimeout = 2.0;

    /// Persistent data folder + "/ab/": where bundle files are looked for.
    [[nodiscard]] static std::string AssetBundleRootPath();
    /// Persistent data folder + "/Bin/".
    [[nodiscard]] static std::string BinaryRootPath();
    /// Always 1; setting it has no effect.
    [[nodiscard]] static int64_t ResVersoin() { return 1; }
    static void SetResVersoin(int64_t value) { (void)value; }
    /// Always 1.
    [[nodiscard]] static int64_t StreamResVersoin() { return 1; }
    /// True while a preload is in flight or the preload queue is not empty.
    [[nodiscard]] static bool IsAsyncLoading();
    /// Queued keys plus the unfinished part (1 - progress) of the preload in flight.
    [[nodiscard]] static float AsyncLeftCnt();

    /// `resName` + "/" + `assetName`, or `resName` alone when `assetName` is empty.
    [[nodiscard]] static std::string JoinKey(std::string_view resName, std::string_view assetName);
    /// The package path of a joined key: "Assets/" before keys that begin with "AbRes/",
    /// "Assets/AbRes/" before every other key.
    [[nodiscard]] static std::string PackagePath(std::string_view joinedKey);

    /// Cached synchronous load from the default package at the package path of the joined
    /// key. A cached object of another type gives null without a load; a missing asset
    /// gives null, logs nothing and caches nothing. `keepLoaded` has no effect.
    template <class T = ResObject>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view resName, std::string_view assetName = {},
                                                 bool keepLoaded = false) {
        (void)keepLoaded;
        return std::dynamic_pointer_cast<T>(LoadCached(PackagePath(JoinKey(resName, assetName)), false, &IsA<T>));
    }
    /// `Load<T>` for a scene-object template: the template's root (held outside the scene), or
    /// null when the key holds no template.
    [[nodiscard]] static eng::SceneObject* Load(std::string_view resName, std::string_view assetName = {},
                                                bool keepLoaded = false);
    /// The same from the built-in resources, cached under the joined key itself.
    template <class T = ResObject>
    [[nodiscard]] static std::shared_ptr<T> LoadResource(std::string_view resName, std::string_view assetName = {},
                                                         bool keepLoaded = false) {
        (void)keepLoaded;
        return std::dynamic_pointer_cast<T>(LoadCached(JoinKey(resName, assetName), true, &IsA<T>));
    }
    /// `LoadResource<T>` for a scene-object template: the template's root, or null.
    [[nodiscard]] static eng::SceneObject* LoadResource(std::string_view resName, std::string_view assetName = {},
                                                        bool keepLoaded = false);
    /// The same for the joined key `resKey`, with the type test `accept` in place of a type.
    [[nodiscard]] static std::shared_ptr<ResObject> LoadResourceAs(std::string_view resKey,
                                                                   ResLoadHandle::Accept accept);

    /// Uncached synchronous load of the package path `resKey` as T from the default package.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> LoadSync(std::string_view resKey,
                                                     std::type_identity<T> systemTypeInstance) {
        (void)systemTypeInstance;
        return std::dynamic_pointer_cast<T>(LoadUncached(resKey, DefaultPackage(), &IsA<T>));
    }
    /// Uncached synchronous load of the package path `resKey` from the manager's own package.
    [[nodiscard]] static std::shared_ptr<ResObject> LoadSync(std::string_view resKey);
    /// The same as T; null when the object is no T.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> LoadSync(std::string_view resKey) {
        return std::dynamic_pointer_cast<T>(LoadUncached(resKey, OwnPackage(), &IsA<T>));
    }
    /// Starts an asynchronous load of the package path `resKey` as T from the manager's own
    /// package; not cached. A load that cannot start is done at once with nothing.
    template <class T = ResObject>
    [[nodiscard]] static ResLoadHandle LoadAsync(std::string_view resKey, uint32_t priority = 0) {
        return StartAsync(resKey, priority, &IsA<T>);
    }

    /// Queues a preload of the package path `reskey`: ignored without a component or when
    /// the key is cached; a key already queued is queued again.
    static void AsyncLoad(std::string_view reskey);
    /// Opens a bundle file under `AssetBundleRootPath`, its direct dependencies first, once
    /// per path; a missing or failed file is remembered as nothing and not tried again.
    static std::shared_ptr<AssetBundle> LoadAssetBundle(std::string_view abPath);
    /// Empties the cache and the preload queue, and lets the texture loader forget its loads.
    static void UnloadAll();
    /// Empties the preload queue (keeping the cache), and lets the texture loader forget its loads.
    static void UnloadUnused();

    /// Removes the cache entry of a non-empty key.
    void Unload(std::string_view resKey);
    /// Binds the manager to the package "DefaultPackage" and makes it the default package.
    [[nodiscard]] eng::Routine InitializeAssets();
    /// Waits for the manager's own package to be ready for offline play.
    [[nodiscard]] eng::Routine InitializeAssetPackage();

    /// The manifest probe: reads the dependency manifest of the bundle files.
    void Initialize() override;
    void Uninitialize() override {}

    /// Whether the cache has an entry for `path` (an entry may hold nothing).
    [[nodiscard]] static bool IsCached(std::string_view path);
    /// Number of keys waiting in the preload queue.
    [[nodiscard]] static size_t QueuedCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    static bool IsA(const ResObject& obj) {
        if constexpr (std::is_same_v<T, ResObject>) {
            (void)obj;
            return true;
        } else {
            return dynamic_cast<const T*>(&obj) != nullptr;
        }
    }

    static std::shared_ptr<ResObject> LoadCached(const std::string& path, bool builtin, ResLoadHandle::Accept accept);
    static std::shared_ptr<ResObject> LoadUncached(std::string_view path, eng::Package* package,
                                                   ResLoadHandle::Accept accept);
    static ResLoadHandle StartAsync(std::string_view path, uint32_t priority, ResLoadHandle::Accept accept);
    static eng::Package* DefaultPackage();
    /// Where `package` keeps the asset of `path`: the path itself, else its layout asset; empty
    /// when it keeps neither.
    static std::string LocationIn(const eng::Package& package, std::string_view path);
    static eng::Package* OwnPackage();
    static std::shared_ptr<AssetBundle> LoadBundle(const std::string& abPath, std::vector<std::string>& chain);

    eng::Routine PreloadWorker();
};

}  // namespace wendle
