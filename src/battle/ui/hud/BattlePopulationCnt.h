// One population counter of the battle HUD: deployed and dead bars and the deployed count over the maximum.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Fills its two bars toward the shares of the deployed and the dead population in 0.5 s, each from where it stands.
/// The running fill tweens are the bars' own (`_twBlue`, `_twRed`): stopping one kills the tweens of its bar.
class BattlePopulationCnt : public eng::Component {
public:
    static constexpr float kFillSeconds = 0.5f;  ///< a bar's move to its new fill

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBarBlue;  ///< deployed bar (filled picture)
    eng::Ref<eng::Image> _imgBarRed;   ///< dead bar (filled picture)
    eng::Ref<eng::Text> _txtCnt;       ///< "<color=#56f9ff>deployed</color>/maximum"

    /// Both bars and the label.
    void SetCnt(int32_t deadCnt, int32_t deployCnt, int32_t maxCnt);
    /// Keeps both and moves the deployed bar to |deployCnt / maxCnt|.
    void SetDeployCnt(int32_t deployCnt, int32_t maxCnt);
    /// Keeps it and moves the dead bar to |deadCnt / the kept maximum|.
    void SetDeadCnt(int32_t deadCnt);

    [[nodiscard]] int32_t DeployCnt() const { return _deployCnt; }
    [[nodiscard]] int32_t DeadCnt() const { return _deadCnt; }
    [[nodiscard]] int32_t MaxCnt() const { return _maxCnt; }

private:
    int32_t _deployCnt = 0;
    int32_t _deadCnt = 0;
    int32_t _maxCnt = 0;
};

}  // namespace wendle
