// The unit voice manager as the game flow and the battle presentation reach it: stopping every
// voice when a screen changes, and the unit, hero and bullet lines.
#pragma once

#include <cstdint>
#include <memory>

#include "config/tables/JCArtEffect.gen.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// What the game flow calls of the unit voice manager (`UnitVoiceMgr`), which sits above it.
/// The start-up installs the real manager; until then the default has no voices to stop.
class UnitVoicePort : public ServiceSlot<UnitVoicePort> {
public:
    virtual ~UnitVoicePort() = default;

    /// `UnitVoiceMgr.StopAll`: stops every looping and one-shot voice.
    virtual void StopAll() {}
    /// `UnitVoiceMgr.PlaySoundByUnit`: the handle of the line started or joined; 0 when nothing plays.
    virtual int32_t PlaySoundByUnit(int32_t unitId, EVoiceType type) {
        (void)unitId;
        (void)type;
        return 0;
    }
    /// `UnitVoiceMgr.PlaySoundByHero`, as PlaySoundByUnit.
    virtual int32_t PlaySoundByHero(int32_t heroId, EVoiceType type) {
        (void)heroId;
        (void)type;
        return 0;
    }
    /// `UnitVoiceMgr.PlaySoundByBullet`, as PlaySoundByUnit.
    virtual int32_t PlaySoundByBullet(int32_t bulletId, EVoiceType type) {
        (void)bulletId;
        (void)type;
        return 0;
    }
    /// `UnitVoiceMgr.StopSound`: releases one hold of a looping move line.
    virtual void StopSound(int32_t handleId) { (void)handleId; }
};

}  // namespace wendle
