// The alliance-war hub's panel of the battle stage (Battle): both cards, the cycle and the war battle screen.
#pragma once

#include <string>
#include <vector>

#include "alliance/ui/war/AllianceWarStageCom.h"

namespace wendle {

/// The panel of the battle stage (Battle): both cards, the cycle and the war battle screen.
class UIAllianceWarStageBattleCom : public AllianceWarStageCom {
public:
    /// The rows of the panel at `path`: its binder, the header, both cards, the cycle, the fighter list's button and
    /// the battle screen's.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Opens the war battle screen, as its button does.
    void ShowBattleMap();

protected:
    void OnAwake() override;
    void OnShow() override;
    void RegisterEvent() override;

private:
    /// The panel's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarStageBattleCom>>& Bindings();
};

}  // namespace wendle
