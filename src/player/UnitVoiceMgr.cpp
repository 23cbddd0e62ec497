// The unit voice manager.
#include "player/UnitVoiceMgr.h"

#include <algorithm>

#include "app/ports/AudioPort.h"
#include "config/Extends.h"
#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "config/tables/JCBullet.gen.h"
#include "engine/core/Engine.h"
#include "util/text/CompositeFormat.h"
#include "util/time/OperateCD.h"

namespace wendle {
namespace {

// Turns a unit, hero or bullet id into a sound pack, the pack and voice type into a clip name, and
// the name into a play on the audio port. PlaySound splits the path: move lines go to PlayMove,
// where callers asking for the same clip share one looping entry and one handle, and other types
// go to PlayOnce, which only counts running plays. The two keep separate state, so StopSound works
// on loops while OnSoundFinish, called back by the audio port, frees one-shot places. Handles
// given to callers come from NextHandle and are not the audio port's own; 0 means nothing was
// started or joined.
double RealNow() { return eng::Engine::Current()->GetClock().RealtimeSinceStartup(); }

/// The game flow's view of the manager.
class VoicePort final : public UnitVoicePort {
public:
    // The instance is looked up on each call, so the port holds no pointer to the manager.
    void StopAll() override { UnitVoiceMgr::Instance()->StopAll(); }
    int32_t PlaySoundByUnit(int32_t unitId, EVoiceType type) override {
        return UnitVoiceMgr::Instance()->PlaySoundByUnit(unitId, type);
    }
    int32_t PlaySoundByHero(int32_t heroId, EVoiceType type) override {
        return UnitVoiceMgr::Instance()->PlaySoundByHero(heroId, type);
    }
    int32_t PlaySoundByBullet(int32_t bulletId, EVoiceType type) override {
        return UnitVoiceMgr::Instance()->PlaySoundByBullet(bulletId, type);
    }
    void StopSound(int32_t handleId) override { UnitVoiceMgr::Instance()->StopSound(handleId); }
};

}  // namespace

void UnitVoiceMgr::InstallPort() { UnitVoicePort::Install(std::make_shared<VoicePort>()); }

void UnitVoiceMgr::Initialize() {
    (void)AudioPort::Current()->SetSoundFinish([](uint32_t handle) {
        // The callback captures nothing and checks for the instance first, so a play that ends
        // when no manager exists is simply dropped.
        if (UnitVoiceMgr::HasInstance()) {
            UnitVoiceMgr::Instance()->OnSoundFinish(handle);
        }
    });
}

int32_t UnitVoiceMgr::NextHandle() {
    // Wraps before the signed counter could overflow; handles stay above 0.
    _handleIds = _handleIds >= INT32_MAX ? 1 : _handleIds + 1;
    return _handleIds;
}

int32_t UnitVoiceMgr::PlaySoundByUnit(int32_t unitId, EVoiceType type) {
    int32_t pack = 0;
    if (auto it = _unitPacks.find(unitId); it != _unitPacks.end()) {
        pack = it->second;
    } else {
        pack = ItemLookups::Current().GetUnitSoundPack(unitId).value_or(0);
        // Only a found pack is remembered; an id without one is looked up again on the next call.
        if (pack > 0) {
            _unitPacks[unitId] = pack;
        }
    }
    return pack < 1 ? 0 : PlaySound(pack, type);
}

int32_t UnitVoiceMgr::PlaySoundByHero(int32_t heroId, EVoiceType type) {
    int32_t pack = 0;
    if (auto it = _unitPacks.find(heroId); it != _unitPacks.end()) {
        pack = it->second;
    } else {
        const std::optional<HeroConfigView> row = ItemLookups::Current().GetHeroConfig(heroId);
        pack = row ? row->soundPack : 0;
        if (pack > 0) {
            _unitPacks[heroId] = pack;
        }
    }
    return pack < 1 ? 0 : PlaySound(pack, type);
}

int32_t UnitVoiceMgr::PlaySoundByBullet(int32_t bulletId, EVoiceType type) {
    int32_t pack = 0;
    if (auto it = _unitPacks.find(bulletId); it != _unitPacks.end()) {
        pack = it->second;
    } else {
        if (!_bulletConfig) {
            _bulletConfig = JCManager::Instance()->GetConfig<JCBullet>();
        }
        // Without the table or a usable row the line is silent, and nothing is cached, so a table
        // that arrives later is still picked up.
        const JCBulletData* row = _bulletConfig ? _bulletConfig->bullet.Find(bulletId) : nullptr;
        if (!row || row->soundPack < 1) {
            return 0;
        }
        pack = row->soundPack;
        _unitPacks[bulletId] = pack;
    }
    return pack < 1 ? 0 : PlaySound(pack, type);
}

// The row belongs to the table, which _locCfg keeps alive; a failed fetch leaves _locCfg null and
// is tried again on the next call.
const JCSoundData* UnitVoiceMgr::GetSoundConfig(int32_t soundPack) {
    if (!_locCfg) {
        _locCfg = JCManager::Instance()->GetConfig<JCSound>();
    }
    return _locCfg ? _locCfg->sound.Find(soundPack) : nullptr;
}

std::string UnitVoiceMgr::GetSoundName(int32_t soundPack, EVoiceType type) {
    // Move lines pass a cooldown kept per pack, with a key such as "12_4" for pack 12. A refusal
    // yields an empty name, which PlayMove answers with 0, so a refused caller holds nothing and
    // has nothing to release.
    if (type == EVoiceType::UnitMove && !OperateCD::IsOperate(text::Format("{0}_4", soundPack), 3000)) {
        return {};
    }
    const JCSoundData* row = GetSoundConfig(soundPack);
    return row ? row->GetSoundName(type) : std::string();
}

int32_t UnitVoiceMgr::PlaySound(int32_t soundPack, EVoiceType type) {
    return type == EVoiceType::UnitMove ? PlayMove(soundPack) : PlayOnce(soundPack, type);
}

int32_t UnitVoiceMgr::PlayMove(int32_t soundPack) {
    const std::string name = GetSoundName(soundPack, EVoiceType::UnitMove);
    if (name.empty()) {
        return 0;
    }
    std::shared_ptr<AudioPort> audio = AudioPort::Current();
    // A clip that is already looping is joined: the hold count goes up even when no further play
    // starts, and all holders get the same handle. With two plays running, a third caller only
    // raises TotalCnt to 3.
    if (auto it = _loopSounds.find(name); it != _loopSounds.end()) {
        SoundPlayData& d = it->second;
        ++d.TotalCnt;
        if (d.AudioHandleIds.size() < OnceLoopMaxCnt) {
            if (const uint32_t h = audio->PlayLoopSound(AudioGroupType::Action, name, 1); h != 0) {
                d.AudioHandleIds.push_back(h);
            }
        }
        return d.HandleId;
    }
    // The limit counts different clips and is checked after the join above, so a ninth clip is
    // refused while the eight running ones can still gain holders.
    if (_loopSounds.size() >= LoopQueueMaxCnt) {
        return 0;
    }
    const uint32_t h = audio->PlayLoopSound(AudioGroupType::Action, name, 1);
    // The entry is stored only after the play has started, so a failed start takes up no place in
    // the queue.
    if (h == 0) {
        return 0;
    }
    SoundPlayData d;
    d.AudioHandleIds.push_back(h);
    d.TotalCnt = 1;
    d.HandleId = NextHandle();
    const int32_t handle = d.HandleId;
    _loopSounds.emplace(name, std::move(d));
    return handle;
}

int32_t UnitVoiceMgr::PlayOnce(int32_t soundPack, EVoiceType type) {
    // Places are freed by OnSoundFinish or StopAll, so the cap relies on the audio port reporting
    // each play that ends.
    if (_onceSoundData.AudioHandleIds.size() >= OnceSoundMaxCnt) {
        return 0;
    }
    const std::string name = type == EVoiceType::UnitDrop ? std::string(kDropUnit) : GetSoundName(soundPack, type);
    if (name.empty()) {
        return 0;
    }
    const double now = RealNow();
    if (auto it = _onceSoundTime.find(name); it != _onceSoundTime.end()) {
        // The gap is measured from the clip's last accepted request, and refused ones do not
        // extend it. A UnitCreateSelect clip started at 10.0 is refused at 11.2 and accepted again
        // at 11.5. Times are kept by clip name, so packs that share a clip also share its gap.
        const double gap = type == EVoiceType::UnitCreateSelect ? 1.5 : 0.1;
        if (now - it->second < gap) {
            return 0;
        }
    }
    _onceSoundTime[name] = now;
    const uint32_t h = AudioPort::Current()->PlayOnce(Extends::ToGroup(type), name, 1);
    if (h == 0) {
        return 0;
    }
    _onceSoundData.AudioHandleIds.push_back(h);
    // This handle is not stored anywhere, so passing it to StopSound matches no entry and does
    // nothing.
    return NextHandle();
}

void UnitVoiceMgr::OnSoundFinish(uint32_t audioHandle) {
    std::vector<uint32_t>& list = _onceSoundData.AudioHandleIds;
    // A handle that is not in the one-shot list, such as that of a looping play, is ignored.
    if (auto it = std::find(list.begin(), list.end(), audioHandle); it != list.end()) {
        list.erase(it);
    }
}

void UnitVoiceMgr::StopSound(int32_t handleId) {
    if (handleId < 1) {
        return;
    }
    for (auto it = _loopSounds.begin(); it != _loopSounds.end(); ++it) {
        SoundPlayData& d = it->second;
        if (d.HandleId != handleId) {
            continue;
        }
        --d.TotalCnt;
        // A play is stopped only once fewer holders than plays remain. With 3 holders and 2 plays,
        // the first release leaves 2 and stops nothing, the second leaves 1 and stops the oldest
        // play, and the third leaves 0, stops the last play and removes the entry.
        if (d.TotalCnt < static_cast<int32_t>(d.AudioHandleIds.size()) && !d.AudioHandleIds.empty()) {
            AudioPort::Current()->StopSound(d.AudioHandleIds.front());
            d.AudioHandleIds.erase(d.AudioHandleIds.begin());
        }
        if (d.TotalCnt <= 0) {
            _loopSounds.erase(it);
        }
        // Erasing the entry invalidates the iterator, so the loop must end here; one handle
        // belongs to one clip.
        return;
    }
}

// Drops all holds at once, so handles given out earlier no longer match an entry. The last start
// times stay, and a clip stopped here is still subject to its repeat gap.
void UnitVoiceMgr::StopAll() {
    std::shared_ptr<AudioPort> audio = AudioPort::Current();
    for (const auto& [name, d] : _loopSounds) {
        for (uint32_t h : d.AudioHandleIds) {
            audio->StopSound(h);
        }
    }
    _loopSounds.clear();
    // A copy: stopping may report the end of a play, which edits the list.
    const std::vector<uint32_t> once = _onceSoundData.AudioHandleIds;
    for (uint32_t h : once) {
        audio->StopSound(h);
    }
    _onceSoundData.AudioHandleIds.clear();
    _onceSoundData.TotalCnt = 0;
}

}  // namespace wendle
