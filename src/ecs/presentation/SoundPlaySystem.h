// Playing the queued unit sounds: held movement loops and one-shot lines.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "config/ConfigEnums.gen.h"
#include "config/tables/JCArtEffect.gen.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/System.h"

namespace wendle {

class UnitVoicePort;

/// Start or stop of a unit's movement sound.
struct SoundMoveEvt {
    ItemType type = ItemType::None;  ///< whose sound table `itemId` names
    int32_t itemId = 0;              ///< the item
    int64_t instanceId = 0;          ///< the unit, the key of its held loop
    bool isStartMove = false;        ///< start (else stop)
};

/// A one-shot sound of a unit, hero or bullet.
struct SoundCommonEvt {
    int32_t itemId = 0;                        ///< the item
    SoundUnitType type = SoundUnitType::None;  ///< whose sound table `itemId` names
    EVoiceType evt = EVoiceType::BulletFire;   ///< the line
};

/// Plays the queued sounds once per frame through the unit voice manager: a start holds one
/// movement loop per unit instance (a handle of 0 holds nothing), a stop releases it; one-shot
/// lines are played as they come. Leaving a battle drops what is still queued. It runs in
/// `GamePresentationGroup`.
class SoundPlaySystem final : public eng::ecs::SystemBase, public IExitBattleHandler {
public:
    /// The default world's system; null without one.
    [[nodiscard]] static SoundPlaySystem* Instance();

    std::vector<SoundMoveEvt> SoundMoveList;      ///< movement starts and stops of this frame
    std::vector<SoundCommonEvt> SoundCommonList;  ///< one-shot lines of this frame

    /// The sound table kind of an item type: heroes and army units have one, other items none.
    [[nodiscard]] static SoundUnitType SoundTypeOf(ItemType type);
    /// Queues line `evt` of item `itemId` of item type `type`; nothing while there is no system.
    static void QueueCommon(int32_t itemId, ItemType type, EVoiceType evt);

    /// The sound player, fetched on first use.
    [[nodiscard]] UnitVoicePort& SoundPlayer();
    /// The held movement loops by unit instance.
    [[nodiscard]] const std::unordered_map<int64_t, int32_t>& HeldLoops() const { return loops_; }

    void OnExitBattle() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    std::shared_ptr<UnitVoicePort> player_;
    std::unordered_map<int64_t, int32_t> loops_;
};

}  // namespace wendle
