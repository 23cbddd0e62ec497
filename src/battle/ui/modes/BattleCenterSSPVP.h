// The cross-server PvP card: the daily progress, the own score from a fresh rank list and its rank band.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ui/modes/BattleCenterBase.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
struct CJsonPlayerBase;

/// Function 10015: activity 20009, rank type 12.
class BattleCenterSSPVP final : public BattleCenterBase {
public:
    void InitBase() override;
    void Show(int32_t funcID) override;

    eng::Ref<eng::Text> _info3;     ///< "txtInfo3"
    eng::Ref<eng::Image> _imgRank;  ///< "imgRankIcon"
    int32_t _mineRank = 0;          ///< the own score

private:
    void OnRankSuccess(const std::shared_ptr<CSTcpMsg>& msg);

    std::vector<std::shared_ptr<CJsonPlayerBase>> _itemList;  ///< the rank list's rows
    std::optional<JCActivityData> _config;                    ///< the activity row
};

}  // namespace wendle
