// The king-city dialog: phase countdown on the scheduler, the city row, the holder from the all-cities reply,
// and its buttons.
#include "worldmap/ui/kingcity/UIKingCity.h"

#include <any>
#include <utility>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/kingcity/KingCityModel.h"

namespace wendle {
namespace {

using T = UIKingCity;
// Without a dialog manager nothing opens and the context is dropped with the call.
void Open(const char* name, std::shared_ptr<UIContex> context, bool wait) {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(name, std::move(context), wait);
    }
}

}  // namespace

// The dialog's widgets, each named once: the countdown, the city's name, position and officer, and the rules,
// ranking, reward, appointment, close and jump buttons.
const BindTable<UIKingCity>& UIKingCity::Bindings() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const BindTable<UIKingCity> table{
        Bind::Text("txtTime", &T::_txtTime),         Bind::Text("txtName", &T::_txtName),
        Bind::Text("txtPosition", &T::_txtPosition), Bind::Text("txtOfficer", &T::_txtOfficer),
        Bind::OnClick("btnRule", &T::OnRuleClick),   Bind::OnClick("btnRank", &T::OnRankClick),
        Bind::OnClick("btnAward", &T::OnAwardClick), Bind::OnClick("btnAppoint", &T::OnAppointClick),
        Bind::OnClick("btnClose", &T::Dispose),      Bind::OnClick("btnJump", &T::OnJumpClick)};
    return table;
}

void UIKingCity::RegisterClass() {
    // Awake looks the marker up by its type, so that type is registered together with the dialog.
    KingCityModel::RegisterClass();
    DialogRegistry::RegisterBound<UIKingCity, CGameUI>(kResKey, true, Bindings());
}

void UIKingCity::Awake() {
    SingleInstanceUI::Awake();
    model = GetComponent<KingCityModel>();
    if (!model) {
        // A layout made from the widget table has no place for it; the dialog's object carries one all the same.
        model = GameObject().AddComponent<KingCityModel>();
    }
}

void UIKingCity::OnRankClick() { Open("UISysCityRankInfo", nullptr, true); }

void UIKingCity::OnAwardClick() { Open("UIKingCityReward", nullptr, true); }

// Started as a coroutine and polled once a frame, because the dialog may still be loading after
// `Open` returns.
eng::Routine UIKingCity::ShowFace() {
    Open("UIKingCity", nullptr, true);
    while (!Instance()) {
        // The manager is fetched anew on each pass and not held across the frame wait. A dialog
        // neither existing nor loading will not appear, and without this exit the loop would wait
        // forever.
        const CUIManager* ui = CUIManager::Current();
        if (!ui || !ui->IsLoading<UIKingCity>()) {
            DebugLogger::LogError("the king-city dialog did not open");
            co_return;
        }
        co_await eng::NextFrame{};
    }
    co_await eng::NextFrame{};
}

// Handlers are registered before the request at the end, so even an immediate reply finds its
// listener. The clock and the city row come from local data and are drawn without waiting for the
// server.
void UIKingCity::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::CloseKingCity>([this](const EventSender&, const CEvent::CloseKingCity&) { Dispose(); });
    RegEventHandler<CEvent::GetAllSysCityInfo>(
        [this](const EventSender&, const CEvent::GetAllSysCityInfo& e) { OnGetAllSysCityInfo(e); });
    RefreshTimeState();
    if (const JCSlgSystemCityData* row = SLGHelpMgr::Instance()->GetSysCfg(CityID)) {
        // A row without extra data gives an empty name, so a level 5 city then reads "Lv.5".
        // Missing coordinates are drawn as 0.
        const std::string name = row->extraData ? Localization::GetText(row->extraData->name) : std::string();
        widget_show::SetText(_txtName.get(), text::Format("{0}Lv.{1}", name, row->lv));
        const int32_t x = row->coords.empty() ? 0 : row->coords[0];
        const int32_t y = row->coords.size() < 2 ? 0 : row->coords[1];
        widget_show::SetText(_txtPosition.get(), text::Format("{0},{1}", x, y));
    }
    // Sent outside the row check, so the holder is asked for even if the city has no configuration
    // row.
    SLGHelpMgr::Instance()->ReqAllSysCityInfo();
}

// The handlers capture `this`, so they are removed by that same key before the dialog can go away.
void UIKingCity::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    // The re-reading after a phase end is cancelled too: it must not run on a hidden or destroyed dialog.
    CityWarClock::Stop(this);
}

void UIKingCity::RefreshTimeState() { clock_.Restart(this, CityWarClock::City::King); }

// The clock supplies the remaining-time text and is also told how long to wait after a phase end
// before the phase is recomputed.
void UIKingCity::OnTimeUpdate() { widget_show::SetText(_txtTime.get(), clock_.Tick(this, kRecheckDelay)); }

void UIKingCity::OnGetAllSysCityInfo(const CEvent::GetAllSysCityInfo& e) {
    const auto& data = e.info ? e.info->data : nullptr;
    // The two lists are replaced only together, since the holder id from one is looked up in the
    // other. An incomplete reply keeps the previous pair, and the officer line is redrawn from
    // that.
    if (data && data->citys && data->unions) {
        cityBelongInfo = *data->citys;
        unions = *data->unions;
    }
    const int64_t* found = cityBelongInfo.Find(CityID);
    // -1 stands for a city that is not in the reply. The search below then normally matches no
    // alliance.
    const int64_t holderId = found ? *found : -1;
    const CJsonSlgUnionBaseData* holder = nullptr;
    for (const auto& u : unions) {
        if (u && u->id == holderId) {
            holder = u.get();
            break;
        }
    }
    // The text for a city without a holder is also used when the city names an alliance that the
    // reply's alliance list does not contain. Otherwise the line is the server name followed by
    // the localized alliance name.
    const std::string body = holder ? SlgMapTileMgr::GetServiceInfoName(static_cast<int32_t>(holder->serverId)) +
                                          Localization::GetText("slg_map_text_54", holder->name)
                                    : Localization::GetText("slg_syscity_text_70");
    widget_show::SetText(_txtOfficer.get(), "<color=#ffe484>" + body + "</color>");
}

void UIKingCity::OnRuleClick() {
    Open("UINoticeDialog",
         std::make_shared<UIContex>(std::any(NoticeDialogData(Localization::GetText("slg_syscity_text_87"),
                                                              Localization::GetText("slg_syscity_text_88")))),
         false);
}

void UIKingCity::OnJumpClick() {
    // The jump needs both coordinates; a row with fewer skips it instead of jumping to a made-up
    // 0. The close event below is fired in either case.
    if (const JCSlgSystemCityData* row = SLGHelpMgr::Instance()->GetSysCfg(CityID); row && row->coords.size() >= 2) {
        SlgMapTileMgr::Instance()->JumpPos(eng::Vector2Int{row->coords[0], row->coords[1]});
    }
    // The dialog closes through the event its own handler answers with `Dispose`, the same path as
    // a close asked for from elsewhere.
    CEventManager::FireEvent(EventSender{}, CEvent::CloseKingCity{});
}

}  // namespace wendle
