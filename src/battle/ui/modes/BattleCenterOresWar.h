// The ore-war cards: the lock outside an alliance and the mines of the own alliance from a fresh mine map.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// Function 10014, the alliance ore war (group 20004); the cross-server ore war derives from it with its own group and
/// its activity check.
class BattleCenterOresWar : public BattleCenterBase {
public:
    BattleCenterOresWar() : BattleCenterOresWar(20004) {}

    void InitBase() override;
    void Show(int32_t funcID) override;

    eng::Ref<eng::Text> _txtInfo3;  ///< "txtInfo3"
    /// The label of the mines held; null without one.
    [[nodiscard]] const eng::Text* Info3Text() const { return _txtInfo3.get(); }
    bool _isInUnion = false;  ///< the player is in an alliance

protected:
    explicit BattleCenterOresWar(int32_t group) : group_(group) {}
    /// Whether the mine map is asked for (after the alliance check); the cross-server war checks its activity first.
    virtual bool MayRequest() { return true; }
    void OnMineMapDataSuccess();

private:
    int32_t group_;  ///< the ore war's group
};

}  // namespace wendle
