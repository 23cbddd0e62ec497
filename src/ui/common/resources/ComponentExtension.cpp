// ComponentExtension: the path-keyed texture cache and the alpha setter.
#include "ui/common/resources/ComponentExtension.h"

#include <map>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/net/PictureRequest.h"
#include "ui/common/resources/ResUtility.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

/// The textures made from picture paths, owned here.
struct TextureCache {
    std::map<std::string, eng::TexturePtr> _cacheTexture2Ds;
};

std::map<std::string, eng::TexturePtr>& Cache() { return eng::Global<TextureCache>()._cacheTexture2Ds; }

// The downloaded copy of `res` when there is one, else the packaged file. A device's package
// address ("jar:file://" on Android) names no file on this host, so a packaged picture is read
// from the streaming assets folder, as every packaged file here is. "" for a refused `res`.
std::string GameDataFile(const std::string& res) {
    std::string path = ResUtility::PackGameDataPath(res);
    if (path.empty() || path.starts_with(ResUtility::DataPath())) {
        return path;
    }
    auto packaged = Utility::SafeJoin(eng::Application::Get().StreamingAssetsPath(), res);
    return packaged ? *packaged : std::string();
}

}  // namespace

bool ComponentExtension::SetTextureFromGameDataSyncWithCache(eng::RawImage& raw, const std::string& res) {
    auto& cache = Cache();
    if (auto it = cache.find(res); it != cache.end()) {
        raw.SetTexture(it->second);
        return true;
    }
    auto bytes = ResUtility::ReadAssestBytes(res);
    if (!bytes) {
        return false;
    }
    auto tex = eng::Texture::Create(48, 48, res);
    cache[res] = tex;
    if (auto loaded = tex->LoadImage(*bytes); !loaded) {
        eng::Logger::Write(eng::LogType::Warning, "picture " + res + " not decoded: " + loaded.error());
    }
    raw.SetTexture(tex);
    return true;
}

eng::Routine ComponentExtension::SetTextureFromGameData(eng::RawImage& raw, std::string res, bool setNativeSize,
                                                        std::function<void()> _callback) {
    eng::Ref<eng::RawImage> target(&raw);
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) {
        DebugLogger::LogError("no engine to load the picture with:" + res);
        co_return;
    }
    const std::string path = GameDataFile(res);
    // Held by the task's frame: the loader goes with the task, however it ends.
    auto loader = std::make_unique<eng::PictureRequest>(*engine, "file://" + path);
    // A named wait: GCC 12 mishandles capturing lambda temporaries inside co_await.
    eng::Until loaded{[request = loader.get()] { return request->IsDone(); }};
    co_await std::move(loaded);
    if (!loader->error().empty()) {
        DebugLogger::LogError(loader->error() + ":" + path);
        co_return;
    }
    if (!target) {
        co_return;  // the widget went while the picture was read
    }
    target->SetTexture(eng::Texture::FromPicture(loader->picture(), res));
    loader.reset();
    if (setNativeSize) {
        target->SetNativeSize();
    }
    if (_callback) {
        _callback();
    }
}

void ComponentExtension::ClearAndDisposeCacheTexture2Ds() {
    for (auto& [path, tex] : Cache()) {
        tex->pixels.clear();
        tex->pixels.shrink_to_fit();
    }
    Cache().clear();
}

void ComponentExtension::SetAlpha(eng::Graphic& graphic, float value) {
    eng::Color c = graphic.color();
    if (c.a == value) {
        return;
    }
    c.a = value;
    graphic.SetColor(c);
}

size_t ComponentExtension::CachedCount() { return Cache().size(); }

}  // namespace wendle
