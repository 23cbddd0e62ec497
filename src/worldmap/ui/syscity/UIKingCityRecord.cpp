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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

void UIKingCityRecord::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow item0{"goUnions/goItem0", K::Go, {}};
    item0.inactive = true;
    eng::WidgetRow item1{"goPlayers/goItem1", K::Go, {}};
    item1.inactive = true;
    DialogRegistry::Register<UIKingCityRecord, CGameUI>(
        kResKey, true,
        {{"goTabs", K::Registered, "TabButtonGroup", {}, 2, "TabButton"},
         {"goUnions", K::Go, {}},
         {"goUnions/goList0", K::Registered, "ScrollViewFiller"},
         item0,
         {"goPlayers", K::Go, {}},
         {"goPlayers/goList1", K::Registered, "ScrollViewFiller"},
         item1,
         {"txtTimeState", K::Txt, {}},
         {"txtTime", K::Txt, {}},
         {"btnClose", K::Btn, {}}});
}

void UIKingCityRecord::Awake() {
    SingleInstanceUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goTabs = link->Get<TabButtonGroup>("goTabs");
    _goUnions = link->Get("goUnions");
    _goPlayers = link->Get("goPlayers");
    _goList0 = link->Get<ScrollViewFiller>("goList0");
    _goItem0 = link->Get("goItem0");
    _goList1 = link->Get<ScrollViewFiller>("goList1");
    _goItem1 = link->Get("goItem1");
    _txtTimeState = link->Get<eng::Text>("txtTimeState");
    _txtTime = link->Get<eng::Text>("txtTime");
    link->AddClickEvent("btnClose", [this] { Dispose(); });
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
