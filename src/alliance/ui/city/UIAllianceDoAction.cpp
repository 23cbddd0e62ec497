// The member list of a city service: its widgets, the service taken from the payload and the rows by rank.
#include "alliance/ui/city/UIAllianceDoAction.h"

#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceDoActionItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: the member list with its hidden row template and the two ways out.
const BindTable<UIAllianceDoAction>& UIAllianceDoAction::Bindings() {
    static const BindTable<UIAllianceDoAction> table = [] {
        using D = UIAllianceDoAction;
        using K = eng::WidgetKind;
        eng::WidgetRow row{"goActionItem", K::Registered, "UIAllianceDoActionItem"};
        row.inactive = true;
        // Rows small enough that the synthesized viewport shows a few of them.
        eng::WidgetRow list{"goList", K::Registered, "ScrollViewFiller"};
        list.values = {{"CellSize", eng::LayoutValue::Number(10)}};
        return BindTable<D>{
            Bind::Widget(std::move(list), &D::_objList),
            Bind::Widget(std::move(row), &D::_objListItem),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * D::*>(nullptr),
                         &D::OnClickClose),
            Bind::OnClick("btnClose", &D::OnClickClose),
        };
    }();
    return table;
}

void UIAllianceDoAction::RegisterClass() {
    DialogRegistry::RegisterBound<UIAllianceDoAction, CGameUI>(kResKey, true, Bindings());
}

void UIAllianceDoAction::Awake() {
    CGameUI::Awake();
    if (_objListItem) {
        _objListItem->SetActive(false);
    }
    if (_objList && _objListItem) {
        _objList->SetTemplate(_objListItem.get());
    }
}

void UIAllianceDoAction::OnUIEnable() {
    const EBuildingFunType* type = Payload<EBuildingFunType>();
    if (!type) {
        return;
    }
    _doType = *type;
    UIAllianceDoActionItem::ShowType() = *type;
    _members.clear();
    for (const int64_t id : AllianceMgr::Instance()->Members()) {
        _members.push_back(AnyRef::Make<int64_t>(id));
    }
    if (_objList) {
        _objList->SetItemsParams(ScrollItemList(_members));
        _objList->RefreshItems(true);
    }
}

}  // namespace wendle
