// The store log dialog: the request on showing, the newest-first order and the list.
#include "alliance/ui/city/UIAllianceStoreLog.h"

#include "alliance/AllianceMgr.h"
#include "alliance/ui/dialogs/UIAllianceState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIAllianceStoreLog::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow row{"goLogItem", K::Registered, "UIAllianceStoreLogItem"};
    row.inactive = true;
    // Rows small enough that the synthesized viewport shows a few of them.
    eng::WidgetRow list{"goLogList", K::Registered, "ScrollViewFiller"};
    list.values = {{"CellSize", eng::LayoutValue::Number(10)}};
    DialogRegistry::Register<UIAllianceStoreLog, CGameUI>(
        kResKey, true, {list, row, {"btnReturn", K::Btn, {}}, {"imgMask", K::Btn, {}}, {"btnClose", K::Btn, {}}});
}

void UIAllianceStoreLog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _objStateList = link->Get<ScrollViewFiller>("goLogList");
    _objStateItem = link->Get("goLogItem");
    if (_objStateList && _objStateItem) {
        _objStateList->SetTemplate(_objStateItem.get());
    }
    for (const char* closer : {"btnClose", "btnReturn", "imgMask"}) {
        link->AddClickEvent(closer, [this] { Dispose(); });
    }
}

void UIAllianceStoreLog::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceState>([this](const EventSender&, const CEvent::AllianceState& e) {
        if (e.type != CEvent::AllianceState::eType::StoreLog) {
            return;
        }
        // By the 64-bit times, newest first, equal times in their order: a 32-bit difference of the times is no
        // ordering once they lie more than 2^31 s apart.
        auto list = std::make_shared<StateList>(e.msgs ? *e.msgs : StateList{});
        UIAllianceState::SortNewestFirst(*list);
        _stateData = std::move(list);
        if (_objStateList) {
            _objStateList->SetItemsParams(ScrollItemList(_stateData));
            _objStateList->RefreshItems(false);
        }
    });
    AllianceMgr::Instance()->ReqStoreLog();
}

void UIAllianceStoreLog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

}  // namespace wendle
