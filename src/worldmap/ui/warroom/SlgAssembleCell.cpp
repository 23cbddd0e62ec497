// One rally cell of the war room.
#include "worldmap/ui/warroom/SlgAssembleCell.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>
#include <utility>

#include "base/buildings/BuildingMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle {
namespace {

// Shows one rally in the war room: its target, leader, teams, soldiers and the time until it sets
// out. SetInfo binds the widgets, starts the countdown, stores the rally and fills the rest from
// its march. It also prepares a join request, which the add and info buttons pass on after
// SetSoldierMaxNum has written the remaining room into it. The cell hides itself when the rally
// has no march or its time runs out. The constants are the target types that choose the icon.
constexpr int32_t kPlayerCity = 1;
constexpr int32_t kSystemCity = 3;
constexpr int32_t kCreep = 4;

// No fields are registered, because Bind finds the widgets by name.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<SlgAssembleCell>("SlgAssembleCell", {}); }

int64_t OwnPlayerId() { return SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(); }

void SetText(eng::Text* t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void SlgAssembleCell::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

// Bind looks these widgets up by name, so a rename has to be made in both places. The cell and its
// member mark are templates and start inactive.
std::vector<eng::WidgetRow> SlgAssembleCell::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    eng::WidgetRow cell{path, K::Registered, "SlgAssembleCell"};
    cell.inactive = true;
    eng::WidgetRow member{path + "/goMembers/goPlayerCell", K::Go, {}};
    member.inactive = true;
    return {std::move(cell),
            {path + "/txtLvAndName", K::Txt, {}},
            {path + "/txtAssembleTime", K::Txt, {}},
            {path + "/imgIcon", K::Btn, {}},
            {path + "/txtdis", K::Txt, {}},
            {path + "/txtLeaderName", K::Txt, {}},
            {path + "/txtSoilerNum", K::Txt, {}},
            {path + "/txtTeamNum", K::Txt, {}},
            {path + "/goMembers", K::Go, {}},
            std::move(member),
            {path + "/goMembers/goPlayerCell/txtLV", K::Txt, {}},
            {path + "/btnWithdrawal", K::Btn, {}},
            {path + "/btnAdd", K::Btn, {}},
            {path + "/btnClickInfo", K::Btn, {}},
            {path + "/imgIcon1", K::Img, {}},
            {path + "/imgIcon2", K::Img, {}},
            {path + "/imgIcon3", K::Img, {}}};
}

void SlgAssembleCell::Awake() { Bind(); }

// Called from Awake and from SetInfo, so a cell can be filled whether or not Awake has run. The
// flag keeps the second call from adding the listeners again, which would make one press act
// twice.
void SlgAssembleCell::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    eng::SceneObject* root = &GameObject();
    _txtLvAndName = warroom::FindNamedComponent<eng::Text>(root, "txtLvAndName");
    _txtAssembleTime = warroom::FindNamedComponent<eng::Text>(root, "txtAssembleTime");
    _imgIcon = warroom::FindNamedComponent<eng::Image>(root, "imgIcon");
    _txtdis = warroom::FindNamedComponent<eng::Text>(root, "txtdis");
    _txtLeaderName = warroom::FindNamedComponent<eng::Text>(root, "txtLeaderName");
    _txtSoilerNum = warroom::FindNamedComponent<eng::Text>(root, "txtSoilerNum");
    _txtTeamNum = warroom::FindNamedComponent<eng::Text>(root, "txtTeamNum");
    _goPlayerCell = warroom::FindNamed(root, "goPlayerCell");
    _btnWithdrawal = warroom::FindNamedComponent<eng::Button>(root, "btnWithdrawal");
    _btnAdd = warroom::FindNamedComponent<eng::Button>(root, "btnAdd");
    // Slots 0 to 2 hold "imgIcon1" to "imgIcon3"; SetIcon relies on this order.
    for (size_t i = 0; i < kKinds; ++i) {
        _imgIconList[i] = warroom::FindNamed(root, "imgIcon" + std::to_string(i + 1));
    }
    // The buttons live in the cell, so the cell outlives their clicks.
    const auto bind = [this](eng::Button* button, void (SlgAssembleCell::*action)()) {
        if (button) {
            button->onClick.AddListener(eng::Delegate<void()>(this, action));
        }
    };
    bind(_btnWithdrawal.get(), &SlgAssembleCell::OnClickWithdrawal);
    bind(_btnAdd.get(), &SlgAssembleCell::OnClickAdd);
    bind(warroom::FindNamedComponent<eng::Button>(root, "btnClickInfo"), &SlgAssembleCell::OnClickInfo);
    bind(warroom::FindNamedComponent<eng::Button>(root, "imgIcon"), &SlgAssembleCell::OnClickSkip);
}

void SlgAssembleCell::SetInfo(std::shared_ptr<AssembleData> data) {
    Bind();
    if (!data || !data->marchingLine) {
        eng::Logger::Write(eng::LogType::Error, "SlgAssembleCell: a rally without its march; not shown");
        GameObject().SetActive(false);
        return;
    }
    // The reference stays valid after `data` is moved below, because `_assembleData` then owns the
    // same rally and its march.
    const MarchingLineData& line = *data->marchingLine;
    // Seconds until the march starts: a start at 1090 with the server at 1000 leaves 90.
    _lifetime = Clamp32(line.startTime - Utility::GetServerTime());
    if (_lifetime < 1) {
        GameObject().SetActive(false);
        return;
    }
    // Reads `_lifetime`, so it has to follow the calculation above.
    OpenTime();
    _assembleData = std::move(data);
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();

    SetText(_txtLvAndName.get(),
            "Lv." + std::to_string(GetTargetLv(*_assembleData)) + " " + GetTargetName(*_assembleData));
    // A leader without a record (the reply normally names every member) shows no name rather than a stale one.
    const std::shared_ptr<SlgPlayerInfo> leader = map->GetSlgPlayerInfo(line.source);
    SetText(
        _txtLeaderName.get(),
        leader ? "[" + warroom::SafeName(leader->unionName) + "]" + warroom::SafeName(leader->name) : std::string());

    const int32_t teams = static_cast<int32_t>(line.sourceTeams.size());
    // Two teams of at most 5 read "2/5"; from 5 on, the localized text replaces the numbers. The
    // soldier count below follows the same rule.
    SetText(_txtTeamNum.get(), teams < line.teamMaxNum ? std::to_string(teams) + "/" + std::to_string(line.teamMaxNum)
                                                       : Localization::GetText("reinforce_march"));
    // Reset first, because the cell can be filled again. The sum is kept in a member, as
    // SetSoldierMaxNum needs it when a button is pressed.
    _soliderNum = 0;
    for (const auto& team : line.sourceTeams) {
        if (team) {
            _soliderNum += GetTotalSoldierNum(*team);
        }
    }
    SetText(_txtSoilerNum.get(), _soliderNum < line.unitMaxNum
                                     ? std::to_string(_soliderNum) + "/" + std::to_string(line.unitMaxNum)
                                     : Localization::GetText("reinforce_march"));
    SetText(_txtdis.get(), Localization::GetText("slg_march_text_36", GetTargetDistance(*_assembleData)));

    // Only the rally's leader, whose player id is the march's source, gets the withdraw button.
    // The add button is hidden once the player has a team in the rally.
    warroom::SetShown(_btnWithdrawal.get(), line.source == OwnPlayerId());
    warroom::SetShown(_btnAdd.get(), !isSourceTeamOwnMy(line));
    // These three read `_assembleData`, so they come after it is stored.
    SetReqMarchData();
    SetPlayerInfo();
    SetIcon();
}

void SlgAssembleCell::OpenTime() {
    _currentLifetime = _lifetime;
    // The earlier routine is stopped first; two running at once would both lower
    // `_currentLifetime` and the clock would run at double speed.
    if (countdown_) {
        StopRoutine(countdown_);
    }
    countdown_ = StartRoutine(Countdown());
}

eng::Routine SlgAssembleCell::Countdown() {
    for (;;) {
        // The count is lowered before it is shown: from 3 seconds the cell shows 00:02, then
        // 00:01, and hides on the next pass.
        if (_currentLifetime <= 1) {
            // The handle is dropped as the routine ends, so a later OpenTime does not try to stop
            // a finished one.
            countdown_ = {};
            GameObject().SetActive(false);
            co_return;
        }
        --_currentLifetime;
        UpdateTimeDisplay();
        co_await eng::WaitSeconds{1.0};
    }
}

void SlgAssembleCell::UpdateTimeDisplay() {
    // Minutes are not split into hours: 125 seconds read 02:05 and 3700 read 61:40.
    SetText(_txtAssembleTime.get(), text::Format("{0:00}:{1:00}", _currentLifetime / 60, _currentLifetime % 60));
}

// Builds the request for joining this rally. It is aimed at the leader and the cell the march
// starts from, not at the rally's target, hence the player city as target type whatever is being
// attacked. The march id ties it to the rally. Heroes and soldiers stay empty, and the soldier
// limit is written when a button is pressed.
void SlgAssembleCell::SetReqMarchData() {
    if (!_assembleData || !_assembleData->marchingLine) {
        return;
    }
    const MarchingLineData& line = *_assembleData->marchingLine;
    auto req = std::make_shared<SlgReqMarchData>();
    req->player_id = OwnPlayerId();
    req->target_id = line.source;
    const eng::Vector2Int at = SlgMapTileMgr::Instance()->GetGridPos(static_cast<int32_t>(line.start));
    req->point = std::make_shared<Pos>(Pos{at.x, at.y});
    req->marchType = static_cast<int32_t>(PathType::Assemble);
    req->targetType = kPlayerCity;
    req->assembleMarchLineId = line.id;
    req->hero_ids.clear();
    req->soldier.clear();
    _reqMarchData = std::move(req);
}

// The marks of the last filling are destroyed first, even when there is nothing new to show, so
// members of an earlier rally don't stay behind.
void SlgAssembleCell::SetPlayerInfo() {
    for (const eng::Ref<eng::SceneObject>& mark : _playerCells) {
        if (mark) {
            eng::Destroy(mark.get());
        }
    }
    _playerCells.clear();
    eng::SceneObject* temp = _goPlayerCell.get();
    if (!temp || !_assembleData || !_assembleData->marchingLine) {
        return;
    }
    eng::Transform* parent = temp->transform().parent();
    for (const auto& team : members_.First(_assembleData->marchingLine->sourceTeams)) {
        // A null team, or an owner without a record, gets no mark, since the level comes from that
        // record.
        const std::shared_ptr<SlgPlayerInfo> owner =
            team ? SlgMapTileMgr::Instance()->GetSlgPlayerInfo(team->owner) : nullptr;
        if (!owner) {
            continue;
        }
        eng::SceneObject* mark = eng::Instantiate(*temp, parent);
        if (!mark) {
            continue;
        }
        // The template is inactive in the layout, so the copy has to be switched on and the
        // template kept off.
        mark->SetActive(true);
        temp->SetActive(false);
        // The stored base level is converted to the level shown to players.
        SetText(warroom::FindNamedComponent<eng::Text>(mark, "txtLV"),
                std::to_string(BuildingMgr::Instance()->BaseCenter2ShowLv(owner->cc_lev)));
        _playerCells.emplace_back(mark);
    }
}

void SlgAssembleCell::SetIcon() {
    for (const eng::Ref<eng::SceneObject>& mark : _imgIconList) {
        warroom::SetShown(mark.get(), false);
    }
    const int32_t type = _assembleData ? _assembleData->targetType : 0;
    // Maps the target type to a slot: 1 to 0, 3 to 1 and 4 to 2. Any other type gives -1, which
    // leaves all the icons hidden.
    const int32_t shown = type == kPlayerCity ? 0 : type == kSystemCity ? 1 : type == kCreep ? 2 : -1;
    if (shown >= 0) {
        warroom::SetShown(_imgIconList[static_cast<size_t>(shown)].get(), true);
    }
}

// The room left in the rally: with a limit of 1000 and 600 soldiers already there, 400 may join.
// It runs before either dialog opens, as SetReqMarchData does not set this value.
void SlgAssembleCell::SetSoldierMaxNum() {
    if (_reqMarchData && _assembleData && _assembleData->marchingLine) {
        _reqMarchData->soldierMaxNum = _assembleData->marchingLine->unitMaxNum - _soliderNum;
    }
}

void SlgAssembleCell::OnClickWithdrawal() {
    if (!_assembleData || !_assembleData->marchingLine) {
        return;
    }
    // The id is copied into the callback, so the answer does not need the cell, which may be gone
    // or show another rally by then.
    const int64_t marchId = _assembleData->marchingLine->id;
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_march_text_42"), [marchId] {
        SlgMapTileMgr::Instance()->MsgReqSlgMarchCancel(marchId, OwnPlayerId());
    });
}

// Shared by the direct path and the confirmed one in OnClickAdd. The dialog receives the shared
// request itself, so the limit must be written before it opens.
void SlgAssembleCell::OpenGoOut() {
    SetSoldierMaxNum();
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kGoOutTo, std::make_shared<UIContex>(std::any(_reqMarchData)), true);
    }
}

void SlgAssembleCell::OnClickAdd() {
    if (!_assembleData || !_assembleData->marchingLine || !_reqMarchData) {
        return;
    }
    const int32_t start = static_cast<int32_t>(_assembleData->marchingLine->start);
    // The check gets the seconds left, not the value from the filling. When it returns false the
    // dialog opens at once; otherwise the player has to confirm first.
    if (!SlgMapTileMgr::Instance()->CheckMarchTimeTime(start, _currentLifetime)) {
        OpenGoOut();
        return;
    }
    // The confirmation may answer after the war room went: a weak handle is held, not `this`.
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_march_text_51"), [self = eng::Ref<SlgAssembleCell>(this)] {
        if (self) {
            self->OpenGoOut();
        }
    });
}

void SlgAssembleCell::OnClickInfo() {
    if (!_assembleData || !_reqMarchData) {
        return;
    }
    SetSoldierMaxNum();
    if (CUIManager* ui = CUIManager::Current()) {
        // The rally is the main payload and the join request travels as the single extra argument,
        // so the order of the two matters to the receiver.
        auto ctx = std::make_shared<UIContex>(std::any(_assembleData));
        ctx->args = {std::any(_reqMarchData)};
        ui->OpenUI(kAssembleInfo, std::move(ctx), true);
    }
}

void SlgAssembleCell::OnClickSkip() {
    if (!_assembleData || !_assembleData->marchingLine) {
        return;
    }
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // `end` is the cell the rally marches to, whereas the join request uses `start`.
    map->JumpPos(map->GetGridPos(static_cast<int32_t>(_assembleData->marchingLine->end)));
}

}  // namespace wendle
