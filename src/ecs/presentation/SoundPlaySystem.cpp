// Playing the queued unit sounds.
#include "ecs/presentation/SoundPlaySystem.h"

#include "app/ports/UnitVoicePort.h"
#include "ecs/core/ECSHelper.h"

namespace wendle {

SoundPlaySystem* SoundPlaySystem::Instance() { return WorldSystem<SoundPlaySystem>(); }

SoundUnitType SoundPlaySystem::SoundTypeOf(ItemType type) {
    switch (type) {
        case ItemType::Hero:
            return SoundUnitType::Hero;
        case ItemType::Army:
            return SoundUnitType::Army;
        default:
            // OnUpdate plays nothing for None, so a line queued for another item type stays
            // silent. Bullet is not produced here; bullet sounds have to be put into
            // SoundCommonList directly.
            return SoundUnitType::None;
    }
}

void SoundPlaySystem::QueueCommon(int32_t itemId, ItemType type, EVoiceType evt) {
    if (SoundPlaySystem* sounds = Instance()) {
        sounds->SoundCommonList.push_back({itemId, SoundTypeOf(type), evt});
    }
}

UnitVoicePort& SoundPlaySystem::SoundPlayer() {
    // The player is kept after the first fetch, so a later change of the current one is not
    // noticed until OnDestroy lets go of it.
    if (!player_) {
        player_ = UnitVoicePort::Current();
    }
    return *player_;
}

void SoundPlaySystem::OnCreate() {
    SetAlwaysUpdate(true);  // the queues are not entities
    // Room for 512 held loops up front, so the map need not rehash while units start moving.
    loops_.reserve(512);
}

void SoundPlaySystem::OnDestroy() {
    player_.reset();
    SoundMoveList.clear();
    SoundCommonList.clear();
    loops_.clear();
}

void SoundPlaySystem::OnExitBattle() {
    SoundMoveList.clear();
    SoundCommonList.clear();
}

void SoundPlaySystem::OnUpdate() {
    // Returning here also puts off fetching the player until there is something to play.
    if (SoundMoveList.empty() && SoundCommonList.empty()) {
        return;
    }
    UnitVoicePort& player = SoundPlayer();
    for (const SoundMoveEvt& evt : SoundMoveList) {
        // Looked up afresh for each event, as an earlier one in the same list may have changed
        // loops_. A start followed by a stop for one unit therefore ends with no loop held.
        const auto held = loops_.find(evt.instanceId);
        if (evt.isStartMove) {
            if (held != loops_.end()) {
                // A second start would play another loop whose handle emplace would not store, and
                // no stop could reach it.
                continue;  // one loop per unit
            }
            int32_t handle = 0;
            if (evt.type == ItemType::Army) {
                handle = player.PlaySoundByUnit(evt.itemId, EVoiceType::UnitMove);
            } else if (evt.type == ItemType::Hero) {
                handle = player.PlaySoundByHero(evt.itemId, EVoiceType::UnitMove);
            }
            // An unheld 0 leaves the unit free, so its next start tries again and a stop does
            // nothing.
            if (handle != 0) {
                loops_.emplace(evt.instanceId, handle);
            }
        } else if (held != loops_.end()) {
            // The handle is read through the iterator, so the stop must come before the erase.
            player.StopSound(held->second);
            loops_.erase(held);
        }
    }
    for (const SoundCommonEvt& evt : SoundCommonList) {
        // The returned handles are dropped, so this system cannot stop a one-shot line once it has
        // started.
        switch (evt.type) {
            case SoundUnitType::Bullet:
                (void)player.PlaySoundByBullet(evt.itemId, evt.evt);
                break;
            case SoundUnitType::Army:
                (void)player.PlaySoundByUnit(evt.itemId, evt.evt);
                break;
            case SoundUnitType::Hero:
                (void)player.PlaySoundByHero(evt.itemId, evt.evt);
                break;
            default:
                break;
        }
    }
    // Both lists hold one frame's events; left in place, the one-shot lines would play again on
    // the next update.
    SoundMoveList.clear();
    SoundCommonList.clear();
}

}  // namespace wendle
