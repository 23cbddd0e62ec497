// The picture setters over the image helpers.
#include "ui/framework/ImageRefHelperExt.h"

#include <memory>

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "config/items/JCItemData.gen.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/common/Util.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/images/PictureCheck.h"

namespace wendle {
namespace {

// Each setter finds the helper component on the image's own object, adding one if it is missing,
// and passes the request to it, so repeated calls reuse one helper and its state. Folder, sizing
// and load settings go in before the name, so the helper has them all when the name arrives. A
// null image makes a setter do nothing.
ImageRefHelper* HelperOf(eng::Image* img) {
    eng::SceneObject& obj = img->GameObject();
    if (ImageRefHelper* helper = obj.GetComponent<ImageRefHelper>()) {
        return helper;
    }
    return obj.AddComponent<ImageRefHelper>();
}

SpirteRenderRefHelper* HelperOf(eng::SpriteRenderer* render) {
    eng::SceneObject& obj = render->GameObject();
    if (SpirteRenderRefHelper* helper = obj.GetComponent<SpirteRenderRefHelper>()) {
        return helper;
    }
    return obj.AddComponent<SpirteRenderRefHelper>();
}

}  // namespace

// Sets the name alone, so the folder and native-size flag stay as an earlier call left them on
// this helper.
void ImageRefHelperExt::SetSpriteDynamic(eng::SpriteRenderer* img, const std::string& spriteName) {
    if (img) {
        HelperOf(img)->ResName(spriteName);
    }
}

void ImageRefHelperExt::SetSpriteDynamic(eng::SpriteRenderer* img, const std::string& spriteName,
                                         const std::string& rootPath, bool isAutoSetNativeSize) {
    if (!img) {
        return;
    }
    SpirteRenderRefHelper* helper = HelperOf(img);
    helper->IsAutoSetNativeSize(isAutoSetNativeSize);
    helper->DefaultRoot(rootPath);
    helper->ResName(spriteName);
}

void ImageRefHelperExt::SetSpriteDynamic(eng::Image* img, const std::string& spriteName, const std::string& rootPath,
                                         bool isAutoSetNativeSize, float targetAlpha,
                                         std::function<void()> completeCallback) {
    if (!img) {
        return;
    }
    ImageRefHelper* helper = HelperOf(img);
    // No stale picture shows while the new one loads.
    eng::Color c = img->color();
    // Only alpha changes; the tint's red, green and blue are kept. From here the image stays
    // invisible until the helper applies `targetAlpha`, which is why that value is handed over
    // below.
    c.a = 0;
    img->SetColor(c);
    helper->IsAutoSetNativeSize(isAutoSetNativeSize);
    helper->SetLoad(targetAlpha, std::move(completeCallback), true);
    helper->DefaultRoot(rootPath);
    helper->ResName(spriteName);
}

void ImageRefHelperExt::SetSpriteFromReward(eng::Image* img, const JCItemData& reward, bool size, float targetAlpha,
                                            std::function<void()> completeCallback) {
    // Both lookups run even for a null image, since the null test is in the called overload.
    SetSpriteDynamic(img, Util::GetPaintNameFromType(reward.type, reward.id),
                     Util::GetPathRootFromType(reward.type, reward.id), size, targetAlpha, std::move(completeCallback));
}

void ImageRefHelperExt::SetAutoNativeSize(eng::Image* img) {
    if (img) {
        HelperOf(img)->IsAutoSetNativeSize(true);
    }
}

void ImageRefHelperExt::KeepSpriteWhileHidden(eng::Image* img) {
    if (img) {
        HelperOf(img)->KeepWhileHidden(true);
    }
}

bool ImageRefHelperExt::CheckSpriteDynamic(eng::Image* img) {
    // Uses `GetComponent` rather than `HelperOf`, so that asking never adds a helper; a missing
    // image or helper reaches `PictureAvailable` as null.
    return PictureAvailable(img ? img->GameObject().GetComponent<ImageRefHelper>() : nullptr);
}

}  // namespace wendle
