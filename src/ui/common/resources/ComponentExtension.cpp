// ComponentExtension: the path-keyed texture cache and the alpha setter.
#include "ui/common/resources/ComponentExtension.h"

#include <map>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "ui/common/resources/ResUtility.h"

namespace wendle {

namespace {

/// The textures made from picture paths, owned here.
struct TextureCache {
    std::map<std::string, eng::TexturePtr> _cacheTexture2Ds;
};

std::map<std::string, eng::TexturePtr>& Cache() { return eng::Global<TextureCache>()._cacheTexture2Ds; }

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
