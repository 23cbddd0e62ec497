// The record of one campaign cycle of the alliance war: a summary page and three battle lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class SceneObject;
struct WidgetRow;
}  // namespace eng

namespace wendle {

struct CJsonAllianceCampaignResult;
struct CJsonBattleLog;
class TabButtonGroup;
class UIAllianceWarLogBattleCom;
class UIAllianceWarLogDataCom;
class UILink;
template <class Owner>
struct BoundWidget;

/// A plain widget component of the war log dialog, which calls `InitBase` once and `Show` per picked cycle. Tabs:
/// 0 the summary, 1 every battle, 2 the own alliance's attacks, 3 (and above) the rival's.
class UIAllianceWarLogCom : public eng::Component {
public:
    using ResultList = std::vector<std::shared_ptr<CJsonAllianceCampaignResult>>;
    using LogList = std::vector<std::shared_ptr<CJsonBattleLog>>;

    /// The rows of the record at `path`: its binder naming the widgets it binds, the tabs, the two pages with the
    /// battle list's row template, and the empty face.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Binds its widgets from its table and the tab clicks; both pages start hidden.
    void InitBase();
    /// Shows one cycle (absent or empty results: only the empty face) and returns to the summary tab.
    void Show(const std::shared_ptr<ResultList>& campaignResult, const std::shared_ptr<LogList>& battleLogs);
    void OnTabClick(int32_t index);
    void ShowPanel();
    /// The battles of a tab: for tab 1 the kept list itself, for the others a new list in received order.
    [[nodiscard]] std::shared_ptr<LogList> GetShowBattleLog(int32_t index) const;

    [[nodiscard]] TabButtonGroup* Tabs() const { return _tabButtonGroup; }
    [[nodiscard]] UIAllianceWarLogDataCom* DataCom() const { return _dataCom; }
    [[nodiscard]] UIAllianceWarLogBattleCom* BattleCom() const { return _battleComCom; }
    [[nodiscard]] eng::SceneObject* Empty() const { return _goEmpty; }

private:
    /// The record's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarLogCom>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    UILink* _uiLink = nullptr;
    TabButtonGroup* _tabButtonGroup = nullptr;                           ///< the four tabs
    UIAllianceWarLogDataCom* _dataCom = nullptr;                         ///< the summary page
    UIAllianceWarLogBattleCom* _battleComCom = nullptr;                  ///< the battle lists' page
    eng::SceneObject* _goEmpty = nullptr;                                ///< the face of a cycle without results
    std::shared_ptr<CJsonAllianceCampaignResult> _selfUnion;             ///< the own alliance's result, or none
    std::shared_ptr<CJsonAllianceCampaignResult> _targetUnion;           ///< the rival's, or none
    std::shared_ptr<LogList> _battleLogs = std::make_shared<LogList>();  ///< the cycle's battles, received order
};

}  // namespace wendle
