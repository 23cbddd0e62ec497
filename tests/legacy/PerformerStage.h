// What the tests of legacy presentations share: the unit model template and a sheet picture in a memory package, the
// object pools and the battle land the performers' roots hang from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/scene/SceneObject.h"
#include "legacy/GameStuff.h"
#include "ui/common/resources/GameObjectPoolMgr.h"
#include "ui/common/resources/ResourceManager.h"

namespace wendle::legacy::test {

/// The model template: the performer on the root, its renderer on the child "body".
inline constexpr const char* kUnitModel = R"({"name":"unit","components":[{"type":"EntityPerformer",
  "fields":{"Renderer":"body","MainGo":"."}}],"children":[{"name":"body","components":[{"type":"SpriteRenderer"}]}]})";

/// The first bytes of a PNG picture of `w` x `h` pixels: enough for its size to be read.
inline std::string PngHeader(uint32_t w, uint32_t h) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            b.push_back(static_cast<char>((v >> shift) & 0xFF));
        }
    }
    b += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return b;
}

/// Packages the model template as "unit/unit" and a 512 x 256 sheet as "images/units.png", makes
/// the object pools and the land root, and answers the land. Needs a running engine.
inline eng::SceneObject* StagePerformers() {
    auto pkg = std::make_unique<eng::MemoryPackage>(std::string(ResourceManager::kDefaultPackageName));
    pkg->Add("all", ResourceManager::PackagePath("unit/unit.layout"), kUnitModel);
    pkg->Add("all", ResourceManager::PackagePath("images/units.png"), PngHeader(512, 256));
    eng::AssetSystem::Get().AddPackage(std::move(pkg));
    eng::SceneObject::Create("Pools")->AddComponent<GameObjectPoolMgr>();
    eng::SceneObject* land = eng::SceneObject::Create("land_root");
    GameStuff::SetLandRoot(&land->transform());
    return land;
}

}  // namespace wendle::legacy::test
