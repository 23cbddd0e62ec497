// A small sprite scene through the presentation systems and the renderer: the frame's draw
// list as JSON equals its golden file. WENDLE_WRITE_GOLDEN=1 rewrites the file from this run.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/Archetype.h"
#include "ecs/Placement.gen.h"
#include "ecs/render/PListParser.h"
#include "ecs/render/SpriteRender.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

// One group, "fx/spark", with two unlike frames. The first fills its 32 by 32 source. The second
// is trimmed to 24 by 28 at offset (4, 2), so the scene also goes through the code that handles
// trimmed sprites.
constexpr const char* kSheet =
    R"({"frames":{"fx/spark/1":{"sourceSize":{"w":32,"h":32},"frame":{"x":0,"y":0,"w":32,"h":32},
    "spriteSourceSize":{"x":0,"y":0,"w":32,"h":32}},"fx/spark/2":{"sourceSize":{"w":32,"h":32},
    "frame":{"x":32,"y":0,"w":24,"h":28},"spriteSourceSize":{"x":4,"y":2,"w":24,"h":28}}},
    "meta":{"image":"images/fx.png","size":{"w":64,"h":64}}})";

// Each call makes a new shader and material, so the two materials of the scene get separate ids.
eng::MaterialPtr MaterialOf(int queue, const char* name) {
    auto shader = std::make_shared<eng::Shader>();
    shader->name = "Custom/SpriteInstanced";
    auto material = eng::Material::Create(shader, name);
    material->SetRenderQueue(queue);
    return material;
}

TEST(SpriteSceneSnapshotTest, TheDrawListOfASmallSceneEqualsItsGoldenFile) {
    // Comes before the world because RunFrames on this harness is what drives the world's systems
    // further down.
    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em = CreateDefaultEntityWorld().Entities();
    ECSHelper::SetTimeScale(1, 1);
    ASSERT_TRUE(PListParser::AddPList(GetStringMapKey("fx"), kSheet));
    // The material with the higher queue is registered first, so the order of the draws in the
    // file comes from the queue and not from registration.
    const int32_t top = SpriteRegisterSystem::RegisterSpriteMaterial(MaterialOf(3000, "top"));
    const int32_t ground = SpriteRegisterSystem::RegisterSpriteMaterial(MaterialOf(2000, "ground"));
    struct Sprite {
        eng::Vector2 at;
        int32_t frame;
        int32_t material;
        bool flip;
    };
    // The full frame is drawn with the top material. The trimmed frame is drawn twice with the
    // ground material, flipped and unflipped, so both forms land in the same file.
    for (const Sprite& s :
         {Sprite{{1, 2}, 0, top, false}, Sprite{{-3, 0.5f}, 1, ground, true}, Sprite{{0, -1}, 1, ground, false}}) {
        const auto e = em.CreateEntityOf(*Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefSprite));
        Position p;
        p.position = s.at;
        em.SetComponent(e, p);
        em.SetComponent(e, Scale{{1, 1}});
        em.SetComponent(e, UserDefColor{{1, 0.5f, 0.25f, 1}});
        DefSpriteReq req;
        // The sheet must be asked for under the key it was added with, and the sprite by its group
        // name without the frame number.
        req.plistId = GetStringMapKey("fx");
        req.spriteKey = GetStringMapKey("fx/spark");
        req.pivot = {0.5f, 0.5f};
        em.SetComponent(e, req);
        DefSpritePlay play;
        // Frames count from 0, so the two frames of the group have the indexes 0 and 1, and
        // maxIndex is the last index, not the number of frames.
        play.index = s.frame;
        play.maxIndex = 1;
        play.flipX = s.flip;
        em.SetComponent(e, play);
        em.AddComponent(e, MaterialID{s.material, 0});
    }
    // A fixed number of frames with a fixed step keeps the result repeatable. Changing either can
    // change the draw list and so call for a new golden file.
    h.RunFrames(3, 1.0 / 30.0);
    // The added newline is part of the comparison, so the golden file has to end with one too.
    const std::string actual = SpriteFactory::RenderArchetypeStorage().Draws().ToJson() + "\n";

    const std::string path = eng::test::SourceDir() + "/testdata/ecs/sprite-scene.json";
    // The null check comes first because building a string from a null pointer is undefined. Any
    // value other than exactly "1" leaves the file alone.
    if (const char* write = std::getenv("WENDLE_WRITE_GOLDEN"); write && std::string(write) == "1") {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is opened for reading below. Binary mode keeps line ends the same on
        // every platform.
        std::ofstream(path, std::ios::binary) << actual;
    }
    std::ifstream in(path, std::ios::binary);
    // Stops with the path in the message; without it an absent file would show up as a long
    // difference against empty text.
    ASSERT_TRUE(in) << "no golden file " << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(actual, golden.str());
}

}  // namespace
}  // namespace wendle::test
