// Effects, attachments and unit sounds: building fires, the effect queue, attached sprites, and
// movement loops and one-shot lines through the unit voice port.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/UnitVoicePort.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/core/AutoDestroyByTime.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/ResProcessor.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Performance.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/presentation/ParticleEffectSystem.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using Action = AnimationID::Action;

// Records the voice calls; one handle per item's move clip, 0 for item 0 (no sound pack).
class RecordingVoices final : public UnitVoicePort {
public:
    // The three entry points differ only in the word they record, so a test can tell from the log
    // which of them the sound system chose.
    int32_t PlaySoundByUnit(int32_t unitId, EVoiceType type) override { return Play("unit", unitId, type); }
    int32_t PlaySoundByHero(int32_t heroId, EVoiceType type) override { return Play("hero", heroId, type); }
    int32_t PlaySoundByBullet(int32_t bulletId, EVoiceType type) override { return Play("bullet", bulletId, type); }
    void StopSound(int32_t handleId) override { stops.push_back(handleId); }

    // Both logs keep the order of the calls and any repeats, which the tests compare as whole
    // lists.
    std::vector<std::string> plays;
    std::vector<int32_t> stops;

private:
    // An entry reads "kind id type" with the voice type as a number, as in "unit 310 4". The
    // handle depends on the id alone: item 310 gives 1310 each time, so two units of one item
    // share a handle.
    int32_t Play(const char* who, int32_t id, EVoiceType type) {
        plays.push_back(std::string(who) + " " + std::to_string(id) + " " + std::to_string(static_cast<int>(type)));
        return id == 0 ? 0 : 1000 + id;
    }
};

// Every effect group but "fx/nowhere_in_sheets" has 4 frames in "plist_effect".
class EffectFrames final : public ISpriteSheetFrames {
public:
    // A count of 0 tells the caller that no sheet holds the group. Any other sheet key gets 0 as
    // well, so effects have to ask for "plist_effect".
    int32_t FrameCount(int32_t plistKey, int32_t spriteKey) override {
        return plistKey == PListSpriteConst::Const().plist_effect &&
                       spriteKey != GetStringMapKey("fx/nowhere_in_sheets")
                   ? 4
                   : 0;
    }
};

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() : em(CreateDefaultEntityWorld().Entities()) {
        ECSHelper::SetTimeScale(1, 1);
        voices = std::make_shared<RecordingVoices>();
        UnitVoicePort::Install(voices);
        ISpriteSheetFrames::Install(&frames);
    }
    ~EffectsTest() override {
        // Both were installed for the whole process, and `frames` is handed over as a plain
        // pointer to a member, so it has to be withdrawn before the fixture goes.
        UnitVoicePort::Install(nullptr);
        ISpriteSheetFrames::Install(nullptr);
    }
    Entity Building(int32_t itemId, int32_t hp, int32_t max) {
        const Entity e = em.CreateEntity<UnitBuildingType, HP, HPMaxVariable, ConfigID, VisibleState, Position>();
        em.WriteComponent<ConfigID>(e).itemId = itemId;
        em.WriteComponent<HP>(e).value = hp;
        em.SetComponent(e, HPMaxVariable{max, max});
        return e;
    }
    std::vector<Entity> All(eng::ecs::QueryDesc desc) { return eng::ecs::Query(em, std::move(desc)).ToEntityArray(); }
    // Counts by the link that each fire keeps to its building, so the fires of other buildings in
    // the same test do not disturb the result.
    size_t FiresOn(Entity building) {
        size_t n = 0;
        for (Entity fire : All(eng::ecs::QueryDesc{}.With<BuildingFireSprite>())) {
            n += em.GetComponent<BuildingFireSprite>(fire).building == building ? 1 : 0;
        }
        return n;
    }
    void Step(int n = 1) { h.RunFrames(n, 1.0 / 30.0); }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
    std::shared_ptr<RecordingVoices> voices;
    EffectFrames frames;
};

TEST_F(EffectsTest, ABuildingBurnsBelowHalfOnceInItsLife) {
    // The limit is strict: 50 of 100 does not burn, 49 does. Item 17 does not burn even at 10 of
    // 100, and neither does a building already at 0.
    const Entity half = Building(5, 50, 100);
    const Entity low = Building(5, 49, 100);
    const Entity wall = Building(17, 10, 100);
    const Entity ruin = Building(5, 0, 100);
    Step();
    EXPECT_EQ(FiresOn(half), 0u);
    EXPECT_EQ(FiresOn(wall), 0u);
    EXPECT_EQ(FiresOn(ruin), 0u);
    ASSERT_EQ(FiresOn(low), 1u);
    const Entity fire = All(eng::ecs::QueryDesc{}.With<BuildingFireSprite>()).at(0);
    EXPECT_EQ(em.GetComponent<SyncParentNode>(fire).type, SyncParentNode::SyncType::Center);
    EXPECT_FLOAT_EQ(em.GetComponent<SyncParentNode>(fire).offset.y, 0.5f);
    EXPECT_EQ(em.GetComponent<DefSpriteReq>(fire).playType, EffectPlayStyle::Loop);
    EXPECT_EQ(em.GetComponent<DefSpriteReq>(fire).plistId, PListSpriteConst::Const().plist_effect);

    // Being back above half puts the fire out within a frame, but the building keeps its mark, so
    // dropping to 40 afterwards lights nothing.
    em.WriteComponent<HP>(low).value = 51;  // repaired
    Step();
    EXPECT_EQ(FiresOn(low), 0u);
    em.WriteComponent<HP>(low).value = 40;
    Step(2);
    EXPECT_EQ(FiresOn(low), 0u);  // never again
}

// Without a sheet that holds the fire's frames no fire is made: its sprite would ask for the picture of
// the empty name. The building is not looked at again.
TEST_F(EffectsTest, NoSheetHoldingTheFireMakesNoFire) {
    // Withdrawn before the building exists, so its only look at the sheets finds no frames.
    ISpriteSheetFrames::Install(nullptr);
    const Entity low = Building(5, 10, 100);
    Step(2);
    EXPECT_TRUE(All(eng::ecs::QueryDesc{}.With<BuildingFireSprite>()).empty());
    // The mark is set although nothing was made. That is why bringing the sheets back below
    // changes nothing for this building.
    EXPECT_TRUE(em.HasComponent<BuildingFireCreated>(low));
    ISpriteSheetFrames::Install(&frames);
    Step();
    EXPECT_EQ(FiresOn(low), 0u) << "once in its life";
}

TEST_F(EffectsTest, AFireGoesWithItsBuildingOrAtZero) {
    const Entity gone = Building(5, 10, 100);
    const Entity razed = Building(5, 10, 100);
    Step();
    // Both fires must be burning first, or the empty result at the end would prove nothing.
    ASSERT_EQ(FiresOn(gone) + FiresOn(razed), 2u);
    em.DestroyEntity(gone);
    // The razed building still exists, so its fire has to end through the hit points and not
    // through a lost parent.
    em.WriteComponent<HP>(razed).value = 0;
    Step();
    EXPECT_TRUE(All(eng::ecs::QueryDesc{}.With<BuildingFireSprite>()).empty());
}

TEST_F(EffectsTest, AttachedSpritesFollowTheirParentAndDieWithIt) {
    const Entity parent = em.CreateEntity<Position, DepthSort>();
    Position p;
    p.position = {1, 2};
    p.center = {3, 4};
    // The fluctuation is counted for a sprite attached to the centre but not for one attached to
    // the position, as the two y values below show.
    p.fluctuate = 0.25f;
    em.SetComponent(parent, p);
    em.SetComponent(parent, DepthSort{3, 0});
    const Entity onCenter = em.CreateEntity<SyncParentNode, DepthSort, Position>();
    // The 7 becomes the child's own sorting offset, while `true` lets it take over the sorting
    // layer of its parent.
    em.SetComponent(onCenter, SyncParentNode{parent, {0, 0.5f}, SyncParentNode::SyncType::Center, true, 7});
    const Entity onPosition = em.CreateEntity<SyncParentNode, DepthSort, Position>();
    em.SetComponent(onPosition, SyncParentNode{parent, {0, 0}, SyncParentNode::SyncType::Position, false, 0});
    Step(2);
    const Position& c = em.GetComponent<Position>(onCenter);
    EXPECT_FLOAT_EQ(c.position.x, 3);
    // Centre 4, offset 0.5 and fluctuation 0.25 add up to 4.75.
    EXPECT_FLOAT_EQ(c.position.y, 4.75f);
    EXPECT_TRUE(c.overrideSpriteOffset);
    EXPECT_EQ(em.GetComponent<DepthSort>(onCenter).sortingLayer, 3);
    EXPECT_FLOAT_EQ(em.GetComponent<DepthSort>(onCenter).offsetSortingY, 7);
    const Position& q = em.GetComponent<Position>(onPosition);
    EXPECT_FLOAT_EQ(q.position.x, 1);
    // With the fluctuation this would be 2.25.
    EXPECT_FLOAT_EQ(q.position.y, 2);
    EXPECT_FALSE(q.overrideSpriteOffset);  // drawn with its own sprite offset
    // Nothing destroys the children directly; they have to notice that their parent is gone.
    em.DestroyEntity(parent);
    Step(2);
    EXPECT_FALSE(em.Exists(onCenter));
    EXPECT_FALSE(em.Exists(onPosition));
}

// A test changes a unit's action with `Act`, runs a frame so that the sound system sees it, and
// calls `Settle` before the next change.
class SoundTest : public EffectsTest {
protected:
    // `itemId` picks the clip and so the handle, `instance` is the key under which a held loop is
    // found, and `type` decides between the unit and the hero voice.
    Entity Unit(int32_t itemId, int64_t instance, ItemType type = ItemType::Army) {
        const Entity e = em.CreateEntity<AnimationID, ConfigID, LinearMoveRequest>();
        ConfigID& config = em.WriteComponent<ConfigID>(e);
        config.itemId = itemId;
        config.instanceId = instance;
        config.type = type;
        return e;
    }
    // Sets the action as the battle systems do; the row system brings `lastAction` up later.
    void Act(Entity e, Action action) { em.WriteComponent<AnimationID>(e).action = action; }
    // Brings `lastAction` level with the action by hand. The next `Act` is then a change away from
    // a settled action, just as in a running battle.
    void Settle(Entity e) {
        AnimationID& id = em.WriteComponent<AnimationID>(e);
        id.lastAction = id.action;
    }
};

TEST_F(SoundTest, AMoveHoldsOneLoopThatFireOrIdleStops) {
    ASSERT_NE(SoundPlaySystem::Instance(), nullptr);
    const Entity a = Unit(310, 1);
    Act(a, Action::Move);
    Step();
    EXPECT_EQ(voices->plays, (std::vector<std::string>{"unit 310 4"}));
    // The loop is held under the instance id 1, and its value is the handle that the recording
    // port returned: 1000 + 310.
    EXPECT_EQ(SoundPlaySystem::Instance()->HeldLoops().at(1), 1310);
    Settle(a);
    Act(a, Action::Fire);
    Step();
    EXPECT_EQ(voices->stops, (std::vector<int32_t>{1310}));
    EXPECT_TRUE(SoundPlaySystem::Instance()->HeldLoops().empty());
    Settle(a);
    // The loop was released when the unit fired, so the count of stops must remain at 1.
    Act(a, Action::Idle);  // a stop with nothing held stops nothing
    Step();
    EXPECT_EQ(voices->stops.size(), 1u);
}

TEST_F(SoundTest, UnitsOnOneClipEachHoldItsHandle) {
    const Entity a = Unit(310, 1);
    const Entity b = Unit(310, 2);
    // Item 0 gets handle 0 from the port. Its play call is still made, but there is nothing to
    // hold or to stop later.
    const Entity silent = Unit(0, 3);
    const Entity hero = Unit(6001, 4, ItemType::Hero);
    for (Entity e : {a, b, silent, hero}) {
        Act(e, Action::Move);
    }
    Step();
    // Four units move, and three loops are held: two of item 310 and the hero's.
    EXPECT_EQ(SoundPlaySystem::Instance()->HeldLoops().size(), 3u);  // handle 0 holds nothing
    EXPECT_EQ(SoundPlaySystem::Instance()->HeldLoops().at(1), SoundPlaySystem::Instance()->HeldLoops().at(2));
    EXPECT_EQ(voices->plays.back(), "hero 6001 4");
    Settle(a);
    Act(a, Action::Idle);
    Step();
    // Only the first unit's hold is released; the second still holds the same handle and needs a
    // stop of its own.
    EXPECT_EQ(voices->stops, (std::vector<int32_t>{1310}));
    Settle(b);
    Act(b, Action::Idle);
    Step();
    EXPECT_EQ(voices->stops, (std::vector<int32_t>{1310, 1310}));  // the player counts the holders
}

TEST_F(SoundTest, OneShotLinesGoByKindAndLeavingABattleDropsTheQueues) {
    SoundPlaySystem& sounds = *SoundPlaySystem::Instance();
    sounds.SoundCommonList.push_back({7, SoundUnitType::Bullet, EVoiceType::BulletHit1});
    sounds.SoundCommonList.push_back({301, SoundUnitType::Army, EVoiceType::UnitDrop});
    sounds.SoundCommonList.push_back({6001, SoundUnitType::Hero, EVoiceType::UnitOrder});
    // A request of kind None has no voice to go to. It is dropped with the rest of the list, so
    // four requests give three plays.
    sounds.SoundCommonList.push_back({5, SoundUnitType::None, EVoiceType::UnitOrder});
    Step();
    EXPECT_EQ(voices->plays, (std::vector<std::string>{"bullet 7 1", "unit 301 9", "hero 6001 6"}));
    EXPECT_TRUE(sounds.SoundCommonList.empty());

    // One request is put into each queue, and no frame runs before the exits, so whatever is
    // cleared was cleared by OnExitBattle.
    sounds.SoundCommonList.push_back({301, SoundUnitType::Army, EVoiceType::UnitDrop});
    sounds.SoundMoveList.push_back({ItemType::Army, 301, 9, true});
    NormalEffectCreateSystem::Instance()->CreateEffectList.push_back({});
    ParticleEffectSystem::Instance()->CreateEffectList.push_back({});
    // Each system empties only its own queues, so all three have to be told that the battle is
    // over.
    sounds.OnExitBattle();
    NormalEffectCreateSystem::Instance()->OnExitBattle();
    ParticleEffectSystem::Instance()->OnExitBattle();
    EXPECT_TRUE(NormalEffectCreateSystem::Instance()->CreateEffectList.empty());
    EXPECT_TRUE(ParticleEffectSystem::Instance()->CreateEffectList.empty());
    // Had either sound request survived the exit, this frame would play it and the count would
    // pass 3.
    Step();
    EXPECT_EQ(voices->plays.size(), 3u);
}

// Row 1 is a sheet effect without a frame rate, row 2 a particle effect drawn at the bottom, and
// row 3 a sheet effect whose group has no frames in the installed sheets.
class NormalEffectTest : public EffectsTest {
protected:
    NormalEffectTest() {
        EXPECT_TRUE(Registered<JCArtEffect>(
            R"({"art_resource":{"1":{"id":1,"path":"fx/burst","pivotX":0.5,"pivotY":0.25,"fps":0},
                                "2":{"id":2,"path":"fx/smoke","type":1,"bottom":1,"scaleX":0.00001},
                                "3":{"id":3,"path":"fx/nowhere_in_sheets"}}})"));
    }
};

TEST_F(NormalEffectTest, ASheetEffectBecomesASingleSpriteWithItsTween) {
    NormalEffectCreateSystem& effects = *NormalEffectCreateSystem::Instance();
    SpriteTweenReq first;
    first.duration = 1;
    SpriteTweenReq second;
    second.duration = 2;
    // Tween ids count from 1, so `tweenID` 2 below means the second entry, the one that lasts 2 s.
    effects.CreateTweenList = {first, second};
    NormalEffectCreateInfo r;
    r.effectId = 1;
    r.position = {4, 5};
    r.layer = CSortingLayer::Layer2;
    r.playStyle = EffectPlayStyle::Loop;
    r.tweenID = 2;
    effects.CreateEffectList.push_back(r);
    Step();
    // The pass empties both lists together. A tween id is a place in the tween list, so it is only
    // good for requests of the same pass.
    EXPECT_TRUE(effects.CreateEffectList.empty());
    EXPECT_TRUE(effects.CreateTweenList.empty());
    const std::vector<Entity> made = All(eng::ecs::QueryDesc{}.With<DefSpriteReq, BattleEntityTag>());
    ASSERT_EQ(made.size(), 1u);
    const DefSpriteReq& req = em.GetComponent<DefSpriteReq>(made[0]);
    EXPECT_EQ(req.spriteKey, GetStringMapKey("fx/burst"));
    EXPECT_FLOAT_EQ(req.pivot.y, 0.25f);
    // A rate of 0 would leave the time per frame undefined; it falls back to 10 frames a second,
    // hence 0.1 s.
    EXPECT_FLOAT_EQ(em.GetComponent<AnimationFpsVariable>(made[0]).runtime, 0.1f);  // fps 0 reads as 10
    EXPECT_EQ(em.GetComponent<DepthSort>(made[0]).sortingLayer, static_cast<int32_t>(CSortingLayer::Layer2));
    const auto tweens = em.ReadList<SpriteTweenReq>(made[0]);
    // The sprite receives a copy of its own tween only, not the other one that was queued.
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_FLOAT_EQ(tweens[0].duration, 2);
}

// Whichever scene it plays in, an effect is marked as the presentation's own, so a count of what
// a battle simulates leaves it out.
TEST_F(NormalEffectTest, AnEffectIsMarkedAsThePresentationsOwn) {
    NormalEffectCreateSystem& effects = *NormalEffectCreateSystem::Instance();
    for (const auto scene : {NormalEffectCreateInfo::PlayScene::Battle, NormalEffectCreateInfo::PlayScene::City}) {
        NormalEffectCreateInfo r = NormalEffectCreateInfo::BattleOneShot(1, {2, 3}, CSortingLayer::Layer1);
        // BattleOneShot builds the rest of the request; the scene is set afterwards, so the two
        // requests are alike in all else.
        r.scene = scene;
        effects.CreateEffectList.push_back(r);
    }
    Step();
    const std::vector<Entity> made = All(eng::ecs::QueryDesc{}.With<DefSpriteReq>());
    ASSERT_EQ(made.size(), 2u);
    for (const Entity e : made) {
        EXPECT_TRUE(em.HasComponent<PresentationEffectTag>(e));
        // The battle tag is given to the effect of the city scene too, so the tag alone does not
        // tell the scenes apart.
        EXPECT_TRUE(em.HasComponent<BattleEntityTag>(e));
    }
}

TEST_F(NormalEffectTest, AParticleRowIsHandedOnAndBadRowsMakeNothing) {
    NormalEffectCreateSystem& effects = *NormalEffectCreateSystem::Instance();
    NormalEffectCreateInfo particle;
    particle.effectId = 2;
    particle.life = 3;
    particle.position = {1, 1};
    NormalEffectCreateInfo missing;
    missing.effectId = 99;
    NormalEffectCreateInfo unsheeted;
    unsheeted.effectId = 3;
    effects.CreateEffectList = {particle, missing, unsheeted};
    // The queue is emptied first, so the one request found after the frame must be the one handed
    // on for row 2.
    ParticleEffectSystem::Instance()->CreateEffectList.clear();
    // Without a template source the particle request waits in its queue.
    Step();
    // None of the three becomes a sprite: one is a particle effect, one has no row, and one has no
    // frames.
    EXPECT_TRUE(All(eng::ecs::QueryDesc{}.With<DefSpriteReq, BattleEntityTag>()).empty());
    ASSERT_EQ(ParticleEffectSystem::Instance()->CreateEffectList.size(), 1u);
    const ParticleEffectCreateInfo& q = ParticleEffectSystem::Instance()->CreateEffectList[0];
    // `isBottom` and the path come from the row, life and position from the request.
    EXPECT_TRUE(q.isBottom);
    EXPECT_FLOAT_EQ(q.life, 3);
    EXPECT_EQ(q.pathStrkey, GetStringMapKey("fx/smoke"));
    EXPECT_FLOAT_EQ(q.scale.x, 0.00001f);  // no fallback to 1 for particles
    // The row gives no scaleY, and the 0 is passed on as it is. The particle system later treats
    // such tiny scales as "keep the template's".
    EXPECT_FLOAT_EQ(q.scale.y, 0);
}

// Templates made on request: "timed" carries its self-destroy timer, "bare" does not; each has a
// particle renderer on an inactive child. "late" answers only when told to.
class TemplateSource final : public IResNodeSource {
public:
    // Textures play no part in these tests, so each request for one is answered at once with null.
    void LoadAsync(const std::string& path, std::function<void(eng::TexturePtr)> done) override {
        (void)path;
        done(nullptr);
    }
    void LoadTemplateAsync(const std::string& path, std::function<void(eng::SceneObject*)> done) override {
        ++starts[path];
        // The name is what follows the last slash, so "Assets/ArtResources/Effect/timed" gives
        // "timed". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
        const std::string name = path.substr(path.rfind('/') + 1);
        if (name == "late") {
            // Keeping the callback without calling it holds the load open until the test answers.
            // One slot is enough, as a second late load would replace the first.
            late = std::move(done);
            return;
        }
        done(Make(name));
    }
    eng::SceneObject* Make(const std::string& name) {
        eng::SceneObject* root = eng::Scene::Current()->CreateTemplate(name);
        // A scale of 2 differs from the usual 1, so a test can tell whether a placed effect kept
        // it.
        root->transform().SetLocalScale({2, 2, 1});
        eng::SceneObject* child = eng::Scene::Current()->CreateObject("glow", root);
        child->AddComponent<eng::ParticleSystemRenderer>();
        // The renderer sits on an inactive child, so sorting reaches it only if the search covers
        // inactive objects too.
        child->SetActive(false);
        if (name == "timed") {
            root->AddComponent<AutoDestroyByTime>();
        }
        return root;
    }
    // Counted by full path, which also shows the folder that the loader puts before the name.
    std::map<std::string, int> starts;
    std::function<void(eng::SceneObject*)> late;
};

// Requests go straight into the particle queue, without an effect table or the normal effect queue
// before it.
class ParticleTest : public EffectsTest {
protected:
    ParticleTest() { ResProcessor::SetSource(&source); }
    ~ParticleTest() override {
        // The source is a member of the fixture, so it is detached before it goes. ClearAll then
        // empties the loader, and the next test starts its loads from the beginning.
        ResProcessor::SetSource(nullptr);
        ResProcessor::ClearAll();
    }
    void Ask(const char* name, bool bottom, eng::Vector2 scale, float life, Entity logic = {}) {
        ParticleEffectCreateInfo q;
        q.isBottom = bottom;
        q.life = life;
        q.pathStrkey = GetStringMapKey(name);
        q.position = {3, 4};
        q.scale = scale;
        // Without an entity the effect stands alone; with one it is tracked in Items() and ends
        // together with that entity.
        q.logicEntity = logic;
        ParticleEffectSystem::Instance()->CreateEffectList.push_back(q);
    }
    std::string LayerOf(eng::SceneObject* object) {
        std::vector<eng::ParticleSystemRenderer*> renderers;
        // The `true` includes inactive children, where the renderer is. Any number but one gives
        // an empty name, which matches neither layer.
        object->GetComponentsInChildren<eng::ParticleSystemRenderer>(renderers, true);
        return renderers.size() == 1 ? renderers[0]->sortingLayerName() : "";
    }
    TemplateSource source;
};

TEST_F(ParticleTest, AnEffectIsPlacedSortedAndScaledFromItsTemplate) {
    Ask("timed", false, {0.00001f, 0}, 2.5f);
    Step();
    EXPECT_TRUE(ParticleEffectSystem::Instance()->CreateEffectList.empty());
    EXPECT_EQ(source.starts.at("Assets/ArtResources/Effect/timed"), 1);
    // A placed effect is a copy of its template, found by the template's name with "(Clone)"
    // added.
    eng::SceneObject* placed = eng::SceneObject::Find("timed(Clone)");
    ASSERT_NE(placed, nullptr);
    // Effects in front are placed at z = -50, those at the bottom at z = 0, along with the
    // matching sorting layer.
    EXPECT_FLOAT_EQ(placed->transform().position().z, -50);
    EXPECT_FLOAT_EQ(placed->transform().position().x, 3);
    EXPECT_FLOAT_EQ(placed->transform().localScale().x, 2);  // (0.00001, 0) keeps the template's
    EXPECT_EQ(LayerOf(placed), "Foreground");
    // The template has its own timer, so only its life is set from the request.
    EXPECT_FLOAT_EQ(placed->GetComponent<AutoDestroyByTime>()->life, 2.5f);

    Ask("bare", true, {0.5f, 0.5f}, 0);
    Step();
    eng::SceneObject* bottom = eng::SceneObject::Find("bare(Clone)");
    ASSERT_NE(bottom, nullptr);
    EXPECT_FLOAT_EQ(bottom->transform().position().z, 0);
    // A usable scale replaces the template's 2 and is not multiplied with it, which would give 1.
    EXPECT_FLOAT_EQ(bottom->transform().localScale().x, 0.5f);
    EXPECT_EQ(LayerOf(bottom), "Background");
    EXPECT_NE(bottom->GetComponent<AutoDestroyByTime>(), nullptr);  // given one, with the error logged
}

TEST_F(ParticleTest, AWaitingRequestStaysQueuedAndAFollowerEndsWithItsEntity) {
    Ask("late", false, {0, 0}, 0);
    // The template has not arrived, so the request must outlast several passes instead of being
    // dropped.
    Step(2);
    EXPECT_EQ(ParticleEffectSystem::Instance()->CreateEffectList.size(), 1u);
    const Entity logic = em.CreateEntity<Position>();
    Ask("timed", false, {0, 0}, 9, logic);  // appended while the other still waits
    Step();
    // The remaining request is the late one: a request whose template is ready gets placed even
    // though an unanswered one stands before it.
    EXPECT_EQ(ParticleEffectSystem::Instance()->CreateEffectList.size(), 1u);
    ASSERT_EQ(ParticleEffectSystem::Instance()->Items().size(), 1u);
    EXPECT_FLOAT_EQ(ParticleEffectSystem::Instance()->Items()[0].life, 9);
    ASSERT_TRUE(source.late);
    // Answering only delivers the template; the effect itself is placed by the pass of the next
    // frame.
    source.late(source.Make("late"));
    Step();
    EXPECT_TRUE(ParticleEffectSystem::Instance()->CreateEffectList.empty());
    EXPECT_NE(eng::SceneObject::Find("late(Clone)"), nullptr);
    // The effect had 9 s to live and only a few frames have run, so it ends here because of its
    // entity and not its timer.
    em.DestroyEntity(logic);
    Step(2);
    EXPECT_TRUE(ParticleEffectSystem::Instance()->Items().empty());
    // The object in the scene has to go too, not only the entry in Items().
    EXPECT_EQ(eng::SceneObject::Find("timed(Clone)"), nullptr);
}

}  // namespace
}  // namespace wendle::test
