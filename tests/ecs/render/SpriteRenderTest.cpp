// The instanced sprite renderer: draw order by render queue, one draw per material and block
// with a material copy each, registration of new render entities, the uploaded arrays, the
// bindings and the helpers.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/render/SpriteComponents.h"
#include "ecs/render/SpriteRender.h"
#include "engine/ecs/SystemCatalogue.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Placement;

// Makes a new shader and material on each call, so two calls give two materials even with equal
// arguments. Registration tells them apart and hands out separate ids.
eng::MaterialPtr MaterialOf(int queue, const char* name) {
    auto shader = std::make_shared<eng::Shader>();
    shader->name = "Custom/SpriteInstanced";
    auto material = eng::Material::Create(shader, name);
    material->SetRenderQueue(queue);
    return material;
}

class SpriteRenderTest : public ::testing::Test {
protected:
    // Blocks hold 4 entities, which sets how sprites split into draws. Registration and rendering
    // share the presentation stage, and After makes registration run first, so a sprite created
    // before a frame is drawn in that same frame.
    SpriteRenderTest() : world("render", eng::ecs::WorldSettings{4}) {
        eng::ecs::SystemCatalogue c;
        c.Add<SpriteRegisterSystem>(Placement::In<eng::ecs::PresentationStage>())
            .Add<SpriteRenderingSystem>(Placement::In<eng::ecs::PresentationStage>().After<SpriteRegisterSystem>())
            .Add<SpriteSortingSytem>(Placement::In<eng::ecs::SimulationStage>());
        world.CreateSystems(c);
    }
    // Creates a sprite that still waits for registration: it carries a SpriteRenderRegister with
    // the material id, and the register system gives it a SpriteRenderID during the next frame.
    // The values derive from x so that each sprite can be recognised in the uploaded arrays: x = 3
    // gives position (3, 6, 0, 0) and angle 30.
    eng::ecs::Entity Sprite(int32_t materialId, float x) {
        auto& em = world.Entities();
        eng::ecs::Entity e =
            em.CreateEntity<SpritePosition, SpriteRotateZ, SpriteSize, SpriteScale, SpriteColor, SpritePivot,
                            SpriteAtlasRect, SpriteFlip, SpriteSortingLayer, SpriteRenderRegister>();
        em.SetComponent(e, SpriteRenderRegister{materialId});
        em.SetComponent(e, SpritePosition{{x, 2 * x, 0, 0}});
        em.SetComponent(e, SpriteRotateZ{x * 10});
        return e;
    }
    // Runs one whole frame, simulation before presentation, and returns a view of the storage's
    // draw list. It does not own the draws, so tests fetch it again after each frame.
    std::span<const DrawCall> Frame() {
        world.RunSimulation(1.0 / 30);
        world.RunPresentation(1.0 / 30);
        return SpriteFactory::RenderArchetypeStorage().Draws().Draws();
    }

    eng::test::EngineHarness h;
    eng::ecs::World world;
};

TEST_F(SpriteRenderTest, MaterialsDrawInRenderQueueOrder) {
    std::vector<int32_t> ids;
    // Registered in the order 3000, 2000, 2500, so neither the order of registration nor that of
    // creation matches the expected one. The material with queue 2000 was second, hence ids[1] in
    // the first draw.
    for (int queue : {3000, 2000, 2500}) {
        ids.push_back(SpriteRegisterSystem::RegisterSpriteMaterial(MaterialOf(queue, "m")));
        (void)Sprite(ids.back(), 1);
    }
    auto draws = Frame();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].queue, 2000);
    EXPECT_EQ(draws[1].queue, 2500);
    EXPECT_EQ(draws[2].queue, 3000);
    EXPECT_EQ(draws[0].renderId, ids[1]);
}

TEST_F(SpriteRenderTest, EachBlockIsOneDrawWithItsOwnMaterialCopyAndCopiesAreKept) {
    const auto material = MaterialOf(2000, "one");
    const int32_t id = SpriteRegisterSystem::RegisterSpriteMaterial(material);
    EXPECT_EQ(SpriteRegisterSystem::RegisterSpriteMaterial(material), id);  // one material, one id
    std::vector<eng::ecs::Entity> sprites;
    for (int i = 0; i < 10; ++i) {
        sprites.push_back(Sprite(id, static_cast<float>(i)));
    }
    auto draws = Frame();
    // Ten sprites at 4 to a block need 3 blocks. The test adds up the counts, so it does not
    // depend on which block is the part-filled one.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].count + draws[1].count + draws[2].count, 10);
    // The first block draws with the registered material itself. The blocks after it get copies,
    // so that each draw can hold its own arrays.
    EXPECT_EQ(draws[0].material, material);
    EXPECT_NE(draws[1].material, draws[0].material);
    EXPECT_NE(draws[2].material, draws[1].material);
    EXPECT_NE(draws[2].material, draws[0].material);

    // Destroys sprites 4 to 9 and leaves four, which fit one block and so make one draw.
    for (size_t i = 4; i < sprites.size(); ++i) {
        world.Entities().DestroyEntity(sprites[i]);
    }
    draws = Frame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].count, 4);
    // The registered material and the two copies are still held although one draw needs just the
    // first, so a later rise in sprites can use them again.
    EXPECT_EQ(SpriteFactory::RenderArchetypeStorage().RenderArchetypes()[0]->MaterialCount(), 3u);
}

TEST_F(SpriteRenderTest, ADrawCarriesTheFirstEntriesOfEveryArray) {
    const int32_t id = SpriteRegisterSystem::RegisterSpriteMaterial(MaterialOf(2000, "a"));
    (void)Sprite(id, 1);
    (void)Sprite(id, 3);
    auto draws = Frame();
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].arrays.size(), 9u);
    EXPECT_EQ(draws[0].arrays[0].name, "angleBuffer");
    // A span has no equality operator, so the values are copied into a vector for comparison.
    const auto values = [](std::span<const float> v) { return std::vector<float>(v.begin(), v.end()); };
    // Two sprites in a block with room for four: the array ends after two entries instead of
    // carrying the unused places. Positions take four floats each, so that array has 8 values.
    EXPECT_EQ(values(draws[0].arrays[0].values), (std::vector<float>{10, 30}));
    EXPECT_EQ(draws[0].arrays[1].name, "positionBuffer");
    EXPECT_EQ(values(draws[0].arrays[1].values), (std::vector<float>{1, 2, 0, 0, 3, 6, 0, 0}));
    EXPECT_EQ(draws[0].layer, 1);
    const eng::Vector4 sorting = SpriteFactory::RenderArchetypeStorage().Draws().sortingGlobalData;
    EXPECT_FLOAT_EQ(sorting.x, 0.2f);
    EXPECT_FLOAT_EQ(sorting.y, 0.02f);
}

TEST_F(SpriteRenderTest, AnUnregisteredIdIsFiledButNotDrawn) {
    (void)SpriteRegisterSystem::RegisterSpriteMaterial(MaterialOf(2000, "a"));
    // No material has the id 999. The register system still gives the entity its SpriteRenderID,
    // and the renderer finds no material for it and makes no draw.
    const eng::ecs::Entity e = Sprite(999, 1);
    auto draws = Frame();
    EXPECT_TRUE(draws.empty());
    ASSERT_TRUE(world.Entities().HasComponent<SpriteRenderID>(e));
    // The id is read as a group value, not as a plain component of the entity.
    EXPECT_EQ(world.Entities().GetGroupValue<SpriteRenderID>(e).id, 999);
}

TEST_F(SpriteRenderTest, BindingsAndRegistrationsAreCheckedOnce) {
    // A storage of the test's own, apart from the one SpriteFactory hands out, so the bad bindings
    // do not reach the shared one.
    RenderArchetypeStorage storage;
    auto bindings = MaterialPropertyAttribute::GetProperties();
    // Repeats one valid binding. Initialize throws for the duplicate, and the same storage accepts
    // the correct list afterwards.
    bindings.push_back(bindings[1]);
    EXPECT_THROW(storage.Initialize(bindings), SpriteRenderError);

    eng::test::LogCapture log;
    storage.Initialize(MaterialPropertyAttribute::GetProperties());
    storage.RegisterRender(7, MaterialOf(2000, "first"));
    // The second registration under id 7 is logged and dropped; the queue of 2000 shows that the
    // first material stays.
    storage.RegisterRender(7, MaterialOf(3000, "second"));
    EXPECT_TRUE(log.Contains("There is already registered archetype with id 7"));
    ASSERT_EQ(storage.RenderArchetypes().size(), 1u);
    EXPECT_EQ(storage.RenderArchetypes()[0]->RenderQueue, 2000);
}

TEST_F(SpriteRenderTest, ClearDropsTheMaterialsAndTheFramesDraws) {
    const auto material = MaterialOf(2000, "a");
    const int32_t id = SpriteRegisterSystem::RegisterSpriteMaterial(material);
    (void)Sprite(id, 1);
    ASSERT_EQ(Frame().size(), 1u);
    SpriteFactory::RenderArchetypeStorage().Clear();
    // The draw list is empty at once, without waiting for another frame.
    EXPECT_TRUE(SpriteFactory::RenderArchetypeStorage().Draws().Draws().empty());
    EXPECT_FALSE(SpriteFactory::RenderArchetypeStorage().ContainsRender(id));
    // The sprite still exists and still carries the old id, but that id has no material any more.
    EXPECT_TRUE(Frame().empty());
    // A new material must not get the old id, or the sprite left over from before Clear would
    // start to draw with it.
    EXPECT_NE(SpriteRegisterSystem::RegisterSpriteMaterial(MaterialOf(2000, "b")), id);
}

TEST(SpriteRenderUtilsTest, RemapAndTheQuad) {
    // The value keeps its relative place in the new range: 5 is halfway through 0 to 10, so it
    // becomes 0.5, and 0 is halfway through -1 to 1, so it becomes 5.
    EXPECT_FLOAT_EQ(SpriteRenderUtils::Remap(5, 0, 10, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(SpriteRenderUtils::Remap(0, -1, 1, 0, 10), 5.0f);
    const auto quad = SpriteRenderUtils::ConstructQuad();
    // The two triangles share the edge between vertices 1 and 2. The second runs along it in the
    // opposite direction, which gives both the same winding.
    EXPECT_EQ(quad.triangles, (std::array<int32_t, 6>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(quad.vertices[2].x, 0);
    EXPECT_EQ(quad.vertices[1].x, 1);
}

}  // namespace
}  // namespace wendle::test
