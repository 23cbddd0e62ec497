// What the battle asks of the battle screens' floating numbers: one number over a unit for the
// damage it took or the hit points it got back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace wendle {

/// The floating damage and healing numbers. Until a battle screen installs its own, the slot holds
/// a `RecordingUIBattleDamage` that keeps the latest numbers.
class UIBattleDamagePort {
public:
    virtual ~UIBattleDamagePort() = default;

    /// Shows `value` at world position (`x`, `y`) over the unit `instanceId`; `isDamage` true for
    /// damage, false for healing.
    virtual void ShowTip(int64_t instanceId, float x, float y, int32_t value, bool isDamage) = 0;

    /// The installed numbers; never null (the recording default when none was installed).
    [[nodiscard]] static UIBattleDamagePort* Current();
    /// Installs `port` (null: back to the recording default).
    static void Install(std::shared_ptr<UIBattleDamagePort> port);
};

/// Keeps the numbers it is asked to show, the oldest dropped beyond `kKept`, so a headless battle
/// of any length holds a bounded list.
class RecordingUIBattleDamage final : public UIBattleDamagePort {
public:
    /// One number asked for.
    struct Tip {
        int64_t instanceId = 0;
        float x = 0;
        float y = 0;
        int32_t value = 0;
        bool isDamage = false;
    };
    static constexpr size_t kKept = 256;

    void ShowTip(int64_t instanceId, float x, float y, int32_t value, bool isDamage) override;

    [[nodiscard]] const std::deque<Tip>& Tips() const { return tips_; }
    /// Numbers asked for since the last `Clear`, kept or not.
    [[nodiscard]] size_t Shown() const { return shown_; }
    void Clear() {
        tips_.clear();
        shown_ = 0;
    }

private:
    std::deque<Tip> tips_;
    size_t shown_ = 0;
};

}  // namespace wendle
