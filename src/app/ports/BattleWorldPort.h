// The start-up's way to the battle world and its random generator, a feature above the game flow.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace wendle {

struct BattleCreateInfo;

/// What the game flow asks of the battle layer: the boot object at its end and the battle states. This base is the
/// port's default and does nothing (no battle world is there); the program installs the real one when the battle layer
/// exists and tests install a recording one.
class BattleWorldPort {
public:
    virtual ~BattleWorldPort() = default;

    /// `GRandom.Dispse()` (sic): releases the battle random generator's native tables.
    virtual void GRandomDispse() {}
    /// `BattleWorld.Destroy()`: disposes the current battle world, if any.
    virtual void Destroy() {}

    /// `LogRecording.Init()`: starts the battle trace of a new battle.
    virtual void LogRecordingInit() {}
    /// `BattleWorld.Create(info)`: builds the battle world for the creation data.
    virtual void Create(const std::shared_ptr<BattleCreateInfo>& info) { (void)info; }
    /// `BattleWorld.Launch()`: starts the created battle.
    virtual void Launch() {}
    /// The battle mode (`EBattleGroupType`) of the current world's creation data; none without a world.
    [[nodiscard]] virtual std::optional<int32_t> CreateInfoMode() { return std::nullopt; }
    /// `BattleLogicHelper.IsIgnoreFightProcess`: the battle is a playback whose fight processing is skipped.
    [[nodiscard]] virtual bool IsIgnoreFightProcess() { return false; }

    /// The installed port, or the default one; never null.
    [[nodiscard]] static std::shared_ptr<BattleWorldPort> Current();
    /// Installs `port` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<BattleWorldPort> port);
};

}  // namespace wendle
