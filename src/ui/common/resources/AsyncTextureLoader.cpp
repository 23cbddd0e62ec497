// The asynchronous texture loader.
#include "ui/common/resources/AsyncTextureLoader.h"

#include <algorithm>
#include <exception>

#include "ui/common/resources/ResourceManager.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Queues texture requests by key, loads them one after another in a coroutine, and serves whoever
// asked. Info finds a key's record or creates it, and a new key enters both the dictionary and the
// waiting list, so repeated requests share one load. Requests for an unfinished key collect in its
// record; once it is finished they are answered directly from it. The coroutine looks the record
// up again after each load, because keys may be forgotten meanwhile.
AsyncTextureLoader::AsyncLoadInfo& AsyncTextureLoader::Info(std::string_view resKey, bool& known) {
    std::string key(resKey);
    auto it = _loadDict.find(key);
    known = it != _loadDict.end();
    if (known) {
        return *it->second;
    }
    auto info = std::make_shared<AsyncLoadInfo>();
    info->ResKey = key;
    _toLoadList.push_back(key);
    return *_loadDict.emplace(std::move(key), std::move(info)).first->second;
}

void AsyncTextureLoader::LoadTexture(std::string_view resKey, TextureCallback callback) {
    bool known;
    AsyncLoadInfo& info = Info(resKey, known);
    // A finished key is answered inside this call, so the callback can run before LoadTexture
    // returns.
    if (known && info.Finish) {
        if (callback) {
            callback(info.Tex);
        }
        return;
    }
    if (callback) {
        info.Callback.push_back(std::move(callback));
    }
}

void AsyncTextureLoader::LoadTexture(std::string_view resKey, const std::shared_ptr<Material>& mat) {
    if (!mat) {
        return;
    }
    bool known;
    AsyncLoadInfo& info = Info(resKey, known);
    if (known && info.Finish) {
        mat->SetMainTexture(info.Tex);
        return;
    }
    info.Mats.push_back(mat);
}

// A load already running is not cancelled; when it ends, the coroutine finds no record and drops
// the result.
void AsyncTextureLoader::ClearAll() {
    _loadDict.clear();
    _toLoadList.clear();
}

// Unfinished records stay, so their receivers are still served. The waiting list needs no change,
// since a key leaves it before it is marked finished.
void AsyncTextureLoader::UnloadUnused() {
    std::erase_if(_loadDict, [](const auto& kv) { return kv.second->Finish; });
}

bool AsyncTextureLoader::IsKnown(std::string_view resKey) const { return _loadDict.count(std::string(resKey)) != 0; }

void AsyncTextureLoader::OnEnable() { StartRoutine(LoadTextureCoroutine()); }

void AsyncTextureLoader::HandleTexLoaded(AsyncLoadInfo& info) {
    for (const auto& mat : info.Mats) {
        // A material may have been destroyed while the load ran.
        if (wendle::IsAlive(mat.get())) {
            mat->SetMainTexture(info.Tex);
        }
    }
    info.Mats.clear();
    // The callbacks run from a local list and with an own hold on the texture, so they may make
    // requests or forget keys without disturbing this loop.
    std::vector<TextureCallback> callbacks = std::move(info.Callback);
    info.Callback.clear();
    std::shared_ptr<Texture> tex = info.Tex;
    for (const auto& cb : callbacks) {
        // One failing receiver must not stop the loader for every later request.
        try {
            cb(tex);
        } catch (const std::exception& e) {
            DebugLogger::LogError(std::string("AsyncTextureLoader callback failed: ") + e.what());
        }
    }
}

eng::Routine AsyncTextureLoader::LoadTextureCoroutine() {
    while (true) {
        if (_toLoadList.empty()) {
            // Without this wait an empty list would keep the loop spinning and never give the
            // frame back.
            co_await eng::NextFrame{};
            continue;
        }
        // The key is copied and stays listed during the load, so WaitingCount includes it.
        std::string key = _toLoadList.front();
        ResLoadHandle handle = ResourceManager::LoadAsync<Texture>(key, 1);
        // A named wait: GCC 12 mishandles capturing lambda temporaries inside co_await.
        eng::Until loaded{[handle] { return handle.IsDone(); }};
        co_await std::move(loaded);
        // Searched by value, not taken from the front: after ClearAll and a request for another
        // key, the front is that other key, which must stay.
        if (auto it = std::find(_toLoadList.begin(), _toLoadList.end(), key); it != _toLoadList.end()) {
            _toLoadList.erase(it);
        }
        auto found = _loadDict.find(key);
        if (found == _loadDict.end() || found->second->Finish) {
            continue;  // forgotten while loading: nobody is served
        }
        std::shared_ptr<AsyncLoadInfo> info = found->second;  // a callback may forget the key
        // Set before the receivers run, so a callback asking for the same key is answered at once.
        // A load without a texture also counts as finished: later requests get null until the key
        // is forgotten.
        info->Finish = true;
        info->Tex = handle.ObjectAs<Texture>();
        HandleTexLoaded(*info);
    }
}

}  // namespace wendle
