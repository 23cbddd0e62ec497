// The alliance-war hub's panel of the end of the activity: the results of every campaign cycle.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alliance/ui/war/AllianceWarStageCom.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class UIAllianceWarUnoionLogItem;  // (sic)
struct CJsonAllianceCampaignResult;

/// The panel of the end of the activity (ActivityEnd): the header, the own card and one row per campaign cycle
/// with the own result, in cycle order.
class UIAllianceWarStageActivityEndCom : public AllianceWarStageCom {
public:
    using ResultList = std::vector<std::shared_ptr<CJsonAllianceCampaignResult>>;

    /// The rows of the panel at `path`: its binder, the header, the own card, the cycle rows' template and content,
    /// and the buttons of the log, the storage and the fighter list.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Campaign cycle to the positions of its own and rival result in the last list (-1: none).
    [[nodiscard]] const std::map<int32_t, std::pair<int32_t, int32_t>>& ShowData() const { return _showData; }
    /// The cycle rows the panel shows, the first cycles: results of further cycles from the server make no rows.
    static constexpr size_t kShownCycles = 20;
    /// The cycle rows made so far (sic).
    [[nodiscard]] const std::vector<eng::Ref<UIAllianceWarUnoionLogItem>>& ListItem() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void RegisterEvent() override;

private:
    /// The panel's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarStageActivityEndCom>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickBattleLog() { Open("UIAllianceWarLog"); }
    void OnClickReward() { Open("UIAllianceWarStorage"); }
    void OnEndLog(const CEvent::AllianceWarEndLog& e);

    eng::Ref<eng::SceneObject> _goLogItem;                        ///< the cycle row template
    eng::Ref<eng::SceneObject> _goContent;                        ///< where the cycle rows go
    std::map<int32_t, std::pair<int32_t, int32_t>> _showData;     ///< see ShowData
    std::vector<eng::Ref<UIAllianceWarUnoionLogItem>> _listItem;  ///< see ListItem (sic)
    ServerListBound cycles_{"UIAllianceWar", "campaign cycles", kShownCycles};
    ResultList _allResults;  ///< the last result list
};

}  // namespace wendle
