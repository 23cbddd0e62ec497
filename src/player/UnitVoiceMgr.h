// The short voice and sound lines of units, heroes and bullets on the battle and base maps.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/ports/UnitVoicePort.h"
#include "config/tables/JCArtEffect.gen.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct JCBullet;

/// One playing sound with shared holders: the handle callers got, how many hold it, and the
/// sound manager's plays running for it.
class SoundPlayData {
public:
    int32_t HandleId = 0;                  ///< the handle given to callers
    int32_t TotalCnt = 0;                  ///< callers holding it
    std::vector<uint32_t> AudioHandleIds;  ///< the sound manager's plays, oldest first
};

/// Chooses a clip by sound pack and voice type, bounds the voices that play at once (8 looping
/// move clips with at most 2 plays each, 20 one-shot lines), suppresses rapid repeats and plays
/// through the sound manager. A handle above 0 means a line started or was joined; only move
/// handles can be stopped one hold at a time.
class UnitVoiceMgr : public Singleton<UnitVoiceMgr>, public AutoCreateSingletonAttribute {
public:
    static constexpr int LoopQueueMaxCnt = 8;              ///< looping move clips at most
    static constexpr int OnceLoopMaxCnt = 2;               ///< plays per looping clip at most
    static constexpr int OnceSoundMaxCnt = 20;             ///< one-shot plays at most
    static constexpr const char* kDropUnit = "drop_unit";  ///< the clip of every drop line

    [[nodiscard]] int32_t PlaySoundByUnit(int32_t unitId, EVoiceType type);
    [[nodiscard]] int32_t PlaySoundByHero(int32_t heroId, EVoiceType type);
    [[nodiscard]] int32_t PlaySoundByBullet(int32_t bulletId, EVoiceType type);
    [[nodiscard]] int32_t PlaySound(int32_t soundPack, EVoiceType type);
    /// Releases one hold of a looping move sound.
    void StopSound(int32_t handleId);
    /// Stops every voice.
    void StopAll();
    /// The sound row of a pack, or null.
    [[nodiscard]] const JCSoundData* GetSoundConfig(int32_t soundPack);
    /// Told by the sound manager that a play ended.
    void OnSoundFinish(uint32_t audioHandle);

    /// Looping entries by clip name (for tests and diagnostics).
    [[nodiscard]] const std::map<std::string, SoundPlayData>& LoopSounds() const { return _loopSounds; }
    [[nodiscard]] const SoundPlayData& OnceSoundData() const { return _onceSoundData; }

    /// Puts the manager into the game flow's port (`UnitVoicePort`), so screens can stop every voice.
    static void InstallPort();

protected:
    void Initialize() override;

private:
    friend class Singleton<UnitVoiceMgr>;
    UnitVoiceMgr() = default;

    [[nodiscard]] std::string GetSoundName(int32_t soundPack, EVoiceType type);
    [[nodiscard]] int32_t PlayMove(int32_t soundPack);
    [[nodiscard]] int32_t PlayOnce(int32_t soundPack, EVoiceType type);
    [[nodiscard]] int32_t NextHandle();

    std::shared_ptr<JCSound> _locCfg;                         ///< the sound table, once fetched
    int32_t _handleIds = 0;                                   ///< handles given out
    std::unordered_map<int32_t, std::string> _packMoveNames;  ///< never filled: every move looks its name up
    std::map<std::string, SoundPlayData> _loopSounds;         ///< looping move sounds by clip name
    SoundPlayData _onceSoundData;                             ///< the one-shot plays still running
    std::unordered_map<std::string, double> _onceSoundTime;   ///< real seconds each clip last started
    std::unordered_map<int32_t, int32_t> _unitPacks;          ///< id -> pack, shared by units, heroes, bullets
    std::shared_ptr<JCBullet> _bulletConfig;                  ///< the bullet table, once fetched
};

}  // namespace wendle
