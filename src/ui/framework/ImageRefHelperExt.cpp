// The picture setter.
#include "ui/framework/ImageRefHelperExt.h"

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {
namespace {

eng::Routine Apply(eng::Ref<eng::Image> img, ResLoadHandle handle, bool nativeSize, float alpha,
                   std::function<void()> done) {
    eng::Until wait{[handle] { return handle.IsDone(); }};
    co_await std::move(wait);
    eng::Image* image = img.get();
    std::shared_ptr<Sprite> sprite = handle.ObjectAs<Sprite>();
    if (image && sprite) {
        image->SetSprite(sprite->record());
        if (nativeSize) {
            image->SetNativeSize();
        }
        eng::Color c = image->color();
        c.a = alpha;
        image->SetColor(c);
    }
    // The image holds the picture itself; a plain load keeps no count of it.
    handle.Release();
    if (done) {
        done();
    }
}

}  // namespace

void ImageRefHelperExt::SetSpriteDynamic(eng::Image* img, const std::string& spriteName, const std::string& rootPath,
                                         bool isAutoSetNativeSize, float targetAlpha,
                                         std::function<void()> completeCallback) {
    if (!img) {
        return;
    }
    // No stale picture shows while the new one loads.
    eng::Color c = img->color();
    c.a = 0;
    img->SetColor(c);
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    if (spriteName.empty() || !loader || !Global::coroutine()) {
        return;
    }
    ResLoadHandle handle = loader->AsyncLoad<Sprite>(rootPath + spriteName, true);
    Global::coroutine()->Execute(
        Apply(eng::Ref<eng::Image>(img), handle, isAutoSetNativeSize, targetAlpha, std::move(completeCallback)));
}

}  // namespace wendle
