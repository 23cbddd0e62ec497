// The state log: the request on showing, the newest-first order and the list.
#include "alliance/ui/dialogs/UIAllianceState.h"

#include <algorithm>

#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

constexpr const char* kRowType = "UIAllianceStateItem";

}  // namespace

void UIAllianceState::RegisterClass() {
    using K = eng::WidgetKind;
    // The log row comes with its own screen; once its type is registered, the template carries it.
    eng::WidgetRow row{"goStateItem", K::Go, {}};
    if (eng::UiTypeTable::Instance().Find(kRowType)) {
        row = {"goStateItem", K::Registered, kRowType};
    }
    row.inactive = true;
    DialogRegistry::Register<UIAllianceState, CGameUI>(kResKey, true,
                                                       {{"goStateList", K::Registered, "ScrollViewFiller"},
                                                        row,
                                                        {"btnReturn", K::Btn, {}},
                                                        {"imgMask", K::Btn, {}},
                                                        {"btnClose", K::Btn, {}}});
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
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _objStateList = link->Get<ScrollViewFiller>("goStateList");
    _objStateItem = link->Get("goStateItem");
    if (_objStateList && _objStateItem) {
        _objStateList->SetTemplate(_objStateItem.get());
    }
    link->AddClickEvent("btnReturn", [this] { Close(); });
    link->AddClickEvent("imgMask", [this] { Close(); });
    link->AddClickEvent("btnClose", [] {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->CloseAll();
        }
    });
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
