// The details of a gathering rally.
#include "worldmap/ui/warroom/UISlgAssembleInfo.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/ui/warroom/SlgGoTeamInfoCell.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Shows one gathering rally and lets the player join or dissolve it. Opening reads the rally and
// the prepared join request from the dialog context, then SetBtnInfo picks the buttons and SetInfo
// fills counts, rows and shares. SetInfo may hide the join button again, so it has to run second.
// Joining and dissolving both end by disposing the dialog, and their callbacks are written to work
// even if it has already gone.
constexpr const char* kSoldiers = "txtSoilderNum";          ///< the soldiers' count
constexpr const char* kTeamList = "goTeamList";             ///< the team list
constexpr const char* kProportion = "goProportion";         ///< the share panel
constexpr const char* kCell = "goTeamList/goTeamInfoCell";  ///< the team row template

int64_t OwnPlayerId() { return SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(); }

}  // namespace

// The dialog's widgets, each named once: the close, disband, join and recall buttons, the share button with its
// panel of the three kinds' shares, the team and troop counts, and the team list's row template.
const BindTable<UISlgAssembleInfo>& UISlgAssembleInfo::Bindings() {
    // Built on the first call and kept for the program's life, so the reference handed out stays
    // valid.
    static const BindTable<UISlgAssembleInfo> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgAssembleInfo;
        BindTable<U> t{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Button("btnJieSan", &U::_btnJieSan, &U::OnBtnJieSan),
            Bind::Button("btnAdd", &U::_btnAdd, &U::OnBtnAdd),
            Bind::Button("btnZhaoHui", &U::_btnZhaoHui, &U::OnBtnZhaoHui),
            Bind::OnClick("btnProportion", &U::OnBtnProportion),
            Bind::Text("txtTeamNum", &U::_txtTeamNum),
            Bind::Text(kSoldiers, &U::_txtSoilderNum),
            Bind::Object(kProportion, &U::goProportion),
        };
        for (size_t i = 0; i < kKinds; ++i) {
            // Adds the paths txtNum1 to txtNum3 below the share panel, bound to array slots 0 to
            // 2. The setter copies `i`, because it runs long after this loop has ended.
            t.push_back(widget_put::Put<U, eng::Text>(
                eng::WidgetRow{std::string(kProportion) + "/txtNum" + std::to_string(i + 1), K::Txt, {}},
                [i](U& owner, eng::Text* text) { owner._listProportion[i] = text; }));
        }
        t.push_back(Bind::Widget(eng::WidgetRow{kCell, K::Registered, "SlgGoTeamInfoCell"}, &U::_goTeamInfoCell));
        return t;
    }();
    return table;
}

// How the widgets are laid out: the team list's node, the share panel saved hidden, and the row template's own
// widgets.
const LayoutHintTable& UISlgAssembleInfo::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow panel = HiddenHint(kProportion);
        LayoutHintTable t{HintFor(kSoldiers), eng::WidgetRow{kTeamList, eng::WidgetKind::Go, {}}, std::move(panel)};
        // The row template brings its own widgets; their hints are appended here so that the
        // nested parts are laid out with the dialog.
        Append(t, PartHints(SlgGoTeamInfoCell::Widgets(kCell), kCell));
        return t;
    }();
    return hints;
}

void UISlgAssembleInfo::RegisterClass() {
    RegisterBoundWithHints<UISlgAssembleInfo, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgAssembleInfo::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Both are cleared first, so that a context without a rally or request cannot leave the data
    // of an earlier opening in use.
    _assembleData = nullptr;
    _reqMarchData = nullptr;
    if (uicontext) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // wrong payload ends in the error branch below.
        if (const auto* rally = std::any_cast<std::shared_ptr<AssembleData>>(&uicontext->customContex)) {
            _assembleData = *rally;
        }
        if (!uicontext->args.empty()) {
            if (const auto* req = std::any_cast<std::shared_ptr<SlgReqMarchData>>(&uicontext->args[0])) {
                _reqMarchData = *req;
            }
        }
    }
    if (!_assembleData || !_assembleData->marchingLine) {
        // Nothing to show without the rally and its march: the actions stay hidden.
        eng::Logger::Write(eng::LogType::Error, "UISlgAssembleInfo: opened without a rally; nothing shown");
        warroom::SetShown(_btnJieSan.get(), false);
        warroom::SetShown(_btnAdd.get(), false);
        warroom::SetShown(_btnZhaoHui.get(), false);
        return;
    }
    SetBtnInfo();
    SetInfo();
}

void UISlgAssembleInfo::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgAssembleInfo::SetBtnInfo() {
    warroom::SetShown(_btnJieSan.get(), false);
    warroom::SetShown(_btnAdd.get(), false);
    warroom::SetShown(_btnZhaoHui.get(), false);
    if (!_assembleData || !_assembleData->marchingLine) {
        return;
    }
    const MarchingLineData& line = *_assembleData->marchingLine;
    // The leader is the player whose id is the march's source. Others are offered the join button
    // unless one of the rally's teams is already theirs, in which case no button is shown.
    if (line.source == OwnPlayerId()) {
        warroom::SetShown(_btnJieSan.get(), true);
    } else if (!isSourceTeamOwnMy(line)) {
        warroom::SetShown(_btnAdd.get(), true);
    }
}

void UISlgAssembleInfo::SetInfo() {
    if (!_assembleData || !_assembleData->marchingLine) {
        return;
    }
    const MarchingLineData& line = *_assembleData->marchingLine;
    const int64_t self = OwnPlayerId();
    int64_t total = 0;
    std::array<int64_t, kKinds> kinds{};
    // Adds up the soldiers of all teams, in total and per kind. Kind ids start at 1 while the
    // array starts at 0, hence k + 1.
    for (const auto& team : line.sourceTeams) {
        if (!team) {
            continue;
        }
        total += GetTotalSoldierNum(*team);
        for (size_t k = 0; k < kKinds; ++k) {
            kinds[k] += GetTotalSoldierNumByType(*team, static_cast<int32_t>(k + 1));
        }
        // A player with a team in this rally cannot be offered a second join, whatever SetBtnInfo
        // decided before.
        if (team->owner == self) {
            warroom::SetShown(_btnAdd.get(), false);
        }
    }
    if (_txtSoilderNum) {
        _txtSoilderNum->SetText(Localization::GetText("build_text_9") + ":" + std::to_string(total) + "/" +
                                std::to_string(line.unitMaxNum));
    }
    if (_txtTeamNum) {
        _txtTeamNum->SetText(std::to_string(line.sourceTeams.size()) + "/" + std::to_string(line.teamMaxNum));
    }
    // Passes the previous rows in along with the template and the teams. The leader's own team
    // answers true regardless of its reach flag; other teams answer with that flag.
    SlgGoTeamInfoCell::FillRows(
        rows_, _goTeamInfoCell.get(), line.sourceTeams, teams_,
        [&line](const SoldierTeamData& team) { return team.owner == line.source ? true : team.reach; });
    // Taking at least 1 avoids a division by zero, so an empty rally shows 0.00% for each kind.
    // With 200 soldiers, 50 of them of kind 1, the first share reads 25.00%.
    const double base = static_cast<double>(std::max<int64_t>(total, 1));
    for (size_t k = 0; k < kKinds; ++k) {
        if (eng::Text* share = _listProportion[k].get()) {
            share->SetText(text::Format("{0:0.00}%", static_cast<double>(kinds[k]) / base * 100.0));
        }
    }
}

int32_t UISlgAssembleInfo::PathTime() const {
    if (!_assembleData || !_assembleData->marchingLine) {
        return 0;
    }
    const MarchingLineData& line = *_assembleData->marchingLine;
    // The time gained by speed-ups is taken off the arrival time. Arrival 1000, gain 100 and
    // server time 850 leave 50 seconds; at server time 950 the result would be -50 and is raised
    // to 0. Clamping happens in 64 bits, before the cast, so a large value cannot wrap.
    const int64_t left = line.arrivalTime - line.speedUpAccTime - Utility::GetServerTime();
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

void UISlgAssembleInfo::OnBtnAdd() {
    if (!_assembleData || !_assembleData->marchingLine) {
        return;
    }
    // The confirmation may answer after this dialog went: the request and a weak handle are held, not `this`.
    auto join = [self = eng::Ref<UISlgAssembleInfo>(this), req = _reqMarchData] {
        // The march set-up dialog is opened with the request as its payload before this one is
        // disposed. The handle is tested because the dialog may be gone by the time a confirmation
        // is answered.
        if (CUIManager* ui = CUIManager::Current()) {
            ui->OpenUI(kGoOutTo, std::make_shared<UIContex>(std::any(req)), true);
        }
        if (self) {
            self->Dispose();
        }
    };
    const int32_t start = static_cast<int32_t>(_assembleData->marchingLine->start);
    // When the check on the march's start and remaining time answers true, the player has to
    // confirm first and `join` runs from the pop-up; otherwise it runs at once.
    if (SlgMapTileMgr::Instance()->CheckMarchTimeTime(start, PathTime())) {
        SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_march_text_51"), join);
        return;
    }
    join();
}

void UISlgAssembleInfo::OnBtnJieSan() {
    if (!_assembleData || !_assembleData->marchingLine) {
        return;
    }
    // The id is copied out so that the confirmation does not depend on the dialog or its rally
    // still being there.
    const int64_t marchId = _assembleData->marchingLine->id;
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_monster_15"),
                                  [self = eng::Ref<UISlgAssembleInfo>(this), marchId] {
                                      // Sent even when the dialog has gone meanwhile; the handle
                                      // matters just for closing it.
                                      SlgMapTileMgr::Instance()->MsgReqSlgMarchCancel(marchId, OwnPlayerId());
                                      if (self) {
                                          self->Dispose();
                                      }
                                  });
}

void UISlgAssembleInfo::OnBtnProportion() {
    if (eng::SceneObject* panel = goProportion.get()) {
        panel->SetActive(!panel->ActiveSelf());
    }
}

void UISlgAssembleInfo::OnClickClose() { Dispose(); }

}  // namespace wendle
