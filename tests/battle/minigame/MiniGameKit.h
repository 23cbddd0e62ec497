// The mini game's test bench: an engine with the routine engine, the hall state, a listening audio manager and
// small map, hero, bullet and enemy templates in the default package.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "app/HallState.h"
#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameMgr.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneObject.h"
#include "launcher/AudioManager.h"
#include "support/EngineHarness.h"
#include "support/SilentWav.h"

namespace wendle::test {

/// A silent PCM WAV of `data` bytes at 1,000 bytes a second (4 s by default), long enough that every sound played
/// stays listed.
inline std::string LongWav(uint32_t data = 4000) { return SilentWav(data); }

/// The templates of the model's tests: a camera looking at the lane, the hero between x -2 and 2 at y -4, and
/// upward flat gravity.
struct MiniTemplates {
    // An orthographic size of 5 is half the view's height, so y from -5 to 5 is seen. The hero at
    // -4 and the spawner at 4.5 are both inside.
    static constexpr const char* kCamera =
        R"({"name":"MiniCamera","tag":"MainCamera","transform":{"position":[0,0,-10]},)"
        R"("components":[{"type":"Camera","fields":{"orthographic":true,"orthographicSize":5}}]})";
    // The two maps name their bound markers differently, so the names are passed in. The positions
    // are the same for both, which gives the hero bounds at x -2 and 2.
    static std::string Markers(const char* left, const char* right) {
        return std::string(R"({"name":"heroRoot","transform":{"position":[0,-4,0]}},{"name":")") + left +
               R"(","transform":{"position":[-2,-4,0]}},{"name":")" + right + R"(","transform":{"position":[2,-4,0]}})";
    }
    // mgrType ties the hero to a manager: 1 for the lane map, 2 for the choose map. A gravity
    // scale of 0 keeps the map's upward gravity from carrying the hero off. The muzzle is a child
    // half a unit above the hero, so it moves along with it.
    static std::string Hero(int id, int mgrType) {
        return R"({"name":"hero)" + std::to_string(id) + R"(","components":[{"type":"HeroController","fields":{"id":)" +
               std::to_string(id) + R"(,"miniBulletName":"bullet1","bromBulletRoot":"bulletRoot1","_mgrType":)" +
               std::to_string(mgrType) +
               R"(}},{"type":"Rigidbody2D","fields":{"gravityScale":0}},)"
               R"({"type":"BoxCollider2D","fields":{"size":[1,1],"isTrigger":true}}],)"
               R"("children":[{"name":"bulletRoot1","transform":{"position":[0,0.5,0]}}]})";
    }
    // The tests rely on these numbers: damage 3 takes an enemy from 10 to 7, and a life time of 3
    // bounds the flight of a bullet that hits nothing. The "." makes rb refer to the bullet's own
    // object.
    static constexpr const char* kBullet =
        R"({"name":"bullet1","components":[{"type":"MiniBullet","fields":{"speed":10,"lifeTime":3,"damage":3,"rb":"."}},)"
        R"({"type":"Rigidbody2D","fields":{"gravityScale":0}},)"
        R"({"type":"BoxCollider2D","fields":{"size":[0.2,0.2],"isTrigger":true}}]})";
    // Speed 1 is what the walking test measures. The collider is the enemy's own, while the effect
    // and the text are children found by name. The effect starts inactive so that it does not play
    // at birth.
    static constexpr const char* kEnemy =
        R"({"name":"enemy1","components":[{"type":"Enemy","fields":{"maxHealth":3,"speed":1,"damage":2,)"
        R"("boxCollider2D":".","dieEffect":"die","hpText":"hp"}},)"
        R"({"type":"BoxCollider2D","fields":{"size":[1,1],"isTrigger":true}}],)"
        R"("children":[{"name":"die","active":false,"components":[{"type":"ParticleSystem","fields":{"duration":0.5}}]},)"
        R"({"name":"hp","components":[{"type":"Text"}]}]})";
    // The spawner's markers are its children at local y 0, so enemies start at its height of 4.5
    // with x between -2 and 2. An interval of 2, groups of 3 and a window of 10 give the 15
    // enemies that the spawner test counts.
    static std::string LaneMap() {
        return std::string(
                   R"({"name":"MiniBattle","components":[{"type":"Physics2DSettings","fields":{"gravity":[0,9.81]}}],)") +
               R"("children":[)" + kCamera + "," + Markers("heroRootLeft", "heroRootRight") +
               R"(,{"name":"spawner","transform":{"position":[0,4.5,0]},"components":[{"type":"EnemySpawner","fields":{)"
               R"("spawnInterval":2,"spawnNum":3,"spawnMaxTime":10,"emenyName":"enemy1","dalalyTime":0,)"
               R"("targetPosition1":"spawner/left","targetPosition2":"spawner/right"}}],"children":[)"
               R"({"name":"left","transform":{"position":[-2,0,0]}},{"name":"right","transform":{"position":[2,0,0]}}]}]})";
    }
    /// A placed enemy of the choose map at (x, y) on the map part.
    static std::string Placed(const std::string& name, const std::string& type, float x, float y,
                              const std::string& fields, const std::string& buff) {
        // An empty `fields` or `buff` leaves out its comma too, or the layout would not be valid
        // JSON. Without a buff the object gets no AdMiniBuff, and the enemy is destroyed on death
        // instead of hidden. The collider path names the map part, so the result belongs under
        // mapRigidbody2d.
        return R"({"name":")" + name + R"(","transform":{"position":[)" + std::to_string(x) + "," + std::to_string(y) +
               R"(,0]},"components":[{"type":")" + type + R"(","fields":{"boxCollider2D":"mapRigidbody2d/)" + name +
               "\"" + (fields.empty() ? "" : "," + fields) +
               R"(}},{"type":"BoxCollider2D","fields":{"size":[1,1],"isTrigger":true}})" +
               (buff.empty() ? "" : R"(,{"type":"AdMiniBuff","fields":{)" + buff + "}}") + "]}";
    }
    // The map part stands at x 0.73 and the x values given here are relative to it: 2.27 puts
    // hitter at 3, -0.73 puts countGate and boss at 0, and -2.73 puts heroGate at -2. The buff on
    // countGate changes no count of its own; having one is what lets the gate be hidden and
    // brought back.
    static std::string ChooseMap() {
        return std::string(
                   R"({"name":"MiniBattleChoose","components":[{"type":"Physics2DSettings","fields":{"gravity":[0,9.81]}}],)") +
               R"("children":[)" + kCamera + "," + Markers("heroRootMinxz", "heroRootMaxxz") +
               R"(,{"name":"mapRigidbody2d","transform":{"position":[0.73,0,0]},"children":[)" +
               Placed("hitter", "Enemy", 2.27f, 0, R"("damage":5,"maxHealth":50)", "") + "," +
               Placed("countGate", "EnemyAddBulletCount", -0.73f, 3, R"("num":3,"maxHealth":100,"currentHealth":100)",
                      R"("addCount":0)") +
               "," +
               Placed("heroGate", "EnemyAddBulletCount", -2.73f, 3, R"("heroID":2,"maxHealth":100,"currentHealth":100)",
                      "") +
               "," + Placed("boss", "Enemy", -0.73f, 3, R"("maxHealth":6)", R"("isBossDown":true)") + "]}]}";
    }
};

/// An engine with the mini game's templates, the routine engine, the hall state and an audio manager whose
/// sounds can be listed.
class MiniGameKit : public ::testing::Test {
protected:
    MiniGameKit() {
        // Ownership passes to the asset system further down, while `package` keeps a plain pointer
        // through which tests can still add assets or slow the loads.
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        package = pkg.get();
        for (const char* clip : {"hero_attack_1", "humvee_1", "victory", "failure", "rifle", "hero_dead"}) {
            package->Add("sounds", std::string(AudioManager::_audioBasePath) + clip, LongWav());
        }
        Add(MiniGameMgr::kMapPath, MiniTemplates::LaneMap());
        Add(MiniBattleChooseMgr::kMapPath, MiniTemplates::ChooseMap());
        // Path i holds the hero with id i + 1, so index 0 is hero 1. Each manager gets its own
        // copies, which differ only in the manager type.
        for (int i = 0; i < 3; ++i) {
            Add(MiniGameMgr::kHeroPaths[i], MiniTemplates::Hero(i + 1, 1));
            Add(MiniBattleChooseMgr::kHeroPaths[i], MiniTemplates::Hero(i + 1, 2));
        }
        // The last part of these two paths matches the names in the hero's miniBulletName and the
        // spawner's emenyName fields. Renaming one side alone would leave the template unfound.
        Add("Assets/ArtResources/Prefabs/miniGame/bullet1", MiniTemplates::kBullet);
        Add("Assets/ArtResources/Prefabs/miniGame/enemy1", MiniTemplates::kEnemy);
        // Registered after the assets are in, then made the default by the same name it was
        // created with.
        eng::AssetSystem::Get().AddPackage(std::move(pkg));
        eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage");
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        HallState::CreateInstance();
        audio = eng::SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    }
    // The hall state is one shared instance, so it is removed after each test and the next one
    // starts at Home again. The body of a destructor runs before the members go, so the engine is
    // still up at this point.
    ~MiniGameKit() override { HallState::DestroyInstance(); }

    // Appends the extension, so callers can pass the managers' path constants as they are.
    void Add(const std::string& path, const std::string& layout) { package->Add("mini", path + ".layout", layout); }

    /// Every sound played so far as "clip group volume", oldest first.
    [[nodiscard]] std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        // Sounds are looked up by id, starting from 1. An id without a sound is skipped and does
        // not end the scan, so a gap hides nothing that comes after it.
        for (uint32_t id = 1; id < 4096; ++id) {
            const AudioHandle* s = audio->FindSound(id);
            if (!s) {
                continue;
            }
            // A sound whose source or mixer group is not set is still listed, with "-" in the
            // place of the group.
            const eng::AudioMixerGroup* group = s->Source ? s->Source->outputAudioMixerGroup : nullptr;
            char volume[16];
            // One decimal, so a volume of one half reads 0.5, as in "hero_attack_1 Order 0.5".
            std::snprintf(volume, sizeof volume, "%.1f", static_cast<double>(s->Volume));
            out.push_back(s->ClipName + " " + (group ? group->name() : "-") + " " + volume);
        }
        return out;
    }
    /// How often `clip` was played.
    [[nodiscard]] size_t Played(const std::string& clip) const {
        size_t n = 0;
        for (const std::string& s : Sounds()) {
            // rfind from position 0 matches only at the start of the text. The added space makes
            // the whole clip name count, so "rifle" would not match a clip called "rifle_2".
            n += s.rfind(clip + " ", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    /// Prepares `M`'s map as the hall does and steps until both loads have ended.
    template <class M>
    M* Ready() {
        M* m = M::Instance();
        // Harmless when the map is already prepared, so a test may call Ready again in a loop and
        // get the same manager.
        m->InitMap();
        // A non-fatal check, so the manager is returned even when the load did not end in time.
        // The caller then fails on its own checks.
        EXPECT_TRUE(h.RunUntil([m] { return m->IsLoaded(); }, 60));
        return m;
    }
    /// Live heroes in the scene.
    [[nodiscard]] static size_t Heroes() {
        size_t n = 0;
        for (HeroController* hero : eng::FindObjectsOfType<HeroController>()) {
            // A hero that is found but no longer alive is not counted, which matters just after
            // one hero has replaced another.
            n += hero->IsAlive() ? 1 : 0;
        }
        return n;
    }

    // Declared first, so the engine is built before the other members and destroyed after them.
    eng::test::EngineHarness h;
    CObjectManager objs;
    // Not owned here; the asset system holds the package.
    eng::MemoryPackage* package = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace wendle::test
