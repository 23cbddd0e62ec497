// The system-city history: its request, the captures of the detail reply and the empty tip.
#include "worldmap/ui/syscity/UISysCityHistory.h"

#include <any>

#include "engine/scene/SceneObject.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/syscity/UISysCityHistoryItem.h"

namespace wendle {
namespace {

constexpr const char* kItem = "goItem";  ///< a row template

}  // namespace

// The history's widgets, each named once: the row template, the list, the empty note and the close button.
const BindTable<UISysCityHistory>& UISysCityHistory::Bindings() {
    static const BindTable<UISysCityHistory> table = [] {
        using K = eng::WidgetKind;
        using U = UISysCityHistory;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UISysCityHistoryItem"}, &U::_listItemPrefab),
            Bind::Widget(eng::WidgetRow{"goList", K::Registered, "ScrollViewFiller"}, &U::_scrollViewFiller),
            Bind::Text("txtEmpty", &U::_txtEmptyTip),
            Bind::OnClick("btnClose", &U::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the history row template saved hidden.
const LayoutHintTable& UISysCityHistory::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow row0 = HiddenHint(kItem);
        return LayoutHintTable{std::move(row0)};
    }();
    return hints;
}

void UISysCityHistory::RegisterClass() {
    RegisterBoundWithHints<UISysCityHistory, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISysCityHistory::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::GetSysCityDetailInfo>(
        [this](const EventSender&, const CEvent::GetSysCityDetailInfo& e) { onGetSysCityDetailInfo_(e); });
    if (const auto* info = uicontext ? std::any_cast<SystemCityInfo>(&uicontext->customContex) : nullptr) {
        _info = *info;
    }
    SLGHelpMgr::Instance()->ReqSysCityDetailInfo(_info.uuId);
}

void UISysCityHistory::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UISysCityHistory::onGetSysCityDetailInfo_(const CEvent::GetSysCityDetailInfo& e) {
    // A reply for another city (another screen asked, or an old request answered late) is not this city's.
    if (e.unit && e.unit->uuid != _info.uuId) {
        return;
    }
    _historyInfo = UIKingCityRecord::GetHistoryListInfo(e.unit.get(), e.unions.get(), true);
    updateList_();
}

void UISysCityHistory::updateList_() {
    if (ScrollViewFiller* svf = _scrollViewFiller.get()) {
        svf->SetTemplate(_listItemPrefab.get());
        svf->SetItemsParams(ScrollItemList(_historyInfo));
        svf->RefreshItems(false);
    }
    widget_show::SetShown(_txtEmptyTip.get(), _historyInfo.empty());
}

}  // namespace wendle
