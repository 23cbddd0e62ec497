// Render textures: their making, release and the process's count of live ones.
#include "engine/gfx/RenderTexture.h"

#include <atomic>

#include "engine/core/GlobalState.h"

namespace eng {
namespace {

struct RenderTextureBook {
    std::atomic<int64_t> live{0};  // made and not released
};

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    auto t = std::make_shared<RenderTexture>();
    t->width = width < 1 ? 1 : width;
    t->height = height < 1 ? 1 : height;
    t->depth = depth;
    t->format = format;
    Global<RenderTextureBook>().live.fetch_add(1);
    return t;
}

void RenderTexture::Release() {
    ++releaseCalls_;
    if (!created_) {
        return;
    }
    created_ = false;
    Global<RenderTextureBook>().live.fetch_sub(1);
}

int64_t RenderTexture::LiveCount() { return Global<RenderTextureBook>().live.load(); }

}  // namespace eng
