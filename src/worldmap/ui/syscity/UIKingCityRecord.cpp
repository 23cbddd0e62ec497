// The king city's record dialog and the capture-history builder.
#include "worldmap/ui/syscity/UIKingCityRecord.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

// The record's widgets, each named once: the two tabs, the alliances' and players' pages with their lists and row
// templates, the war state with its time, and the close button.
const BindTable<UIKingCityRecord>& UIKingCityRecord::Bindings() {
    static const BindTable<UIKingCityRecord> table = [] {
        using K = eng::WidgetKind;
        using U = UIKingCityRecord;
        eng::WidgetRow item0{"goUnions/goItem0", K::Go, {}};
        item0.inactive = true;
        eng::WidgetRow item1{"goPlayers/goItem1", K::Go, {}};
        item1.inactive = true;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"goTabs", K::Registered, "TabButtonGroup", {}, 2, "TabButton"}, &U::_goTabs),
            Bind::Object("goUnions", &U::_goUnions),
            Bind::Widget(eng::WidgetRow{"goUnions/goList0", K::Registered, "ScrollViewFiller"}, &U::_goList0),
            Bind::Widget(std::move(item0), &U::_goItem0),
            Bind::Object("goPlayers", &U::_goPlayers),
            Bind::Widget(eng::WidgetRow{"goPlayers/goList1", K::Registered, "ScrollViewFiller"}, &U::_goList1),
            Bind::Widget(std::move(item1), &U::_goItem1),
            Bind::Text("txtTimeState", &U::_txtTimeState),
            Bind::Text("txtTime", &U::_txtTime),
            Bind::OnClick("btnClose", &U::Dispose),
        };
    }();
    return table;
}

void UIKingCityRecord::RegisterClass() {
    DialogRegistry::RegisterBound<UIKingCityRecord, CGameUI>(kResKey, true, Bindings());
}

void UIKingCityRecord::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::GetSysCityDetailInfo>(
        [this](const EventSender&, const CEvent::GetSysCityDetailInfo&) { updateList_(); });
}

void UIKingCityRecord::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UIKingCityRecord::updateList_() {
    // The pages' rows and the phase and time labels are not defined yet: the hook fills nothing.
}

UIKingCityRecord::HistoryList UIKingCityRecord::GetHistoryListInfo(const ZoneUnitData* unit, const UnionList* unions,
                                                                   bool withServerInfo) {
    HistoryList list;
    if (!unit || unit->occupied.empty() || !unions || unions->empty()) {
        return list;
    }
    for (const auto& alliance : *unions) {
        const std::vector<int64_t>* times = alliance ? unit->occupied.Find(alliance->id) : nullptr;
        if (!times) {
            continue;
        }
        for (const int64_t t : *times) {
            auto record = std::make_shared<SysCityHistoryData>();
            record->sequenceNumber = 0;
            if (withServerInfo) {
                record->serverInfo = SlgMapTileMgr::GetServiceInfoName(alliance->serverId);
            }
            record->allianceName = alliance->name;
            record->allianceLv = alliance->lev;
            record->fillAmount = 1;
            record->timestamp = t;
            record->date = Utility::UtcToYearMonthDay(t, false);
            list.push_back(std::move(record));
        }
    }
    // The 64-bit times compared as they are (a 32-bit difference misorders times far apart and breaks the order a
    // sort needs); equal times keep their built order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->timestamp < b->timestamp; });
    int32_t n = 0;
    for (const auto& record : list) {
        record->sequenceNumber = ++n;
    }
    return list;
}

}  // namespace wendle
