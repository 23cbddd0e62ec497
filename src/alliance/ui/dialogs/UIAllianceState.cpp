// The state log: the request on showing, the newest-first order and the list.
#include "alliance/ui/dialogs/UIAllianceState.h"

#include <algorithm>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kRow = "goStateItem";  ///< the log row template

constexpr const char* kRowType = "UIAllianceStateItem";

}  // namespace

// The dialog's widgets, each named once: the list with its hidden row template, and the three ways out.
const BindTable<UIAllianceState>& UIAllianceState::Bindings() {
    static const BindTable<UIAllianceState> table = [] {
        using D = UIAllianceState;
        using K = eng::WidgetKind;
        // The log row comes with its own screen; once its type is registered, the template carries it.
        const bool typed = eng::UiTypeTable::Instance().Find(kRowType) != nullptr;
        eng::WidgetRow row{kRow, typed ? K::Registered : K::Go, typed ? kRowType : ""};
        return BindTable<D>{
            Bind::Part("goStateList", &D::_objStateList),
            Bind::Widget(std::move(row), &D::_objStateItem),
            Bind::OnClick("btnReturn", &D::OnClickReturn),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * D::*>(nullptr),
                         &D::OnClickReturn),
            Bind::OnClick("btnClose", &D::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the log row template saved hidden.
const LayoutHintTable& UIAllianceState::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow row = HiddenHint(kRow);
        return LayoutHintTable{std::move(row)};
    }();
    return hints;
}

void UIAllianceState::RegisterClass() {
    RegisterBoundWithHints<UIAllianceState, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceState::CloseAll() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->CloseAll();
    }
}

void UIAllianceState::SortNewestFirst(StateList& list) {
    // The times are milliseconds: compared as they are, not through a 32-bit difference, which wraps for times
    // more than 2^31 ms (about 25 days) apart.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const int64_t ta = a ? a->sendTime : 0;
        const int64_t tb = b ? b->sendTime : 0;
        return ta > tb;
    });
}

void UIAllianceState::Awake() {
    CGameUI::Awake();
    if (_objStateList && _objStateItem) {
        _objStateList->SetTemplate(_objStateItem.get());
    }
}

void UIAllianceState::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceState>([this](const EventSender&, const CEvent::AllianceState& e) {
        if (e.type != CEvent::AllianceState::eType::State) {
            return;
        }
        auto list = std::make_shared<StateList>(e.msgs ? *e.msgs : StateList{});
        SortNewestFirst(*list);
        _stateData = std::move(list);
        if (_objStateList) {
            _objStateList->SetItemsParams(ScrollItemList(_stateData));
            _objStateList->RefreshItems(true);
        }
    });
    AllianceMgr::Instance()->ReqStateInfo();
}

void UIAllianceState::OnUIDisable() { CEventManager::UnregEventHandler(this); }

}  // namespace wendle
