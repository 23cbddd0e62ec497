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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kList = "goLogList";  ///< the log list
constexpr const char* kRow = "goLogItem";   ///< its row template

}  // namespace

// The log's widgets, each named once: the list (rows small enough that the synthesised viewport shows a few of them)
// and its hidden row template, and the three ways out.
const BindTable<UIAllianceStoreLog>& UIAllianceStoreLog::Bindings() {
    static const BindTable<UIAllianceStoreLog> table = [] {
        using K = eng::WidgetKind;
        using U = UIAllianceStoreLog;
        return BindTable<U>{
            Bind::Part(kList, &U::_objStateList),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIAllianceStoreLogItem"}, &U::_objStateItem),
            Bind::OnClick("btnReturn", &U::OnClickClose),
            Bind::OnClick(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::OnClickClose),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: rows small enough that the synthesized viewport shows a few of them, their template
// saved hidden.
const LayoutHintTable& UIAllianceStoreLog::LayoutHints() {
    static const LayoutHintTable hints = ListOfSmallRows(kList, kRow, 10);
    return hints;
}

void UIAllianceStoreLog::RegisterClass() {
    RegisterBoundWithHints<UIAllianceStoreLog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceStoreLog::Awake() {
    CGameUI::Awake();
    if (_objStateList && _objStateItem) {
        _objStateList->SetTemplate(_objStateItem.get());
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
