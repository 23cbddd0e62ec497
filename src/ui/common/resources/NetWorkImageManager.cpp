// NetWorkImageManager: the memory cache, the disk record, and the fetch and disk-load frame tasks.
#include "ui/common/resources/NetWorkImageManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/net/PictureRequest.h"
#include "engine/routine/RoutineRunner.h"
#include "util/io/UtilityFile.h"

namespace wendle {

namespace {

namespace fs = std::filesystem;

// UTF-8 into UTF-16 code units; a malformed byte counts as U+FFFD.
std::vector<uint16_t> Utf16Units(std::string_view s) {
    // Each unit comes from at least one byte, and a surrogate pair from four, so reserving one
    // slot per byte is enough and the vector does not reallocate.
    std::vector<uint16_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t c = 0xFFFD;
        size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b >> 5) == 0x6 || (b >> 4) == 0xE || (b >> 3) == 0x1E) {
            // The lead byte's top bits give the sequence length, and the mask keeps its payload
            // bits. Each continuation byte then adds six more.
            len = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
            char32_t v = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
            bool ok = i + len <= s.size();
            for (size_t k = 1; ok && k < len; ++k) {
                const auto cb = static_cast<unsigned char>(s[i + k]);
                ok = (cb >> 6) == 0x2;
                v = (v << 6) | (cb & 0x3F);
            }
            // Surrogate values and values above U+10FFFF are not characters, so they are treated
            // like a broken sequence.
            if (ok && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                c = v;
            } else {
                // Only the lead byte is skipped, so valid text after a broken sequence survives:
                // E2 82 41 gives U+FFFD, U+FFFD, 'A'.
                len = 1;
            }
        }
        i += len;
        if (c >= 0x10000) {
            // Above U+FFFF a character takes two units: U+1F600 less 0x10000 is 0xF600, which
            // splits into 0xD83D and 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<uint16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(c));
        }
    }
    return out;
}

// Keeps a URL within one field of one record line, since '|' separates fields and a line break
// ends the record. '%' is escaped too, so that UnescapeUrl can restore the exact text: "a%7Cb" is
// stored as "a%257Cb" and does not come back as "a|b".
std::string EscapeUrl(std::string_view url) {
    std::string out;
    for (char c : url) {
        switch (c) {
            case '%':
                out += "%25";
                break;
            case '|':
                out += "%7C";
                break;
            case '\n':
                out += "%0A";
                break;
            case '\r':
                out += "%0D";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reverses just the four codes EscapeUrl writes. Any other '%' stays as it is, so "%20" is still
// "%20".
std::string UnescapeUrl(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both code characters must exist, so i + 2 has to be a valid index; a '%' nearer the end
        // is copied literally.
        if (text[i] == '%' && i + 2 < text.size()) {
            std::string_view code = text.substr(i + 1, 2);
            char c = code == "25" ? '%' : code == "7C" ? '|' : code == "0A" ? '\n' : code == "0D" ? '\r' : '\0';
            if (c != '\0') {
                out += c;
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The persistent folder's cache-named files: "/" + an optional "-" and decimal digits.
bool IsCacheName(const std::string& path, const std::string& folder) {
    // The '/' test after the prefix keeps out sibling folders: with folder "/data", the path
    // "/data2/5" fails because '2' stands where '/' must be.
    if (path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 || path[folder.size()] != '/') {
        return false;
    }
    std::string_view name(path);
    name.remove_prefix(folder.size() + 1);
    if (!name.empty() && name.front() == '-') {
        name.remove_prefix(1);
    }
    // Ten digits are enough for a 32-bit hash, whose largest magnitude is 2147483648. Allowing
    // digits alone also rules out further separators and "..".
    return !name.empty() && name.size() <= 10 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void NetWorkImageManager::LoadInfo::LoadFinishImp(const eng::TexturePtr& tex) const {
    // The loop runs over a copy, so a callback that changes loadFinishs cannot invalidate the
    // iteration.
    auto callbacks = loadFinishs;
    for (const auto& cb : callbacks) {
        if (cb) {
            cb(mUrl, tex);
        }
    }
}

// Units at even positions feed the first accumulator and units at odd positions the second, with
// unsigned arithmetic that wraps. For "a", first becomes (5381 * 33) ^ 97 = 177604, second stays
// 5381, and the result is 372029373. Cached files are named by this value, so changing the
// computation orphans the files already on disk.
int32_t NetWorkImageManager::UrlHash(std::string_view url) {
    uint32_t first = 5381;
    uint32_t second = 5381;
    auto units = Utf16Units(url);
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t& acc = (i % 2 == 0) ? first : second;
        acc = (acc * 33u) ^ units[i];
    }
    return static_cast<int32_t>(first + second * 1566083941u);
}

std::string NetWorkImageManager::LocalCachePath(std::string_view url) {
    // The hash is signed, so the file name may begin with '-'; IsCacheName accepts that form.
    return Utility::PersistentDataPath() + "/" + std::to_string(UrlHash(url));
}

// Whole seconds, clamped to the range of the record's 32-bit field. Without an engine the time is
// 0, which makes a record stamped then the first candidate for DeleteOldCache.
uint32_t NetWorkImageManager::Now() const {
    eng::Engine* engine = eng::Engine::Current();
    int64_t micros = engine ? engine->GetClock().WallUtcMicros() : 0;
    int64_t seconds = micros / 1'000'000;
    return seconds < 0 ? 0u : seconds > int64_t{UINT32_MAX} ? UINT32_MAX : static_cast<uint32_t>(seconds);
}

// ---------------------------------------------------------------- life and the record

void NetWorkImageManager::Initialize() {
    mCacheTime.clear();
    order_.clear();
    const std::string file = Utility::PersistentDataPath() + "/" + std::string(mCacheTimeFileName);
    std::vector<std::string> lines;
    try {
        lines = Utility::SafeReadAllLines(file);
    } catch (const std::exception& e) {
        // An unreadable record is not fatal: the manager starts with no records, and pictures are
        // downloaded again when asked for.
        eng::Logger::Write(eng::LogType::Warning, std::string("picture cache record unreadable: ") + e.what());
    }
    for (const auto& line : lines) {
        std::vector<std::string_view> parts;
        std::string_view rest(line);
        while (true) {
            size_t bar = rest.find('|');
            std::string_view part = rest.substr(0, bar);
            // Empty fields are dropped, so a line saved with an empty URL, "path|12|", yields two
            // parts and is read back with url "".
            if (!part.empty()) {
                parts.push_back(part);
            }
            if (bar == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(bar + 1);
        }
        if (parts.size() < 2) {
            continue;
        }
        std::string path(parts[0]);
        if (mCacheTime.count(path)) {
            continue;  // the first line wins
        }
        uint32_t seconds = 0;
        auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), seconds);
        // The whole field must be a number: "12x" stops before its end and a value above
        // 4294967295 reports an error, and either way the line is skipped.
        if (ec != std::errc() || end != parts[1].data() + parts[1].size()) {
            continue;
        }
        mCacheTime[path] = CacheRecord{seconds, parts.size() > 2 ? UnescapeUrl(parts[2]) : std::string()};
        order_.push_back(path);
    }
}

void NetWorkImageManager::Uninitialize() {
    // The record is written while mCacheTime and order_ are still filled; dropping mLoadInfo
    // afterwards lets waiting tasks find their load gone.
    SaveConfigData();
    mLoadInfo.clear();
    mRunTimeCache.clear();
}

void NetWorkImageManager::SaveConfigData() {
    std::string text;
    // Walking order_ keeps the lines in insertion order across save and load. The at() call relies
    // on order_ and mCacheTime holding the same paths, which Initialize, SetRecord and EraseRecord
    // maintain together.
    for (const auto& path : order_) {
        const CacheRecord& r = mCacheTime.at(path);
        text += path + "|" + std::to_string(r.seconds) + "|" + EscapeUrl(r.url) + "\n";
    }
    const std::string file = Utility::PersistentDataPath() + "/" + std::string(mCacheTimeFileName);
    // With no persistent folder the name would be "/CacheTime.txt" at the root, so nothing is
    // written.
    if (Utility::PersistentDataPath().empty()) {
        return;
    }
    if (auto written = eng::Files::WriteAtomic(file, text); !written) {
        eng::Logger::Write(eng::LogType::Warning, "picture cache record not written: " + written.error());
    }
}

// The pointer refers into mCacheTime and is valid until that record is erased or the map is
// cleared.
const NetWorkImageManager::CacheRecord* NetWorkImageManager::Record(const std::string& path) const {
    auto it = mCacheTime.find(path);
    return it == mCacheTime.end() ? nullptr : &it->second;
}

void NetWorkImageManager::SetRecord(const std::string& path, const std::string& url) {
    // Only a new path joins order_; an existing one keeps its place and gets a new time and URL,
    // as when another URL with the same hash takes over the file.
    auto [it, added] = mCacheTime.try_emplace(path);
    it->second.seconds = Now();
    it->second.url = url;
    if (added) {
        order_.push_back(path);
    }
}

void NetWorkImageManager::EraseRecord(const std::string& path) {
    if (mCacheTime.erase(path)) {
        order_.erase(std::find(order_.begin(), order_.end(), path));
    }
}

// Removes at most one record per call. It runs after each SetRecord, which adds at most one, so
// the 5001st record pushes out the one with the smallest time.
void NetWorkImageManager::DeleteOldCache() {
    if (mCacheTime.size() <= mCacheCnt) {
        return;
    }
    const std::string* oldest = nullptr;
    uint32_t least = 0;
    for (const auto& path : order_) {
        uint32_t t = mCacheTime.at(path).seconds;
        // The strict comparison means that among equal times the earliest inserted path goes
        // first.
        if (!oldest || t < least) {
            oldest = &path;
            least = t;
        }
    }
    // A copy is needed because oldest points into order_, which EraseRecord changes.
    const std::string path = *oldest;
    EraseRecord(path);
    // Only a file this cache names is deleted: an edited record must not reach other files.
    if (IsCacheName(path, Utility::PersistentDataPath())) {
        Utility::SafeDeleteFile(path);
    } else {
        eng::Logger::Write(eng::LogType::Warning,
                           "picture cache record named a file it does not own: " + eng::PeerText(path, 200));
    }
}

// ---------------------------------------------------------------- requests

bool NetWorkImageManager::InMemory(const std::string& url) const {
    return std::any_of(mRunTimeCache.begin(), mRunTimeCache.end(), [&](const CacheInfo& c) { return c.mUrl == url; });
}

std::shared_ptr<NetWorkImageManager::LoadInfo> NetWorkImageManager::FindLoad(const std::string& url) const {
    for (const auto& info : mLoadInfo) {
        if (info->mUrl == url) {
            return info;
        }
    }
    return nullptr;
}

void NetWorkImageManager::GetWWWImage(const std::string& url, TexLoadFinish loadFinish) {
    if (url.empty()) {
        return;
    }
    for (size_t i = 0; i < mRunTimeCache.size(); ++i) {
        if (mRunTimeCache[i].mUrl == url) {
            // The hit is copied out before the erase and put at the back, which keeps the front as
            // the least recently used. The callback comes last, when the list is consistent again,
            // because it may call back into this manager.
            CacheInfo hit = mRunTimeCache[i];
            mRunTimeCache.erase(mRunTimeCache.begin() + static_cast<std::ptrdiff_t>(i));
            mRunTimeCache.push_back(hit);
            if (loadFinish) {
                loadFinish(url, hit.mTex);
            }
            return;
        }
    }
    // A load already in progress takes the extra callback, so no second task is started for the
    // same URL.
    if (auto info = FindLoad(url)) {
        info->loadFinishs.push_back(std::move(loadFinish));
        return;
    }
    auto info = std::make_shared<LoadInfo>();
    info->mUrl = url;
    info->loadFinishs.push_back(std::move(loadFinish));
    // Listed before the task starts, both to keep the LoadInfo alive for the task's weak pointer
    // and to let later requests join it.
    mLoadInfo.push_back(info);
    const std::string localCache = LocalCachePath(url);
    auto record = mCacheTime.find(localCache);
    std::error_code ec;
    // The URL must match as well as the path, because two URLs with equal hashes share one file
    // name. The error_code overload turns a file system error into a miss instead of an exception.
    if (record != mCacheTime.end() && record->second.url == url && fs::is_regular_file(localCache, ec)) {
        record->second.seconds = Now();
        StartTask(LoadLocalImage(url, localCache, info));
    } else {
        StartTask(LoadWWWImage(url, localCache, info));
    }
}

void NetWorkImageManager::StartTask(eng::Routine routine) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) {
        return;
    }
    engine->Get<eng::RoutineRunner>().Start(std::move(routine), this, Life());
}

void NetWorkImageManager::AddToRunTimeCache(const std::string& url, const eng::TexturePtr& tex) {
    // Below the limit an older entry for the same URL is replaced; at 30 entries the front one
    // makes room, so the list does not grow past the limit.
    if (mRunTimeCache.size() < mRunTimeCacheCnt) {
        std::erase_if(mRunTimeCache, [&](const CacheInfo& c) { return c.mUrl == url; });
    } else {
        mRunTimeCache.erase(mRunTimeCache.begin());
    }
    mRunTimeCache.push_back({url, tex});
}

void NetWorkImageManager::ClearRunTimeCache() {
    for (auto& c : mRunTimeCache) {
        if (c.mTex) {
            // Textures are shared, so this empties the pixels for widgets that still hold them
            // too. Calling clear alone would keep the buffer's capacity.
            c.mTex->pixels.clear();
            c.mTex->pixels.shrink_to_fit();
        }
    }
    mRunTimeCache.clear();
    mLoadInfo.clear();
}

// The strings are taken by value because the coroutine outlives the caller's arguments. The weak
// pointer lets the load be forgotten while the fetch is still pending.
eng::Routine NetWorkImageManager::LoadWWWImage(std::string url, std::string localCache, std::weak_ptr<LoadInfo> info) {
    auto request = std::make_shared<eng::PictureRequest>(*eng::Engine::Current(), url);
    eng::Until arrived{[request] { return request->IsDone(); }};
    co_await std::move(arrived);
    auto live = info.lock();
    if (!live) {
        co_return;  // forgotten by ClearRunTimeCache
    }
    // Removed before the callbacks run, so a callback asking for the same URL does not join a load
    // that is already finishing.
    std::erase(mLoadInfo, live);
    if (!request->error().empty()) {
        eng::Logger::Write(eng::LogType::Warning, "picture fetch failed: " + eng::PeerText(request->error(), 200));
        // The black texture goes to the callers but not into either cache, so the next request
        // fetches again.
        live->LoadFinishImp(eng::Texture::BlackTexture());
        co_return;
    }
    auto tex = eng::Texture::FromPicture(request->picture(), url);
    // Cached before the callbacks, so one that asks for the same URL again is served from memory.
    AddToRunTimeCache(url, tex);
    live->LoadFinishImp(tex);
    if (auto png = eng::codec::EncodePng(request->picture())) {
        // The record is set only once the file is written, and the old cache is trimmed after
        // that, when the new record already carries the current time.
        if (auto written = eng::Files::WriteAtomic(localCache, eng::codec::AsText(*png)); written) {
            SetRecord(localCache, url);
            DeleteOldCache();
        } else {
            eng::Logger::Write(eng::LogType::Warning, "picture not cached: " + written.error());
        }
    }
    request->Dispose();
}

eng::Routine NetWorkImageManager::LoadLocalImage(std::string url, std::string path, std::weak_ptr<LoadInfo> info) {
    auto request = std::make_shared<eng::PictureRequest>(*eng::Engine::Current(), "file://" + path);
    eng::Until arrived{[request] { return request->IsDone(); }};
    co_await std::move(arrived);
    auto live = info.lock();
    if (!live) {
        co_return;
    }
    if (!request->error().empty()) {
        // A damaged cache file: it goes, and the picture comes from the network again.
        eng::Logger::Write(eng::LogType::Warning, "cached picture dropped: " + eng::PeerText(request->error(), 200));
        EraseRecord(path);
        Utility::SafeDeleteFile(path);
        // The entry is still in mLoadInfo here, which keeps it alive after this routine returns.
        // The download therefore serves the callbacks already waiting, along with those that join
        // meanwhile.
        StartTask(LoadWWWImage(url, path, info));
        co_return;
    }
    std::erase(mLoadInfo, live);
    auto tex = eng::Texture::FromPicture(request->picture(), url);
    // Nothing is written to disk on this path; GetWWWImage already refreshed the record's time.
    AddToRunTimeCache(url, tex);
    live->LoadFinishImp(tex);
    request->Dispose();
}

}  // namespace wendle
