// Render textures: their making, release and the process's count of live ones.
#include "engine/gfx/RenderTexture.h"

#include <atomic>

#include "engine/core/GlobalState.h"

namespace eng {
namespace {

// A texture keeps the count it was made under: one made before a reset of the global state and
// released after it leaves the new count alone.
struct RenderTextureBook {
    std::shared_ptr<std::atomic<int64_t>> live = std::make_shared<std::atomic<int64_t>>(0);  // made, not released
};

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    auto t = std::make_shared<RenderTexture>();
    t->width = width < 1 ? 1 : width;
    t->height = height < 1 ? 1 : height;
    t->depth = depth;
    t->format = format;
    t->book_ = Global<RenderTextureBook>().live;
    t->book_->fetch_add(1);
    return t;
}

void RenderTexture::Release() {
    ++releaseCalls_;
    if (!created_) {
        return;
    }
    created_ = false;
    if (book_) {
        book_->fetch_sub(1);
    }
}

int64_t RenderTexture::LiveCount() { return Global<RenderTextureBook>().live->load(); }

}  // namespace eng
