// One side's block on a replay: name, level, alliance and three resource counters that roll to their new values and
// pulse their icons when the loot changes.
#pragma once

#include <array>

#include "battle/world/BattleTypes.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Image;
class Text;
class Tween;
}  // namespace eng

namespace wendle {

namespace battle {
struct PlayerInfo;
}

/// A scene component placed in a layout and complete in itself: enabled, it shows its side and follows the loot.
class ReplayPlayerInfo : public eng::Component, public CEventOwner {
public:
    static constexpr float kRollSeconds = 5;      ///< a counter's roll to its new value
    static constexpr float kPulseSeconds = 0.3f;  ///< one way of an icon's pulse
    static constexpr int kPulseLoops = 8;         ///< the pulse's loops, each returning

    // ---- layout fields ----
    eng::Ref<eng::Text> txtCoins;       ///< first counter
    eng::Ref<eng::Text> txtOils;        ///< second counter
    eng::Ref<eng::Text> txtU;           ///< third counter
    eng::Ref<eng::Text> txtName;        ///< player name
    eng::Ref<eng::Text> txtLv;          ///< player level
    eng::Ref<eng::Text> txtUnion;       ///< alliance name
    eng::Ref<eng::Image> imgCoins;      ///< first counter's icon
    eng::Ref<eng::Image> imgOils;       ///< second counter's icon
    eng::Ref<eng::Image> imgU;          ///< third counter's icon
    eng::Ref<eng::Image> ImgUnionIcon;  ///< alliance emblem

    /// Shows `res` (all zero in the loot-free modes) and hides the third counter in the honour modes.
    void SetRes(const eng::Vector3& res);
    /// `Res`: the values on show.
    [[nodiscard]] eng::Vector3 GetRes() const { return Res; }
    /// Whether icon 0, 1 or 2 has a pulse playing.
    [[nodiscard]] bool Pulsing(size_t icon) const;

    /// The recorded mode shows no loot: the alliance friendly battle, the arenas, the ore wars and the alliance war.
    [[nodiscard]] static bool IsLootFree(EBattleGroupType mode);
    /// The mode the replay recorded (none without a battle).
    [[nodiscard]] static EBattleGroupType RecordedMode();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// `_OnResChangeEventHandler`: rolls the counters to the new target over 5 s (not in the loot-free modes).
    virtual void OnResChangeEventHandler();
    /// `EndValues`: the target of the counters.
    [[nodiscard]] virtual eng::Vector3 EndValues() const = 0;
    /// `Init`: nothing in the base.
    virtual void Init() {}

    /// Shows the side's name, level and alliance.
    void ShowPlayer(const battle::PlayerInfo& player);
    /// Pulses each icon whose value changes towards the target to `scale`, unless its pulse still plays.
    void PulseChanged(float scale);

private:
    void KillRoll();

    eng::Vector3 Res;                                    ///< the values on show
    eng::Ref<eng::Tween> _resAnim;                       ///< the roll
    std::array<eng::Ref<eng::Tween>, 3> _resIconAnimas;  ///< the icon pulses of x, y, z
};

}  // namespace wendle
