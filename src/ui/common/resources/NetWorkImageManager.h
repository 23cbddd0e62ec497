// NetWorkImageManager: pictures by URL, one fetch per URL, the last 30 in memory and up to 5000 on disk.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/Texture.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"

namespace wendle {

/// Fetches pictures by URL for widgets: every requester of one URL is served by one fetch; the
/// last 30 decoded pictures stay in memory, downloaded ones are kept as PNG files in the
/// persistent folder with a last-use record "CacheTime.txt" (read on creation, written on
/// destruction). A cached file is named by the URL's 32-bit hash, and the record keeps the URL
/// beside it, so a file made for another URL of the same hash is never shown. A cached file
/// that no longer decodes loses its record and file and is fetched again.
class NetWorkImageManager : public MonoSingleton<NetWorkImageManager>, public AutoCreateSingletonAttribute {
public:
    using TexLoadFinish = std::function<void(const std::string& url, const eng::TexturePtr& tex)>;

    static constexpr std::string_view mCacheTimeFileName = "CacheTime.txt";
    static constexpr size_t mCacheCnt = 5000;       ///< pictures kept on disk
    static constexpr size_t mRunTimeCacheCnt = 30;  ///< pictures kept in memory

    /// One picture in memory.
    struct CacheInfo {
        std::string mUrl;
        eng::TexturePtr mTex;
    };
    /// One URL being fetched and who waits for it.
    struct LoadInfo {
        std::string mUrl;
        std::vector<TexLoadFinish> loadFinishs;
        /// Calls every callback in the order added.
        void LoadFinishImp(const eng::TexturePtr& tex) const;
    };
    /// One disk record: the last use and the URL the file was made for.
    struct CacheRecord {
        uint32_t seconds = 0;  ///< last use, whole seconds since 1970 UTC
        std::string url;       ///< "" when the record came without one (never a hit)
    };

    /// Asks for the picture at `url`: `loadFinish` is called once, before this returns when the
    /// picture is in memory, else in a later frame (with the black texture when the fetch
    /// failed). Nothing for an empty url.
    void GetWWWImage(const std::string& url, TexLoadFinish loadFinish);
    /// Destroys the textures in memory and forgets every fetch in progress (their callbacks are
    /// never called).
    void ClearRunTimeCache();

    /// The local cache path of `url`: persistent folder + "/" + its signed 32-bit hash.
    [[nodiscard]] static std::string LocalCachePath(std::string_view url);
    /// The URL's 32-bit hash over its UTF-16 code units (two interleaved accumulators).
    [[nodiscard]] static int32_t UrlHash(std::string_view url);

    // ---- what tests and tools look at ----
    [[nodiscard]] bool InMemory(const std::string& url) const;
    [[nodiscard]] size_t MemoryCount() const { return mRunTimeCache.size(); }
    [[nodiscard]] size_t RecordCount() const { return order_.size(); }
    [[nodiscard]] const CacheRecord* Record(const std::string& path) const;
    [[nodiscard]] size_t Loading() const { return mLoadInfo.size(); }
    /// Writes "CacheTime.txt" now (it is also written on destruction).
    void SaveConfigData();

protected:
    void Initialize() override;
    void Uninitialize() override;

private:
    void AddToRunTimeCache(const std::string& url, const eng::TexturePtr& tex);
    void DeleteOldCache();
    void SetRecord(const std::string& path, const std::string& url);
    void EraseRecord(const std::string& path);
    [[nodiscard]] uint32_t Now() const;
    [[nodiscard]] std::shared_ptr<LoadInfo> FindLoad(const std::string& url) const;
    eng::Routine LoadWWWImage(std::string url, std::string localCache, std::weak_ptr<LoadInfo> info);
    eng::Routine LoadLocalImage(std::string url, std::string path, std::weak_ptr<LoadInfo> info);
    void StartTask(eng::Routine routine);

    std::unordered_map<std::string, CacheRecord> mCacheTime;  // local cache path -> record
    std::vector<std::string> order_;                          // mCacheTime's paths in insertion order
    std::vector<CacheInfo> mRunTimeCache;                     // least recently used first
    std::vector<std::shared_ptr<LoadInfo>> mLoadInfo;         // fetches in progress
};

}  // namespace wendle
