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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {
namespace {

constexpr const char* kTabs = "goTabs";        ///< the tab bar
constexpr const char* kUnions = "goUnions";    ///< the alliances' page
constexpr const char* kPlayers = "goPlayers";  ///< the players' page

/// Each page's row template.
std::string UnionRow() { return std::string(kUnions) + "/goItem0"; }
std::string PlayerRow() { return std::string(kPlayers) + "/goItem1"; }

}  // namespace

// The record's widgets, each named once: the two tabs, the alliances' and players' pages with their lists and row
// templates, the war state with its time, and the close button.
const BindTable<UIKingCityRecord>& UIKingCityRecord::Bindings() {
    static const BindTable<UIKingCityRecord> table = [] {
        using K = eng::WidgetKind;
        using U = UIKingCityRecord;
        return BindTable<U>{
            Bind::Part(kTabs, &U::_goTabs),
            Bind::Object(kUnions, &U::_goUnions),
            Bind::Widget(eng::WidgetRow{std::string(kUnions) + "/goList0", K::Registered, "ScrollViewFiller"},
                         &U::_goList0),
            Bind::Object(UnionRow(), &U::_goItem0),
            Bind::Object(kPlayers, &U::_goPlayers),
            Bind::Widget(eng::WidgetRow{std::string(kPlayers) + "/goList1", K::Registered, "ScrollViewFiller"},
                         &U::_goList1),
            Bind::Object(PlayerRow(), &U::_goItem1),
            Bind::Text("txtTimeState", &U::_txtTimeState),
            Bind::Text("txtTime", &U::_txtTime),
            Bind::OnClick("btnClose", &U::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the two tabs, and each list's row template saved hidden.
const LayoutHintTable& UIKingCityRecord::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = 2;
        tabs.tabType = "TabButton";
        LayoutHintTable t{std::move(tabs)};
        for (const std::string& row : {UnionRow(), PlayerRow()}) {
            eng::WidgetRow hidden = HiddenHint(row);
            t.push_back(std::move(hidden));
        }
        return t;
    }();
    return hints;
}

void UIKingCityRecord::RegisterClass() {
    RegisterBoundWithHints<UIKingCityRecord, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
