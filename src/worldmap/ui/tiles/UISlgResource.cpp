// The resource point pop-up.
#include "worldmap/ui/tiles/UISlgResource.h"

#include <algorithm>
#include <any>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/io/UtilityFile.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/warroom/UISlgDetective.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Shows one resource point of the world map and offers the actions that fit its holder. SetInfo
// copies the point out of the opening context, works out the player's relation to it and pre-fills
// one march request; SetButtons then shows the buttons of that relation. The gather, attack and
// scout handlers complete that shared request, so they rely on SetInfo having run. Update drives
// the countdown from the copied point and ends in OnClose. Team details take a round trip:
// OnBtnInfo asks for the teams, and the event handler registered in OnUIEnable opens the details
// dialog.
constexpr const char* kPlayer = "goMainNode/txtPlayer";         ///< the occupier's name
constexpr const char* kUnionRow = "goMainNode/goUnionRow";      ///< the occupier's alliance row
constexpr const char* kCamTimeRow = "goMainNode/goCamTimeRow";  ///< the gathering time's row

/// The alliance's name in its row.
std::string UnionName() { return std::string(kUnionRow) + "/txtPlayerUnin"; }

using widget_show::SetShown;
using widget_show::SetText;

// Saturates instead of wrapping, so a far-off completion time stays a positive countdown:
// 3000000000 becomes 2147483647, where a bare cast would give -1294967296 and close the pop-up at
// once.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Message(const char* key) { UIPopupMessage::Show(Localization::GetText(key), EMessageTipsStyle::IDLE); }

// Makes a new Pos on each call, so the march request and the scouting data hold separate objects
// and a change to one does not reach the other.
std::shared_ptr<Pos> PosOf(eng::Vector2Int cell) { return std::make_shared<Pos>(Pos{cell.x, cell.y}); }

}  // namespace

// The pop-up's widgets, each named once: the mask closes it; the tile's position, note, picture, amount and holder
// with the holder's alliance, the gathering time, the gathering block, and the share, description, gather, scout,
// return, attack and information buttons.
const BindTable<UISlgResource>& UISlgResource::Bindings() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and repeated calls are cheap.
    static const BindTable<UISlgResource> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgResource;
        return BindTable<U>{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::OnClose),
            Bind::Widget(eng::WidgetRow{"goMainNode", K::Registered, "SlgUIPositionController"}, &U::_goMainNode),
            Bind::Text("goMainNode/txtPos", &U::_txtPos),
            Bind::Text("goMainNode/txtInfoShow", &U::_txtInfoShow),
            Bind::Image("goMainNode/imgIcon", &U::_imgIcon),
            Bind::Text("goMainNode/txtCamNum", &U::_txtCamNum),
            Bind::Text(kPlayer, &U::_txtPlayer),
            Bind::Text(UnionName(), &U::_txtPlayerUnin),
            Bind::Text(std::string(kCamTimeRow) + "/txtCamTimeNum", &U::_txtCamTimeNum),
            Bind::Object("goMainNode/goGatherCompCode", &U::_goGatherCompCode),
            Bind::Text("goMainNode/goGatherCompCode/txtCamTime", &U::_txtCamTime),
            Bind::Image("goMainNode/goGatherCompCode/imgJiNDu", &U::_imgJiNDu),
            Bind::Text("goMainNode/goGatherCompCode/txtGatherCam", &U::_txtGatherCam),
            Bind::OnClick("goMainNode/btnShare", &U::OnBtnShare),
            Bind::OnClick("goMainNode/btnDes", &U::OnBtnDes),
            Bind::Button("goMainNode/btnGather", &U::_btnGather, &U::OnBtnGather),
            Bind::Button("goMainNode/btnDetective", &U::_btnDetective, &U::OnBtnDetective),
            Bind::Button("goMainNode/btnReturn", &U::_btnReturn, &U::OnBtnReturn),
            Bind::Button("goMainNode/btnBattle", &U::_btnBattle, &U::OnBtnBattle),
            Bind::Button("goMainNode/btnInfo", &U::_btnInfo, &U::OnBtnInfo),
        };
    }();
    return table;
}

// How the widgets are laid out: the alliance's and the gathering time's rows, each a node of its own before its text.
const LayoutHintTable& UISlgResource::LayoutHints() {
    // The row nodes are listed here because the binding table names just the texts inside them;
    // SetInfo reaches the rows as the parents of those texts.
    static const LayoutHintTable hints{
        HintFor(kPlayer),
        eng::WidgetRow{kUnionRow, eng::WidgetKind::Go, {}},
        HintFor(UnionName()),
        eng::WidgetRow{kCamTimeRow, eng::WidgetKind::Go, {}},
    };
    return hints;
}

void UISlgResource::RegisterClass() {
    RegisterBoundWithHints<UISlgResource, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgResource::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handler is keyed by this object, which is how OnUIDisable removes it. An event without a
    // team list is passed on as an empty list, so the receiving method never has to handle a null
    // one.
    CEventManager::RegEventHandler<CEvent::SlgGetMarchTeamDataSuccess>(
        this, [this](const EventSender&, const CEvent::SlgGetMarchTeamDataSuccess& e) {
            OnSlgGetMarchTeamDataSuccess(e.teams ? *e.teams : std::vector<std::shared_ptr<SoldierTeamData>>{});
        });
    // SetInfo must come first: the node is placed at the position it copies into _resourceInfo.
    SetInfo();
    SlgMapTileMgr::Instance()->SetNodePos(_resourceInfo.Pos, _goMainNode.get());
}

// The registered lambda holds a plain pointer to this pop-up, so it has to be removed before the
// object goes away.
void UISlgResource::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgResource::SetInfo() {
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    // The pointer form of any_cast yields null for a payload of another type instead of throwing,
    // which lets the check below log the mistake and leave the pop-up unfilled.
    const auto* info = std::any_cast<ResourceInfo>(&uicontext->customContex);
    if (!info) {
        eng::Logger::Write(eng::LogType::Error, "UISlgResource: the context is not a resource point; nothing shown");
        return;
    }
    // The pop-up works on its own copy from here on; the countdown and the button handlers read
    // this copy, not the context.
    _resourceInfo = *info;
    // May be null when the point has no table row; the amount then reads for example "300/0", and
    // the picture is skipped.
    const JCSlgResourceData* row = _resourceInfo.jcsResourceData;
    SetText(_txtPos.get(), text::Format("({0},{1})", _resourceInfo.Pos.x, _resourceInfo.Pos.y));
    SetText(_txtInfoShow.get(), _resourceInfo.NameLevel());
    SetText(_txtCamNum.get(), std::to_string(_resourceInfo.Cap) + "/" + std::to_string(row ? row->reserves : 0));

    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // Each row is found as the parent of its text, so moving a text to another node in the layout
    // would make these lines show or hide the wrong object.
    eng::SceneObject* unionRow = _txtPlayerUnin ? _txtPlayerUnin->GameObject().parent() : nullptr;
    eng::SceneObject* camTimeRow = _txtCamTimeNum ? _txtCamTimeNum->GameObject().parent() : nullptr;
    // Cleared first so that a refill for a free point does not keep the name of an earlier
    // occupant.
    _occupantName.clear();
    if (_resourceInfo.OwnerId != 0) {
        // A missing record counts as a player without name and alliance.
        const auto occupant = map->GetSlgPlayerInfo(_resourceInfo.OwnerId);
        // An alliance id of 0 means no alliance, and the row is then hidden as well as emptied.
        const bool inUnion = occupant && occupant->unionId != 0;
        _occupantName = occupant ? occupant->name : std::string();
        // Names come from the server: shown as plain text, they cannot open a tag of the label.
        SetText(_txtPlayer.get(), warroom::SafeName(_occupantName));
        SetText(_txtPlayerUnin.get(),
                inUnion ? SlgMapTileMgr::GetServiceInfoName(occupant->serverId) + warroom::SafeName(occupant->unionName)
                        : std::string());
        SetShown(unionRow, inUnion);
        // The time a full gathering takes is shown for a free point, so its row and the occupant's
        // texts exclude each other.
        SetShown(camTimeRow, false);
    } else {
        SetText(_txtPlayer.get(), std::string());
        SetShown(unionRow, false);
        SetShown(camTimeRow, true);
        SetText(_txtCamTimeNum.get(), _resourceInfo.GetCamTime());
    }

    // The table row, its extra data and the image widget can each be absent; the picture is left
    // as it is unless all three are there.
    if (row && row->extraData && _imgIcon) {
        // The picture name comes from the tables: it must stay inside the picture folder.
        if (Utility::SafeJoin(kIconFolder, row->extraData->icon)) {
            ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), row->extraData->icon, kIconFolder, true);
        } else {
            eng::Logger::Write(eng::LogType::Error, "UISlgResource: the picture \"" + row->extraData->icon +
                                                        "\" leaves its folder; no picture shown");
        }
    }

    // The own id comes from the city record and is needed first, because the world-map record
    // holding the alliance is looked up by it. Without that record the alliance counts as 0.
    _selfId = SlgCityInfoManager::Instance()->GetSelfCityInfo().playerId;
    const auto self = map->GetSlgPlayerInfo(_selfId);
    _selfUnion = self ? self->unionId : 0;

    // Fills in what the marches from this pop-up have in common. The march type is left to the
    // button handlers, and the hero and soldier lists are emptied because the same request object
    // is reused when SetInfo runs again.
    _reqMarchData->player_id = _selfId;
    _reqMarchData->point = PosOf(_resourceInfo.Pos);
    _reqMarchData->target_id = _resourceInfo.Id;
    _reqMarchData->targetType = kResourceTarget;
    _reqMarchData->hero_ids.clear();
    _reqMarchData->soldier.clear();

    // The order of the tests matters. A free point is settled first, then the player's own, so an
    // own point never counts as merely allied. The alliance test demands a non-zero id: two
    // players without an alliance both have 0 and would otherwise pass as allies. With own
    // alliance 7, an occupant of 7 gives Union, while one of 9 or 0 gives Detective.
    const int64_t occupantUnion = OccupantUnion();
    if (_resourceInfo.OwnerId == 0) {
        _resourceCamType = ResourceCamType::Gather;
    } else if (_resourceInfo.OwnerId == _selfId) {
        _resourceCamType = ResourceCamType::Return;
    } else if (occupantUnion != 0 && occupantUnion == _selfUnion) {
        _resourceCamType = ResourceCamType::Union;
    } else {
        _resourceCamType = ResourceCamType::Detective;
    }
    SetButtons();
}

// Reads the record carried by the point itself, not the map's player record that SetInfo uses for
// the name and alliance texts.
int64_t UISlgResource::OccupantUnion() const {
    return _resourceInfo.slgPlayerInfo ? _resourceInfo.slgPlayerInfo->unionId : 0;
}

void UISlgResource::SetButtons() {
    // Hides everything first so that each case below lists just what it shows, and nothing stays
    // visible from an earlier relation.
    for (eng::SceneObject* o : {_btnGather.get(), _btnDetective.get(), _btnReturn.get(), _btnBattle.get(),
                                _btnInfo.get(), _goGatherCompCode.get()}) {
        SetShown(o, false);
    }
    switch (_resourceCamType) {
        case ResourceCamType::Gather:
            SetShown(_btnGather.get(), true);
            break;
        case ResourceCamType::Detective:
            SetShown(_btnDetective.get(), true);
            SetShown(_btnBattle.get(), true);
            break;
        case ResourceCamType::Return:
            SetShown(_btnReturn.get(), true);
            SetShown(_goGatherCompCode.get(), true);
            SetShown(_btnInfo.get(), true);
            break;
        // An ally's point shows the progress block and none of the action buttons.
        case ResourceCamType::Union:
            SetShown(_goGatherCompCode.get(), true);
            break;
        case ResourceCamType::None:
            break;
    }
}

void UISlgResource::Update() { UpdateCountdown(); }

void UISlgResource::UpdateCountdown() {
    // After OnClose the flag stops further frames from closing again or repeating the zone
    // request. Free points have no gathering to count down and are skipped too.
    if (_closed || (_resourceCamType != ResourceCamType::Detective && _resourceCamType != ResourceCamType::Return &&
                    _resourceCamType != ResourceCamType::Union)) {
        return;
    }
    // The added 1 keeps the last second on screen: with completion at 500, server time 498 gives
    // 3, 500 gives 1, and 501 gives 0, which closes the pop-up.
    const int32_t remaining = Clamp32(_resourceInfo.gatherCompletedTime - Utility::GetServerTime() + 1);
    if (remaining <= 0) {
        // The request that follows uses no member of this object, which OnClose has already
        // disposed.
        OnClose();
        SlgMapTileMgr::Instance()->MsgReqSlgLoadZoneMap(0);
        return;
    }
    SetText(_txtCamTime.get(), Localization::GetText("slg_res_text_11") + ":" + Utility::GetTimeString(remaining));
    // Asked for anew each frame, so bar and text move together; 250 gathered of a team capacity of
    // 1000 fills a quarter of the bar.
    const int32_t got = _resourceInfo.GetResNum();
    const int32_t cap = _resourceInfo.TeamCap;
    // A capacity of 0 or below leaves the bar empty rather than dividing by it.
    if (_imgJiNDu) {
        _imgJiNDu->SetFillAmount(cap > 0 ? static_cast<float>(got) / static_cast<float>(cap) : 0.0F);
    }
    SetText(_txtGatherCam.get(), Localization::GetText("slg_res_text_8") + text::Format(":{0}/{1}", got, cap));
}

void UISlgResource::OnBtnGather() {
    // A path already found for this point stops the gathering with a message, and the pop-up stays
    // open.
    if (SlgPathInfoManager::Instance()->CheckResourcePath(_resourceInfo.Id)) {
        Message("slg_map_text_78");
        return;
    }
    _reqMarchData->marchType = static_cast<int32_t>(PathType::Collect);
    // The context shares the request object rather than copying it, so changes the march dialog
    // makes to it are visible here too. The point travels along as an extra argument.
    auto ctx = std::make_shared<UIContex>(std::any(_reqMarchData));
    ctx->args.emplace_back(_resourceInfo);
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kGoOutTo, std::move(ctx));
    }
    OnClose();
}

void UISlgResource::OnBtnBattle() {
    // The relation normally hides this button on an ally's point; the check here keeps the rule
    // even if the handler is reached another way. The non-zero test stops players without an
    // alliance from counting as allies.
    if (_selfUnion != 0 && OccupantUnion() == _selfUnion) {
        Message("slg_map_text_76");
        return;
    }
    if (_resourceInfo.OwnerId != 0) {
        _reqMarchData->tipStr = Localization::GetText("slg_map_text_75");
    }
    // An attack goes out with the same march type as gathering; the warning text set above for an
    // occupied point is what differs in the request.
    _reqMarchData->marchType = static_cast<int32_t>(PathType::Collect);
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kGoOutTo, std::make_shared<UIContex>(std::any(_reqMarchData)));
    }
}

void UISlgResource::OnBtnDetective() {
    // A free point has nobody to scout, so nothing opens.
    if (_resourceInfo.OwnerId == 0) {
        return;
    }
    if (_selfUnion != 0 && OccupantUnion() == _selfUnion) {
        Message("slg_map_text_77");
        return;
    }
    DetectiveInfo info;
    info.name = _occupantName;
    info.startPos = PosOf(SlgMapTileMgr::Instance()->GetMyPos());
    info.endPos = PosOf(_resourceInfo.Pos);
    // The march is not sent here. The dialog receives the names and positions as payload and the
    // confirming action as its first argument.
    auto ctx = std::make_shared<UIContex>(std::any(std::move(info)));
    // The scouting confirmation may outlive the pop-up: its action reaches it only while it still exists.
    eng::Ref<UISlgResource> self(this);
    ctx->args.emplace_back(std::function<void()>([self] {
        if (UISlgResource* popup = self.get()) {
            popup->OnDetectiveConfirmed();
        }
    }));
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UISlgDetective>(std::move(ctx), true);
    }
}

void UISlgResource::OnDetectiveConfirmed() {
    // The target and position were set by SetInfo, so the type is all that is missing. The request
    // is sent before OnClose disposes the pop-up that owns it.
    _reqMarchData->marchType = static_cast<int32_t>(PathType::Recon);
    SlgMapTileMgr::Instance()->MsgReqSlgMarch(*_reqMarchData);
    OnClose();
}

void UISlgResource::OnBtnReturn() {
    // The confirmation may outlive the pop-up: its answer reaches it only while it still exists.
    eng::Ref<UISlgResource> self(this);
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_map_text_19"), [self] {
        if (UISlgResource* popup = self.get()) {
            // The ids are read from the pop-up, so the recall goes out before it is closed.
            SlgMapTileMgr::Instance()->MsgReqSlgReCallTeam(popup->_selfId, popup->_resourceInfo.Id, 0);
            popup->OnClose();
        }
    });
}

void UISlgResource::OnBtnInfo() {
    // The teams are requested only when the player has a unit at this point; otherwise the tap has
    // no effect.
    if (SlgCityInfoManager::Instance()->GetIsOccupyUnit(_resourceInfo.Id)) {
        SlgMapTileMgr::Instance()->MsgReqSlgGetMarchTeamData(0, _resourceInfo.Id);
    }
}

void UISlgResource::OnSlgGetMarchTeamDataSuccess(const std::vector<std::shared_ptr<SoldierTeamData>>& teams) {
    // Stores the teams in the pop-up's copy of the point, then passes that copy on by value. The
    // list is shared and constant, so the details dialog can keep reading it after this pop-up is
    // gone.
    _resourceInfo.soldierTeams = std::make_shared<const std::vector<std::shared_ptr<SoldierTeamData>>>(teams);
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kDetails, std::make_shared<UIContex>(std::any(_resourceInfo)));
    }
}

void UISlgResource::OnBtnDes() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(
            std::any(NoticeDialogTopData(Localization::GetText("wc_help_t"), Localization::GetText("slg_wound_28")))));
    }
}

void UISlgResource::OnClose() {
    // Set before anything else so that a later frame finds the countdown stopped. The event is
    // fired before Dispose because it names this object as its sender.
    _closed = true;
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(false));
    Dispose();
}

}  // namespace wendle
