// The hall's main screen: creation, showing and hiding, the refreshes, the buttons and the views.
#include "hall/UIHallMain.h"

#include <algorithm>
#include <optional>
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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHallMainQuestIcon.h"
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

constexpr int kHallColumns = 20;                             ///< the columns of the screen's grid
constexpr int kHallLines = 30;                               ///< the lines of the screen's grid
constexpr const char* kActivityTemplate = "goActivityTemp";  ///< the activity functions' button template
constexpr const char* kContent = "/_goActivityContent";      ///< a corner group's row of buttons, below the group
constexpr const char* kFuncOut = "/btnFuncOut";              ///< a corner group's toggle, below the group
constexpr const char* kFuncOutImg = "/imgFuncOut";           ///< the toggle's arrow, below the toggle
constexpr const char* kRoot = "goRoot";        ///< the root the corner groups and the middle-left block stand under
constexpr const char* kTopLeft = "goTopLeft";  ///< the corner groups, under the root
constexpr const char* kTopRight = "goTopRight";
constexpr const char* kBotLeft = "goBotLeft";
constexpr const char* kBotRight = "goBotRight";
constexpr const char* kBotRightUp = "goBotRightUp";
constexpr const char* kCreditsCnt = "txtCreditsCnt";  ///< the credits' count, before the arena score's block
constexpr const char* kBottom = "goBottom";           ///< the action bar area
constexpr const char* kQuest = "goQuest";             ///< the chapter quest icon
constexpr const char* kSlgBattle = "btnSlgBattle";    ///< the last button of the table
constexpr const char* kChat = "goChat";               ///< the chat strip
constexpr const char* kPvpScore = "goPVPScore";       ///< the arena score's block
constexpr const char* kAchivement = "btnAchivement";  ///< the buttons with a count badge
constexpr const char* kEmail = "btnEmail";
constexpr const char* kChatButton = "btnChat";
constexpr const char* kShop = "btnShop";
constexpr const char* kFight = "btnFight";
constexpr const char* kRescue = "btnOperationRescueBeauty";  ///< the operation buttons, with a countdown and a dot
constexpr const char* kDefend = "btnDefendTarget";

/// The path of `name` under the root.
std::string UnderRoot(const char* name) { return std::string(kRoot) + "/" + name; }

/// The top-right group's alliance war box.
std::string GvgBox() { return UnderRoot(kTopRight) + "/goGVGBox"; }

/// The corner groups of function buttons, each with its corner, in the order of the screen's table.
std::vector<std::pair<std::string, EMainFuncPos>> Corners() {
    return {{UnderRoot(kTopLeft), EMainFuncPos::TopLeft},
            {UnderRoot(kTopRight), EMainFuncPos::TopRight},
            {UnderRoot(kBotLeft), EMainFuncPos::BotLeft},
            {UnderRoot(kBotRight), EMainFuncPos::BotRight},
            {UnderRoot(kBotRightUp), EMainFuncPos::BotRightUp}};
}

/// The message slots of the chat strip, the newest first.
std::vector<std::string> ChatSlots() {
    const std::string chat = kChat;
    return {chat + "/txtMsg0", chat + "/txtMsg1", chat + "/txtMsg2"};
}

/// The line of the screen each corner group's row and toggle stand on (negative: from the bottom): the top groups on
/// the first lines, the bottom ones on the last.
int CornerLine(EMainFuncPos pos) {
    switch (pos) {
        case EMainFuncPos::TopLeft:
            return 0;
        case EMainFuncPos::TopRight:
            return 1;
        case EMainFuncPos::BotRightUp:
            return -3;
        case EMainFuncPos::BotRight:
            return -2;
        default:
            return -1;
    }
}

/// The layout of the corner group on `corner`: its corner value, the hall's name list, the activity template, its row
/// and its toggle with the arrow; the top-right one lists the alliance war box among its boxes.
eng::WidgetRow FuncGroupHint(const std::string& corner, EMainFuncPos pos) {
    using V = eng::LayoutValue;
    eng::WidgetRow group = HintFor(corner);
    group.values = {{"funcListPosType", V::Number(static_cast<int32_t>(pos))},
                    {"_uiLink", V::String(".")},
                    {"_goActivityContent", V::String(corner + kContent)},
                    {"_goActivityTemplate", V::String(kActivityTemplate)},
                    {"_btnFuncOut", V::String(corner + kFuncOut)},
                    {"_goFuncOutImg", V::String(corner + kFuncOut + kFuncOutImg)}};
    if (pos == EMainFuncPos::TopRight) {
        group.refLists = {{"_goActivityBoxs", {GvgBox()}}};
        group.parts = {"UIHallMainTriggerGift", "UIHallMainTriggerGuide"};
    }
    return group;
}

/// A corner group's row and toggle, on the group's line of the screen: the toggle in the last column and the row
/// across the others, growing leftwards from the toggle as the group stands its row beside it (the row's end at
/// the toggle's while the toggle shows), so every button of an expanded group stays on the screen.
std::vector<eng::WidgetRow> CornerRowAndToggle(const std::string& corner, EMainFuncPos pos) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const int line = CornerLine(pos);
    eng::WidgetRow row{corner + kContent, K::Registered, "HorizontalLayoutGroup"};
    row.values = {{"childAlignment", V::String("UpperRight")}};
    row.place = eng::GridPlace{0, line};
    row.cols = -1;  // set below: every column but the toggle's
    row.lines = 1;
    eng::WidgetRow toggle{corner + kFuncOut, K::Btn, {}};
    toggle.place = eng::GridPlace{-1, line};
    return {std::move(row), std::move(toggle)};
}

/// The layout of the chat strip with its three message slots, the newest first. Its background takes the taps and
/// swipes the strip handles, so they do not fall through to the map below.
eng::WidgetRow ChatStripHint() {
    eng::WidgetRow row = HintWithParts(kChat, {"Image"});
    row.refLists = {{"_txtMsgs", ChatSlots()}};
    return row;
}

/// What the corner groups need besides themselves: each row, toggle and arrow, the top-right war box, the button
/// templates (inactive, cloned by the groups) and the medal's own template with its label.
std::vector<eng::WidgetRow> FuncGroupParts() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    std::vector<eng::WidgetRow> w;
    for (const auto& [at, pos] : Corners()) {
        for (eng::WidgetRow& row : CornerRowAndToggle(at, pos)) {
            w.push_back(std::move(row));
        }
        w.push_back({at + kFuncOut + kFuncOutImg, K::Img, {}});
    }
    w.push_back({GvgBox(), K::Registered, "UIHallMainGVGBox"});
    for (const char* name : {UIHallMainFunc::kNormalTemplate, kActivityTemplate}) {
        eng::WidgetRow tmpl{name, K::Registered, "UIHallMainBtn", {"GrayGraphics"}};
        tmpl.inactive = true;
        tmpl.values = {{"_grayGraphics", V::String(name)}};
        w.push_back(std::move(tmpl));
    }
    const std::string medal = "goTemp" + std::to_string(UIHallMainMedal::kMedalFunc);
    const std::string medalButton = medal + "/btnMedal";
    eng::WidgetRow medalTmpl{medal, K::Registered, "UIHallMainMedal", {"GrayGraphics"}};
    medalTmpl.inactive = true;
    medalTmpl.values = {{"_grayGraphics", V::String(medal)}, {"_btnMedal", V::String(medalButton)}};
    w.push_back(std::move(medalTmpl));
    w.push_back({medalButton, K::Btn, {}});
    // The medal button fills no name of its own: its label is the medal function's name, in the player's language.
    eng::WidgetRow medalName{medalButton + "/txtName", K::Registered, "localizationLanguage", {"Text"}};
    medalName.values = {{"LanguageText", V::String("func_name_" + std::to_string(UIHallMainMedal::kMedalFunc))}};
    w.push_back(std::move(medalName));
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
    std::optional<eng::Vector3> PropItemMoveEndPos() override {
        UIHallMain* screen = UIHallMain::Instance();
        return screen ? std::optional<eng::Vector3>(screen->GetPropItemMoveEndPos()) : std::nullopt;
    }
    std::optional<eng::Vector3> ResMoveEndPos(int32_t type) override {
        UIHallMain* screen = UIHallMain::Instance();
        return screen ? std::optional<eng::Vector3>(screen->GetResMoveEndPos(type)) : std::nullopt;
    }
};

}  // namespace

void UIHallMain::InstallPort() { HallMainPort::Install(std::make_shared<HallMainFront>()); }

// The screen's widgets, each named once, with what it binds to them. Paths are built from their nodes' names: the
// corner groups under the root, the head pop-up under the top-left group, the badges under their buttons and the
// arena score text under its block. The order is the built-in layout's: it keeps each widget's place on the grid.
const BindTable<UIHallMain>& UIHallMain::Bindings() {
    static const BindTable<UIHallMain> table = [] {
        using K = eng::WidgetKind;
        using U = UIHallMain;
        const std::string topLeft = UnderRoot(kTopLeft);
        const std::string playerInfo = topLeft + "/goPlayerInfo";
        const std::string pop = playerInfo + "/goPopInfo";
        const std::string pvpScore = kPvpScore;
        const std::string first = "btnFirst";
        const std::string six = "btnSix";
        const std::string limitHero = "goLimitHero";
        const std::string bomb = "btnBomb";
        const std::string festival = "btnFestival";
        const std::string shovel = "btnShovel";
        const std::string seven = "btnSeven";
        const std::string slgOnRank = "btnSlgOnRank";
        // A corner group of function buttons.
        const auto group = [](std::string corner) {
            return eng::WidgetRow{std::move(corner), K::Registered, "UIHallMainFunc"};
        };
        return BindTable<U>{
            Bind::Widget(group(UnderRoot(kTopLeft)), &U::_goTopLeft),
            Bind::Object(playerInfo + "/imgCircleBg", &U::_imgCircleBg, &U::OnClickHead),
            Bind::Object(pop, &U::_goPopInfo),
            Bind::Widget(group(UnderRoot(kTopRight)), &U::_goTopRight),
            Bind::Widget(group(UnderRoot(kBotLeft)), &U::_goBotLeft),
            Bind::Widget(group(UnderRoot(kBotRight)), &U::_goBotRight),
            Bind::Widget(group(UnderRoot(kBotRightUp)), &U::_goBotRightUp),
            Bind::Object(UnderRoot("goMidLeft"), &U::_goMidLeft),
            Bind::Object("goHonor", &U::_goHonor),
            Bind::Image("imggoHonorIcon", &U::_imggoHonorIcon),
            Bind::Text("txtgoHonorCount", &U::_txtgoHonorCount),
            Bind::Text("txtLv", &U::_txtUserLv),
            Bind::Image("imgProcess", &U::_imgLvProc),
            Bind::Button(kAchivement, &U::_btnAchivement, &U::OnClickAchivement),
            Bind::Button(kEmail, &U::_btnEmail, &U::OnClickEmail),
            Bind::Image("imgVipBg", &U::_goVip),
            Bind::Text("txtVipLv", &U::_txtVipLv),
            Bind::Text("txtUserName", &U::_txtUserName),
            Bind::Object("goUnion", &U::_goUnion),
            Bind::Image("imgUnionIcon", &U::_imgUnionIcon),
            Bind::Text("txtUnionName", &U::_txtUnionName),
            Bind::Image("imgPlayerInfoDot", &U::_imgPlayerInfoDot),
            Bind::Text("txtJXLv", &U::_txtJXLv),
            Bind::Text(pop + "/txtUserId", &U::_txtUserId),
            Bind::Text(pop + "/txtUserName2", &U::_txtUserName2),
            Bind::Text(pop + "/txtUserLv", &U::_txtUserLv2),
            Bind::Text(pop + "/txtUnionName2", &U::_txtUnionName2),
            Bind::Button(pop + "/btnExitUnion", &U::_btnExit, &U::OnClickExitUnion),
            Bind::Text(pop + "/txtJXLv2", &U::_txtJXLv2),
            Bind::Image(pop + "/imgJXDot", &U::_imgJXDot),
            Bind::OnClick(pop + "/btnModifyName", &U::OnClickModifyName),
            Bind::OnClick(pop + "/btnKF", &U::OnClickKF),
            Bind::OnClick(pop + "/btnSetting", &U::OnClickSetting),
            Bind::OnClick(pop + "/btnJX", &U::OnClickJX),
            Bind::Part(pop + "/imgMiniGame", &U::miniGameBtnView),
            Bind::Button(pop + "/imgBg/btnMiniGame", &U::_btnMiniGame, &U::OnClickMiniGameView),
            Bind::Button(kChatButton, &U::_btnChat, &U::OnClickChat),
            Bind::Widget(eng::WidgetRow{kChat, K::Registered, "UIHallMainLastChat"}, &U::_goChat),
            Bind::Button(kShop, &U::_btnShop, &U::OnClickShop),
            Bind::Button("btnRefresh", &U::_btnRefresh, &U::OnClickRefresh),
            Bind::Image("imgArrow", &U::_imgArrow),
            Bind::Button(kFight, &U::_btnFight, &U::OnClickFight),
            Bind::Button("btnHome", &U::_btnHome, &U::OnClickHome),
            Bind::Button("btnRank", &U::_btnRank, &U::OnClickRank),
            Bind::Part("goR1", &U::_resR1),
            Bind::Part("goR2", &U::_resR2),
            Bind::Part("goR5", &U::_resR5),
            Bind::Part("goR6", &U::_resR6),
            Bind::Text(kCreditsCnt, &U::_txtCreditsCnt),
            Bind::Text(pvpScore + "/txtPVPScore", &U::_txtPVPScore),
            Bind::Text("txtTicketCnt", &U::_txtTicketCnt),
            Bind::Button(first, &U::_btnFirst, &U::OnClickFirst),
            Bind::Image(first + "/imgFirstRed", &U::_goFirstRed),
            Bind::Button(six, &U::_btnSix, &U::OnClickSix),
            Bind::Image(six + "/imgSixRed", &U::_goSixRed),
            Bind::Object(kBottom, &U::_goBottom),
            Bind::Object("goSeaMap", &U::seaMap_),
            Bind::Button("btnFreeAct", &U::_btnFreeAct, &U::OnClickFreeAct),
            Bind::Object(limitHero, &U::_goLimitHero),
            Bind::Button(limitHero + "/btnLimitHero", &U::_btnLimitHero, &U::OnClickLimitHero),
            Bind::Text(limitHero + "/txtLimitTimer", &U::_txtLimitTimer),
            Bind::Button(bomb, &U::_btnBomb, &U::OnClickBomb),
            Bind::Text(bomb + "/txtBombTimer", &U::_txtBombTimer),
            Bind::Button(festival, &U::_btnFestival, &U::OnClickFestival),
            Bind::Image(festival + "/imgFestivalDot", &U::_imgFestivalDot),
            Bind::Text(festival + "/txtFestivalTimer", &U::_txtFestivalTimer),
            Bind::Button(shovel, &U::_btnShovel, &U::OnClickShovel),
            Bind::Image(shovel + "/imgShovelRed", &U::_imgShovelRed),
            Bind::Button("btnBandit", &U::_btnBandit, &U::OnClickBandit),
            Bind::Text("txtTokenDrop", &U::_txtTokenDrop),
            Bind::Text("txtTokenDropCount", &U::_txtTokenDropCount),
            Bind::Button(seven, &U::_btnSeven, &U::OnClickSeven),
            Bind::Image(seven + "/imgSevenDot", &U::_imgSevenDot),
            Bind::Button(slgOnRank, &U::_btnSlgOnRank, &U::OnClickSlgOnRank),
            Bind::Image(slgOnRank + "/imgSlgOnRankDot", &U::_imgSlgOnRankRed),
            Bind::Object(kQuest, &U::_goQuest),
            Bind::Button(kRescue, &U::_btnOperationRescueBeauty, &U::OnOperationRescueBeauty),
            Bind::Button(kDefend, &U::_btnOperationDefendTarget, &U::OnOperationDefendTarget),
            Bind::OnClick("btnCharge", &U::OnClickCharge),
            Bind::OnClick("btnCharge2", &U::OnClickCharge2),
            Bind::OnClick("btnBag", &U::OnClickBag),
            Bind::OnClick("btnNotice", &U::OnClickNotice),
            Bind::OnClick(kSlgBattle, &U::OnClickSlgBattle),
        };
    }();
    return table;
}

// How the widgets are laid out: small cells over the map, the corner groups with their rows, toggles and templates,
// the chat strip's slots, the arena score's block, the count badges and the operation buttons' countdowns and dots.
const LayoutHintTable& UIHallMain::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // The screen stands over the map: small cells, the corner groups on the edge lines and the rest beside them,
        // so the map between them takes its taps.
        LayoutHintTable t{
            eng::WidgetRow{.name = "", .kind = K::Go, .type = {}, .cols = kHallColumns, .lines = kHallLines}};
        for (const auto& [at, pos] : Corners()) {
            t.push_back(FuncGroupHint(at, pos));
        }
        t.push_back(ChatStripHint());
        for (const std::string& slot : ChatSlots()) {
            t.push_back(eng::WidgetRow{slot, K::Txt, {}});
        }
        t.push_back(HintFor(kCreditsCnt));
        t.push_back(eng::WidgetRow{kPvpScore, K::Go, {}});
        t.push_back(HintWithParts(kBottom, {"UIMainFunButtonInfo"}));
        t.push_back(HintWithParts(kQuest, {"UIHallMainQuestIcon"}));
        t.push_back(HintWithParts(kRescue, {"OperationRescueBeautyBtnInfo"}));
        t.push_back(HintWithParts(kDefend, {"OperationDefendTargetBtnInfo"}));
        // ---- the corner groups of function buttons, their templates and the top-right group's war box
        t.push_back(HintFor(kSlgBattle));
        Append(t, FuncGroupParts());
        // The count badges under their buttons: the shop button has the shop badge with its count.
        for (const std::string button : {kAchivement, kEmail, kChatButton, kShop, kFight}) {
            const std::string badge = button + "/img" + button.substr(3) + "Red";
            t.push_back(eng::WidgetRow{badge, K::Registered, "UIHallMainRedItem"});
            t.push_back(eng::WidgetRow{badge + "/txt" + button.substr(3) + "Red", K::Txt, {}});
        }
        // The operation buttons' countdowns and red dots come last, so the built-in layout keeps every other
        // widget's place on the grid.
        for (const std::string button : {kRescue, kDefend}) {
            t.push_back(eng::WidgetRow{button + "/txtTimer", K::Txt, {}});
            t.push_back(eng::WidgetRow{button + "/imgRed", K::Img, {}});
        }
        return t;
    }();
    return hints;
}

void UIHallMain::RegisterClass() {
    RegisterBoundWithHints<UIHallMain, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

UIHallMain::UIHallMain() = default;
UIHallMain::~UIHallMain() = default;

UIHallMain* UIHallMain::Instance() {
    UIHallMain* screen = State()._instance.get();
    return screen && !screen->disposed() ? screen : nullptr;
}

// The widgets are bound by now (see `Bindings`); what stays here is what creation does with them.
void UIHallMain::Awake() {
    CGameUI::Awake();
    IsMainFace = true;
    _achivementTips = BadgeOf(_btnAchivement);
    _mailTips = BadgeOf(_btnEmail);
    SetRed(_mailTips, 0);
    _goUnionExit = _btnExit ? &_btnExit->GameObject() : nullptr;
    _chatTips = BadgeOf(_btnChat);
    _shopRedItem = BadgeOf(_btnShop);
    SetShown(_imgArrow, false);
    _fightTips = BadgeOf(_btnFight);
    SetShown(_goBottom, false);
    if (_goBottom) {
        if (const eng::UiType* bar = eng::UiTypeTable::Instance().Find("UIMainFunButtonInfo")) {
            _funBtnInfo = bar->find(*_goBottom);
        }
    }

    RefreshContent();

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
    questIcon_ = _goQuest ? _goQuest->GetComponent<UIHallMainQuestIcon>() : nullptr;

    SeaMapMgrPort::Current()->InitSeaMap();
    MiniBattleChooseMgrPort::Current()->InitMap();
    _bombConfig = JCManager::Instance()->GetConfig<JCOnlineGiftPack>();
    SeaMapMgrPort::Current()->SetUIBackToSeaMap(false);
    SeaMapMgrPort::Current()->EnterSeaMap(false);

    // The part components in the order creation collects them: the corner groups, then the trigger gift and the
    // trigger guide on the top-right corner. A type not registered yet finds nothing.
    const std::pair<eng::SceneObject*, const char*> coms[] = {
        {_goTopLeft, "UIHallMainFunc"},          {_goTopRight, "UIHallMainFunc"},
        {_goBotLeft, "UIHallMainFunc"},          {_goBotRight, "UIHallMainFunc"},
        {_goBotRightUp, "UIHallMainFunc"},       {_goTopRight, "UIHallMainTriggerGift"},
        {_goTopRight, "UIHallMainTriggerGuide"},
    };
    for (const auto& [at, typeName] : coms) {
        const eng::UiType* type = eng::UiTypeTable::Instance().Find(typeName);
        if (at && type) {
            if (auto* com = dynamic_cast<UIHallMainComBase*>(type->find(*at))) {
                _allComUI.push_back(com);
            }
        }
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
    return _imgCircleBg ? _imgCircleBg->transform().position() : eng::Vector3{};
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
    const std::vector<BuildingData*> repairing = buildings->RepairingBuildings();
    if (repairing.empty()) {
        return;
    }
    DialogContext context;
    context.customContex = repairing.front()->shared_from_this();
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
