// The alliance-war hub's panel of the matching stage.
#include "alliance/ui/war/UIAllianceWarStageMatchCom.h"

#include "engine/core/TypeName.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// Shows the header, the own card and the cycle, with one table behind both the layout rows and the
// live binding. There is no target card row here, and the class accordingly adds no target-union
// handler or request; its content is redrawn by OnShow alone.
const BindTable<UIAllianceWarStageMatchCom>& UIAllianceWarStageMatchCom::Bindings() {
    static const BindTable<UIAllianceWarStageMatchCom> table = {HeaderRow(), SelfCardRow(), CycleRow(), MemberRow()};
    return table;
}

std::vector<eng::WidgetRow> UIAllianceWarStageMatchCom::Widgets(const std::string& path) {
    return PanelRows(path, eng::SimpleTypeName<UIAllianceWarStageMatchCom>(), WidgetRows(Bindings()));
}

void UIAllianceWarStageMatchCom::OnAwake() {
    if (_uiLink) {
        BindWidgets(Bindings(), *this, *_uiLink);
    }
}

void UIAllianceWarStageMatchCom::OnShow() {
    ShowHeader();
    ShowSelfCard();
    ShowCycle();
}

}  // namespace wendle
