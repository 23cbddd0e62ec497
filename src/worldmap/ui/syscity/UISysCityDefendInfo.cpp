// The defender list: its two requests, the teams of the detail reply and the go-to march.
#include "worldmap/ui/syscity/UISysCityDefendInfo.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/syscity/UISysCityDefendItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Fills a list of a city's defending teams and offers a march to that city. Showing the screen
// copies the city from its context, then sends two requests whose replies are handled apart: the
// detail event rebuilds the list and its count, while the alliance's city reply alone decides
// whether the go-to button shows. The copied city id ties these together, since it goes into the
// detail request, filters the replies, is searched for among the alliance's cities and becomes the
// march target. The context must therefore be read before either request goes out.
constexpr const char* kItem = "goItem";  ///< a row template

constexpr int32_t kCityTargetType = 3;

}  // namespace

// The list's widgets, each named once: the mask closes it; the defenders' count, the go-to button and the list with
// its row template.
const BindTable<UISysCityDefendInfo>& UISysCityDefendInfo::Bindings() {
    // Built on the first call and shared from then on; it holds member pointers rather than
    // widgets, so it depends on no particular instance.
    static const BindTable<UISysCityDefendInfo> table = [] {
        using K = eng::WidgetKind;
        using U = UISysCityDefendInfo;
        return BindTable<U>{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::Dispose),
            Bind::Text("txtDefendCnt", &U::_txtDefendCnt),
            Bind::Button("btnGoTo", &U::_btnGoTo, &U::onGoToClick_),
            Bind::Widget(eng::WidgetRow{"goList", K::Registered, "ScrollViewFiller"}, &U::_defendView),
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UISysCityDefendItem"}, &U::_goItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the defender row template saved hidden.
const LayoutHintTable& UISysCityDefendInfo::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow row0 = HiddenHint(kItem);
        return LayoutHintTable{std::move(row0)};
    }();
    return hints;
}

void UISysCityDefendInfo::RegisterClass() {
    RegisterBoundWithHints<UISysCityDefendInfo, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISysCityDefendInfo::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handler is in place before the request below is sent, so a quick reply cannot be missed.
    RegEventHandler<CEvent::GetSysCityDetailInfo>(
        [this](const EventSender&, const CEvent::GetSysCityDetailInfo& e) { onGetSysCityDetailInfo_(e); });
    // The pointer form of any_cast gives null for a context of another type instead of throwing;
    // _info then keeps what it held.
    if (const auto* info = uicontext ? std::any_cast<SystemCityInfo>(&uicontext->customContex) : nullptr) {
        _info = *info;
    }
    SLGHelpMgr::Instance()->ReqSysCityDetailInfo(_info.uuId);
    // The reply can arrive after the screen is gone, so the callback holds a Ref and tests it
    // rather than capturing a bare this.
    SLGHelpMgr::Instance()->ReqUnionSlgCity([self = eng::Ref<UISysCityDefendInfo>(this)](const auto& rsp) {
        if (self) {
            self->refreshUI_(rsp);
        }
    });
}

void UISysCityDefendInfo::OnUIDisable() {
    CGameUI::OnUIDisable();
    // The handler registered in OnUIEnable captures this, so it must not stay registered once the
    // screen is off.
    CEventManager::UnregEventHandler(this);
}

// A null reply, or one without data, counts as the city not being held and hides the button.
void UISysCityDefendInfo::refreshUI_(const std::shared_ptr<MsgRspUnionSlgCity>& rsp) {
    const UnitSlgCityData* data = rsp ? rsp->data.get() : nullptr;
    const bool held = data && std::any_of(data->units.begin(), data->units.end(),
                                          [this](const auto& unit) { return unit && unit->uuid == _info.uuId; });
    // Both conditions are needed: the city is among the alliance's own, and the current time state
    // includes sysBattle. This is worked out only when the reply comes, so a phase change while
    // the screen is open does not move the button.
    widget_show::SetShown(_btnGoTo.get(),
                          held && SLGHelpMgr::Instance()->GetCurTimeState().Contains(SLGHelpMgr::SlgState::sysBattle));
}

void UISysCityDefendInfo::onGetSysCityDetailInfo_(const CEvent::GetSysCityDetailInfo& e) {
    // A reply for another city (another screen asked, or an old request answered late) is not this city's.
    if (e.unit && e.unit->uuid != _info.uuId) {
        return;
    }
    // The whole list is replaced, never merged, so teams that have left the city disappear with
    // the next reply.
    _defendList = GetDefendInfo(e.roles.get(), e.unit.get());
    refreshAll_();
}

// Builds the list from its arguments alone, without touching the screen. For example, teams owned
// by 7, a null team and one owned by 9, with only player 7 known, give three records: number 1
// with that player's name, then 2 and 3 with the fallback name, where 3 still has its own soldier
// and attack totals.
UISysCityDefendInfo::DefendList UISysCityDefendInfo::GetDefendInfo(const PlayerList* players,
                                                                   const ZoneUnitData* unit) {
    DefendList list;
    if (!unit) {
        return list;
    }
    int32_t sqNum = 0;
    for (const auto& team : unit->soldierTeams) {
        // Counted before the null check, so an empty slot still uses up a number and the numbers
        // match positions in soldierTeams, starting at 1.
        ++sqNum;
        // A fresh record for each team matters to the rows: they compare record pointers and
        // redraw only when handed a different one.
        auto info = std::make_shared<SysCityDefendInfo>();
        info->sqNum = sqNum;
        // The fallback stays when the team is null, when there is no player list, or when the
        // owner is not in it.
        info->userName = Localization::GetText("slg_wound_34");
        if (team && players) {
            const auto owner = std::find_if(players->begin(), players->end(),
                                            [&team](const auto& p) { return p && p->playerId == team->owner; });
            if (owner != players->end()) {
                info->userName = (*owner)->name;
            }
        }
        if (team) {
            info->teamCnt = GetTotalSoldierNum(*team);
            info->attackCnt = GetTotalFight(*team);
        }
        list.push_back(std::move(info));
    }
    return list;
}

// The template and the items are handed over before RefreshItems, which draws from them. The count
// is set even without a list widget; three teams read as the label followed by ":(3)".
void UISysCityDefendInfo::refreshAll_() {
    if (ScrollViewFiller* svf = _defendView.get()) {
        svf->SetTemplate(_goItem.get());
        svf->SetItemsParams(ScrollItemList(_defendList));
        svf->RefreshItems(false);
    }
    widget_show::SetText(_txtDefendCnt.get(), text::Format("{0}:({1})", Localization::GetText("slg_wound_35"),
                                                           static_cast<int64_t>(_defendList.size())));
}

// Each call makes a new request with its own Pos, so a march dialog that changes it does not
// affect this screen's _info.
std::shared_ptr<SlgReqMarchData> UISysCityDefendInfo::AssembleMarchData() const {
    auto req = std::make_shared<SlgReqMarchData>();
    req->player_id = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    req->point = std::make_shared<Pos>();
    req->point->x = _info.pos.x;
    req->point->y = _info.pos.y;
    req->targetType = kCityTargetType;
    req->target_id = _info.uuId;
    req->marchType = static_cast<int32_t>(PathType::CityBattle);
    return req;
}

void UISysCityDefendInfo::onGoToClick_() {
    // Checked at the click because the button's visibility says nothing about whether the player
    // can march; on refusal only a tip is shown and no dialog opens.
    if (!SLGMainMgr::Instance()->CheckCanMarch()) {
        UIPopupTips::ShowLocalized("slg_map_text_67");
        return;
    }
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI("UISlgGoOutTo", MarchContext(AssembleMarchData()), true);
    }
}

}  // namespace wendle
