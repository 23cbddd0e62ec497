// The hall's main screen: creation, showing and hiding, the refreshes, the buttons and the views.
#include "hall/UIHallMain.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "activities/ChargeMgr.h"
#include "alliance/AllianceMgr.h"
#include "alliance/ChatMgr.h"
#include "alliance/MailMgr.h"
#include "app/Global.h"
#include "app/NoticeMgr.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/AudioPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/SlgMapPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "battle/pve/BattlePlayerListMgr.h"
#include "config/JCManager.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "guide/FunctionMgr.h"
#include "hall/ports/MiniGameBtnView.h"
#include "hall/ports/MiniMapPorts.h"
#include "hall/ports/OperationBtnInfos.h"
#include "hall/UIHallMainFunc.h"
#include "hall/UIHallMainMedal.h"
#include "hall/UIHallMainQuestIcon.h"
#include "hall/UIHallMainResItem.h"
#include "hall/UIMainFunButtonInfo.h"
#include "hall/UITrophyEffect.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "player/UnitVoiceMgr.h"
#include "player/VipMgr.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/UIHallMainRedItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/OperateCD.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

struct HallMainScreen {
    eng::Ref<UIHallMain> _instance;  ///< the screen made last
};

HallMainScreen& State() { return eng::Global<HallMainScreen>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIHallMain::RegisterClass();
    return true;
}();

constexpr int32_t kTypeR1 = 21;             ///< `EType.TYPE_R1`
constexpr int32_t kTypeR2 = 22;             ///< `EType.TYPE_R2`
constexpr int32_t kTypeR5 = 25;             ///< `EType.TYPE_R5`
constexpr int32_t kTypeCredit = 61;         ///< `EType.TYPE_CREDIT`
constexpr int32_t kUraniumStore = 7;        ///< the building type of the uranium store
constexpr int32_t kJXRedDot = 10048;        ///< the red-dot type of the military rank
constexpr int32_t kMailRedDot = 1;          ///< the red-dot type added to the mail count
constexpr int32_t kArenaActivity = 20009;   ///< the activity type of the arena
constexpr int32_t kBanditActivity = 2001;   ///< the activity of the bandit entry
constexpr int32_t kSevenActivity = 3200;    ///< the activity type of the seven-day sign-in
constexpr int32_t kBagFunc = 10085;         ///< the function the bag button jumps to
constexpr int32_t kLimitHeroEvent = 10002;  ///< the activity event of the limited-hero entry
constexpr int32_t kIdleCheckMaxLevel = 9;   ///< the idle hint runs up to this player level

const char* const kMarquee = "UIHallMainMarquee";    ///< the marquee dialog
const char* const kMainRefresh = "__MainRefresh__";  ///< the sea refresh's request gate
constexpr int64_t kMainRefreshMs = 300;              ///< its interval

/// A count badge: the first one among the children of the button.
UIHallMainRedItem* BadgeOf(eng::Button* button) {
    return button ? button->GameObject().GetComponentInChildren<UIHallMainRedItem>(true) : nullptr;
}

using widget_show::SetShown;
using widget_show::SetText;

void SetRed(UIHallMainRedItem* badge, int32_t cnt) {
    if (badge) {
        badge->SetRedCnt(cnt);
    }
}

EMainState CurView() {
    HallState* hall = HallState::Instance();
    return hall ? hall->CurState : EMainState::None;
}

void SetView(EMainState view) {
    if (HallState* hall = HallState::Instance()) {
        hall->CurState = view;
    }
}

void OpenUI(std::string_view name, bool needwait, const DialogContext* context = nullptr) {
    DialogsPort::Current()->OpenUI(name, context, needwait);
}

void OpenUIOnTab(std::string_view name, bool needwait, int32_t tab) {
    DialogContext context;
    context.tabIndex = tab;
    OpenUI(name, needwait, &context);
}

void EnableMapAI(bool enable) { MapDefinePort::Current()->EnableMapAIBehaviour(enable); }

/// The part components in the order creation collects them: the corner groups, then the trigger
/// gift and the trigger guide on the top-right corner. A type not registered yet finds nothing.
struct ComRow {
    const char* object;  ///< the layout object carrying it
    const char* type;    ///< its registered type
};
constexpr ComRow kComRows[] = {
    {"goTopLeft", "UIHallMainFunc"},          {"goTopRight", "UIHallMainFunc"},
    {"goBotLeft", "UIHallMainFunc"},          {"goBotRight", "UIHallMainFunc"},
    {"goBotRightUp", "UIHallMainFunc"},       {"goTopRight", "UIHallMainTriggerGift"},
    {"goTopRight", "UIHallMainTriggerGuide"},
};

constexpr const char* kActivityTemplate = "goActivityTemp";  ///< the activity functions' button template

/// The corner group on `corner`: its corner value, the hall's name list, the activity template and its toggle
/// with the arrow; the top-right one lists the alliance war box among its boxes.
eng::WidgetSpec FuncGroup(const std::string& corner, EMainFuncPos pos) {
    using V = eng::LayoutValue;
    eng::WidgetSpec group{corner, eng::WidgetKind::Registered, "UIHallMainFunc"};
    group.values = {{"funcListPosType", V::Number(static_cast<int32_t>(pos))},
                    {"_uiLink", V::String(".")},
                    {"_goActivityTemplate", V::String(kActivityTemplate)},
                    {"_btnFuncOut", V::String(corner + "/btnFuncOut")},
                    {"_goFuncOutImg", V::String(corner + "/btnFuncOut/imgFuncOut")}};
    if (pos == EMainFuncPos::TopRight) {
        group.refLists = {{"_goActivityBoxs", {corner + "/goGVGBox"}}};
        group.parts = {"UIHallMainTriggerGift", "UIHallMainTriggerGuide"};
    }
    return group;
}

/// The chat strip on "goChat" with its three message slots, the newest first.
eng::WidgetSpec ChatStrip() {
    eng::WidgetSpec strip{"goChat", eng::WidgetKind::Registered, "UIHallMainLastChat"};
    strip.refLists = {{"_txtMsgs", {"goChat/txtMsg0", "goChat/txtMsg1", "goChat/txtMsg2"}}};
    return strip;
}

/// What the corner groups need besides themselves: each toggle and arrow, the top-right war box, the button
/// templates (inactive, cloned by the groups) and the medal's own template.
std::vector<eng::WidgetSpec> FuncGroupParts() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    std::vector<eng::WidgetSpec> w;
    for (const char* corner :
         {"goRoot/goTopLeft", "goRoot/goTopRight", "goRoot/goBotLeft", "goRoot/goBotRight", "goRoot/goBotRightUp"}) {
        const std::string at(corner);
        w.push_back({at + "/btnFuncOut", K::Btn, {}});
        w.push_back({at + "/btnFuncOut/imgFuncOut", K::Img, {}});
    }
    w.push_back({"goRoot/goTopRight/goGVGBox", K::Registered, "UIHallMainGVGBox"});
    for (const char* name : {UIHallMainFunc::kNormalTemplate, kActivityTemplate}) {
        eng::WidgetSpec tmpl{name, K::Registered, "UIHallMainBtn", {"GrayGraphics"}};
        tmpl.inactive = true;
        tmpl.values = {{"_grayGraphics", V::String(name)}};
        w.push_back(std::move(tmpl));
    }
    const std::string medal = "goTemp" + std::to_string(UIHallMainMedal::kMedalFunc);
    eng::WidgetSpec medalTmpl{medal, K::Registered, "UIHallMainMedal", {"GrayGraphics"}};
    medalTmpl.inactive = true;
    medalTmpl.values = {{"_grayGraphics", V::String(medal)}, {"_btnMedal", V::String(medal + "/btnMedal")}};
    w.push_back(std::move(medalTmpl));
    w.push_back({medal + "/btnMedal", K::Btn, {}});
    return w;
}

/// The go-to actions of the tasks: they move the screen that is there, and nothing without one.
class HallMainFront final : public HallMainPort {
public:
    void GoSeaMap() override {
        if (UIHallMain* screen = UIHallMain::Instance()) {
            screen->GoSeaMap();
        }
    }
    void GoHomeMap() override {
        if (UIHallMain* screen = UIHallMain::Instance()) {
            screen->GoHomeMap();
        }
    }
};

}  // namespace

void UIHallMain::InstallPort() { HallMainPort::Install(std::make_shared<HallMainFront>()); }

// The names the screen binds, then the components it reaches by path. The badges sit under their
// buttons, the arena score text under its block, and the head pop-up holds its texts and buttons
// on the path the mini-game view is found by.
void UIHallMain::RegisterClass() {
    using K = eng::WidgetKind;
    const std::string pop = "goRoot/goTopLeft/goPlayerInfo/goPopInfo/";
    auto badge = [](const std::string& button, const std::string& name) {
        return std::vector<eng::WidgetSpec>{{button + "/" + name, K::Registered, "UIHallMainRedItem"},
                                            {button + "/" + name + "/txt" + name.substr(3), K::Txt, {}}};
    };
    std::vector<eng::WidgetSpec> w = {
        FuncGroup("goRoot/goTopLeft", EMainFuncPos::TopLeft),
        {"goRoot/goTopLeft/goPlayerInfo/imgCircleBg", K::Img, {}},
        {"goRoot/goTopLeft/goPlayerInfo/goPopInfo", K::Go, {}},
        FuncGroup("goRoot/goTopRight", EMainFuncPos::TopRight),
        FuncGroup("goRoot/goBotLeft", EMainFuncPos::BotLeft),
        FuncGroup("goRoot/goBotRight", EMainFuncPos::BotRight),
        FuncGroup("goRoot/goBotRightUp", EMainFuncPos::BotRightUp),
        {"goRoot/goMidLeft", K::Go, {}},
        {"goHonor", K::Go, {}},
        {"imggoHonorIcon", K::Img, {}},
        {"txtgoHonorCount", K::Txt, {}},
        {"txtLv", K::Txt, {}},
        {"imgProcess", K::Img, {}},
        {"btnAchivement", K::Btn, {}},
        {"btnEmail", K::Btn, {}},
        {"imgVipBg", K::Img, {}},
        {"txtVipLv", K::Txt, {}},
        {"txtUserName", K::Txt, {}},
        {"goUnion", K::Go, {}},
        {"imgUnionIcon", K::Img, {}},
        {"txtUnionName", K::Txt, {}},
        {"imgPlayerInfoDot", K::Img, {}},
        {"txtJXLv", K::Txt, {}},
        {pop + "txtUserId", K::Txt, {}},
        {pop + "txtUserName2", K::Txt, {}},
        {pop + "txtUserLv", K::Txt, {}},
        {pop + "txtUnionName2", K::Txt, {}},
        {pop + "btnExitUnion", K::Btn, {}},
        {pop + "txtJXLv2", K::Txt, {}},
        {pop + "imgJXDot", K::Img, {}},
        {pop + "btnModifyName", K::Btn, {}},
        {pop + "btnKF", K::Btn, {}},
        {pop + "btnSetting", K::Btn, {}},
        {pop + "btnJX", K::Btn, {}},
        {pop + "imgMiniGame", K::Registered, "MiniGameBtnView"},
        {pop + "imgBg/btnMiniGame", K::Btn, {}},
        {"btnChat", K::Btn, {}},
        ChatStrip(),
        {"goChat/txtMsg0", K::Txt, {}},
        {"goChat/txtMsg1", K::Txt, {}},
        {"goChat/txtMsg2", K::Txt, {}},
        {"btnShop", K::Btn, {}},
        {"btnRefresh", K::Btn, {}},
        {"imgArrow", K::Img, {}},
        {"btnFight", K::Btn, {}},
        {"btnHome", K::Btn, {}},
        {"btnRank", K::Btn, {}},
        {"goR1", K::Registered, "UIHallMainResItem"},
        {"goR2", K::Registered, "UIHallMainResItem"},
        {"goR5", K::Registered, "UIHallMainResItem"},
        {"goR6", K::Registered, "UIHallMainResItem"},
        {"txtCreditsCnt", K::Txt, {}},
        {"goPVPScore", K::Go, {}},
        {"goPVPScore/txtPVPScore", K::Txt, {}},
        {"txtTicketCnt", K::Txt, {}},
        {"btnFirst", K::Btn, {}},
        {"btnFirst/imgFirstRed", K::Img, {}},
        {"btnSix", K::Btn, {}},
        {"btnSix/imgSixRed", K::Img, {}},
        {"goBottom", K::Go, {}, {"UIMainFunButtonInfo"}},
        {"goSeaMap", K::Go, {}},
        {"btnFreeAct", K::Btn, {}},
        {"goLimitHero", K::Go, {}},
        {"goLimitHero/btnLimitHero", K::Btn, {}},
        {"goLimitHero/txtLimitTimer", K::Txt, {}},
        {"btnBomb", K::Btn, {}},
        {"btnBomb/txtBombTimer", K::Txt, {}},
        {"btnFestival", K::Btn, {}},
        {"btnFestival/imgFestivalDot", K::Img, {}},
        {"btnFestival/txtFestivalTimer", K::Txt, {}},
        {"btnShovel", K::Btn, {}},
        {"btnShovel/imgShovelRed", K::Img, {}},
        {"btnBandit", K::Btn, {}},
        {"txtTokenDrop", K::Txt, {}},
        {"txtTokenDropCount", K::Txt, {}},
        {"btnSeven", K::Btn, {}},
        {"btnSeven/imgSevenDot", K::Img, {}},
        {"btnSlgOnRank", K::Btn, {}},
        {"btnSlgOnRank/imgSlgOnRankDot", K::Img, {}},
        {"goQuest", K::Go, {}, {"UIHallMainQuestIcon"}},
        {"btnOperationRescueBeauty", K::Btn, {}, {"OperationRescueBeautyBtnInfo"}},
        {"btnDefendTarget", K::Btn, {}, {"OperationDefendTargetBtnInfo"}},
        {"btnCharge", K::Btn, {}},
        {"btnCharge2", K::Btn, {}},
        {"btnBag", K::Btn, {}},
        {"btnNotice", K::Btn, {}},
        {"btnSlgBattle", K::Btn, {}},
    };
    // ---- the corner groups of function buttons, their templates and the top-right group's war box
    for (eng::WidgetSpec& s : FuncGroupParts()) {
        w.push_back(std::move(s));
    }
    for (const char* button : {"btnAchivement", "btnEmail", "btnChat", "btnShop", "btnFight"}) {
        const std::string b(button);
        for (eng::WidgetSpec& s : badge(b, "img" + b.substr(3) + "Red")) {
            w.push_back(std::move(s));
        }
    }
    // The operation buttons' countdowns and red dots come last, so the built-in layout keeps every other widget's
    // place on the grid.
    for (const char* button : {"btnOperationRescueBeauty", "btnDefendTarget"}) {
        const std::string b(button);
        w.push_back({b + "/txtTimer", K::Txt, {}});
        w.push_back({b + "/imgRed", K::Img, {}});
    }
    DialogRegistry::Register<UIHallMain, CGameUI>(kResKey, true, std::move(w));
}

UIHallMain::UIHallMain() = default;
UIHallMain::~UIHallMain() = default;

UIHallMain* UIHallMain::Instance() {
    UIHallMain* screen = State()._instance.get();
    return screen && !screen->disposed() ? screen : nullptr;
}

void UIHallMain::Awake() {
    CGameUI::Awake();
    IsMainFace = true;
    if (eng::SceneObject* view = GameObject().FindChild(kMiniGameViewPath)) {
        miniGameBtnView = view->GetComponent<MiniGameBtnView>();
    }
    _btnMiniGame = GameObject().FindChild(kMiniGameBtnPath);
    UILink* link = GameObject().GetComponent<UILink>();
    auto obj = [&](std::string_view name) { return link ? link->Get(name) : nullptr; };
    auto get = [&]<class T>(std::string_view name, T*& out) { out = link ? link->Get<T>(name) : nullptr; };

    _goHonor = obj("goHonor");
    get("imggoHonorIcon", _imggoHonorIcon);
    get("txtgoHonorCount", _txtgoHonorCount);
    _goTopLeft = obj("goTopLeft");
    get("txtLv", _txtUserLv);
    get("imgProcess", _imgLvProc);
    get("btnAchivement", _btnAchivement);
    _achivementTips = BadgeOf(_btnAchivement);
    get("btnEmail", _btnEmail);
    _mailTips = BadgeOf(_btnEmail);
    SetRed(_mailTips, 0);
    _goVip = obj("imgVipBg");
    get("txtVipLv", _txtVipLv);
    get("txtUserName", _txtUserName);
    _goUnion = obj("goUnion");
    get("imgUnionIcon", _imgUnionIcon);
    get("txtUnionName", _txtUnionName);
    get("imgPlayerInfoDot", _imgPlayerInfoDot);
    get("txtJXLv", _txtJXLv);
    _goPopInfo = obj("goPopInfo");
    get("txtUserId", _txtUserId);
    get("txtUserName2", _txtUserName2);
    get("txtUserLv", _txtUserLv2);
    get("txtUnionName2", _txtUnionName2);
    _goUnionExit = obj("btnExitUnion");
    get("txtJXLv2", _txtJXLv2);
    get("imgJXDot", _imgJXDot);
    _goMidLeft = obj("goMidLeft");
    get("btnChat", _btnChat);
    _chatTips = BadgeOf(_btnChat);
    _goChat = obj("goChat");
    _goBotLeft = obj("goBotLeft");
    get("btnShop", _btnShop);
    _shopRedItem = BadgeOf(_btnShop);
    get("btnRefresh", _btnRefresh);
    _imgArrow = obj("imgArrow");
    SetShown(_imgArrow, false);
    _goBotRight = obj("goBotRight");
    get("btnFight", _btnFight);
    _fightTips = BadgeOf(_btnFight);
    get("btnHome", _btnHome);
    get("btnRank", _btnRank);
    _goTopRight = obj("goTopRight");
    get("goR1", _resR1);
    get("goR2", _resR2);
    get("goR5", _resR5);
    get("goR6", _resR6);
    get("txtCreditsCnt", _txtCreditsCnt);
    get("txtPVPScore", _txtPVPScore);
    get("txtTicketCnt", _txtTicketCnt);
    get("btnFirst", _btnFirst);
    _goFirstRed = obj("imgFirstRed");
    get("btnSix", _btnSix);
    _goSixRed = obj("imgSixRed");
    _goBottom = obj("goBottom");
    SetShown(_goBottom, false);
    if (_goBottom) {
        if (const eng::UiType* bar = eng::UiTypeTable::Instance().Find("UIMainFunButtonInfo")) {
            _funBtnInfo = bar->find(*_goBottom);
        }
    }
    seaMap_ = obj("goSeaMap");
    get("btnExitUnion", _btnExit);

    if (link) {
        using H = UILink::ClickHandler;
        const std::pair<const char*, H> clicks[] = {
            {"imgCircleBg", H(this, &UIHallMain::OnClickHead)},
            {"btnAchivement", H(this, &UIHallMain::OnClickAchivement)},
            {"btnEmail", H(this, &UIHallMain::OnClickEmail)},
            {"btnModifyName", H(this, &UIHallMain::OnClickModifyName)},
            {"btnExitUnion", H(this, &UIHallMain::OnClickExitUnion)},
            {"btnKF", H(this, &UIHallMain::OnClickKF)},
            {"btnSetting", H(this, &UIHallMain::OnClickSetting)},
            {"btnBag", H(this, &UIHallMain::OnClickBag)},
            {"btnNotice", H(this, &UIHallMain::OnClickNotice)},
            {"btnJX", H(this, &UIHallMain::OnClickJX)},
            {"btnChat", H(this, &UIHallMain::OnClickChat)},
            {"btnShop", H(this, &UIHallMain::OnClickShop)},
            {"btnRefresh", H([this] { OnClickRefresh(); })},
            {"btnCharge", H(this, &UIHallMain::OnClickCharge)},
            {"btnCharge2", H(this, &UIHallMain::OnClickCharge2)},
            {"btnFight", H(this, &UIHallMain::OnClickFight)},
            {"btnMiniGame", H(this, &UIHallMain::OnClickMiniGameView)},
            {"btnSlgBattle", H(this, &UIHallMain::OnClickSlgBattle)},
            {"btnHome", H([this] { OnClickHome(); })},
            {"btnRank", H(this, &UIHallMain::OnClickRank)},
            {"btnFreeAct", H(this, &UIHallMain::OnClickFreeAct)},
            {"btnBomb", H(this, &UIHallMain::OnClickBomb)},
            {"btnFestival", H(this, &UIHallMain::OnClickFestival)},
            {"btnBandit", H(this, &UIHallMain::OnClickBandit)},
            {"btnSeven", H(this, &UIHallMain::OnClickSeven)},
            {"btnShovel", H(this, &UIHallMain::OnClickShovel)},
            {"btnSlgOnRank", H(this, &UIHallMain::OnClickSlgOnRank)},
            {"btnFirst", H(this, &UIHallMain::OnClickFirst)},
            {"btnSix", H(this, &UIHallMain::OnClickSix)},
        };
        for (const auto& [name, call] : clicks) {
            link->AddClickEvent(name, call, true, false);
        }
    }

    RefreshContent();

    get("btnFreeAct", _btnFreeAct);
    _goLimitHero = obj("goLimitHero");
    get("btnLimitHero", _btnLimitHero);
    get("txtLimitTimer", _txtLimitTimer);
    get("btnBomb", _btnBomb);
    get("txtBombTimer", _txtBombTimer);
    get("btnFestival", _btnFestival);
    get("imgFestivalDot", _imgFestivalDot);
    get("txtFestivalTimer", _txtFestivalTimer);
    get("btnShovel", _btnShovel);
    get("imgShovelRed", _imgShovelRed);
    get("btnBandit", _btnBandit);
    get("txtTokenDrop", _txtTokenDrop);
    get("txtTokenDropCount", _txtTokenDropCount);
    get("btnSeven", _btnSeven);
    get("imgSevenDot", _imgSevenDot);
    get("btnSlgOnRank", _btnSlgOnRank);
    get("imgSlgOnRankDot", _imgSlgOnRankRed);
    SetShown(_btnFestival, false);
    SetShown(_btnShovel, false);
    SetShown(_btnFreeAct, false);
    SetShown(_goLimitHero, false);
    SetShown(_btnBandit, false);
    SetShown(_txtTokenDrop, false);
    SetShown(_txtTokenDropCount, false);
    SetShown(_btnSeven, false);
    SetShown(_imgSevenDot, false);
    SetShown(_btnBomb, false);
    if (link) {
        link->AddClickEvent("btnLimitHero", UILink::ClickHandler(this, &UIHallMain::OnClickLimitHero), true, false);
    }
    _goQuest = obj("goQuest");
    questIcon_ = _goQuest ? _goQuest->GetComponent<UIHallMainQuestIcon>() : nullptr;

    SeaMapMgrPort::Current()->InitSeaMap();
    MiniBattleChooseMgrPort::Current()->InitMap();
    _bombConfig = JCManager::Instance()->GetConfig<JCOnlineGiftPack>();
    SeaMapMgrPort::Current()->SetUIBackToSeaMap(false);
    SeaMapMgrPort::Current()->EnterSeaMap(false);

    if (link) {
        for (const ComRow& row : kComRows) {
            eng::SceneObject* at = link->Get(row.object);
            const eng::UiType* type = eng::UiTypeTable::Instance().Find(row.type);
            if (at && type) {
                if (auto* com = dynamic_cast<UIHallMainComBase*>(type->find(*at))) {
                    _allComUI.push_back(com);
                }
            }
        }
    }

    get("btnOperationRescueBeauty", _btnOperationRescueBeauty);
    get("btnDefendTarget", _btnOperationDefendTarget);
    if (_btnOperationRescueBeauty) {
        _btnOperationRescueBeauty->onClick.AddListener(
            eng::Delegate<void()>(this, &UIHallMain::OnOperationRescueBeauty));
    }
    if (_btnOperationDefendTarget) {
        _btnOperationDefendTarget->onClick.AddListener(
            eng::Delegate<void()>(this, &UIHallMain::OnOperationDefendTarget));
    }

    State()._instance = this;

    if (_btnMiniGame) {
        PlatformBridge* bridge = PlatformBridge::Instance();
        _btnMiniGame->SetActive(bridge && bridge->IsSkipChannel());
        if (SlgMapPort::Current()->IsEnterMap() || CurView() == EMainState::SlgMap) {
            _btnMiniGame->SetActive(false);
        }
    }
}

void UIHallMain::OnUIEnable() {
    ++showCount_;
    Subscribe();
    SetShown(_btnFreeAct, false);
    if (HallState* hall = HallState::Instance()) {
        hall->OpenHallWindow();
    }
    ActivityMgr::Instance()->ReqActivityConfig(false);
    // The marquee is a dialog of its own: each showing asks for it once a class is registered under
    // its name, so a client without one does not warn of a missing dialog at every showing.
    if (DialogRegistry::Find(kMarquee)) {
        OpenUI(kMarquee, false);
    }
    if (questIcon_) {
        questIcon_->SetPVEPanel(false);
        questIcon_->OnCheckUI();
    }
    ActivityMgr::Instance()->CheckLastBattleMode();
    std::shared_ptr<SeaMapMgrPort> sea = SeaMapMgrPort::Current();
    sea->EnterSeaMap(sea->UIBackToSeaMap());
    CheckRepair();
    RefreshContent();
    if (_playerInfo && _playerInfo->UserLv() <= kIdleCheckMaxLevel) {
        _bCheckRecShop = true;
        _lastTouchTime = static_cast<float>(eng::Time::RealtimeSinceStartup());
    }
    if (HallState::Instance() && CurView() != EMainState::Home) {
        EnableMapAI(false);
    }
    ShowRewardInfo();
    if (_btnOperationRescueBeauty && _btnOperationRescueBeauty->GameObject().ActiveInHierarchy()) {
        if (auto* info = _btnOperationRescueBeauty->GameObject().GetComponent<OperationRescueBeautyBtnInfo>()) {
            info->SetInfo();
        }
    }
    if (_btnOperationDefendTarget && _btnOperationDefendTarget->GameObject().ActiveInHierarchy()) {
        if (auto* info = _btnOperationDefendTarget->GameObject().GetComponent<OperationDefendTargetBtnInfo>()) {
            info->SetInfo();
        }
    }
    for (UIHallMainComBase* com : _allComUI) {
        com->OnUIEnable();
    }
}

void UIHallMain::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    StopAllRoutines();
    StopEntries();  // the activity entries' timers and shake
    SeaMapMgrPort::Current()->EnterSeaMap(false);
    if (DialogsPort::Current()->IsUIOpen(kMarquee)) {
        DialogsPort::Current()->DisposeUI(kMarquee);
    }
    SetShown(_goBottom, false);
    SetShown(_goChat, true);
    for (UIHallMainComBase* com : _allComUI) {
        com->OnUIDisable();
    }
}

void UIHallMain::OnDestroy() {
    CGameUI::OnDestroy();
    // Only the screen that is `Instance` clears it: a newer screen made before this one goes
    // keeps its place.
    HallMainScreen& s = State();
    if (s._instance.get() == this) {
        s._instance = nullptr;
    }
    for (UIHallMainComBase* com : _allComUI) {
        com->Dispose();
    }
    _allComUI.clear();
}

// The reactions of the action bar come with that part; until then its events are not listened to.
// The activity entries' reactions are subscribed last, with `SubscribeEntries`.
void UIHallMain::Subscribe() {
    using namespace CEvent;
    using S = const EventSender&;
    RegEventHandler<PlayerBaseUpdate>([this](S, const PlayerBaseUpdate&) {
        RefreshPlayerInfo();
        RefreshRes(true);
    });
    RegEventHandler<VipInfoChange>([this](S, const VipInfoChange&) { RefreshVipInfo(); });
    RegEventHandler<PlayerResUpdate>([this](S, const PlayerResUpdate&) { RefreshRes(false); });
    RegEventHandler<UserDataUpdate>([this](S, const UserDataUpdate&) { RefreshCredits(); });
    RegEventHandler<MailUpdate>([this](S, const MailUpdate&) {
        RefreshMailTips();
        RefreshAttackedTips();
    });
    RegEventHandler<ChangeHallState>([this](S, const ChangeHallState&) { CheckPVPActivity(); });
    RegEventHandler<PlayerInfoUpdate>([this](S, const PlayerInfoUpdate&) { RefreshPlayerInfo(); });
    RegEventHandler<RewardsUpdate>([this](S, const RewardsUpdate&) { ShowRewardInfo(); });
    RegEventHandler<ChatMsgChange>([this](S, const ChatMsgChange&) { RefreshChatTips(); });
    RegEventHandler<SelectBuild>([this](S, const SelectBuild& e) { OnSelectBuild(e.data ? e.data->Id : 0, !!e.data); });
    RegEventHandler<UnSelectBuild>([this](S, const UnSelectBuild&) { OnUnSelect(); });
    RegEventHandler<SelectUnit>([this](S, const SelectUnit& e) { OnSelectUnit(e.ids); });
    RegEventHandler<UnSelectUnit>([this](S, const UnSelectUnit&) { OnUnSelect(); });
    // ---- hosted parts: the action bar follows a wall row's upgrade while it is shown
    RegEventHandler<UpgradeWallListEnd>([this](S, const UpgradeWallListEnd& e) {
        UIMainFunButtonInfo* bar = FunButtonInfo();
        if (bar && _goBottom && _goBottom->ActiveSelf()) {
            bar->OnUpgradeWallListEnd(e.buildingId);
        }
    });
    // ---- end of the action bar
    RegEventHandler<BuildingUpdateEnd>([this](S, const BuildingUpdateEnd&) { RefreshShopTips(); });
    RegEventHandler<BackHomeEvent>([this](S, const BackHomeEvent& e) {
        if (e.TargetHome) {
            OnClickHome();
        } else {
            OnClickFight();
        }
    });
    RegEventHandler<RefreshLandEvent>([this](S, const RefreshLandEvent&) { OnClickRefresh(); });
    RegEventHandler<TaskUpdate>([this](S, const TaskUpdate&) {
        RefreshAchivementTips();
        RefreshFirstSix();
    });
    RegEventHandler<PlayerVarUpdateEnd>([this](S, const PlayerVarUpdateEnd&) {
        CheckPVPActivity();
        RefreshFirstSix();
    });
    RegEventHandler<ReqActivityConfig>(
        [](S, const ReqActivityConfig&) { ActivityMgr::Instance()->ReqActivityConfig(false); });
    RegEventHandler<ChapterQuestVisible>([this](S, const ChapterQuestVisible& e) {
        SetShown(_goQuest, e.visible);
        if (questIcon_) {
            questIcon_->OnCheckUI();
        }
    });
    if (!ChargeMgr::Instance()->IsHeroChargePayOver()) {
        RegEventHandler<OpenDailyGifts>([this](S, const OpenDailyGifts&) { RefreshFirstSix(); });
    }
    // ---- the activity entries
    SubscribeEntries();
}

// ---- services

eng::Vector3 UIHallMain::GetPropItemMoveEndPos() {
    UILink* link = GameObject().GetComponent<UILink>();
    eng::SceneObject* head = link ? link->Get("imgCircleBg") : nullptr;
    return head ? head->transform().position() : eng::Vector3{};
}

eng::Vector3 UIHallMain::GetResMoveEndPos(int32_t type) {
    auto at = [](const eng::Component* c) { return c->GameObject().transform().position(); };
    switch (type) {
        case kTypeR1:
            return _resR1 ? at(_resR1) : GetPropItemMoveEndPos();
        case kTypeR2:
            return _resR2 ? at(_resR2) : GetPropItemMoveEndPos();
        case kTypeR5:
            return _resR5 ? at(_resR5) : GetPropItemMoveEndPos();
        case kTypeCredit:
            return _txtCreditsCnt ? at(_txtCreditsCnt) : GetPropItemMoveEndPos();
        default:
            return GetPropItemMoveEndPos();
    }
}

eng::RectTransform* UIHallMain::GetAchievementBtnPos() {
    return _btnAchivement ? _btnAchivement->GameObject().GetComponent<eng::RectTransform>() : nullptr;
}

void UIHallMain::GoHomeMap() { OnClickHome(); }

// Only the view and the buttons change: the alliance badge and honour block keep their state
// until the next head refresh.
void UIHallMain::GoSeaMap() {
    CEventManager::FireEvent(EventSender(this), CEvent::ResetSelectBuild());
    SetView(EMainState::Sea);
    RefreshButtons();
    std::shared_ptr<SeaMapMgrPort> sea = SeaMapMgrPort::Current();
    sea->EnterSeaMap(true);
    sea->SetSeaMapCameraType(1);
}

// ---- refreshes

void UIHallMain::RefreshContent() {
    _playerInfo = &SelfPlayerInfo::Instance()->GetPlayerInfo();
    RefreshPlayerInfo();
    RefreshButtons();
    RefreshShopTips();
    RefreshAchivementTips();
    RefreshMailTips();
    RefreshChatTips();
    RefreshAttackedTips();
    RefreshRes(false);
    RefreshCredits();
    RefreshFunBtns();
    CheckPVPActivity();
    RefreshFirstSix();
}

void UIHallMain::RefreshPlayerInfo() {
    if (!_playerInfo) {
        _playerInfo = &SelfPlayerInfo::Instance()->GetPlayerInfo();
    }
    const PlayerInfo& p = *_playerInfo;
    SetText(_txtUserLv, std::to_string(p.UserLv()));
    if (_imgLvProc) {
        _imgLvProc->SetFillAmount(p.CurExpPec());
    }
    SetShown(_goVip, p.CurVipLv() > 0);
    SetText(_txtVipLv, "V" + std::to_string(p.CurVipLv()));
    SetText(_txtUserName, p.UserName());
    SetShown(_goPopInfo, false);
    SetText(_txtUserId, std::to_string(p.UserId()));
    SetText(_txtUserName2, p.UserName());
    SetText(_txtUserLv2, std::to_string(p.UserLv()));
    SetText(_txtUnionName2, p.UnionName());
    SetShown(_goUnionExit, p.UnionId() > 0);
    const EMainState view = CurView();
    const bool union_ = p.UnionId() >= 1 && (view == EMainState::Home || view == EMainState::SlgMap);
    SetShown(_goUnion, union_);
    if (union_) {
        SetText(_txtUnionName, p.UnionName());
        // The icon is a sprite name from the server: looked up among the dialog's sprites by
        // name, never joined into a path.
        if (_imgUnionIcon) {
            SetSprite(_imgUnionIcon, p.UnionIcon());
        }
    }
    SetShown(_goHonor, view == EMainState::Sea);
    SetText(_txtgoHonorCount, std::to_string(p.Honor()));
    RefreshVipInfo();
}

void UIHallMain::RefreshVipInfo() {
    const std::string lv = std::to_string(VipMgr::Instance()->JXLv());
    SetText(_txtJXLv, LocalizationBridge::GetText("newvip_level_" + lv, true));
    SetText(_txtJXLv2, LocalizationBridge::GetText("newvip_level" + lv, true));
    RefreshVipDot();
    RefreshPlayerInfoDot();
}

void UIHallMain::RefreshVipDot() { SetShown(_imgJXDot, RedDotMgr::Instance()->GetCountFromType(kJXRedDot, "") > 0); }

void UIHallMain::RefreshPlayerInfoDot() {
    SetShown(_imgPlayerInfoDot, RedDotMgr::Instance()->GetCountFromType(kJXRedDot, "") > 0);
}

void UIHallMain::RefreshRes(bool bChange) {
    if (!_playerInfo) {
        return;
    }
    BagMgr* bag = BagMgr::Instance();
    auto amount = [](int64_t v) { return static_cast<uint64_t>(std::max<int64_t>(v, 0)); };
    if (_resR1) {
        _resR1->SetShowData(amount(_playerInfo->R1()), amount(bag->R1Max()), bChange);
    }
    if (_resR2) {
        _resR2->SetShowData(amount(_playerInfo->R2()), amount(bag->R2Max()), bChange);
    }
    BuildingMgr* buildings = BuildingMgr::Instance();
    std::vector<BuildingMgr::BuildingPtr> stores;
    buildings->GetAllBuildingDatas(kUraniumStore, stores);
    const auto built = std::count_if(stores.begin(), stores.end(), [](const auto& b) { return b && b->Level() >= 1; });
    const BuildingMgr::BuildingPtr centre = buildings->BaseCenter();
    const int32_t base = centre ? centre->Level() : 0;
    const bool showR5 = built > 0 || base > 2;
    SetShown(_resR5, showR5);
    if (showR5 && _resR5) {
        _resR5->SetShowData(amount(_playerInfo->R5()), amount(bag->R5Max()), bChange);
    }
    const bool showR6 = _playerInfo->R6() != 0 || built > 0 || base > 5;
    SetShown(_resR6, showR6);
    if (showR6 && _resR6) {
        _resR6->SetShowData(amount(_playerInfo->R6()), amount(bag->R6Max()), bChange);
    }
}

void UIHallMain::RefreshCredits() {
    if (!_playerInfo) {
        return;
    }
    SetText(_txtCreditsCnt, Util::NumberShort(_playerInfo->TotalCredits(), 1, true, true));
    SetText(_txtTicketCnt, Util::NumberShort(_playerInfo->Ticket(), 1, true, true));
}

void UIHallMain::RefreshShopTips() {
    if (CurView() == EMainState::Home) {
        SetRed(_shopRedItem, BuildingMgr::Instance()->GetCanBuildTotalCnt(true));
    }
}

void UIHallMain::RefreshAchivementTips() {
    const EMainState view = CurView();
    if (view == EMainState::Home || view == EMainState::SlgMap) {
        TaskMgr* tasks = TaskMgr::Instance();
        SetRed(_achivementTips, tasks->GetAchievementRedCnt() + tasks->GetDailyRedCnt());
    }
}

namespace {
int32_t MailCount() {
    return MailMgr::Instance()->GetMailRedCnt() + RedDotMgr::Instance()->GetCountFromType(kMailRedDot, "");
}
}  // namespace

void UIHallMain::RefreshMailTips() { SetRed(_mailTips, MailCount()); }

void UIHallMain::RefreshAttackedTips() {
    if (CurView() == EMainState::Home) {
        SetRed(_fightTips, MailCount());
    }
}

void UIHallMain::RefreshFirstSix() {
    ChargeMgr* charge = ChargeMgr::Instance();
    if (charge->CanShowFirstPay()) {
        SetShown(_btnSix, false);
        SetShown(_btnFirst, true);
        SetShown(_goFirstRed, charge->CanGetFirstPayAward());
        return;
    }
    SetShown(_btnFirst, false);
    const bool six = charge->CanShowSixPay();
    SetShown(_btnSix, six);
    if (six) {
        SetShown(_goSixRed, charge->CanGetSixPayAward());
    }
}

void UIHallMain::CheckPVPActivity() {
    eng::SceneObject* block = nullptr;
    if (_txtPVPScore) {
        block = _txtPVPScore->GameObject().parent();
    }
    SetShown(block, false);
    const EMainState view = CurView();
    if (!HallState::Instance() ||
        (view != EMainState::Sea && view != EMainState::MiniBattle && view != EMainState::SlgMap)) {
        return;
    }
    ActivityMgr* activities = ActivityMgr::Instance();
    const JCActivityData* config = activities->GetConfigFromType(kArenaActivity);
    if (!config || !activities->IsActivityOpen(config->id) || activities->IsShowTime(config->id) ||
        activities->IsPreShowTime(config->id)) {
        return;
    }
    SetShown(block, true);
    const std::string key = text::Format("arena_rank_{0}", kArenaActivity);
    const PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    SetText(_txtPVPScore, p.GetVar(key) ? std::to_string(p.GetVarValue(key, 0)) : std::string("???"));
}

void UIHallMain::ShowRewardInfo() {
    std::vector<CEvent::RewardsUpdate>& queue = SelfPlayerInfo::Instance()->NtfRewardsMsg();
    if (queue.empty()) {
        return;
    }
    // Taken out first: a message shown may queue another notice, which then waits for the next call.
    std::vector<CEvent::RewardsUpdate> shown;
    shown.swap(queue);
    for (const CEvent::RewardsUpdate& e : shown) {
        DialogsPort::Current()->ShowMessage(e.Content(), static_cast<int32_t>(EMessageTipsStyle::IDLE));
    }
}

void UIHallMain::CheckRepair() {
    BuildingMgr* buildings = BuildingMgr::Instance();
    if (buildings->IsShowedRepaired) {
        return;
    }
    const std::vector<BuildingMgr::BuildingPtr> repairing = buildings->RepairingBuildings();
    if (repairing.empty()) {
        return;
    }
    DialogContext context;
    context.customContex = repairing.front();
    OpenUI("UIBuildingRepairing", true, &context);
}

// ---- buttons

void UIHallMain::CancelSelBuilingOrUnit() {
    CEventManager::FireEvent(EventSender(this), CEvent::ResetSelectBuild());
    SetShown(_goChat, true);
}

void UIHallMain::OnClickHead() {
    CancelSelBuilingOrUnit();
    CEventManager::FireEvent(EventSender(this), CEvent::UnSelsecLand());
    if (!_goPopInfo || _goPopInfo->ActiveSelf()) {
        return;
    }
    _goPopInfo->SetActive(true);
    const int16_t rank = AllianceMgr::Instance()->GetMineAllianceRank();
    SetShown(_goUnionExit, rank >= 1 && rank <= 4);
}

void UIHallMain::OnClickAchivement() {
    CancelSelBuilingOrUnit();
    OpenUI("UIHallAchievement", false);
}

void UIHallMain::OnClickEmail() { OpenUI("UIHallMail", false); }

void UIHallMain::OnClickModifyName() {
    SetShown(_goPopInfo, false);
    OpenUI("UIAccountDialog", false);
}

void UIHallMain::OnClickExitUnion() {
    // The rank is read once, before the question: the answer acts on the rank the player saw.
    const int16_t rank = AllianceMgr::Instance()->GetMineAllianceRank();
    if (rank <= 0) {
        return;
    }
    SetShown(_goPopInfo, false);
    const bool leader = rank == 5;
    DialogsPort::Current()->Open2(LocalizationBridge::GetText("tip"),
                                  LocalizationBridge::GetText(leader ? "union_destroy_confirm" : "union_leave_confirm"),
                                  LocalizationBridge::GetText("btn_cancel"), LocalizationBridge::GetText("btn_ok"),
                                  [leader](int32_t button) {
                                      if (button != DialogsPort::Button2) {
                                          return;
                                      }
                                      if (leader) {
                                          AllianceMgr::Instance()->ReqDisband();
                                      } else {
                                          AllianceMgr::Instance()->ReqExit();
                                      }
                                  });
}

void UIHallMain::OnClickKF() {
    CancelSelBuilingOrUnit();
    SetShown(_goPopInfo, false);
    UIPopupDialog::ShowFB();
}

void UIHallMain::OnClickSetting() {
    CancelSelBuilingOrUnit();
    SetShown(_goPopInfo, false);
    OpenUI("UISettingDialog", true);
}

void UIHallMain::OnClickBag() {
    CancelSelBuilingOrUnit();
    FunctionMgr::Instance()->JumpFunc(kBagFunc);
}

void UIHallMain::OnClickNotice() {
    CancelSelBuilingOrUnit();
    NoticeMgr::Instance()->ShowGameNotice();
}

void UIHallMain::OnClickJX() {
    CancelSelBuilingOrUnit();
    SetShown(_goPopInfo, false);
    OpenUI("UIVIPNewDialog", true);
}

void UIHallMain::OnClickChat() {
    CancelSelBuilingOrUnit();
    const std::string channel = SelfPlayerInfo::Instance()->GetPlayerInfo().UnionChatChannel();
    const bool alliance = !channel.empty() && ChatMgr::Instance()->GetNewMessageCnt(channel) > 0;
    OpenUIOnTab("UIChat", true, alliance ? 1 : 0);
}

void UIHallMain::OnClickShop() {
    CancelSelBuilingOrUnit();
    OpenUIOnTab("UIStore", true, 0);
}

void UIHallMain::OnClickCharge() {
    CancelSelBuilingOrUnit();
    if (ChargeMgr::Instance()->CanShowPay(true)) {
        Global::ShowPay(true, false);
        if (PlatformBridge* bridge = PlatformBridge::Instance()) {
            bridge->SetOpenChargeCnt(1);
        }
    }
}

void UIHallMain::OnClickCharge2() {
    CancelSelBuilingOrUnit();
    if (ChargeMgr::Instance()->CanShowPay(true)) {
        Global::ShowPay(false, true);
    }
}

void UIHallMain::OnClickFirst() {
    CancelSelBuilingOrUnit();
    if (ChargeMgr::Instance()->CanShowFirstPay()) {
        OpenUI("UIFirstPayDialog", true);
        if (PlatformBridge* bridge = PlatformBridge::Instance()) {
            bridge->SetOpenFirstCnt(1);
        }
    }
}

void UIHallMain::OnClickSix() {
    CancelSelBuilingOrUnit();
    ChargeMgr* charge = ChargeMgr::Instance();
    if (!charge->CanShowSixPay()) {
        return;
    }
    const int32_t tab = SixPayTab(charge->HeroChargePayCheck(0), charge->HeroChargePayCheck(1));
    OpenUIOnTab("UISixPayDialogNew", true, tab);
}

int32_t UIHallMain::SixPayTab(const HeroPayState& first, const HeroPayState& second) {
    if (first.canReward) {
        return 0;
    }
    if (second.canReward) {
        return 1;
    }
    return first.payOver && !second.payOver ? 1 : 0;
}

void UIHallMain::OnClickRank() {
    CancelSelBuilingOrUnit();
    OpenUI("UIRank", false);
}

void UIHallMain::OnClickFreeAct() {
    CancelSelBuilingOrUnit();
    ActivityMgr::Instance()->ReqActivityConfig(true);
}

void UIHallMain::OnClickLimitHero() { ActivityEventManager::Instance()->Dispatch(kLimitHeroEvent); }

void UIHallMain::OnClickBomb() { OpenUI("UIOnlineBombDialog", false); }

void UIHallMain::OnClickFestival() { OpenUI("UIFestivalDialog", false); }

void UIHallMain::OnClickBandit() {
    const JCActivityDataLoc* local = ActivityMgr::Instance()->GetLocalData(kBanditActivity);
    if (SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
        if (local && local->ConditionType() == 1) {
            // A level gate without its level is logged and left open, rather than read past the list.
            if (local->conditionArgs.size() < 2) {
                eng::Logger::Write(eng::LogType::Warning, "UIHallMain: the bandit entry's level gate has no level");
            } else if (SelfPlayerInfo::Instance()->GetPlayerInfo().UserLv() < local->conditionArgs[1]) {
                DialogsPort::Current()->ShowTips(
                    text::Format(LocalizationBridge::GetText("medal_text_11"), local->conditionArgs[1]));
                return;
            }
        }
        OpenUI("UIBanditDialog", false);
        return;
    }
    DialogsPort::Current()->Open1(LocalizationBridge::GetText("tip"), LocalizationBridge::GetText("oreswar_no_union"),
                                  LocalizationBridge::GetText("btn_open"), [](int32_t button) {
                                      if (button == DialogsPort::Button1) {
                                          DialogsPort::Current()->OpenUI("UIAlliance", nullptr, true);
                                      }
                                  });
}

void UIHallMain::OnClickSeven() {
    if (ActivityMgr::Instance()->IsActivityTypeOpen(kSevenActivity)) {
        OpenUI("UISevenSignDialog", false);
    } else {
        SetShown(_btnSeven, false);
    }
}

void UIHallMain::OnClickShovel() { OpenUI("UIShovelDialog", false); }

void UIHallMain::OnClickSlgOnRank() { OpenUI("UISlgOnRank", false); }

void UIHallMain::OnOperationRescueBeauty() { OpenUI("UIOperationRescueBeauty", false); }

void UIHallMain::OnOperationDefendTarget() { OpenUIOnTab("UIOperationDefendTarget", false, 0); }

// ---- views

void UIHallMain::RefreshButtons() {
    const EMainState view = CurView();
    const bool home = view == EMainState::Home;
    SetShown(_btnAchivement, home);
    SetShown(_btnEmail, true);
    // The chat button never shows on this face: the chat strip is the way into the chat.
    SetShown(_btnChat, false);
    SetShown(_btnShop, home);
    SetShown(_btnRefresh, view == EMainState::Sea);
    SetShown(_btnRank, true);
    SetShown(_btnFight, home);
    SetShown(_btnHome, view == EMainState::Sea);
    if (questIcon_) {
        questIcon_->SetLineActive(home);
    }
}

void UIHallMain::ShowHonor(bool inHome) {
    SetShown(_goUnion, inHome && _playerInfo && _playerInfo->UnionId() > 0);
    SetShown(_goHonor, !inHome);
}

void UIHallMain::EnterMiniOrSea() {
    CancelSelBuilingOrUnit();
    UnitVoiceMgr::Instance()->StopAll();
    EnableMapAI(false);
}

void UIHallMain::OnClickFight() {
    EnterMiniOrSea();
    SetView(EMainState::Sea);
    RefreshButtons();
    RefreshMailTips();
    ShowHonor(false);
    std::shared_ptr<SeaMapMgrPort> sea = SeaMapMgrPort::Current();
    sea->EnterSeaMap(true);
    sea->SetSeaMapCameraType(1);
    if (UITrophyEffect* effect = UITrophyEffect::instance()) {
        effect->EffectLocked();
    }
}

void UIHallMain::OnClickHome() {
    EnableMapAI(true);
    SeaMapMgrPort::Current()->SetUIBackToSeaMap(false);
    SetView(EMainState::Home);
    RefreshAttackedTips();
    if (UITrophyEffect* effect = UITrophyEffect::instance()) {
        effect->EffectUnlock();
    }
    RefreshButtons();
    ShowHonor(true);
    CEventManager::FireEvent(EventSender(this), CEvent::UnSelsecLand());
    SeaMapMgrPort::Current()->EnterSeaMap(false);
    MiniGameMgrPort::Current()->EnterMap(false);
    MiniBattleChooseMgrPort::Current()->EnterMap(false);
}

void UIHallMain::OnClickMiniGameView() {
    MiniBattleChooseMgrPort::Current()->InitMap();
    OnClickMiniGame(2);
}

void UIHallMain::OnClickMiniGame(int32_t type) {
    EnterMiniOrSea();
    SetView(EMainState::MiniBattle);
    RefreshButtons();
    RefreshMailTips();
    ShowHonor(false);
    if (type == 2) {
        MiniBattleChooseMgrPort::Current()->EnterMap(true);
    } else if (type == 1) {
        MiniGameMgrPort::Current()->EnterMap(true);
    }
    if (miniGameBtnView) {
        miniGameBtnView->GameObject().SetActive(false);
    }
    if (UITrophyEffect* effect = UITrophyEffect::instance()) {
        effect->EffectLocked();
    }
}

void UIHallMain::OnClickRefresh() {
    CEventManager::FireEvent(EventSender(this), CEvent::UnSelsecLand());
    const int64_t now = Utility::GetServerTime();
    if (_getPlayerTime == now) {
        return;
    }
    _getPlayerTime = now;
    SeaMapMgrPort::Current()->ShakeIsland();
    if (OperateCD::IsOperate(kMainRefresh, kMainRefreshMs)) {
        BattlePlayerListMgr::Instance()->RequseGetBattlePlayerList(1);
        if (PlatformBridge* bridge = PlatformBridge::Instance()) {
            bridge->SetEvent("seaRefresh", std::vector<std::string>{});
        }
    }
}

void UIHallMain::OnSelectBuild(int64_t buildingId, bool hasData) {
    if (hasData) {
        PlayBuildingSelAudio(buildingId);
    }
    SetShown(_goBottom, true);
    // ---- hosted parts: the action bar
    if (hasData) {
        if (UIMainFunButtonInfo* bar = FunButtonInfo()) {
            bar->SetBuildingData(buildingId);
        }
    }
    // ---- end of the action bar
    SetShown(_goChat, false);
}

void UIHallMain::OnSelectUnit(const std::shared_ptr<std::vector<int64_t>>& ids) {
    SetShown(_goBottom, true);
    if (ids && _funBtnInfo) {
        PlayUnitSelVoice(*ids);
        // ---- hosted parts: the action bar
        if (UIMainFunButtonInfo* bar = FunButtonInfo()) {
            bar->SetUnitData(ids);
        }
        // ---- end of the action bar
    }
    SetShown(_goChat, false);
}

// ---- hosted parts: the action bar

UIMainFunButtonInfo* UIHallMain::FunButtonInfo() const { return dynamic_cast<UIMainFunButtonInfo*>(_funBtnInfo); }

// ---- end of the action bar

void UIHallMain::OnUnSelect() {
    SetShown(_goBottom, false);
    SetShown(_goChat, true);
}

void UIHallMain::PlayBuildingSelAudio(int64_t buildingId) {
    const BuildingMgr::BuildingPtr building = BuildingMgr::Instance()->GetBuilding(buildingId);
    if (!building) {
        return;
    }
    const std::string clip = building->SelectClip();
    if (clip.empty()) {
        return;
    }
    std::shared_ptr<AudioPort> audio = AudioPort::Current();
    audio->PlaySound(clip, AudioGroupType::Effect, audio->ListenerNode(), 1.0f);
}

void UIHallMain::PlayUnitSelVoice(const std::vector<int64_t>& unitIds) {
    std::set<int32_t> packs;
    std::vector<int32_t> order;
    for (int64_t id : unitIds) {
        const UnitMgr::UnitPtr unit = UnitMgr::Instance()->GetUnitData(id);
        if (!unit || !unit->LocConfig()) {
            continue;
        }
        const int32_t pack = unit->LocConfig()->soundPack;
        if (packs.insert(pack).second) {
            order.push_back(pack);
        }
    }
    for (int32_t pack : order) {
        (void)UnitVoiceMgr::Instance()->PlaySound(pack, EVoiceType::UnitCreateSelect);
    }
}

}  // namespace wendle
