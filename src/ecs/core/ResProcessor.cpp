// The entity layer's texture cache over the app's asset source.
#include "ecs/core/ResProcessor.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

struct Node {
    bool pending = true;
    bool failed = false;
    eng::TexturePtr texture;
};

struct Cache {
    IResNodeSource* source = nullptr;
    // Held by pointer so a load that ends after ClearAll finds its node gone, not a new one.
    std::unordered_map<std::string, std::shared_ptr<Node>> nodes;
};

Cache& TheCache() { return eng::Global<Cache>(); }

bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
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

eng::TexturePtr ResProcessor::AllocateNodeAsync(std::string_view path) {
    Cache& cache = TheCache();
    auto it = cache.nodes.find(std::string(path));
    if (it != cache.nodes.end()) {
        return it->second->texture;
    }
    auto node = std::make_shared<Node>();
    const std::string key(path);
    if (!SafePath(path)) {
        node->pending = false;
        node->failed = true;
        cache.nodes.emplace(key, node);
        eng::Logger::Write(eng::LogType::Error, "ResProcessor: refused the asset path " + key);
        return nullptr;
    }
    if (!cache.source) {
        return nullptr;
    }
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
    return node->texture;
}

void ResProcessor::ClearAll() { TheCache().nodes.clear(); }

}  // namespace wendle
