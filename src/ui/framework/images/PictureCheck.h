// Whether a picture helper shows, or could load, its picture.
#pragma once

#include <memory>

#include "app/AssetsLoader.h"
#include "app/Global.h"

namespace wendle {

/// True when `helper` (a sprite or a texture helper, or null) holds its picture, or is unloaded
/// with a name the asset packages hold.
template <typename Helper>
[[nodiscard]] bool PictureAvailable(Helper* helper) {
    if (!helper) {
        return false;
    }
    if (helper->Loaded()) {
        return helper->Res() != nullptr;
    }
    if (helper->ResName().empty()) {
        return false;
    }
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    return loader && loader->CheckAssetExist(helper->ResFullPath());
}

}  // namespace wendle
