// The button that opens the kill statistics of the report.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace wendle {

/// The button that opens the kill statistics of the report.
class UISLGBattleLogKillCom : public BoundComponent<UISLGBattleLogKillCom, UICommonBaseCom> {
public:
    /// The block's rows at `path` of its host's table: the block with its binder, then its button.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    void OnClickKill();

protected:
    void OnAwake() override {}
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    friend BoundComponent<UISLGBattleLogKillCom, UICommonBaseCom>;
    /// The block's widget and what it binds to it.
    static const BindTable<UISLGBattleLogKillCom>& Bindings();

    std::shared_ptr<SlgReportKillData> _showData;
};

}  // namespace wendle
