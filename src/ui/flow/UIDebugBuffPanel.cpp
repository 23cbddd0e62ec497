// The debug dialogs of the map buffs.
#include "ui/flow/UIDebugBuffPanel.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/flow/UIBuffDescItem.h"
#include "ui/flow/UIDebugFunItem.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The widgets both panels bind, each named once: the close and refresh buttons, the list, the add and remove rows and
// the line template.
template <class Panel>
const BindTable<Panel>& DebugBuffPanelBase::Bindings() {
    static const BindTable<Panel> table = [] {
        using B = DebugBuffPanelBase;
        const BindTable<B> rows{
            Bind::OnClick("btnClose", &B::Close),
            Bind::OnClick("btnRefresh", &B::_OnListRefresh),
            Bind::Part("ScrollView", &B::_scrollViewFiller),
            Bind::Part("goGMItem1", &B::_addBuff),
            Bind::Part("goGMItem2", &B::_removeBuff),
            Bind::Widget(eng::WidgetRow{"goBuffDesc", eng::WidgetKind::Registered, "UIBuffDescItem"},
                         &B::_buffDescPrefab),
        };
        return BindTable<Panel>(rows.begin(), rows.end());
    }();
    return table;
}

void UIDebugBuffPanel::RegisterClass() {
    DialogRegistry::RegisterBound<UIDebugBuffPanel, CGameUI>(kResKey, true, Bindings<UIDebugBuffPanel>());
}

void UIDebugSlgBuffPanel::RegisterClass() {
    DialogRegistry::RegisterBound<UIDebugSlgBuffPanel, CGameUI>(kResKey, true, Bindings<UIDebugSlgBuffPanel>());
}

void DebugBuffPanelBase::Awake() {
    CGameUI::Awake();
    InitGmItem();
    UpdateBuffDetailList();
}

}  // namespace wendle
