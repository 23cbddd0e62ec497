// One battle of the alliance-war battle lists: the two fighters, who attacked, damage, stars and the replay.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
struct CJsonBattleLog;

/// A plain widget component copied from its list's row template. The alliance given to `ShowLog` stands on the left.
class UIAllianceWarLogBattleItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtLeftName;
    eng::Ref<eng::SceneObject> _goLeftAttack;
    eng::Ref<eng::SceneObject> _goLeftDefend;
    eng::Ref<eng::Text> _txtRightName;
    eng::Ref<eng::SceneObject> _goRightAttack;
    eng::Ref<eng::SceneObject> _goRightDefend;
    eng::Ref<eng::Text> _txtDamage;
    std::vector<eng::Ref<GrayGraphics>> _listStar;  ///< the stars, greyed beyond the battle's
    eng::Ref<eng::Button> _goRePlay;                ///< the replay

    /// Shows `battleLog` with alliance `leftUnion` on the left.
    void ShowLog(std::shared_ptr<CJsonBattleLog> battleLog, int64_t leftUnion);
    /// The replay: a shown war log closes first, then the replay is asked for.
    void OnClickRePlay();

    [[nodiscard]] const std::shared_ptr<CJsonBattleLog>& BattleLog() const { return _battleLog; }

protected:
    void Awake() override;

private:
    std::shared_ptr<CJsonBattleLog> _battleLog;  ///< the battle shown
};

}  // namespace wendle
