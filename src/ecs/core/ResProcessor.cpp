// The entity layer's texture cache over the app's asset source.
#include "ecs/core/ResProcessor.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace wendle {
namespace {

// One texture request: pending until the source answers, then either failed or holding its
// texture.
struct Node {
    bool pending = true;
    bool failed = false;
    eng::TexturePtr texture;
};

// The object is held through a `Ref`, not owned, so `loaded` is what separates a template
// destroyed since its load from one still on its way.
struct TemplateNode {
    bool failed = false;
    bool loaded = false;  // answered with a template (which may have gone since)
    eng::Ref<eng::SceneObject> object;
};

struct Cache {
    IResNodeSource* source = nullptr;
    std::unordered_map<std::string, std::shared_ptr<TemplateNode>> templates;
    // Held by pointer so a load that ends after ClearAll finds its node gone, not a new one.
    std::unordered_map<std::string, std::shared_ptr<Node>> nodes;
};

Cache& TheCache() { return eng::Global<Cache>(); }

// Accepts relative paths with forward slashes and no ".." segment. Whole segments are compared, so
// "a/../b" is refused while "a..b/c" passes.
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // For "a/b" the segments are 0..1 and 2..3; `start` then becomes 4, past the size of 3, and
    // the loop ends.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

void ResProcessor::SetSource(IResNodeSource* source) { TheCache().source = source; }

void ResProcessor::DropSource(const IResNodeSource* source) {
    // Only the source now in use is dropped, so an old source going away late does not unset its
    // successor.
    if (eng::HasGlobal<Cache>() && TheCache().source == source) {
        TheCache().source = nullptr;
    }
}

// Meant to be called again until it yields a texture: null with `failed` false means not available
// yet, null with `failed` true means the path was refused or its load failed. Results of both
// kinds stay cached, so a failed path is not tried again before ClearAll.
eng::TexturePtr ResProcessor::AllocateNodeAsync(std::string_view path, bool* failed) {
    Cache& cache = TheCache();
    if (failed) {
        *failed = false;
    }
    auto it = cache.nodes.find(std::string(path));
    if (it != cache.nodes.end()) {
        if (failed) {
            *failed = it->second->failed;
        }
        return it->second->texture;
    }
    auto node = std::make_shared<Node>();
    const std::string key(path);
    if (!SafePath(path)) {
        node->pending = false;
        node->failed = true;
        // Caching the refusal means the error is logged once, not on every repeated call.
        cache.nodes.emplace(key, node);
        eng::Logger::Write(eng::LogType::Error, "ResProcessor: refused the asset path " + key);
        if (failed) {
            *failed = true;
        }
        return nullptr;
    }
    // Nothing is cached here, so the same path is requested properly once a source has been set.
    if (!cache.source) {
        return nullptr;
    }
    // The node goes in before the load starts, so further calls for this path find it and do not
    // start a second load.
    cache.nodes.emplace(key, node);
    std::weak_ptr<Node> weak = node;
    cache.source->LoadAsync(key, [weak, key](eng::TexturePtr texture) {
        std::shared_ptr<Node> target = weak.lock();
        if (!target) {
            return;  // cleared while loading
        }
        target->pending = false;
        target->texture = std::move(texture);
        if (!target->texture) {
            target->failed = true;
            eng::Logger::Write(eng::LogType::Error, "ResProcessor: " + key + " failed to load");
        }
    });
    if (failed) {
        *failed = node->failed;  // a source may answer at once
    }
    return node->texture;
}

// Works like AllocateNodeAsync, but hands out a raw pointer that the cache does not keep alive;
// callers should ask again rather than store it.
eng::SceneObject* ResProcessor::AllocateTemplateAsync(std::string_view path, bool* failed) {
    Cache& cache = TheCache();
    const std::string key(path);
    auto it = cache.templates.find(key);
    if (it != cache.templates.end()) {
        eng::SceneObject* object = it->second->object.get();
        // A template that loaded and was destroyed later also counts as failed, since its entry
        // stays and no new load will begin for it.
        if (failed) {
            *failed = it->second->failed || (it->second->loaded && !object);
        }
        return object;
    }
    auto node = std::make_shared<TemplateNode>();
    if (!SafePath(path)) {
        node->failed = true;
        cache.templates.emplace(key, node);
        eng::Logger::Write(eng::LogType::Error, "ResProcessor: refused the template path " + key);
        if (failed) {
            *failed = true;
        }
        return nullptr;
    }
    if (!cache.source) {
        return nullptr;
    }
    cache.templates.emplace(key, node);
    std::weak_ptr<TemplateNode> weak = node;
    cache.source->LoadTemplateAsync(key, [weak, key](eng::SceneObject* object) {
        std::shared_ptr<TemplateNode> target = weak.lock();
        if (!target) {
            return;  // cleared while loading
        }
        target->object = object;
        target->loaded = object != nullptr;
        if (!object) {
            target->failed = true;
            eng::Logger::Write(eng::LogType::Error, "ResProcessor: template " + key + " failed to load");
        }
    });
    if (failed) {
        *failed = node->failed;
    }
    return node->object.get();
}

// Forgets failures as well as results, so every path can be requested afresh. The cache drops its
// own entries first, and the source releases its assets after that.
void ResProcessor::ClearAll() {
    Cache& cache = TheCache();
    cache.nodes.clear();
    cache.templates.clear();
    if (cache.source) {
        cache.source->ReleaseAll();
    }
}

}  // namespace wendle
