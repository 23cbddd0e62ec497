// The alliance-war hub's panel of the sign-up stage.
#include "alliance/ui/war/UIAllianceWarStageJoinCom.h"

#include "engine/core/TypeName.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// Shows the stage header and nothing else: a table with a single row feeds both the layout from
// Widgets and the live binding in OnAwake, and each OnShow redraws the header. This class adds no
// event handlers or requests of its own.
const BindTable<UIAllianceWarStageJoinCom>& UIAllianceWarStageJoinCom::Bindings() {
    static const BindTable<UIAllianceWarStageJoinCom> table = {HeaderRow()};
    return table;
}

std::vector<eng::WidgetRow> UIAllianceWarStageJoinCom::Widgets(const std::string& path) {
    return PanelRows(path, eng::SimpleTypeName<UIAllianceWarStageJoinCom>(), WidgetRows(Bindings()));
}

void UIAllianceWarStageJoinCom::OnAwake() {
    if (_uiLink) {
        BindWidgets(Bindings(), *this, *_uiLink);
    }
}

void UIAllianceWarStageJoinCom::OnShow() { ShowHeader(); }

}  // namespace wendle
