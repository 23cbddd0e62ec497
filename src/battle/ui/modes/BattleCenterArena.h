// The arena cards: the own rank from a fresh rank list, the challenges left, and the red dot cleared on a click.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace wendle {

class CSTcpMsg;

/// Function 10012, the zone arena (activity 20002, rank type 5); the cross-server arena derives from it with its own
/// activity, rank type and failure line.
class BattleCenterArena : public BattleCenterBase {
public:
    BattleCenterArena() : BattleCenterArena(20002, 5) {}

    void Show(int32_t funcID) override;
    void OnClickJump() override;

protected:
    BattleCenterArena(int32_t activityType, int32_t rankType) : activityType_(activityType), rankType_(rankType) {}
    /// The reply of the card's own rank request.
    void OnRankSuccess(const std::shared_ptr<CSTcpMsg>& msg);
    /// What a reply that does not count shows (the zone arena: nothing changes).
    virtual void OnRankFailed() {}

private:
    int32_t activityType_;  ///< the arena's activity and battle type
    int32_t rankType_;      ///< its rank list
};

}  // namespace wendle
