// The member list of a city service: its widgets, the service taken from the payload and the rows by rank.
#include "alliance/ui/city/UIAllianceDoAction.h"

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceDoActionItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIAllianceDoAction::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow row{"goActionItem", K::Registered, "UIAllianceDoActionItem"};
    row.inactive = true;
    // Rows small enough that the synthesized viewport shows a few of them.
    eng::WidgetRow list{"goList", K::Registered, "ScrollViewFiller"};
    list.values = {{"CellSize", eng::LayoutValue::Number(10)}};
    DialogRegistry::Register<UIAllianceDoAction, CGameUI>(
        kResKey, true, {list, row, {"imgMask", K::Btn, {}}, {"btnClose", K::Btn, {}}});
}

void UIAllianceDoAction::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _objList = _uiLink->Get<ScrollViewFiller>("goList");
    _objListItem = _uiLink->Get("goActionItem");
    if (_objListItem) {
        _objListItem->SetActive(false);
    }
    if (_objList && _objListItem) {
        _objList->SetTemplate(_objListItem.get());
    }
    _uiLink->AddClickEvent("btnClose", [this] { Dispose(); });
    _uiLink->AddClickEvent("imgMask", [this] { Dispose(); });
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
