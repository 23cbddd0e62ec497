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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupMessage.h"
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

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Message(const char* key) { UIPopupMessage::Show(Localization::GetText(key), EMessageTipsStyle::IDLE); }

std::shared_ptr<Pos> PosOf(eng::Vector2Int cell) { return std::make_shared<Pos>(Pos{cell.x, cell.y}); }

}  // namespace

void UISlgResource::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UISlgResource, CGameUI>(kResKey, true,
                                                     {{"imgMask", K::Btn, {}},
                                                      {"goMainNode", K::Registered, "SlgUIPositionController"},
                                                      {"goMainNode/txtPos", K::Txt, {}},
                                                      {"goMainNode/txtInfoShow", K::Txt, {}},
                                                      {"goMainNode/imgIcon", K::Img, {}},
                                                      {"goMainNode/txtCamNum", K::Txt, {}},
                                                      {"goMainNode/txtPlayer", K::Txt, {}},
                                                      {"goMainNode/goUnionRow", K::Go, {}},
                                                      {"goMainNode/goUnionRow/txtPlayerUnin", K::Txt, {}},
                                                      {"goMainNode/goCamTimeRow", K::Go, {}},
                                                      {"goMainNode/goCamTimeRow/txtCamTimeNum", K::Txt, {}},
                                                      {"goMainNode/goGatherCompCode", K::Go, {}},
                                                      {"goMainNode/goGatherCompCode/txtCamTime", K::Txt, {}},
                                                      {"goMainNode/goGatherCompCode/imgJiNDu", K::Img, {}},
                                                      {"goMainNode/goGatherCompCode/txtGatherCam", K::Txt, {}},
                                                      {"goMainNode/btnShare", K::Btn, {}},
                                                      {"goMainNode/btnDes", K::Btn, {}},
                                                      {"goMainNode/btnGather", K::Btn, {}},
                                                      {"goMainNode/btnDetective", K::Btn, {}},
                                                      {"goMainNode/btnReturn", K::Btn, {}},
                                                      {"goMainNode/btnBattle", K::Btn, {}},
                                                      {"goMainNode/btnInfo", K::Btn, {}}});
}

void UISlgResource::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goMainNode = link->Get("goMainNode");
    _btnGather = link->Get("btnGather");
    _btnDetective = link->Get("btnDetective");
    _btnReturn = link->Get("btnReturn");
    _btnBattle = link->Get("btnBattle");
    _btnInfo = link->Get("btnInfo");
    _txtPos = link->Get<eng::Text>("txtPos");
    _txtInfoShow = link->Get<eng::Text>("txtInfoShow");
    _imgIcon = link->Get<eng::Image>("imgIcon");
    _txtCamNum = link->Get<eng::Text>("txtCamNum");
    _txtPlayer = link->Get<eng::Text>("txtPlayer");
    _txtPlayerUnin = link->Get<eng::Text>("txtPlayerUnin");
    _txtCamTimeNum = link->Get<eng::Text>("txtCamTimeNum");
    _goGatherCompCode = link->Get("goGatherCompCode");
    _txtCamTime = link->Get<eng::Text>("txtCamTime");
    _imgJiNDu = link->Get<eng::Image>("imgJiNDu");
    _txtGatherCam = link->Get<eng::Text>("txtGatherCam");
    link->AddClickEvent("imgMask", [this] { OnClose(); });
    link->AddClickEvent("btnShare", [this] { OnBtnShare(); });
    link->AddClickEvent("btnDes", [this] { OnBtnDes(); });
    link->AddClickEvent("btnGather", [this] { OnBtnGather(); });
    link->AddClickEvent("btnDetective", [this] { OnBtnDetective(); });
    link->AddClickEvent("btnReturn", [this] { OnBtnReturn(); });
    link->AddClickEvent("btnBattle", [this] { OnBtnBattle(); });
    link->AddClickEvent("btnInfo", [this] { OnBtnInfo(); });
}

void UISlgResource::OnUIEnable() {
    CGameUI::OnUIEnable();
    CEventManager::RegEventHandler<CEvent::SlgGetMarchTeamDataSuccess>(
        this, [this](const EventSender&, const CEvent::SlgGetMarchTeamDataSuccess& e) {
            OnSlgGetMarchTeamDataSuccess(e.teams ? *e.teams : std::vector<std::shared_ptr<SoldierTeamData>>{});
        });
    SetInfo();
    SlgMapTileMgr::Instance()->SetNodePos(_resourceInfo.Pos, _goMainNode.get());
}

void UISlgResource::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgResource::SetInfo() {
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    const auto* info = std::any_cast<ResourceInfo>(&uicontext->customContex);
    if (!info) {
        eng::Logger::Write(eng::LogType::Error, "UISlgResource: the context is not a resource point; nothing shown");
        return;
    }
    _resourceInfo = *info;
    const JCSlgResourceData* row = _resourceInfo.jcsResourceData;
    SetText(_txtPos.get(), text::Format("({0},{1})", _resourceInfo.Pos.x, _resourceInfo.Pos.y));
    SetText(_txtInfoShow.get(), _resourceInfo.NameLevel());
    SetText(_txtCamNum.get(), std::to_string(_resourceInfo.Cap) + "/" + std::to_string(row ? row->reserves : 0));

    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    eng::SceneObject* unionRow = _txtPlayerUnin ? _txtPlayerUnin->GameObject().parent() : nullptr;
    eng::SceneObject* camTimeRow = _txtCamTimeNum ? _txtCamTimeNum->GameObject().parent() : nullptr;
    _occupantName.clear();
    if (_resourceInfo.OwnerId != 0) {
        // A missing record counts as a player without name and alliance.
        const auto occupant = map->GetSlgPlayerInfo(_resourceInfo.OwnerId);
        const bool inUnion = occupant && occupant->unionId != 0;
        _occupantName = occupant ? occupant->name : std::string();
        // Names come from the server: shown as plain text, they cannot open a tag of the label.
        SetText(_txtPlayer.get(), warroom::SafeName(_occupantName));
        SetText(_txtPlayerUnin.get(),
                inUnion ? SlgMapTileMgr::GetServiceInfoName(occupant->serverId) + warroom::SafeName(occupant->unionName)
                        : std::string());
        SetShown(unionRow, inUnion);
        SetShown(camTimeRow, false);
    } else {
        SetText(_txtPlayer.get(), std::string());
        SetShown(unionRow, false);
        SetShown(camTimeRow, true);
        SetText(_txtCamTimeNum.get(), _resourceInfo.GetCamTime());
    }

    if (row && row->extraData && _imgIcon) {
        // The picture name comes from the tables: it must stay inside the picture folder.
        if (Utility::SafeJoin(kIconFolder, row->extraData->icon)) {
            ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), row->extraData->icon, kIconFolder, true);
        } else {
            eng::Logger::Write(eng::LogType::Error, "UISlgResource: the picture \"" + row->extraData->icon +
                                                        "\" leaves its folder; no picture shown");
        }
    }

    _selfId = SlgCityInfoManager::Instance()->GetSelfCityInfo().playerId;
    const auto self = map->GetSlgPlayerInfo(_selfId);
    _selfUnion = self ? self->unionId : 0;

    _reqMarchData->player_id = _selfId;
    _reqMarchData->point = PosOf(_resourceInfo.Pos);
    _reqMarchData->target_id = _resourceInfo.Id;
    _reqMarchData->targetType = kResourceTarget;
    _reqMarchData->hero_ids.clear();
    _reqMarchData->soldier.clear();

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

int64_t UISlgResource::OccupantUnion() const {
    return _resourceInfo.slgPlayerInfo ? _resourceInfo.slgPlayerInfo->unionId : 0;
}

void UISlgResource::SetButtons() {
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
        case ResourceCamType::Union:
            SetShown(_goGatherCompCode.get(), true);
            break;
        case ResourceCamType::None:
            break;
    }
}

void UISlgResource::Update() { UpdateCountdown(); }

void UISlgResource::UpdateCountdown() {
    if (_closed || (_resourceCamType != ResourceCamType::Detective && _resourceCamType != ResourceCamType::Return &&
                    _resourceCamType != ResourceCamType::Union)) {
        return;
    }
    const int32_t remaining = Clamp32(_resourceInfo.gatherCompletedTime - Utility::GetServerTime() + 1);
    if (remaining <= 0) {
        OnClose();
        SlgMapTileMgr::Instance()->MsgReqSlgLoadZoneMap(0);
        return;
    }
    SetText(_txtCamTime.get(), Localization::GetText("slg_res_text_11") + ":" + Utility::GetTimeString(remaining));
    const int32_t got = _resourceInfo.GetResNum();
    const int32_t cap = _resourceInfo.TeamCap;
    // A capacity of 0 or below leaves the bar empty rather than dividing by it.
    if (_imgJiNDu) {
        _imgJiNDu->SetFillAmount(cap > 0 ? static_cast<float>(got) / static_cast<float>(cap) : 0.0F);
    }
    SetText(_txtGatherCam.get(), Localization::GetText("slg_res_text_8") + text::Format(":{0}/{1}", got, cap));
}

void UISlgResource::OnBtnGather() {
    if (SlgPathInfoManager::Instance()->CheckResourcePath(_resourceInfo.Id)) {
        Message("slg_map_text_78");
        return;
    }
    _reqMarchData->marchType = static_cast<int32_t>(PathType::Collect);
    auto ctx = std::make_shared<UIContex>(std::any(_reqMarchData));
    ctx->args.emplace_back(_resourceInfo);
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kGoOutTo, std::move(ctx));
    }
    OnClose();
}

void UISlgResource::OnBtnBattle() {
    if (_selfUnion != 0 && OccupantUnion() == _selfUnion) {
        Message("slg_map_text_76");
        return;
    }
    if (_resourceInfo.OwnerId != 0) {
        _reqMarchData->tipStr = Localization::GetText("slg_map_text_75");
    }
    _reqMarchData->marchType = static_cast<int32_t>(PathType::Collect);
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kGoOutTo, std::make_shared<UIContex>(std::any(_reqMarchData)));
    }
}

void UISlgResource::OnBtnDetective() {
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
    _reqMarchData->marchType = static_cast<int32_t>(PathType::Recon);
    SlgMapTileMgr::Instance()->MsgReqSlgMarch(*_reqMarchData);
    OnClose();
}

void UISlgResource::OnBtnReturn() {
    // The confirmation may outlive the pop-up: its answer reaches it only while it still exists.
    eng::Ref<UISlgResource> self(this);
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_map_text_19"), [self] {
        if (UISlgResource* popup = self.get()) {
            SlgMapTileMgr::Instance()->MsgReqSlgReCallTeam(popup->_selfId, popup->_resourceInfo.Id, 0);
            popup->OnClose();
        }
    });
}

void UISlgResource::OnBtnInfo() {
    if (SlgCityInfoManager::Instance()->GetIsOccupyUnit(_resourceInfo.Id)) {
        SlgMapTileMgr::Instance()->MsgReqSlgGetMarchTeamData(0, _resourceInfo.Id);
    }
}

void UISlgResource::OnSlgGetMarchTeamDataSuccess(const std::vector<std::shared_ptr<SoldierTeamData>>& teams) {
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
    _closed = true;
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(false));
    Dispose();
}

}  // namespace wendle
