// The alliance-war hub's panel of the stage before the battle (BattlePrepare): both cards, the cycle and the defence
// editor for a fighter.
#pragma once

#include <string>
#include <vector>

#include "alliance/ui/war/AllianceWarStageCom.h"
#include "engine/core/Life.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// The panel of the stage before the battle (BattlePrepare): both cards, the cycle and the defence editor for a
/// fighter.
class UIAllianceWarStageBattlePrepareCom : public AllianceWarStageCom {
public:
    /// The rows of the panel at `path`: its binder, the header, both cards, the cycle, the fighter list's button and
    /// the defence editor's.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

protected:
    void OnAwake() override;
    void OnShow() override;
    void RegisterEvent() override;

private:
    /// The panel's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarStageBattlePrepareCom>>& Bindings();
    void OnClickPrepare() { GoDefenceEditor(); }

    eng::Ref<eng::SceneObject> _btnPrepare;  ///< the defence editor, for a fighter
};

}  // namespace wendle
