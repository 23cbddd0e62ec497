// The alliance-war hub's panel of the sign-up stage (Join): the header only.
#pragma once

#include <string>
#include <vector>

#include "alliance/ui/war/AllianceWarStageCom.h"

namespace wendle {

/// The panel of the sign-up stage (Join): the header only.
class UIAllianceWarStageJoinCom : public AllianceWarStageCom {
public:
    /// The rows of the panel at `path`: its binder and the header.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

protected:
    void OnAwake() override;
    void OnShow() override;

private:
    /// The panel's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarStageJoinCom>>& Bindings();
};

}  // namespace wendle
