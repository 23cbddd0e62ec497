// Small pictures for a benchmark's screens, as the game's package holds them: a screen that loads a picture no
// package has warns on every refresh, which fills the benchmark's output and times a path the game never takes.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/codec/Picture.h"

namespace bench {

/// Installs a default package holding a small white picture at each atlas path (under
/// "Assets/ArtResources/Textures/Atlas/", e.g. "Common/pz_icon_00").
inline void InstallAtlasPictures(eng::AssetSystem& assets, std::initializer_list<const char*> paths) {
    eng::codec::Picture picture;
    picture.width = picture.height = 8;
    picture.pixels.assign(8 * 8 * 4, 0xff);
    const auto png = eng::codec::EncodePng(picture);
    auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
    if (png) {
        for (const char* path : paths) {
            package->Add("ui", std::string("Assets/ArtResources/Textures/Atlas/") + path,
                         std::string(png->begin(), png->end()));
        }
    }
    assets.AddPackage(std::move(package));
    assets.SetDefaultPackage("DefaultPackage");
}

}  // namespace bench
