// The shared sprite material cache.
#include "ui/common/render/SharedSpriteMaterial.h"

#include "engine/core/GlobalState.h"
#include "util/game/UtilityScene.h"

namespace wendle {

namespace {
// Caches one material per pair of texture and shader in a process-wide map, filling entries on
// request and destroying them together on a clear.
struct State {
    SharedSpriteMaterial::MatDict matDict;
};
}  // namespace

eng::MaterialPtr SharedSpriteMaterial::GetMaterial(const eng::TexturePtr& texture,
                                                   const std::shared_ptr<eng::Shader>& shader) {
    if (!texture || !shader) {
        return nullptr;
    }
    // Indexing inserts an empty slot for a new pair, so the one test below covers both a first
    // request and a material destroyed since.
    eng::MaterialPtr& slot = eng::Global<State>().matDict[TexKey{texture, shader}];
    if (!eng::Alive(slot)) {
        slot = eng::Material::Create(shader);
        slot->mainTexture = texture;
    }
    return slot;
}

void SharedSpriteMaterial::Clear() {
    MatDict& dict = eng::Global<State>().matDict;
    for (const auto& [key, mat] : dict) {
        Utility::DestroyImmediate(mat.get());
    }
    dict.clear();
}

const SharedSpriteMaterial::MatDict& SharedSpriteMaterial::_matDict() { return eng::Global<State>().matDict; }

}  // namespace wendle
