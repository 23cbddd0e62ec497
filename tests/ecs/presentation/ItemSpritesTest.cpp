// Item sprites of units and buildings: textures turned into shared materials, the building
// materials, the layers of a state with their depths, hiding, and the unit's lifted place.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigHelper.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "ecs/core/BattleHandlerTriggers.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/ResProcessor.h"
#include "ecs/factory/Archetype.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/BuildingMaterial.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/render/SpriteRender.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"
#include "engine/ui/UiAssets.h"
#include "support/EngineHarness.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Answers loads when told to; counts them.
class HeldSource final : public IResNodeSource {
public:
    // Only records the request: the callback is kept, so the texture stays outstanding until the
    // test calls Finish. Starts are counted per path, which shows whether two users shared one
    // load.
    void LoadAsync(const std::string& path, std::function<void(eng::TexturePtr)> done) override {
        ++starts[path];
        pending.emplace_back(path, std::move(done));
    }
    // Answers every held request with a small texture, then forgets them so that a second call
    // does not answer twice. A callback must not start another load from here, as that would grow
    // pending while the loop walks it.
    void Finish() {
        for (auto& [path, done] : pending) {
            done(eng::Texture::Create(4, 4, path));
        }
        pending.clear();
    }
    std::map<std::string, int> starts;
    std::vector<std::pair<std::string, std::function<void(eng::TexturePtr)>>> pending;
};

// A package that lacks every texture: each load fails, at once or when told to; counts the loads.
class MissingSource final : public IResNodeSource {
public:
    // When true, done runs inside LoadAsync, before the caller gets control back; when false, the
    // failure waits for Finish. The two orders take the caller through different paths.
    bool atOnce = false;
    void LoadAsync(const std::string& path, std::function<void(eng::TexturePtr)> done) override {
        ++starts[path];
        if (atOnce) {
            // A null texture is how a source reports a failed load.
            done(nullptr);
        } else {
            pending.push_back(std::move(done));
        }
    }
    void Finish() {
        for (auto& done : pending) {
            done(nullptr);
        }
        pending.clear();
    }
    std::map<std::string, int> starts;
    std::vector<std::function<void(eng::TexturePtr)>> pending;
};

// Builds a state with one frame and the given number of child states, each childless, so the
// recursion is one level deep. The state itself counts as a layer too: State(2) gives three
// layers, State(0) gives one.
std::shared_ptr<STATE_DATA> State(int children) {
    auto s = std::make_shared<STATE_DATA>();
    FRAME_DATA f;
    f.nX = 10;
    f.nY = 5;
    // The building test reads this width back as the x size of the first layer's sprite.
    f.nWidth = 40;
    f.nHeight = 30;
    f.nOW = 40;
    f.nOH = 30;
    s->frameList.push_back(f);
    for (int i = 0; i < children; ++i) {
        s->childStateList.push_back(State(0));
    }
    return s;
}

// Sets up a world whose textures arrive only when the test says so, with one building item and one
// unit item registered. A typical test makes an entity with MakeItem, steps once so that the load
// is requested, calls source.Finish, then steps again so that materials and layers can be made.
class ItemSpritesTest : public ::testing::Test {
protected:
    // The loader finds its shaders when it is made, with the world.
    ItemSpritesTest() : em((RegisterShaders(), CreateDefaultEntityWorld().Entities())) {
        ECSHelper::SetTimeScale(1, 1);
        ResProcessor::SetSource(&source);
        AddItem(5, 2);    // a building of three layers
        AddItem(301, 0);  // a unit of one
    }
    // The body of a destructor runs before the members are destroyed, so the processor lets go of
    // source while it still exists.
    ~ItemSpritesTest() override { ResProcessor::SetSource(nullptr); }
    // Static because the constructor calls it through the comma operator while em is still being
    // initialised. It needs the harness, which is declared before em and so is already there.
    static void RegisterShaders() {
        for (const char* name : {"Custom/NormalOpaque", "Custom/NormalTransparent", "Custom/ZWriteTransparent"}) {
            eng::UiAssets::Current()->RegisterShader(name);
        }
    }
    // The item is put into Config first, because the parse that follows is given nothing but its
    // id. The state name "static" has to match the one MakeItem sets as the current state.
    void AddItem(int32_t id, int children) {
        auto item = std::make_shared<Item>();
        item->id = id;
        item->m_data.stateList["static"] = State(children);
        Config::AddItem(id, item);
        ConfigHelper::TryParseUnitECSData(id);
    }
    // Makes an entity of the given archetype that is ready to request its texture. The layer count
    // is not derived from the item, so the caller passes one that fits it: 3 for item 5, 1 for
    // item 301, or 0 for a state without layers.
    Entity MakeItem(Archetype::E_Archetype kind, int32_t itemId, const char* texture, int32_t queue, int32_t layers) {
        const Entity e = em.CreateEntityOf(*Archetype::GetArchetype(kind));
        em.WriteComponent<ConfigID>(e).itemId = itemId;
        em.SetComponent(e, CurrentState{GetStringMapKey("static"), layers});
        em.SetComponent(e, TexturePath{true, GetStringMapKey(texture), queue});
        em.SetComponent(e, Scale{{1, 1}});
        return e;
    }
    void Step(int n = 1) { h.RunFrames(n, 1.0 / 30.0); }
    // Copies the layer entities out of the list, so a test can still ask about them after the item
    // is hidden or destroyed.
    std::vector<Entity> Layers(Entity e) {
        std::vector<Entity> out;
        for (const ItemSprite& layer : em.ReadList<ItemSprite>(e)) {
            out.push_back(layer.sprite);
        }
        return out;
    }

    // Has to stay ahead of em, whose initialiser registers shaders and creates the world with the
    // engine already running.
    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
    HeldSource source;
};

TEST_F(ItemSpritesTest, OneAtlasIsOneMaterialWhateverTheQueue) {
    const Entity a = MakeItem(Archetype::E_Archetype::Army_Infantry, 301, "images/unit.png", 1, 1);
    const Entity b = MakeItem(Archetype::E_Archetype::Army_Infantry, 301, "images/unit.png", 7, 1);
    // This step sends the request; the source holds it, so neither entity can have a material yet.
    Step();
    EXPECT_FALSE(em.HasComponent<MaterialID>(a));  // nothing until the texture is there
    source.Finish();
    Step();
    ASSERT_TRUE(em.HasComponent<MaterialID>(a));
    ASSERT_TRUE(em.HasComponent<MaterialID>(b));
    EXPECT_EQ(em.GetComponent<MaterialID>(a).material, em.GetComponent<MaterialID>(b).material);
    EXPECT_EQ(source.starts.at("Assets/AbRes/images/unit.png"), 1);  // one load for both
    // A path with ".." in it is turned down before it reaches the source: the result is null and
    // no start is counted.
    EXPECT_EQ(ResProcessor::AllocateNodeAsync("Assets/AbRes/../secret.png"), nullptr);
    EXPECT_EQ(source.starts.count("Assets/AbRes/../secret.png"), 0u);
}

// A battle whose textures are all missing asks the loader once per name, however many entities
// are drawn with it and however many frames go by, and says so once per name; its entities stay
// without a material. The next battle (or the map after one) asks once again.
TEST_F(ItemSpritesTest, AMissingTextureIsAskedForOncePerNameInABattle) {
    // The whole battle is played twice, once for each way a load can fail, and the same counts are
    // expected.
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "failing at once" : "failing later");
        MissingSource missing;
        missing.atOnce = atOnce;
        // Clears what earlier loads left in the cache, so the counts of this pass start from
        // nothing.
        ResProcessor::ClearAll();
        ResProcessor::SetSource(&missing);
        eng::test::LogCapture log;
        std::vector<Entity> made;
        // Three entities share a.png and one uses b.png; with the building added below, five
        // entities ask for three names.
        for (const char* texture : {"images/a.png", "images/a.png", "images/b.png", "images/a.png"}) {
            made.push_back(MakeItem(Archetype::E_Archetype::Army_Infantry, 301, texture, 0, 1));
        }
        made.push_back(MakeItem(Archetype::E_Archetype::Building, 5, "images/building.png", 0, 3));
        // The battle is entered before the first step, so the first requests already fall inside
        // it.
        TriggerEnterBattleHandlers(0);
        Step(2);
        // Has an effect only in the later-failing pass; when loads fail at once, nothing is
        // pending.
        missing.Finish();
        Step(30);
        // The cache forgetting its loads (a logout's clearing) does not bring the battle's asks back.
        ResProcessor::ClearAll();
        Step(30);
        const std::map<std::string, int> once = {{"Assets/AbRes/images/a.png", 1},
                                                 {"Assets/AbRes/images/b.png", 1},
                                                 {"Assets/AbRes/images/building.png", 1}};
        // Comparing the whole map also shows that no other path was requested.
        EXPECT_EQ(missing.starts, once);
        size_t said = 0;
        for (const auto& [type, text] : log.Messages()) {
            // A result of 0 from rfind with start position 0 means that the text begins with the
            // prefix, so messages from elsewhere are not counted.
            said += text.rfind("TextureResLoadSystem: ", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(said, 3u);
        for (const Entity e : made) {
            EXPECT_FALSE(em.HasComponent<MaterialID>(e));
            EXPECT_FALSE(em.HasComponent<SpriteCreated>(e));
        }
        // The battle ends: with the cache cleared, the entities ask once again.
        TriggerExitBattleHandlers();
        Step(2);
        missing.Finish();
        Step(5);
        for (const auto& [name, count] : missing.starts) {
            // The count runs over the whole pass: one request during the battle and one after it.
            EXPECT_EQ(count, 2) << name;
        }
        // Without this the entities of the first pass would still be there in the second and add
        // their own requests.
        for (const Entity e : made) {
            em.DestroyEntity(e);
        }
        Step();
        // The local source dies at the end of this pass, so the processor is pointed back at the
        // fixture's source first.
        ResProcessor::SetSource(&source);
    }
}

TEST_F(ItemSpritesTest, TheFirstBuildingTextureFixesTheFourBuildingMaterials) {
    const Entity first = MakeItem(Archetype::E_Archetype::Building, 5, "images/building.png", 10, 3);
    Step();
    source.Finish();
    Step(3);
    const BuildingMaterial& building = BuildingMaterial::Get();
    ASSERT_TRUE(building.Initialized);
    const MaterialID m = em.GetComponent<MaterialID>(first);
    EXPECT_EQ(m.material, building.NormalState[0]);
    EXPECT_EQ(m.subMaterial, building.NormalState[1]);
    // A different queue value and no second Finish: the later building has to get its material
    // from what the first one fixed.
    const Entity later = MakeItem(Archetype::E_Archetype::Building, 5, "images/building.png", 99, 3);
    Step(2);
    EXPECT_EQ(em.GetComponent<MaterialID>(later).material, building.NormalState[0]);

    const std::vector<Entity> layers = Layers(first);
    ASSERT_EQ(layers.size(), 3u);
    // The state's own layer takes the first material, and both child layers share the second.
    EXPECT_EQ(em.GetComponent<SpriteRenderRegister>(layers[0]).materialId, building.NormalState[0]);
    EXPECT_EQ(em.GetComponent<SpriteRenderRegister>(layers[1]).materialId, building.NormalState[1]);
    EXPECT_EQ(em.GetComponent<SpriteRenderRegister>(layers[2]).materialId, building.NormalState[1]);
    const float d0 = em.GetComponent<SpriteSortingLayer>(layers[0]).layer.y;
    const float d1 = em.GetComponent<SpriteSortingLayer>(layers[1]).layer.y;
    const float d2 = em.GetComponent<SpriteSortingLayer>(layers[2]).layer.y;
    // Neighbouring layers lie 0.00005 apart in depth. The tolerance is a fiftieth of that, which
    // allows for float rounding but still tells one step from none or two.
    EXPECT_NEAR(d1 - d0, 0.00005f, 1e-6f);
    EXPECT_NEAR(d2 - d1, 0.00005f, 1e-6f);
    EXPECT_EQ(em.GetComponent<SpriteSize>(layers[0]).size.x, 40);  // the frame rectangle's size
}

TEST_F(ItemSpritesTest, AStateOfNoLayersIsCreatedEmpty) {
    const Entity e = MakeItem(Archetype::E_Archetype::Army_Infantry, 301, "images/unit.png", 0, 0);
    Step();
    source.Finish();
    Step(2);
    // SpriteCreated is expected even though there is nothing to draw, so it means the state was
    // handled, not that layers exist.
    EXPECT_TRUE(em.HasComponent<SpriteCreated>(e));
    EXPECT_TRUE(em.ReadList<ItemSprite>(e).empty());
}

TEST_F(ItemSpritesTest, AUnitIsDrawnAtItsLiftedCentreAndMadeAnewWhenShownAgain) {
    const Entity e = MakeItem(Archetype::E_Archetype::Army_Infantry, 301, "images/unit.png", 0, 1);
    Position p;
    // Only the lift is set and the rest of the position stays at its defaults, so the sprite's y
    // below comes from the lift alone.
    p.fluctuate = 0.5f;
    em.SetComponent(e, p);
    Step();
    source.Finish();
    Step(2);
    ASSERT_EQ(Layers(e).size(), 1u);
    const Entity first = Layers(e)[0];
    EXPECT_FLOAT_EQ(em.GetComponent<SpritePosition>(first).pos.y, 0.5f);
    // The lift enters the depth as well: 1 - (10 + 0.5) / 20 gives 0.475, where no lift would give
    // 0.5.
    EXPECT_FLOAT_EQ(em.GetComponent<SpriteSortingLayer>(first).layer.y, 1.0f - 10.5f / 20.0f);

    // Hiding destroys the layer entity and takes SpriteCreated away, which lets the layers be made
    // again later.
    em.RemoveComponent<VisibleState>(e);
    Step();
    EXPECT_FALSE(em.Exists(first));
    EXPECT_FALSE(em.HasComponent<SpriteCreated>(e));
    em.AddComponent<VisibleState>(e);
    // One step is enough here and Finish is not called again, because the texture arrived before
    // the unit was hidden.
    Step();
    ASSERT_EQ(Layers(e).size(), 1u);
    // The kept handle shows that showing the unit makes a new layer entity instead of bringing the
    // old one back.
    EXPECT_NE(Layers(e)[0], first);
    EXPECT_TRUE(em.Exists(Layers(e)[0]));
}

TEST_F(ItemSpritesTest, AGoneItemReleasesItsLayers) {
    const Entity e = MakeItem(Archetype::E_Archetype::Building, 5, "images/house.png", 0, 3);
    Step();
    source.Finish();
    Step(2);
    // Taken before the item is destroyed, since its list cannot be read afterwards.
    const std::vector<Entity> layers = Layers(e);
    ASSERT_EQ(layers.size(), 3u);
    em.DestroyEntity(e);
    Step();
    for (Entity layer : layers) {
        EXPECT_FALSE(em.Exists(layer));
    }
    // Its other retained records are released elsewhere; the layers' list is gone.
    EXPECT_FALSE(em.Exists(e) && em.HasComponent<ItemSprite>(e));
}

}  // namespace
}  // namespace wendle::test
