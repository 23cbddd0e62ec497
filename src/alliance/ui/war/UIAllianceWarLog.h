// The alliance war's log: one tab per campaign cycle, each cycle fetched once and kept while the dialog lives.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class TabButtonGroup;
class UIAllianceWarLogCom;
template <class Owner>
struct BoundWidget;

/// Opened by name without context. Closes itself at once without a war record (`Cycle` below 0).
class UIAllianceWarLog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWarLog";  ///< layout

    /// One fetched cycle.
    struct LogData {
        std::shared_ptr<std::vector<std::shared_ptr<CJsonBattleLog>>> battle_logs;
        std::shared_ptr<std::vector<std::shared_ptr<CJsonAllianceCampaignResult>>> campaignResult;
    };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnTabClick(int32_t index);
    /// Shows the selected cycle when fetched, else asks the server for it.
    void ShowLog();

    /// The cycle tabs the dialog shows, the first cycles: a later current cycle from the server makes no more.
    static constexpr size_t kShownCycles = 20;

    [[nodiscard]] TabButtonGroup* Tabs() const { return _tabButtonGroup; }
    [[nodiscard]] UIAllianceWarLogCom* LogCom() const { return _logCom; }
    [[nodiscard]] const std::map<int32_t, LogData>& Fetched() const { return _showLog; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarLog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
    void OnLogResult(const CEvent::AllianceWarCampaignStats& e);

    TabButtonGroup* _tabButtonGroup = nullptr;  ///< the cycle tabs
    eng::Ref<eng::SceneObject> _tabBtnTemp;     ///< a cycle tab's template
    UIAllianceWarLogCom* _logCom = nullptr;     ///< the shown cycle's record
    std::map<int32_t, LogData> _showLog;        ///< the fetched cycles by tab
    ServerListBound cycles_{"UIAllianceWarLog", "campaign cycles", kShownCycles};
    /// The cycle of the one request this dialog has open, -1 when none. The reply names no cycle, and one that comes
    /// after the selection moved on must still land under the tab that asked for it.
    int32_t askedCycle_ = -1;
};

}  // namespace wendle
