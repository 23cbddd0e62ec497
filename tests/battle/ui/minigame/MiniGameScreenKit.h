// The mini game's screens on the framework's test bench: the authored map, hero, bullet and enemy templates, the
// hall state, a listening audio manager and the installed ports.
#pragma once

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/HallState.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameKit.h"
#include "battle/minigame/MiniGameMgr.h"
#include "battle/ui/minigame/MiniGamePorts.h"
#include "battle/ui/minigame/UIMiniGame.h"
#include "battle/ui/minigame/UIMiniGameChoose.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneObject.h"
#include "hall/ports/MiniMapPorts.h"
#include "launcher/AudioManager.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {

// Prepares everything the mini game's screens need and gives the tests a way in and a way to hear
// what was played. The constructor puts the authored layouts and generated sounds into a package
// in memory and makes it the default, then creates the hall state, the audio manager and the
// ports. `Enter` takes a manager through init, loading and entry, in that order, and returns the
// screen found in the scene. The sound queries read the audio manager's own handles, and the
// destructor removes the ports and the hall state, which are static.
class MiniGameScreenKit : public FrameworkTest {
protected:
    static constexpr const char* kPrefabs = "/testdata/roadassets/Assets/ArtResources/Prefabs/";

    MiniGameScreenKit() {
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        for (const char* name : {"Scene/MiniBattle", "Scene/MiniBattleChoose", "miniGame/bullet1", "miniGame/enemy1",
                                 "miniGame/hero1", "miniGame/hero2", "miniGame/hero3", "miniGame/heroBaoLei1",
                                 "miniGame/heroBaoLei2", "miniGame/heroBaoLei3"}) {
            // A missing file does not throw but yields no bytes. The expectation below then names
            // the layout, and the loop goes on to report any others.
            std::ifstream in(eng::test::SourceDir() + kPrefabs + name + ".layout", std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            EXPECT_FALSE(bytes.str().empty()) << name;
            // The layout is stored under the path that starts at "Assets/", without the test
            // folder in front of it.
            pkg->Add("mini", std::string("Assets/ArtResources/Prefabs/") + name + ".layout", bytes.str());
        }
        for (const char* clip : {"hero_attack_1", "humvee_1", "victory", "failure", "rifle", "hero_dead"}) {
            // Each clip gets the same generated sound. Only the names differ, and those are what
            // the queries below compare.
            pkg->Add("sounds", std::string(AudioManager::_audioBasePath) + clip, LongWav(400000));
        }
        eng::AssetSystem::Get().AddPackage(std::move(pkg));
        eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage");
        HallState::CreateInstance();
        audio = eng::SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
        MiniGamePorts::Install();
    }
    ~MiniGameScreenKit() override {
        MiniBattleChooseMgrPort::Install(nullptr);
        MiniGameMgrPort::Install(nullptr);
        HallState::DestroyInstance();
    }

    /// How often `clip` was played.
    [[nodiscard]] size_t Played(const std::string& clip) const {
        size_t n = 0;
        // Sounds are looked up by id from 1 to 4095. A play whose handle the manager no longer
        // finds is not counted.
        for (uint32_t id = 1; id < 4096; ++id) {
            const AudioHandle* s = audio->FindSound(id);
            // The condition covers the whole `s && ...` test, so an id without a sound adds 0.
            n += s && s->ClipName == clip ? 1 : 0;
        }
        return n;
    }
    /// The group and volume of the last play of `clip`, as "group volume"; empty when it never played.
    [[nodiscard]] std::string HowPlayed(const std::string& clip) const {
        std::string out;
        for (uint32_t id = 1; id < 4096; ++id) {
            const AudioHandle* s = audio->FindSound(id);
            // No early exit: a later id overwrites the result, which leaves the last play.
            if (s && s->ClipName == clip) {
                char volume[16];
                std::snprintf(volume, sizeof volume, "%.1f", static_cast<double>(s->Volume));
                // A sound without a source or a mixer group is written with "-", for example "-
                // 0.5", so it cannot pass for one in a named group.
                const eng::AudioMixerGroup* group = s->Source ? s->Source->outputAudioMixerGroup : nullptr;
                out = (group ? group->name() : std::string("-")) + " " + volume;
            }
        }
        return out;
    }
    /// `M`'s map prepared and entered, its screen `S` returned.
    template <class M, class S>
    S* Enter() {
        M* m = M::Instance();
        m->InitMap();
        // The map has to be loaded before it is entered. The wait is bounded, so a load that does
        // not finish fails the test instead of hanging it.
        EXPECT_TRUE(h.RunUntil([m] { return m->IsLoaded(); }, 60));
        m->EnterMap(true);
        const std::vector<S*> screens = eng::FindObjectsOfType<S>();
        EXPECT_EQ(screens.size(), 1u);
        // The count above is only expected, not asserted, so an empty list still has to be
        // handled. Callers assert on the pointer.
        return screens.empty() ? nullptr : screens.front();
    }
    /// Steps through the countdown (3 s and a frame).
    void CountDown() { h.RunFor(3.02); }

    AudioManager* audio = nullptr;
};

}  // namespace wendle::test
