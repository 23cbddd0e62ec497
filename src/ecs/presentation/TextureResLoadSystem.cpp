// Loading the textures of entities and registering one material per texture.
#include "ecs/presentation/TextureResLoadSystem.h"

#include <string>
#include <vector>

#include "ecs/core/ResProcessor.h"
#include "ecs/presentation/BuildingMaterial.h"
#include "ecs/render/SpriteRender.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ecs/Query.h"
#include "engine/ui/Texture.h"
#include "util/game/StringMap.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Gives a MaterialID to entities that have a texture path but no material yet. The path key is
// resolved to an asset name, the texture is requested frame after frame until it arrives or fails,
// and a material is then made or reused and registered. Ordinary materials are cached per texture
// in the system, while the ids for the building texture live in the global BuildingMaterial.
// Attaching the id takes the entity out of the query, so whatever could not be finished is simply
// tried again in a later update.
BuildingMaterial& BuildingMaterial::Get() { return eng::Global<BuildingMaterial>(); }

void TextureResLoadSystem::OnCreate() {
    opaque_ = eng::Shader::Find("Custom/NormalOpaque");
    transparent_ = eng::Shader::Find("Custom/NormalTransparent");
    zWriteTransparent_ = eng::Shader::Find("Custom/ZWriteTransparent");
    if (!opaque_) {
        DebugLogger::LogError("shader not find:Csutom/SimpleSpriteRneder");
    }
    // Resolved once here, so that OnUpdate can recognise the building texture by comparing
    // integers.
    BUILDING_KEY = GetStringMapKey("images/building.png");
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<TexturePath, PerformerType>().Without<MaterialID>());
}

void TextureResLoadSystem::OnDestroy() {
    // The materials are destroyed explicitly while the map still holds them; after the clear there
    // would be no pointer left to reach them by.
    for (auto& [texture, material] : materialsDict_) {
        eng::DestroyImmediate(material.get());
    }
    materialsDict_.clear();
}

void TextureResLoadSystem::OnEnterBattle(int mode) {
    (void)mode;
    failed_.clear();  // the battle's map may hold what the last one lacked
}

void TextureResLoadSystem::OnExitBattle() { failed_.clear(); }

void TextureResLoadSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    // Ids are gathered here and attached after the loop, which keeps component changes apart from
    // the reads.
    std::vector<std::pair<eng::ecs::Entity, MaterialID>> loaded;
    const std::vector<eng::ecs::Entity> entities = query_->ToEntityArray();
    for (eng::ecs::Entity e : entities) {
        const TexturePath path = em.GetComponent<TexturePath>(e);
        // A texture that failed to load is not asked for every frame again: every entity drawn
        // with it would ask the cache anew, frame after frame, for nothing. Its entities are left
        // without a material, as while it loads.
        if (failed_.count(path.pathKey) != 0) {
            continue;
        }
        const std::string name = std::string(kTexturePath) + GetStringMapValue(path.pathKey);
        bool failed = false;
        // There are three outcomes: the failed flag, a null texture while loading, or a usable
        // texture. The flag has to be tested first, since the null test alone would treat a
        // failure as still loading.
        const eng::TexturePtr texture = ResProcessor::AllocateNodeAsync(name, &failed);
        if (failed) {
            failed_.insert(path.pathKey);
            eng::Logger::Write(eng::LogType::Warning,
                               "TextureResLoadSystem: " + name + " did not load; what is drawn with it is not drawn");
        }
        if (!texture) {
            continue;  // asked again next frame while it loads
        }
        // Builds a material for the current texture, with the raise added to the shader's own
        // queue: a queue of 3000 and a raise of 5 give 3005. A missing shader yields null and is
        // logged only the first time.
        auto make = [&](const std::shared_ptr<eng::Shader>& shader, int32_t raise) -> eng::MaterialPtr {
            if (!shader) {
                if (!missingLogged_) {
                    missingLogged_ = true;
                    eng::Logger::Write(eng::LogType::Error, "TextureResLoadSystem: a sprite shader is missing");
                }
                return nullptr;
            }
            eng::MaterialPtr material = eng::Material::Create(shader);
            material->mainTexture = texture;
            material->SetRenderQueue(shader->renderQueue + raise);
            return material;
        };
        if (path.pathKey == BUILDING_KEY) {
            BuildingMaterial& building = BuildingMaterial::Get();
            // The first building entity to get here creates the shared materials, and its
            // renderQueue sets their order; later ones reuse the stored ids.
            if (!building.Initialized) {
                std::vector<int32_t> ids;
                // Four raises make four materials. A path.renderQueue of 10 gives raises 13 and 14
                // for NormalState, then 15 and 16 for TopState.
                for (int32_t raise = 3; raise <= 6; ++raise) {
                    eng::MaterialPtr material = make(zWriteTransparent_, path.renderQueue + raise);
                    if (!material) {
                        break;
                    }
                    ids.push_back(SpriteRegisterSystem::RegisterSpriteMaterial(material));
                }
                // Without the shader the list falls short, Initialized stays false and the entity
                // is tried again next update.
                if (ids.size() != 4) {
                    continue;
                }
                building.NormalState = {ids[0], ids[1]};
                building.TopState = {ids[2], ids[3]};
                building.Initialized = true;
            }
            loaded.emplace_back(e, MaterialID{building.NormalState[0], building.NormalState[1]});
            continue;
        }
        // The texture alone is the key, so the first entity to use it settles transparency and
        // queue for all that share it.
        auto cached = materialsDict_.find(texture.get());
        if (cached == materialsDict_.end()) {
            eng::MaterialPtr material = path.isTransparent ? make(transparent_, path.renderQueue) : make(opaque_, 0);
            if (!material) {
                continue;
            }
            cached = materialsDict_.emplace(texture.get(), std::move(material)).first;
        }
        loaded.emplace_back(e, MaterialID{SpriteRegisterSystem::RegisterSpriteMaterial(cached->second), 0});
    }
    for (const auto& [e, material] : loaded) {
        em.AddComponent(e, material);
    }
}

}  // namespace wendle
