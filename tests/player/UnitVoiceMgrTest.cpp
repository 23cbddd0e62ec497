// The unit voice manager: shared move loops, the bounds on voices, repeat guards, the pack cache
// and stopping, against a recording sound manager.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AudioPort.h"
#include "app/ports/UnitVoicePort.h"
#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCBullet.gen.h"
#include "engine/assets/Asset.h"
#include "player/UnitVoiceMgr.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

/// Plays get handles 1, 2, ...; it records what started and stopped, and which are running.
class VoiceAudio final : public AudioPort {
public:
    uint32_t PlayOnce(AudioGroupType group, const std::string& name, float volume) override {
        return Start(group, name, volume, false);
    }
    uint32_t PlayLoopSound(AudioGroupType group, const std::string& name, float volume) override {
        return Start(group, name, volume, true);
    }
    void StopSound(uint32_t handleId) override {
        stopped.push_back(handleId);
        running.erase(handleId);
    }
    // Keeps the manager's callback so that Finish() can report the end of a play.
    bool SetSoundFinish(std::function<void(uint32_t)> callback) override {
        finish = std::move(callback);
        return true;
    }
    /// Ends a one-shot play as the sound manager would.
    void Finish(uint32_t h) {
        // The play leaves the running list before the callback, so the manager is told about a
        // play that has already ended. Taking the handle by value matters as well: a caller may
        // pass an element of the manager's own list, which the callback can shrink.
        running.erase(h);
        if (finish) {
            finish(h);
        }
    }

    struct Play {
        AudioGroupType group;
        std::string name;
        bool loop;
    };
    std::map<uint32_t, Play> running;  ///< plays not stopped
    std::vector<Play> started;         ///< every play, oldest first
    std::vector<uint32_t> stopped;     ///< stopped handles, oldest first
    std::function<void(uint32_t)> finish;
    bool refuse = false;  ///< play nothing (handle 0)

private:
    // Shared by both kinds of play. The manager is expected to pass full volume each time. A
    // refused play returns before the counter moves, so it uses up no handle and is not recorded.
    uint32_t Start(AudioGroupType group, const std::string& name, float volume, bool loop) {
        EXPECT_EQ(volume, 1);
        if (refuse) {
            return 0;
        }
        // Counting up before use makes the first handle 1 and leaves 0 free to mean that nothing
        // was played.
        const uint32_t h = ++next_;
        running[h] = {group, name, loop};
        started.push_back({group, name, loop});
        return h;
    }
    uint32_t next_ = 0;
};

/// Unit and hero packs by id, counting the look-ups.
class PackLookups final : public ItemLookups {
public:
    std::optional<int32_t> GetUnitSoundPack(int32_t unitId) override {
        // Counted before the search, so a look-up that finds nothing counts too; the cache test
        // depends on that.
        ++unitAsks;
        auto it = units.find(unitId);
        // An unknown unit gives no value, while a unit listed with pack 0 gives 0. The manager has
        // to treat that 0 as no voice.
        return it == units.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
    std::optional<HeroConfigView> GetHeroConfig(int32_t heroId) override {
        ++heroAsks;
        auto it = heroes.find(heroId);
        if (it == heroes.end()) {
            return std::nullopt;
        }
        HeroConfigView v;
        v.soundPack = it->second;
        return v;
    }
    std::map<int32_t, int32_t> units, heroes;
    int unitAsks = 0, heroAsks = 0;
};

// Wraps the JSON as a config asset under the config folder and registers it as table T. The
// assertion inside leaves only this helper, so after a failed load the fixture goes on and the
// tests fail later.
template <class T>
void AddTable(const std::string& name, const std::string& json) {
    auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + name + ".json",
                                                    JCManager::EncodeAsset(json));
    JCManager::Instance()->AddConfig<T>(asset);
    ASSERT_NE(JCManager::Instance()->GetConfig<T>(), nullptr);
}

/// Sound packs 1..12, each with its own move clip "m{n}" and one clip per other list.
std::string SoundTable() {
    std::string rows;
    for (int n = 1; n <= 12; ++n) {
        const std::string k = std::to_string(n);
        // The comma goes before each row but the first, which keeps the JSON valid. Row 2 reads
        // sound_pack 2 with clips m2, sel2, atk2 and fire2. No row has a list for the other voice
        // types, so asking for a dead line finds nothing.
        rows += (n > 1 ? "," : "") +
                ("\"" + k + "\": {\"sound_pack\": " + k + ", \"v0\": [\"m" + k + "\"], \"v1\": [\"sel" + k +
                 "\"], \"v3\": [\"atk" + k + "\"], \"f\": [\"fire" + k + "\"]}");
    }
    return "{\"sound\": {" + rows + "}}";
}

class UnitVoiceMgrTest : public ::testing::Test {
protected:
    // The audio port goes in before the first Instance() call, because the manager registers its
    // sound-finished callback with the port when it is made.
    UnitVoiceMgrTest() {
        AudioPort::Install(audio);
        ItemLookups::Install(lookups);
        AddTable<JCSound>("sound", SoundTable());
        // Bullet 70 names pack 3, bullet 71 has a row without a pack, and 72 is left out, which
        // gives the bullet test its three cases.
        AddTable<JCBullet>("bullet", R"({"bullet": {"70": {"id": 70, "soundPack": 3}, "71": {"id": 71}}})");
        mgr = UnitVoiceMgr::Instance();
    }
    // Runs before the members are destroyed, so the look-ups are uninstalled while the harness
    // still exists.
    ~UnitVoiceMgrTest() override { ItemLookups::Install(nullptr); }

    eng::test::EngineHarness h;
    std::shared_ptr<VoiceAudio> audio = std::make_shared<VoiceAudio>();
    std::shared_ptr<PackLookups> lookups = std::make_shared<PackLookups>();
    UnitVoiceMgr* mgr = nullptr;
};

TEST_F(UnitVoiceMgrTest, MovesOfOnePackShareOneLoopAndJoinAfterTheCooldown) {
    const int32_t first = mgr->PlaySound(1, EVoiceType::UnitMove);
    EXPECT_GT(first, 0);
    h.RunFor(1);
    // Inside the cooldown a repeat returns 0: it neither joins the loop nor starts a play.
    EXPECT_EQ(mgr->PlaySound(1, EVoiceType::UnitMove), 0);
    h.RunFor(1);
    EXPECT_EQ(mgr->PlaySound(1, EVoiceType::UnitMove), 0);
    ASSERT_EQ(audio->started.size(), 1u);
    EXPECT_EQ(audio->started[0].group, AudioGroupType::Action);
    EXPECT_TRUE(audio->started[0].loop);

    // Now 3.1 after the first play but only 1.1 after the last refused try. The join succeeds, so
    // refused tries do not restart the cooldown.
    h.RunFor(1.1);
    EXPECT_EQ(mgr->PlaySound(1, EVoiceType::UnitMove), first);
    // Loops are keyed by clip name, so holders of one pack meet in one entry. The second holder
    // adds a second play under the same returned handle.
    const SoundPlayData& d = mgr->LoopSounds().at("m1");
    EXPECT_EQ(d.TotalCnt, 2);
    EXPECT_EQ(d.AudioHandleIds.size(), 2u);
    // A third holder gets no third play.
    h.RunFor(3.1);
    EXPECT_EQ(mgr->PlaySound(1, EVoiceType::UnitMove), first);
    EXPECT_EQ(mgr->LoopSounds().at("m1").TotalCnt, 3);
    EXPECT_EQ(audio->started.size(), 2u);
}

TEST_F(UnitVoiceMgrTest, TwoPlaysServeThreeHoldersReleasedOneByOne) {
    const int32_t hnd = mgr->PlaySound(1, EVoiceType::UnitMove);
    // Each wait clears the cooldown, so both calls join. That leaves three holders on two plays.
    for (int i = 0; i < 2; ++i) {
        h.RunFor(3.1);
        ASSERT_EQ(mgr->PlaySound(1, EVoiceType::UnitMove), hnd);
    }
    ASSERT_EQ(audio->running.size(), 2u);
    // Releases count holders, not plays, and a play stops only when fewer holders than plays
    // remain. Three to two stops nothing, two to one stops handle 1, and one to none stops handle
    // 2 and removes the entry.
    mgr->StopSound(hnd);
    EXPECT_EQ(audio->running.size(), 2u) << "two holders keep both plays";
    mgr->StopSound(hnd);
    EXPECT_EQ(audio->running.size(), 1u);
    EXPECT_EQ(audio->stopped, (std::vector<uint32_t>{1})) << "the oldest play goes first";
    mgr->StopSound(hnd);
    EXPECT_TRUE(audio->running.empty());
    EXPECT_TRUE(mgr->LoopSounds().empty());
    mgr->StopSound(hnd);  // an entry already gone, and handles below 1, are ignored
    mgr->StopSound(0);
    mgr->StopSound(-3);
    EXPECT_EQ(audio->stopped.size(), 2u);
}

TEST_F(UnitVoiceMgrTest, TheVoiceBoundsRefuseTheNinthLoopAndTheTwentyFirstLine) {
    // Each pack has its own move clip, so these are eight separate loops rather than eight holders
    // of one.
    for (int pack = 1; pack <= 8; ++pack) {
        ASSERT_GT(mgr->PlaySound(pack, EVoiceType::UnitMove), 0) << pack;
    }
    EXPECT_EQ(mgr->PlaySound(9, EVoiceType::UnitMove), 0);
    EXPECT_EQ(mgr->LoopSounds().size(), 8u);

    // One-shot lines of distinct clips: twenty play, the next is refused until one ends.
    std::vector<int32_t> handles;
    // Ten packs with two clips each give twenty distinct names, so the repeat guard cannot refuse
    // any of them. The eight loops are still running, which shows that they do not count towards
    // the twenty.
    for (int pack = 1; pack <= 10; ++pack) {
        handles.push_back(mgr->PlaySound(pack, EVoiceType::UnitAttack));
        handles.push_back(mgr->PlaySound(pack, EVoiceType::BulletFire));
    }
    for (int32_t v : handles) {
        EXPECT_GT(v, 0);
    }
    EXPECT_EQ(mgr->PlaySound(11, EVoiceType::UnitAttack), 0);
    EXPECT_EQ(mgr->OnceSoundData().AudioHandleIds.size(), 20u);
    // Ending one play runs the manager's finished callback, which drops the handle from the
    // one-shot list and frees a place.
    audio->Finish(mgr->OnceSoundData().AudioHandleIds.front());
    // Pack 12 has not been asked for a line before, so only the freed place decides the result.
    EXPECT_GT(mgr->PlaySound(12, EVoiceType::UnitAttack), 0);
    EXPECT_EQ(audio->started.back().group, AudioGroupType::Order);
}

TEST_F(UnitVoiceMgrTest, RepeatsOfOneClipAreGuardedBySelectionAndGeneralGaps) {
    struct Case {
        EVoiceType type;
        double gap;
        bool second;
    };
    // The gaps bracket the two limits: a selection line is refused after 1.0 and allowed after
    // 1.6, other lines are refused after 0.05 and allowed after 0.2. A single shared limit could
    // not satisfy all four cases.
    for (const Case c : {Case{EVoiceType::UnitCreateSelect, 1.0, false}, Case{EVoiceType::UnitCreateSelect, 1.6, true},
                         Case{EVoiceType::UnitAttack, 0.2, true}, Case{EVoiceType::UnitAttack, 0.05, false}}) {
        h.RunFor(2);  // clear of the previous case's clip
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_GT(mgr->PlaySound(2, c.type), 0);
        h.RunFor(c.gap);
        EXPECT_EQ(mgr->PlaySound(2, c.type) > 0, c.second) << c.gap;
    }
    // A drop line is the fixed clip whatever the pack, a pack without row says nothing.
    EXPECT_GT(mgr->PlaySound(99, EVoiceType::UnitDrop), 0);
    EXPECT_EQ(audio->started.back().name, "drop_unit");
    EXPECT_EQ(mgr->PlaySound(99, EVoiceType::UnitAttack), 0);
    // From here the port answers with handle 0. The manager must pass that on and must not keep a
    // loop entry that no play stands behind.
    audio->refuse = true;
    h.RunFor(2);
    EXPECT_EQ(mgr->PlaySound(3, EVoiceType::UnitAttack), 0) << "nothing played: no handle";
    EXPECT_EQ(mgr->PlaySound(3, EVoiceType::UnitMove), 0);
    EXPECT_TRUE(mgr->LoopSounds().empty());
}

TEST_F(UnitVoiceMgrTest, UnitsHeroesAndBulletsShareOneCachedPackById) {
    // Hero 5 and unit 5 share an id but name different packs, so the clip that plays shows which
    // look-up was used.
    lookups->heroes[5] = 4;
    lookups->units[5] = 6;  // never read: the hero's pack is cached first
    lookups->units[8] = 0;  // no voice
    EXPECT_GT(mgr->PlaySoundByHero(5, EVoiceType::UnitAttack), 0);
    // Long enough to clear the general repeat guard, as the next call plays the same clip atk4.
    h.RunFor(0.5);
    // The cache is keyed by id alone, so unit 5 gets the hero's pack 4 and its own pack 6 is not
    // looked up.
    EXPECT_GT(mgr->PlaySoundByUnit(5, EVoiceType::UnitAttack), 0);
    EXPECT_EQ(audio->started.back().name, "atk4");
    EXPECT_EQ(lookups->unitAsks, 0);
    EXPECT_EQ(lookups->heroAsks, 1);
    // Pack 0 is silent and is not stored, so the second call asks the look-up again and the count
    // reaches 2.
    EXPECT_EQ(mgr->PlaySoundByUnit(8, EVoiceType::UnitAttack), 0);
    EXPECT_EQ(mgr->PlaySoundByUnit(8, EVoiceType::UnitAttack), 0);
    EXPECT_EQ(lookups->unitAsks, 2) << "no pack is not cached";

    EXPECT_GT(mgr->PlaySoundByBullet(70, EVoiceType::BulletFire), 0);
    EXPECT_EQ(audio->started.back().name, "fire3");
    EXPECT_EQ(audio->started.back().group, AudioGroupType::Attack);
    // A bullet without a pack and a bullet without a row both end in silence, not in a failure.
    EXPECT_EQ(mgr->PlaySoundByBullet(71, EVoiceType::BulletFire), 0);
    EXPECT_EQ(mgr->PlaySoundByBullet(72, EVoiceType::BulletFire), 0);
}

TEST_F(UnitVoiceMgrTest, StopAllStopsEveryPlayThroughThePortToo) {
    // The port slot must be filled before Current() is used further down.
    UnitVoiceMgr::InstallPort();
    ASSERT_GT(mgr->PlaySound(1, EVoiceType::UnitMove), 0);
    ASSERT_GT(mgr->PlaySound(2, EVoiceType::UnitMove), 0);
    ASSERT_GT(mgr->PlaySound(1, EVoiceType::UnitAttack), 0);
    // A refused line adds no play, so the total below stays at four: two loops and two one-shot
    // lines.
    EXPECT_EQ(mgr->PlaySound(2, EVoiceType::UnitDead), 0) << "pack 2 has no dead line";
    ASSERT_GT(mgr->PlaySound(2, EVoiceType::BulletFire), 0);
    ASSERT_EQ(audio->running.size(), 4u);
    // Must empty the manager's own records as well as stop the sounds; leftover entries would
    // still count against the voice bounds.
    UnitVoicePort::Current()->StopAll();
    EXPECT_TRUE(audio->running.empty());
    EXPECT_EQ(audio->stopped.size(), 4u);
    EXPECT_TRUE(mgr->LoopSounds().empty());
    EXPECT_TRUE(mgr->OnceSoundData().AudioHandleIds.empty());
    // The manager took the sound-finished notice when it was made.
    EXPECT_TRUE(static_cast<bool>(audio->finish));
}

}  // namespace
}  // namespace wendle::test
