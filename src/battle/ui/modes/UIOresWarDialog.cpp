// The ore-war page: its drawing per form, the map timer, paging, the stronghold panel and the page's buttons.
#include "battle/ui/modes/UIOresWarDialog.h"

#include <memory>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/OresWarMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/modes/UIOresWarInfoDialog.h"
#include "battle/ui/modes/UIOresWarTown.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Shows one page of the ore-war map. The page number lives in OresWarMgr; the arrows change it and
// request data, the timer only requests data, and the page is redrawn when MineMapDataSuccess
// arrives. Awake makes the town objects once and each redraw refills them. CurrentPage stands in
// front of both the drawing and the stronghold panel, giving null unless the page is complete, so
// the code behind it can read any of the ten strongholds. MineShowWindow and MineHideWindow open
// and close the panel by way of its touch mask.
[[maybe_unused]] const bool kRegistered = [] {
    UIOresWarDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

// Asked again at each draw and click instead of being stored, so the page follows the manager's
// current group type.
bool IsGlobal() { return OresWarMgr::Instance()->GroupType() == OresWarMgr::kStraddleMiningWarfare; }

constexpr const char* kTown = "goTown";  ///< the strongholds' map

// Without a current CUIManager the call does nothing. Windows that need no data are opened with
// the default null context.
void OpenByName(std::string_view name, std::shared_ptr<UIContex> context = nullptr) {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI(name, std::move(context));
    }
}

}  // namespace

// The page's widgets, each named once: the two backgrounds, the titles, the league's name and share, the strongholds'
// parent and template, the ways out, the page arrows, the rules, the log, the deploy button with its pointer, the
// ranking, and the stronghold panel under its touch mask.
const BindTable<UIOresWarDialog>& UIOresWarDialog::Bindings() {
    static const BindTable<UIOresWarDialog> table = [] {
        using K = eng::WidgetKind;
        using U = UIOresWarDialog;
        // The panel's path is built from this name, giving "imgMaskTouch/UIOresWarInfoDialog", so
        // renaming the mask here keeps both rows in step.
        const std::string mask = "imgMaskTouch";
        return BindTable<U>{
            Bind::Image("imgBackgroundGlobal", &U::_imgBackgroundGlobal),
            Bind::Object("goHill", &U::_goHill),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtLabel1", &U::_txtLabel1),
            Bind::Text("txtLeague", &U::_txtLeague),
            Bind::Text("txtLeaguePercent", &U::_txtLeaguePercent),
            Bind::Object(kTown, &U::_goTown),
            Bind::Widget(eng::WidgetRow{"UIOresWarTown", K::Registered, "UIOresWarTown"}, &U::_goTownItem),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
            Bind::OnClick("btnLeft", &U::OnClickLeft),
            Bind::OnClick("btnRight", &U::OnClickRight),
            Bind::OnClick("btnInfo", &U::OnClickInfo),
            Bind::OnClick("btnReport", &U::OnClickReport),
            Bind::OnClick("btnDeploy", &U::OnClickDeploy),
            Bind::Image("imgArrow", &U::_imgArrow),
            Bind::Button("btnRank", &U::_btnRank, &U::OnClickRank),
            // The panel sits under the touch mask: showing and hiding the mask shows and hides the panel.
            Bind::Image(mask, &U::_imgMaskTouch),
            Bind::Widget(eng::WidgetRow{mask + "/UIOresWarInfoDialog", K::Registered, "UIOresWarInfoDialog"},
                         &U::_occupyWindow),
        };
    }();
    return table;
}

// How the widgets are laid out: the strongholds' map is the page's area, whose centre the towns' places are counted
// from; the panel opens above them.
const LayoutHintTable& UIOresWarDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // Made from the same constant as the binding row, so the hint and the binding cannot come
        // to name different objects.
        eng::WidgetRow town = HintFor(kTown);
        town.area = true;
        return LayoutHintTable{std::move(town)};
    }();
    return hints;
}

void UIOresWarDialog::RegisterClass() {
    RegisterBoundWithHints<UIOresWarDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIOresWarDialog::Awake() {
    CGameUI::Awake();
    // Leaving here also skips InitTown, so the town list stays empty and the loop in OnCheckUI has
    // nothing to fill.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    SetText(_txtTitle.get(), Localization::GetText("act_title14"));
    SetShown(_txtTitle.get(), true);
    SetShown(_goTownItem.get(), false);
    InitTown();
}

void UIOresWarDialog::InitTown() {
    const UIOresWarTown* item = _goTownItem.get();
    eng::SceneObject* parent = _goTown.get();
    if (!item || !parent) {
        return;
    }
    for (int32_t i = 0; i < kTownCount; ++i) {
        UIOresWarTown* town = eng::Instantiate(*item, &parent->transform());
        if (!town) {
            continue;
        }
        town->GameObject().SetName("UIOresWarTown" + std::to_string(i));
        // The places are read without a range check, so `_townPos` must hold at least kTownCount
        // entries; raising the count means adding places too.
        town->transform().SetLocalPosition({_townPos[static_cast<size_t>(i)].x, _townPos[static_cast<size_t>(i)].y, 0});
        // The template was hidden in Awake before it was copied, so each copy has to be switched
        // on explicitly.
        town->GameObject().SetActive(true);
        _townList.emplace_back(town);
    }
}

void UIOresWarDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The three handlers capture `this` and are removed together in OnUIDisable. They are in place
    // before the first draw, so no reply is missed after it.
    RegEventHandler<CEvent::MineShowWindow>(
        [this](const EventSender&, const CEvent::MineShowWindow& e) { OnShowWindow(e.index); });
    RegEventHandler<CEvent::MineHideWindow>(
        [this](const EventSender&, const CEvent::MineHideWindow&) { OnHideWindow(); });
    RegEventHandler<CEvent::MineMapDataSuccess>(
        [this](const EventSender&, const CEvent::MineMapDataSuccess&) { OnCheckUI(); });
    // Points at the manager's own map and is no copy, so changes to that map are seen without
    // fetching it again.
    _mineMapConfig = &OresWarMgr::Instance()->GetMineMap();
    OnCheckUI();
    OnCheckGuide();
    // A timer left running beside the new one would double the map requests.
    if (mapTimer_) {
        StopRoutine(mapTimer_);
    }
    mapTimer_ = StartRoutine(UpdateMapTimer());
}

void UIOresWarDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    StopAllRoutines();
    mapTimer_ = {};
}

// The result points into the manager's map. Callers use it within one call and do not keep it, as
// new map data may replace the row.
const JCMineMapData* UIOresWarDialog::CurrentPage() const {
    const int32_t page = OresWarMgr::Instance()->Strongholds();
    const std::map<int32_t, JCMineMapData>& map =
        _mineMapConfig ? *_mineMapConfig : OresWarMgr::Instance()->GetMineMap();
    const auto it = map.find(page);
    // The flag does two jobs in the loop below: it skips the loop when the page or its stronghold
    // table is absent, and ends it at the first gap. A page with strongholds 0 to 8 fails at 9.
    bool complete = it != map.end() && it->second.strongholds;
    for (int32_t i = 0; complete && i < kTownCount; ++i) {
        // A page from the server that lacks one of its ten strongholds is not drawn at all, as a missing page.
        complete = it->second.strongholds->Find(i) != nullptr;
    }
    if (!complete) {
        DebugLogger::LogError("_mineMapConfig Not Find : " + std::to_string(page));
        return nullptr;
    }
    return &it->second;
}

void UIOresWarDialog::OnCheckUI() {
    const JCMineMapData* data = CurrentPage();
    // A missing page leaves everything as it was last drawn, including an open panel.
    if (!data) {
        return;
    }
    OresWarMgr* ores = OresWarMgr::Instance();
    const int32_t page = ores->Strongholds();
    for (size_t i = 0; i < _townList.size(); ++i) {
        if (UIOresWarTown* town = _townList[i].get()) {
            // The position in the list doubles as the stronghold's index: position 2 reads
            // stronghold 2 and is told that it is number 2.
            town->SetConfig(data->strongholds->Find(static_cast<int32_t>(i)), static_cast<int32_t>(i));
        }
    }
    // This is the label of the ordinary form; the global form writes over it further down, so the
    // two steps must keep their order.
    SetText(_txtLabel1.get(),
            Localization::GetText(ores->MineType() == 2 ? "oreswar_level_high" : "oreswar_level_low", page));
    SetText(_txtLeague.get(), data->union_name);
    // Any redraw closes an open stronghold panel. This is why UpdateMapTimer sends no request
    // while the mask is showing.
    SetShown(_imgMaskTouch.get(), false);
    SetShown(_txtLeaguePercent.get(), SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion());
    SetText(_txtLeaguePercent.get(), Localization::GetText("oreswar_weight", ores->GetOccupyPercent(0)));
    const bool global = IsGlobal();
    SetShown(_btnRank.get(), global);
    if (global) {
        SetText(_txtLabel1.get(), Localization::GetText("mine_title2", page));
    }
    SetText(_txtTitle.get(), Localization::GetText(global ? "act_title96" : "act_title14"));
    // Exactly one of the two backgrounds is wanted, so both are set from the same flag on each
    // draw, whichever form was drawn before.
    SetShown(_imgBackgroundGlobal.get(), global);
    SetShown(_goHill.get(), !global);
}

void UIOresWarDialog::OnCheckGuide() {
    // Checked when the page is enabled and not on each redraw, so the arrow does not change while
    // the player pages through the map.
    const bool global = IsGlobal();
    SetShown(_imgArrow.get(), ActivityMgr::Instance()->CheckDeployGuide(global ? OresWarMgr::kStraddleMiningWarfare
                                                                               : OresWarMgr::kMiningWarfare));
}

eng::Routine UIOresWarDialog::UpdateMapTimer() {
    while (true) {
        // The wait comes first because OnUIEnable has just drawn the page. The loop has no exit of
        // its own and runs until OnUIDisable stops the routines.
        co_await eng::WaitSeconds{kMapRefreshSeconds};
        const eng::SceneObject* mask = _imgMaskTouch.get();
        // The reply would redraw the page and hide the mask, closing the panel under the player's
        // hands. A turn that falls in that time is skipped, and the next one comes after another
        // full wait.
        if (!mask || !mask->ActiveSelf()) {
            OresWarMgr::Instance()->ReqMineMapData(1, 0);
        }
    }
}

void UIOresWarDialog::OnShowWindow(int32_t index) {
    const JCMineMapData* data = CurrentPage();
    if (!data) {
        return;
    }
    // The index comes with an event any code may fire: one outside the page's ten strongholds is dropped.
    if (index < 0 || index >= kTownCount) {
        DebugLogger::LogError("_mineMapConfig Not Find : " + std::to_string(OresWarMgr::Instance()->Strongholds()));
        eng::Logger::Write(eng::LogType::Warning, "ores war: stronghold index " + std::to_string(index) + " dropped");
        return;
    }
    // The panel is a child of the mask, so the mask goes on first and the panel is active by the
    // time it is filled.
    SetShown(_imgMaskTouch.get(), true);
    if (UIOresWarInfoDialog* panel = _occupyWindow.get()) {
        // Find cannot give null here: CurrentPage has checked strongholds 0 to 9, and the test
        // above has limited the index to that range.
        panel->SetConfig(*data->strongholds->Find(index), index);
    }
}

void UIOresWarDialog::OnHideWindow() { SetShown(_imgMaskTouch.get(), false); }

void UIOresWarDialog::OnClickClose() { CloseAbsolute(); }

void UIOresWarDialog::OnClickReturn() { Back(); }

void UIOresWarDialog::OnClickRight() {
    OresWarMgr* ores = OresWarMgr::Instance();
    // Only the number moves here, for example from 3 to 4. The towns keep showing the old page
    // until the answer arrives, and a number without a complete page is not drawn.
    ores->SetStrongholds(ores->Strongholds() + 1);
    ores->ReqMineMapData(1, 0);
}

void UIOresWarDialog::OnClickLeft() {
    OresWarMgr* ores = OresWarMgr::Instance();
    // The counterpart of OnClickRight, asking for page 2 from page 3; the number must be set
    // before the request, as in that method.
    ores->SetStrongholds(ores->Strongholds() - 1);
    ores->ReqMineMapData(1, 0);
}

void UIOresWarDialog::OnClickInfo() {
    const bool global = IsGlobal();
    OpenByName("UINoticeDialog", std::make_shared<UIContex>(
                                     NoticeDialogData(Localization::GetText(global ? "act_title96" : "events_action_3"),
                                                      Localization::GetText(global ? "mine_tips" : "oreswar_help"))));
}

void UIOresWarDialog::OnClickReport() { OpenByName("UIOresWarLogDialog"); }

void UIOresWarDialog::OnClickRank() { OpenByName("UIOresWarRankDialog"); }

void UIOresWarDialog::OnClickDeploy() {
    // Stored before the event is fired, so whatever answers the event already finds the data type
    // of the right form. The page closes itself last, once the event is out.
    BattleMgr::Instance()->SetCurPlayerDataType(static_cast<int32_t>(
        IsGlobal() ? EPlayerDataType::PLAYER_DATA_ORES_WAR_GLOBAL : EPlayerDataType::PLAYER_DATA_POLISH_BLITZKRIEG));
    FireEvent(CEvent::GoBattleEditorMap{});
    CloseAbsolute();
}

}  // namespace wendle
