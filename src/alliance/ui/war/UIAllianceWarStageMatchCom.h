// The alliance-war hub's panel of the matching stage (Match): the header, the own card and the cycle.
#pragma once

#include <string>
#include <vector>

#include "alliance/ui/war/AllianceWarStageCom.h"

namespace wendle {

/// The panel of the matching stage (Match): the header, the own card and the cycle.
class UIAllianceWarStageMatchCom : public AllianceWarStageCom {
public:
    /// The rows of the panel at `path`: its binder, the header, the own card, the cycle and the fighter list's button.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

protected:
    void OnAwake() override;
    void OnShow() override;

private:
    /// The panel's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarStageMatchCom>>& Bindings();
};

}  // namespace wendle
