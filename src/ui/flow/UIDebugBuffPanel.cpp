// The debug dialogs of the map buffs.
#include "ui/flow/UIDebugBuffPanel.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/flow/UIBuffDescItem.h"
#include "ui/flow/UIDebugFunItem.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

// The widgets both panels bind.
std::vector<eng::WidgetRow> Widgets() {
    return {{"btnClose", eng::WidgetKind::Btn, {}},
            {"btnRefresh", eng::WidgetKind::Btn, {}},
            {"ScrollView", eng::WidgetKind::Registered, "ScrollViewFiller"},
            {"goGMItem1", eng::WidgetKind::Registered, "UIDebugFunItem"},
            {"goGMItem2", eng::WidgetKind::Registered, "UIDebugFunItem"},
            {"goBuffDesc", eng::WidgetKind::Registered, "UIBuffDescItem"}};
}

}  // namespace

void UIDebugBuffPanel::RegisterClass() {
    DialogRegistry::Register<UIDebugBuffPanel, CGameUI>(kResKey, true, Widgets());
}

void UIDebugSlgBuffPanel::RegisterClass() {
    DialogRegistry::Register<UIDebugSlgBuffPanel, CGameUI>(kResKey, true, Widgets());
}

void DebugBuffPanelBase::Awake() {
    CGameUI::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        _scrollViewFiller = link->Get<ScrollViewFiller>("ScrollView");
        _addBuff = link->Get<UIDebugFunItem>("goGMItem1");
        _removeBuff = link->Get<UIDebugFunItem>("goGMItem2");
        _buffDescPrefab = link->Get("goBuffDesc");
        link->AddClickEvent("btnClose", eng::Delegate<void()>(static_cast<CGameUI*>(this), &CGameUI::Close));
        link->AddClickEvent("btnRefresh", eng::Delegate<void()>(this, &DebugBuffPanelBase::_OnListRefresh));
    }
    InitGmItem();
    UpdateBuffDetailList();
}

}  // namespace wendle
