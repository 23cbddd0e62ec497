// The member list of a city service: its widgets, the service taken from the payload and the rows by rank.
#include "alliance/ui/city/UIAllianceDoAction.h"

#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceDoActionItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kList = "goList";       ///< the action list
constexpr const char* kRow = "goActionItem";  ///< its row template

}  // namespace

// The dialog's widgets, each named once: the member list with its hidden row template and the two ways out.
const BindTable<UIAllianceDoAction>& UIAllianceDoAction::Bindings() {
    static const BindTable<UIAllianceDoAction> table = [] {
        using D = UIAllianceDoAction;
        using K = eng::WidgetKind;
        return BindTable<D>{
            Bind::Part(kList, &D::_objList),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIAllianceDoActionItem"}, &D::_objListItem),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * D::*>(nullptr),
                         &D::OnClickClose),
            Bind::OnClick("btnClose", &D::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: each row a cell as high as its two lines of widgets (a lower cell let the next row lie
// over its button), their template saved hidden.
const LayoutHintTable& UIAllianceDoAction::LayoutHints() {
    static const LayoutHintTable hints = ListOfSmallRows(kList, kRow, 60);
    return hints;
}

void UIAllianceDoAction::RegisterClass() {
    RegisterBoundWithHints<UIAllianceDoAction, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
