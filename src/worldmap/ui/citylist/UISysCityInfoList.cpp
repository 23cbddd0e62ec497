// The system-city list: its two requests, the sorted rows made on first need and reused, the package panel.
#include "worldmap/ui/citylist/UISysCityInfoList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ports/AlliancePort.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/citylist/UISysCityInfoItem.h"
#include "worldmap/ui/season/UISysPkgInfo.h"

namespace wendle {
namespace {

constexpr const char* kClose = "btnClose";  ///< the close button
constexpr const char* kList = "goList";     ///< the rows' list

/// The list's content, where the copies go.
std::string Content() { return std::string(kList) + "/goContent"; }

constexpr const char* kItem = "goItem";  ///< the row template

}  // namespace

// The list's widgets, each named once: the close button, the rows' parent, the package panel and the row template.
const BindTable<UISysCityInfoList>& UISysCityInfoList::Bindings() {
    static const BindTable<UISysCityInfoList> table = [] {
        using K = eng::WidgetKind;
        using U = UISysCityInfoList;
        return BindTable<U>{
            Bind::OnClick(kClose, &U::Dispose),
            Bind::Object(Content(), &U::_goContent),
            Bind::Part("goPkgInfo", &U::_pkgInfo),
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UISysCityInfoItem"}, &U::_goItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the title first, the list's node with its rows one below the other, and the row
// template saved hidden, its city cell with the cell's jump button.
const LayoutHintTable& UISysCityInfoList::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string city = std::string(kItem) + "/goCity";
        const std::string jump = city + "/btnJump";
        eng::WidgetRow itemRow = HiddenHint(kItem);
        itemRow.values = {{"_goCity", V::String(city)}};
        eng::WidgetRow cityRow{city, K::Registered, "UISysCityItemInfo"};
        cityRow.values = {{"_btnJump", V::String(jump)}};
        return LayoutHintTable{
            {"txtTitle", K::Txt, {}},
            HintFor(kClose),
            {kList, K::Go, {}},
            // The rows stand one below the other, each copy placed by the list's group: copied from a template laid
            // out on its own, they lay over one another and only the last took a press.
            HintWithParts(Content(), {"VerticalLayoutGroup"}),
            std::move(itemRow),
            std::move(cityRow),
            {jump, K::Btn, {}},
        };
    }();
    return hints;
}

void UISysCityInfoList::RegisterClass() {
    RegisterBoundWithHints<UISysCityInfoList, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISysCityInfoList::Awake() {
    SingleInstanceUI::Awake();
    widget_show::SetShown(_pkgInfo.get(), false);
}

void UISysCityInfoList::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::GetAllSysCityInfo>(
        [this](const EventSender&, const CEvent::GetAllSysCityInfo& e) { onGetAllSysCityInfo_(e); });
    RegEventHandler<CEvent::OnClickSysRewardPkg>([this](const EventSender&, const CEvent::OnClickSysRewardPkg& e) {
        if (UISysPkgInfo* info = _pkgInfo.get(); info && e.data) {
            info->SetData(*e.data, e.pkgIndex, e.firstReward, e.position);
        }
    });
    RegEventHandler<CEvent::CloseOtherUI>([this](const EventSender&, const CEvent::CloseOtherUI&) { Dispose(); });
    const auto alliances = AlliancePort::Current();
    if (!alliances || !alliances->GetAllianceInfo()) {
        DebugLogger::LogError("--没有添加联盟");
        Dispose();
        return;
    }
    _infoCnt = 0;
    _leaderPosition = {0, 0};
    _unions.clear();
    _cityBelongInfo = {};
    SLGHelpMgr::Instance()->ReqUnionSlgCity(
        [self = eng::Ref<UISysCityInfoList>(this)](const std::shared_ptr<MsgRspUnionSlgCity>& rsp) {
            if (self && rsp) {
                self->getLeaderPosition_(*rsp);
            }
        });
    SLGHelpMgr::Instance()->ReqAllSysCityInfo();
}

void UISysCityInfoList::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UISysCityInfoList::getLeaderPosition_(const MsgRspUnionSlgCity& reply) {
    if (reply.data) {
        _leaderPosition = SlgMapTileMgr::Instance()->GetGridPos(reply.data->pos);
    }
    ++_infoCnt;
    refreshUI_();
}

void UISysCityInfoList::onGetAllSysCityInfo_(const CEvent::GetAllSysCityInfo& e) {
    const auto& data = e.info ? e.info->data : nullptr;
    if (data && data->citys && data->unions) {
        _cityBelongInfo = *data->citys;
        _unions = *data->unions;
    }
    ++_infoCnt;
    refreshUI_();
}

bool UISysCityInfoList::SortConfig(const JCSlgSystemCityData* x, const JCSlgSystemCityData* y) {
    return x->lv != y->lv ? x->lv > y->lv : x->id < y->id;
}

const CJsonSlgUnionBaseData* UISysCityInfoList::FindBelongInfo(int64_t configId) const {
    const int64_t* found = _cityBelongInfo.Find(configId);
    const int64_t holder = found ? *found : -1;
    for (const auto& u : _unions) {
        if (u && u->id == holder) {
            return u.get();
        }
    }
    return nullptr;
}

void UISysCityInfoList::refreshUI_() {
    if (_infoCnt <= 1) {
        return;  // drawn once both replies are in
    }
    _configs = SLGHelpMgr::Instance()->GetSysCfgs();
    std::stable_sort(_configs.begin(), _configs.end(), &UISysCityInfoList::SortConfig);
    size_t shown = 0;
    for (const JCSlgSystemCityData* config : _configs) {
        if (shown == _list.size()) {
            eng::SceneObject* tmpl = _goItem.get();
            eng::SceneObject* parent = _goContent.get();
            eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(*tmpl, &parent->transform()) : nullptr;
            auto* row = copy ? copy->GetComponent<UISysCityInfoItem>() : nullptr;
            if (!row) {
                break;
            }
            _list.emplace_back(row);
        }
        UISysCityInfoItem* row = _list[shown].get();
        ++shown;
        if (row) {
            widget_show::SetShown(row, true);
            row->SetBaseInfo(*config, _leaderPosition);
            row->SetBelongInfo(FindBelongInfo(config->id));
        }
    }
    for (size_t i = shown; i < _list.size(); ++i) {
        widget_show::SetShown(_list[i].get(), false);
    }
}

}  // namespace wendle
