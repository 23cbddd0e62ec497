// The city tile pop-up.
#include "worldmap/ui/tiles/UISlgCity.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/JCNormal.gen.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupSmallDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/text/CompositeFormat.h"
#include "util/text/UtilityText.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/warroom/UISlgDetective.h"
#include "worldmap/ui/warroom/UISlgJiJieTime.h"
#include "worldmap/ui/warroom/UISlgUnionReinforcement.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {

namespace {

// Shows the pop-up of a tapped city and turns its buttons into marches or follow-up dialogs.
// SetInfo copies the city out of the context, works out the player's relation to its owner and
// prepares one march request; SetBtnState then shows the buttons of that relation. Most march
// buttons complete that request and pass the shared pointer on, so it outlives the pop-up. Server
// replies come back as events, which store garrison figures, redraw the buttons or open the
// reinforcement dialog.
constexpr const char* kCityBuffDialog = "UISlgCityBuffDialog";
constexpr const char* kGoOutTo = "UISlgGoOutTo";

PlayerInfo& Me() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

// Looks at the player's own city, not the tapped one, and reads the record afresh on each call, so
// a shield that has ended no longer raises the question.
bool OwnCityShielded() { return SlgCityInfoManager::Instance()->GetSelfCityInfo().CheckProtectState(1); }

void Tip(const char* key) { UIPopupTips::ShowLocalized(key); }

}  // namespace

// The pop-up's widgets, each named once: the mask closes it; the city's position, picture, name, level, power,
// alliance and durability, and the share, buff, scout, plunder, support, reinforcement, information, recall and rally
// buttons.
const BindTable<UISlgCity>& UISlgCity::Bindings() {
    // A function-local static: the table is built on the first call, and later calls return the
    // same one.
    static const BindTable<UISlgCity> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgCity;
        return BindTable<U>{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::OnBtnClose),
            Bind::Widget(eng::WidgetRow{"goMainNode", K::Registered, "SlgUIPositionController"}, &U::_goMainNode),
            Bind::Text("goMainNode/txtPos", &U::_txtPos),
            Bind::Image("goMainNode/imgIcon", &U::_imgIcon),
            Bind::Text("goMainNode/txtName", &U::_txtName),
            Bind::Text("goMainNode/txtLv", &U::_txtLv),
            Bind::Text("goMainNode/txtHP", &U::_txtHP),
            Bind::Text("goMainNode/txtFightNum", &U::_txtFightNum),
            Bind::Text("goMainNode/txtUninName", &U::_txtUninName),
            Bind::Text("goMainNode/txtCityHP", &U::_txtCityHP),
            Bind::Image("goMainNode/imgHP", &U::_imgHP),
            Bind::OnClick("goMainNode/btnShare", &U::OnBtnShare),
            Bind::Button("goMainNode/btnBuff", &U::_btnBuff, &U::OnBtnBuff),
            Bind::Button("goMainNode/btnDetective", &U::_btnDetective, &U::OnBtnDetective),
            Bind::Button("goMainNode/btnLoot", &U::_btnLoot, &U::OnBtnLoot),
            Bind::Button("goMainNode/btnSupport", &U::_btnSupport, &U::OnBtnSupport),
            Bind::Button("goMainNode/btnReinforcements", &U::_btnReinforcements, &U::OnBtnReinforcements),
            Bind::Button("goMainNode/btnInfo", &U::_btnInfo, &U::OnBtnInfo),
            Bind::Button("goMainNode/btnRecall", &U::_btnRecall, &U::OnBtnRecall),
            Bind::Button("goMainNode/btnJiJie", &U::_btnJiJie, &U::OnBtnJiJie),
        };
    }();
    return table;
}

void UISlgCity::RegisterClass() { DialogRegistry::RegisterBound<UISlgCity, CGameUI>(kResKey, true, Bindings()); }

void UISlgCity::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handlers are registered before the requests below go out, so that no reply can arrive
    // unheard. They are filed under `this`, the key by which OnUIDisable removes them; without
    // that they would keep calling into a closed pop-up.
    CEventManager::RegEventHandler<CEvent::SlgStateSuccess>(
        this, [this](const EventSender&, const CEvent::SlgStateSuccess&) { OnSlgSlgStateSuccess(); });
    CEventManager::RegEventHandler<CEvent::SlgGetMarchTeamDataSuccess>(
        this, [this](const EventSender&, const CEvent::SlgGetMarchTeamDataSuccess& e) {
            // A reply without a list counts as an empty one, so the dialog still opens.
            OnSlgGetMarchTeamDataSuccess(e.teams ? *e.teams : std::vector<std::shared_ptr<SoldierTeamData>>{});
        });
    CEventManager::RegEventHandler<CEvent::GetGarrisionDataSuccess>(
        this, [this](const EventSender&, const CEvent::GetGarrisionDataSuccess& e) {
            OnGetGarrisionDataSuccess(e.teamNum, e.teamMaxNum, e.unitCapNum, e.unitCapMaxNum);
        });
    SlgMapTileMgr::Instance()->MsgReqSlgState();
    SetInfo();
    // Has to follow SetInfo, which fills in the position used here.
    SlgMapTileMgr::Instance()->SetNodePos(_cityInfo.pos, _goMainNode.get());
    _protectCheck = true;
}

void UISlgCity::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgCity::SetInfo() {
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The payload
    // must be a CityInfo by value; a shared pointer to one would end in the error branch.
    if (const auto* city = std::any_cast<CityInfo>(&uicontext->customContex)) {
        _cityInfo = *city;
    } else {
        eng::Logger::Write(eng::LogType::Error, "UISlgCity: the context is not a city; nothing shown");
        return;
    }
    // Only asks: the figures OnBtnSupport relies on arrive later, through
    // OnGetGarrisionDataSuccess.
    SlgMapTileMgr::Instance()->MsgReqGetGarrisionData(_cityInfo.playerId);
    const int64_t myId = Me().PlayerId();
    if (_cityInfo.playerId == myId) {
        // For the player's own city the teams come from the self-city record and replace those in
        // the payload. OnBtnReinforcements shows this list without asking the server.
        _cityInfo.soldierTeams = SlgCityInfoManager::Instance()->GetSelfCityInfo().soldierTeams;
    }
    int32_t maxHp = 0;
    if (const auto normal = JCNormal::Instance(); normal && !normal->normal.slg_city_hp.empty()) {
        // The first table entry serves as the maximum. With 1000 there and 750 hit points left,
        // the label reads "750/1000" and the bar is filled to 0.75.
        maxHp = normal->normal.slg_city_hp.front();
    }
    if (_txtCityHP) {
        _txtCityHP->SetText(std::to_string(_cityInfo.hp) + "/" + std::to_string(maxHp));
    }
    if (_imgHP) {
        // No maximum in the table leaves the bar empty rather than dividing by zero.
        _imgHP->SetFillAmount(maxHp > 0 ? static_cast<float>(_cityInfo.hp) / static_cast<float>(maxHp) : 0.0F);
        if (const auto colour = Utility::StringRGBToColor(kBarColour)) {
            _imgHP->SetColor(*colour);
        }
    }
    if (_txtPos) {
        _txtPos->SetText(text::Format("({0},{1})", _cityInfo.pos.x, _cityInfo.pos.y));
    }
    const SlgPlayerInfo* owner = _cityInfo.slgPlayerInfo.get();
    // The names come from the server: shown as plain text, they cannot open a tag of the label.
    if (_txtName) {
        _txtName->SetText(warroom::SafeName(_cityInfo.GetCityName()));
    }
    if (_txtLv) {
        _txtLv->SetText(std::to_string(owner ? owner->lev : 0));
    }
    if (_txtUninName) {
        const std::string unionName = owner ? owner->unionName : std::string();
        _txtUninName->SetText(unionName.empty() ? std::string(kNoUnion) : warroom::SafeName(unionName));
    }
    warroom::SetShown(_btnBuff.get(), _cityInfo.playerId == myId);

    // The target is fixed here once; the buttons add what differs between marches, such as the
    // march type. Heroes and soldiers are emptied so that no earlier selection is carried along.
    _reqMarchData->player_id = myId;
    _reqMarchData->point = std::make_shared<Pos>(Pos{_cityInfo.pos.x, _cityInfo.pos.y});
    _reqMarchData->target_id = _cityInfo.playerId;
    _reqMarchData->targetType = 1;
    _reqMarchData->hero_ids.clear();
    _reqMarchData->soldier.clear();

    const int64_t myUnion = Me().UnionId();
    const int64_t ownerUnion = owner ? owner->unionId : 0;
    // The own city is tested first, because its owner also shares the player's alliance and would
    // otherwise count as Union. Alliance id 0 means none: without the `!= 0` test, two players
    // without an alliance (0 and 0) would be taken for allies.
    if (_cityInfo.playerId == myId) {
        _cityInfoType = CityInfoType::Self;
    } else if (ownerUnion != 0 && ownerUnion == myUnion) {
        _cityInfoType = CityInfoType::Union;
    } else {
        _cityInfoType = CityInfoType::Other;
    }
    SetBtnState();
}

void UISlgCity::SetBtnState() {
    // Everything is hidden first and the switch only shows, so the method can run again at any
    // time and still leave just the buttons of the current relation. The buff button is not in
    // this list; SetInfo decides on it.
    for (eng::Button* b : {_btnDetective.get(), _btnLoot.get(), _btnSupport.get(), _btnReinforcements.get(),
                           _btnInfo.get(), _btnRecall.get(), _btnJiJie.get()}) {
        warroom::SetShown(b, false);
    }
    switch (_cityInfoType) {
        case CityInfoType::Self:
            warroom::SetShown(_btnReinforcements.get(), true);
            break;
        case CityInfoType::Union: {
            warroom::SetShown(_btnSupport.get(), true);
            // Asked anew on every call, so the redraw after SlgStateSuccess can bring up or remove
            // the recall and information buttons while the pop-up is open.
            const bool garrisoned = SlgCityInfoManager::Instance()->GetIsGarrisons(_cityInfo.playerId);
            warroom::SetShown(_btnRecall.get(), garrisoned);
            warroom::SetShown(_btnInfo.get(), garrisoned);
            break;
        }
        case CityInfoType::Other:
            warroom::SetShown(_btnDetective.get(), true);
            warroom::SetShown(_btnLoot.get(), true);
            // A rally needs an alliance, so a player without one sees only scout and plunder here.
            warroom::SetShown(_btnJiJie.get(), Me().UnionId() != 0);
            break;
        // The relation before SetInfo has accepted a city: no action is offered.
        case CityInfoType::None:
            break;
    }
}

void UISlgCity::OnSlgSlgStateSuccess() { SetBtnState(); }

void UISlgCity::OnGetGarrisionDataSuccess(int32_t teamNum, int32_t teamMaxNum, int32_t unitCapNum,
                                          int32_t unitCapMaxNum) {
    _teamNum = teamNum;
    _teamNumMax = teamMaxNum;
    _unitCapNum = unitCapNum;
    _unitCapNumMax = unitCapMaxNum;
}

// Second half of OnBtnInfo: the button only sends the request, and the dialog opens here once the
// teams are known. The list is copied into a new shared one, which replaces the teams in the
// stored city.
void UISlgCity::OnSlgGetMarchTeamDataSuccess(const std::vector<std::shared_ptr<SoldierTeamData>>& teams) {
    _cityInfo.soldierTeams = std::make_shared<const CityInfo::TeamList>(teams);
    OpenReinforcements();
}

void UISlgCity::OpenReinforcements() {
    if (CUIManager* ui = CUIManager::Current()) {
        // std::any takes a copy of the city, so the dialog works on a snapshot and the pop-up may
        // change or close independently.
        ui->OpenUI<UISlgUnionReinforcement>(std::make_shared<UIContex>(std::any(_cityInfo)));
    }
}

void UISlgCity::OnBtnClose() {
    Dispose();
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(false));
}

// Returns true when the question was put, and the caller must then stop; false means carry on. On
// the first click with a shield up, the dialog opens and the handler returns. OK clears
// `_protectCheck` and calls the same handler again, which repeats its other checks, passes this
// one at once and acts.
bool UISlgCity::AskOwnShield(const char* question, void (UISlgCity::*again)()) {
    if (!_protectCheck || !OwnCityShielded()) {
        return false;
    }
    // The small dialog may outlive the pop-up: the answer reaches it only while it still exists.
    eng::Ref<UISlgCity> self(this);
    UIPopupSmallDialog::Open(Localization::GetText("tip"), Localization::GetText(question),
                             Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"), [self, again] {
                                 UISlgCity* city = self.get();
                                 if (!city) {
                                     return;
                                 }
                                 city->_protectCheck = false;
                                 (city->*again)();
                                 city->_protectCheck = true;
                             });
    return true;
}

// The checks that rule scouting out come before the own-shield question, so the player is not
// asked about a march that could not start anyway. State 2 of the target blocks only scouting;
// plunder and rally test state 1 alone.
void UISlgCity::OnBtnDetective() {
    if (!SLGMainMgr::Instance()->CheckCanMarch()) {
        Tip("slg_map_text_67");
        return;
    }
    if (_cityInfo.CheckProtectState(1)) {
        Tip("slg_map_text_56");
        return;
    }
    if (_cityInfo.CheckProtectState(2)) {
        Tip("slg_map_text_57");
        return;
    }
    if (AskOwnShield("slg_map_text_59", &UISlgCity::OnBtnDetective)) {
        return;
    }
    DetectiveInfo info;
    info.id = _cityInfo.playerId;
    info.name = _cityInfo.GetCityName();
    info.uionName = _cityInfo.slgPlayerInfo ? _cityInfo.slgPlayerInfo->unionName : std::string();
    const eng::Vector2Int mine = SlgMapTileMgr::Instance()->GetMyPos();
    info.startPos = std::make_shared<Pos>(Pos{mine.x, mine.y});
    info.endPos = std::make_shared<Pos>(Pos{_cityInfo.pos.x, _cityInfo.pos.y});
    info.zone = _cityInfo.zone;
    eng::Ref<UISlgCity> self(this);
    auto ctx = std::make_shared<UIContex>(std::any(std::move(info)));
    // The scout dialog gets this callback and the pop-up stays open behind it, because
    // OnBtnDetectiveBack still needs its request. The captured Ref yields null once the pop-up is
    // gone, and the callback then does nothing. Wrapping it in std::function gives the receiver a
    // type it can name, which a bare lambda lacks.
    ctx->args.emplace_back(std::function<void()>([self] {
        if (UISlgCity* city = self.get()) {
            city->OnBtnDetectiveBack();
        }
    }));
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UISlgDetective>(std::move(ctx), true);
    }
}

void UISlgCity::OnBtnDetectiveBack() {
    // Scouting skips the march dialog, so the request goes out with the hero and soldier lists as
    // SetInfo emptied them.
    _reqMarchData->marchType = static_cast<int32_t>(PathType::Recon);
    SlgMapTileMgr::Instance()->MsgReqSlgMarch(*_reqMarchData);
    OnBtnClose();
}

void UISlgCity::OnBtnLoot() {
    if (_cityInfo.CheckProtectState(1)) {
        Tip("slg_map_text_55");
        return;
    }
    if (!SLGMainMgr::Instance()->CheckCanMarch()) {
        Tip("slg_map_text_67");
        return;
    }
    if (AskOwnShield("slg_map_text_58", &UISlgCity::OnBtnLoot)) {
        return;
    }
    // Set only after all checks have passed, since the request is shared by every button.
    _reqMarchData->marchType = static_cast<int32_t>(PathType::Loot);
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kGoOutTo, std::make_shared<UIContex>(std::any(_reqMarchData)));
    }
    OnBtnClose();
}

void UISlgCity::OnBtnSupport() {
    // Before the garrison reply both figures are 0, and 0 >= 0 would pass for a full garrison; the
    // first test prevents that. With a maximum of 5, 5 teams are refused and 4 are let through.
    if (_teamNum != 0 && _teamNum >= _teamNumMax) {
        Tip("slg_map_text_73");
        return;
    }
    if (AskOwnShield("slg_map_text_58", &UISlgCity::OnBtnSupport)) {
        return;
    }
    _reqMarchData->marchType = static_cast<int32_t>(PathType::Garrison);
    _reqMarchData->isSuoHero = true;
    // The room left for soldiers: a capacity of 1000 with 400 in place allows 600 more.
    _reqMarchData->soldierMaxNum = _unitCapNumMax - _unitCapNum;
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kGoOutTo, std::make_shared<UIContex>(std::any(_reqMarchData)));
    }
    OnBtnClose();
}

void UISlgCity::OnBtnJiJie() {
    if (!SLGMainMgr::Instance()->CheckCanMarch()) {
        Tip("slg_map_text_67");
        return;
    }
    if (_cityInfo.CheckProtectState(1)) {
        Tip("slg_map_text_55");
        return;
    }
    if (AskOwnShield("slg_map_text_58", &UISlgCity::OnBtnJiJie)) {
        return;
    }
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UISlgJiJieTime>(std::make_shared<UIContex>(std::any(_reqMarchData)));
    }
    OnBtnClose();
}

void UISlgCity::OnBtnReinforcements() { OpenReinforcements(); }

void UISlgCity::OnBtnInfo() { SlgMapTileMgr::Instance()->MsgReqSlgGetMarchTeamData(0, _cityInfo.playerId); }

void UISlgCity::OnBtnRecall() {
    // The confirmation may be answered after the pop-up has closed, so it too holds a Ref and
    // checks it first.
    eng::Ref<UISlgCity> self(this);
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("tip"), Localization::GetText("slg_defend_24"), [self] {
        if (UISlgCity* city = self.get()) {
            SlgMapTileMgr::Instance()->MsgReqSlgReCallTeam(city->_reqMarchData->player_id, city->_cityInfo.playerId, 0);
            city->OnBtnClose();
        }
    });
}

void UISlgCity::OnBtnBuff() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kCityBuffDialog);
    }
    // Closes through Dispose alone; unlike OnBtnClose, no OnShowOrCloseUI event is fired from
    // here.
    Dispose();
}

}  // namespace wendle
