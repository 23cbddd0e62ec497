// The line shown when the scout found no player at the target.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgReportSections.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// The line shown when the scout found no player at the target.
class UISLGBattleLogTipCom : public BoundComponent<UISLGBattleLogTipCom, UICommonBaseCom> {
public:
    /// The line's rows at `path` of its host's table: the line with its binder, then its text.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

protected:
    void OnAwake() override {}
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    friend BoundComponent<UISLGBattleLogTipCom, UICommonBaseCom>;
    /// The line's widget and what it binds to them.
    static const BindTable<UISLGBattleLogTipCom>& Bindings();

    std::shared_ptr<SlgReportTipData> _showData;
    eng::Ref<eng::Text> _txtContent;
};

}  // namespace wendle
