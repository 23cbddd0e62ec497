// The victory or defeat mark shown over a march line on the map when one of the player's own marches has fought.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class ParticleSystem;
class SceneObject;
}  // namespace eng

namespace wendle {

/// Shows one of its two nodes with its effect for two seconds; a new showing restarts the mark.
class UISlgWinOrLose : public eng::Component {
public:
    static constexpr int32_t kWin = 1;       ///< the battle state of a victory
    static constexpr int32_t kLose = 2;      ///< and of a defeat
    static constexpr float kSeconds = 2.0F;  ///< how long a node shows

    /// Declares the mark's type to layouts (once).
    static void RegisterClass();
    /// Fills a mark object the march lines hand over: its mark shows `battleState`; nothing for an object without
    /// one.
    static void Fill(eng::SceneObject& mark, int32_t battleState);

    /// Stops the running show and hides both nodes; 1 shows the victory, 2 the defeat, anything else nothing.
    void SetInfo(int32_t type);

    eng::Ref<eng::SceneObject> _winNode;                ///< the victory node
    eng::Ref<eng::SceneObject> _loseNode;               ///< the defeat node
    eng::Ref<eng::ParticleSystem> _ui_fx_tc_victories;  ///< played with the victory node
    eng::Ref<eng::ParticleSystem> ui_fx_tc_defeats;     ///< played with the defeat node
    [[nodiscard]] const eng::SceneObject* WinNode() const { return _winNode.get(); }
    [[nodiscard]] const eng::SceneObject* LoseNode() const { return _loseNode.get(); }

private:
    /// Waits the show's length, then hides `node` and ends the mark's routines.
    eng::Routine HideAfterEffect(eng::Ref<eng::SceneObject> node);
};

}  // namespace wendle
