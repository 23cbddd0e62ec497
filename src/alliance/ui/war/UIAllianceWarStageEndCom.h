// The alliance-war hub's panel of the end of a campaign cycle (End): the cycle's result with the two win marks.
#pragma once

#include <string>
#include <vector>

#include "alliance/ui/war/AllianceWarStageCom.h"
#include "engine/core/Life.h"
#include "events/catalog/CEvent.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// The panel of the end of a campaign cycle (End): the cycle's result with the two win marks.
class UIAllianceWarStageEndCom : public AllianceWarStageCom {
public:
    /// The rows of the panel at `path`: its binder, the header, both cards with their win marks, the cycle, the
    /// waiting and result groups, the fighter list's button and the defence editor's.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

protected:
    void OnAwake() override;
    void OnShow() override;
    void RegisterEvent() override;

private:
    /// The panel's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarStageEndCom>>& Bindings();
    void OnCampaignStats(const CEvent::AllianceWarCampaignStats& e);
    void OnClickPrepare() { GoDefenceEditor(); }

    eng::Ref<eng::SceneObject> _imgSelfEnd;    ///< the own alliance's win mark
    eng::Ref<eng::SceneObject> _imgTargetEnd;  ///< the rival's win mark
    eng::Ref<eng::SceneObject> _goWait;        ///< while the result is uncertain
    eng::Ref<eng::SceneObject> _goInfo;        ///< once it is known
};

}  // namespace wendle
