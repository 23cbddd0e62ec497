// The hall's main screen: the face the player comes back to between every other screen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/HallState.h"
#include "engine/math/Vector3.h"
#include "engine/routine/RoutineHandle.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Routine;
class Tween;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class MiniGameBtnView;
class PlayerInfo;
struct HeroPayState;
class UIHallMainQuestIcon;
class UIHallMainRedItem;
class UIHallMainResItem;
class UIMainFunButtonInfo;
struct JCOnlineGiftPack;

/// A part component the hall screen hosts (the corner groups, the trigger gift and guide): the
/// screen drives these three steps in the order it collected them.
class UIHallMainComBase {
public:
    virtual ~UIHallMainComBase() = default;
    /// The screen was shown.
    virtual void OnUIEnable() = 0;
    /// The screen was hidden.
    virtual void OnUIDisable() = 0;
    /// The screen is being destroyed.
    virtual void Dispose() = 0;
};

/// The hall's main face: head block, resource bar, badges, the corner buttons and the home, sea
/// and mini-battle views. The hall state opens it on entry; each showing subscribes and refreshes
/// everything, each hiding drops the subscriptions. The world-map HUD derives from it and
/// replaces the six own virtual operations but `RefreshRes`.
class UIHallMain : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Hall/UIHallMain";  ///< layout

    /// The hall view the screen shows (the hall state's own enumeration).
    using EMainState = wendle::EMainState;
    /// The window the hall reopens when it is shown again after a fight.
    enum class EMainOpenWindow : int32_t {
        None = 0,              ///< none
        HeroBattleGround = 1,  ///< the hero battle ground
        BossBattleGround = 2,  ///< the alliance boss fight
        PvE = 3,               ///< the campaign
        PvENormal = 4,         ///< the normal campaign
        GVG = 5,               ///< the alliance war
    };

    /// The head pop-up's path to the mini-game view.
    static constexpr const char* kMiniGameViewPath = "goRoot/goTopLeft/goPlayerInfo/goPopInfo/imgMiniGame";
    /// The head pop-up's path to the mini-game button.
    static constexpr const char* kMiniGameBtnPath = "goRoot/goTopLeft/goPlayerInfo/goPopInfo/imgBg/btnMiniGame";

    UIHallMain();
    ~UIHallMain() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }
    /// Each showing subscribes, reopens the hall's remembered window and refreshes everything.
    void OnUIEnable() override;
    /// Each hiding drops every subscription and leaves the sea map.
    void OnUIDisable() override;

    /// The screen made last, or null.
    [[nodiscard]] static UIHallMain* Instance();
    /// How many times the screen was shown since it was made.
    [[nodiscard]] int32_t ShowCount() const { return showCount_; }

    // ---- services to other code
    /// World position of the head frame "imgCircleBg" (flying item icons); the origin without it.
    [[nodiscard]] eng::Vector3 GetPropItemMoveEndPos();
    /// World position of the counter of item type `type`: R1, R2, R5 and credits have theirs,
    /// every other type (R6 included) the head frame's.
    [[nodiscard]] eng::Vector3 GetResMoveEndPos(int32_t type);
    /// The achievement button's rectangle, or null.
    [[nodiscard]] eng::RectTransform* GetAchievementBtnPos();
    /// `_OnClickHome()`: to the home view.
    void GoHomeMap();
    /// To the sea view without the fight button's extra steps.
    void GoSeaMap();

    // ---- the own virtual operations, in slot order
    virtual void RefreshButtons();          ///< `_RefreshButtons`: the buttons of the view
    virtual void RefreshRes(bool bChange);  ///< `_RefreshRes`: the four resource counters
    virtual void CheckBomb();               ///< `_CheckBomb`: the online-gift entry
    virtual void CheckPVPActivity();        ///< `_CheckPVPActivity`: the arena score block
    virtual void OnClickRefresh();          ///< `_OnClickRefresh`: the sea-map refresh
    virtual void OnClickHome();             ///< `_OnClickHome`: to the home view

    // ---- refresh routines
    void RefreshContent();         ///< `_RefreshContent`: the full refresh
    void RefreshPlayerInfo();      ///< `_RefreshPlayerInfo`: the head block
    void RefreshVipInfo();         ///< `_RefreshVipInfo`: the military rank
    void RefreshVipDot();          ///< `_RefreshVipDot`
    void RefreshPlayerInfoDot();   ///< `_RefreshPlayerInfoDot`
    void RefreshCredits();         ///< `_RefreshCredits`: credits and tickets
    void RefreshShopTips();        ///< `_RefreshShopTips`
    void RefreshAchivementTips();  ///< `_RefreshAchivementTips` (sic)
    void RefreshMailTips();        ///< `_RefreshMailTips`
    void RefreshAttackedTips();    ///< `_RefreshAttackedTips`: the fight button's badge
    void RefreshFirstSix();        ///< `_RefreshFirstSix`: the two purchase entries
    void ShowRewardInfo();         ///< shows the queued reward notices
    void RefreshChatTips() {}      ///< `_RefreshChatTips`: kept empty, the chat badge is not counted
    void RefreshFunBtns() {}       ///< `_RefreshFunBtns`: kept empty
    void RefreshSeaView() {}       ///< `_RefreshSeaView`: kept empty

    // ---- buttons
    void CancelSelBuilingOrUnit();  ///< `_CancelSelBuilingOrUnit` (sic): drops the map selection
    void OnClickHead();             ///< `_OnClickHead`
    void OnClickAchivement();       ///< `_OnClickAchivement` (sic)
    void OnClickEmail();            ///< `_OnClickEmail`
    void OnClickModifyName();       ///< `_OnClickModifyName`
    void OnClickExitUnion();        ///< `_OnClickExitUnion`: leave or disband after confirmation
    void OnClickKF();               ///< `_OnClickKF`
    void OnClickSetting();          ///< `_OnClickSetting`
    void OnClickBag();              ///< `_OnClickBag`
    void OnClickNotice();           ///< `_OnClickNotice`
    void OnClickJX();               ///< `_OnClickJX`
    void OnClickChat();             ///< `_OnClickChat`
    void OnClickShop();             ///< `_OnClickShop`
    void OnClickCharge();           ///< `_OnClickCharge`
    void OnClickCharge2();          ///< `_OnClickCharge2`
    void OnClickFirst();            ///< `_OnClickFirst`
    void OnClickSix();              ///< `_OnClickSix`: the hero purchase on its tab
    /// The hero purchase's tab from its two purchases: the first whose reward is due, else the
    /// second when only the first is paid, else the first.
    [[nodiscard]] static int32_t SixPayTab(const HeroPayState& first, const HeroPayState& second);
    void OnClickRank();              ///< `_OnClickRank`
    void OnClickFreeAct();           ///< `_OnClickFreeAct`
    void OnClickLimitHero();         ///< `_OnClickLimitHero`
    void OnClickBomb();              ///< `_OnClickBomb`
    void OnClickFestival();          ///< `_OnClickFestival`
    void OnClickBandit();            ///< `_OnClickBandit`: with its level and alliance gates
    void OnClickSeven();             ///< `_OnClickSeven`
    void OnClickShovel();            ///< `_OnClickShovel`
    void OnClickSlgOnRank();         ///< `_OnClickSlgOnRank`
    void OnClickSlgBattle() {}       ///< `_OnClickSlgBattle`: does nothing
    void OnOperationRescueBeauty();  ///< opens the rescue event
    void OnOperationDefendTarget();  ///< opens the defend-target event

    // ---- views
    void OnClickFight();                                         ///< `_OnClickFight`: to the sea view
    void OnClickMiniGameView();                                  ///< `_OnClickMiniGameView`
    void OnClickMiniGame(int32_t type);                          ///< `_OnClickMiniGame`: to the MiniBattle view
    void PlayBuildingSelAudio(int64_t buildingId);               ///< `_PlayBuildingSelAudio`
    void PlayUnitSelVoice(const std::vector<int64_t>& unitIds);  ///< `_PlayUnitSelVoice`

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Fills the hall-main port: the task manager's go-to actions reach `Instance` through it.
    static void InstallPort();

    // ---- the widgets (null when the layout lacks them)
    eng::SceneObject* _goHonor = nullptr;              ///< "goHonor": honour block, shown on the sea view only
    eng::Image* _imggoHonorIcon = nullptr;             ///< "imggoHonorIcon"
    eng::Text* _txtgoHonorCount = nullptr;             ///< "txtgoHonorCount": the player's honour
    int64_t _getPlayerTime = 0;                        ///< server second of the last accepted sea refresh
    MiniGameBtnView* miniGameBtnView = nullptr;        ///< the mini-game entry view of the head pop-up
    eng::SceneObject* _goTopLeft = nullptr;            ///< "goTopLeft"
    eng::Text* _txtUserLv = nullptr;                   ///< "txtLv": player level
    eng::Image* _imgLvProc = nullptr;                  ///< "imgProcess": experience fill
    eng::Button* _btnAchivement = nullptr;             ///< "btnAchivement" (sic)
    UIHallMainRedItem* _achivementTips = nullptr;      ///< its badge (sic)
    eng::Button* _btnEmail = nullptr;                  ///< "btnEmail"
    UIHallMainRedItem* _mailTips = nullptr;            ///< its badge
    eng::SceneObject* _goVip = nullptr;                ///< "imgVipBg"
    eng::Text* _txtVipLv = nullptr;                    ///< "txtVipLv"
    eng::Text* _txtUserName = nullptr;                 ///< "txtUserName"
    eng::SceneObject* _goUnion = nullptr;              ///< "goUnion": alliance badge
    eng::Image* _imgUnionIcon = nullptr;               ///< "imgUnionIcon"
    eng::Text* _txtUnionName = nullptr;                ///< "txtUnionName"
    eng::Image* _imgPlayerInfoDot = nullptr;           ///< "imgPlayerInfoDot"
    eng::Text* _txtJXLv = nullptr;                     ///< "txtJXLv": military rank, short title
    eng::SceneObject* _goPopInfo = nullptr;            ///< "goPopInfo": head pop-up
    eng::Text* _txtUserId = nullptr;                   ///< "txtUserId"
    eng::Text* _txtUserName2 = nullptr;                ///< "txtUserName2"
    eng::Text* _txtUserLv2 = nullptr;                  ///< "txtUserLv"
    eng::Text* _txtUnionName2 = nullptr;               ///< "txtUnionName2"
    eng::SceneObject* _goUnionExit = nullptr;          ///< "btnExitUnion" as an object
    eng::Text* _txtJXLv2 = nullptr;                    ///< "txtJXLv2": military rank, long title
    eng::Image* _imgJXDot = nullptr;                   ///< "imgJXDot"
    eng::SceneObject* _goMidLeft = nullptr;            ///< "goMidLeft"
    eng::Button* _btnChat = nullptr;                   ///< "btnChat"
    UIHallMainRedItem* _chatTips = nullptr;            ///< its badge
    eng::SceneObject* _goChat = nullptr;               ///< "goChat": hidden while something is selected
    eng::SceneObject* _goBotLeft = nullptr;            ///< "goBotLeft"
    eng::Button* _btnShop = nullptr;                   ///< "btnShop"
    UIHallMainRedItem* _shopRedItem = nullptr;         ///< its badge: buildings that can be built
    eng::Button* _btnRefresh = nullptr;                ///< "btnRefresh": sea-map refresh
    eng::SceneObject* _imgArrow = nullptr;             ///< "imgArrow": idle hint, hidden at creation
    eng::SceneObject* _goBotRight = nullptr;           ///< "goBotRight"
    eng::Button* _btnFight = nullptr;                  ///< "btnFight"
    UIHallMainRedItem* _fightTips = nullptr;           ///< its badge
    eng::Button* _btnHome = nullptr;                   ///< "btnHome"
    eng::Button* _btnRank = nullptr;                   ///< "btnRank"
    eng::SceneObject* _goTopRight = nullptr;           ///< "goTopRight"
    UIHallMainResItem* _resR1 = nullptr;               ///< "goR1"
    UIHallMainResItem* _resR2 = nullptr;               ///< "goR2"
    UIHallMainResItem* _resR5 = nullptr;               ///< "goR5"
    UIHallMainResItem* _resR6 = nullptr;               ///< "goR6"
    eng::Text* _txtCreditsCnt = nullptr;               ///< "txtCreditsCnt"
    eng::Text* _txtPVPScore = nullptr;                 ///< "txtPVPScore": its parent is the arena block
    eng::Text* _txtTicketCnt = nullptr;                ///< "txtTicketCnt"
    eng::Button* _btnFirst = nullptr;                  ///< "btnFirst"
    eng::SceneObject* _goFirstRed = nullptr;           ///< "imgFirstRed"
    eng::Button* _btnSix = nullptr;                    ///< "btnSix"
    eng::SceneObject* _goSixRed = nullptr;             ///< "imgSixRed"
    eng::SceneObject* _goBottom = nullptr;             ///< "goBottom": action bar area
    eng::Component* _funBtnInfo = nullptr;             ///< "goBottom"'s action bar, when it has one
    eng::SceneObject* seaMap_ = nullptr;               ///< `_SeaMap`: "goSeaMap"
    PlayerInfo* _playerInfo = nullptr;                 ///< the own player's record
    eng::Button* _btnExit = nullptr;                   ///< "btnExitUnion"
    eng::Button* _btnFreeAct = nullptr;                ///< "btnFreeAct"
    eng::SceneObject* _goLimitHero = nullptr;          ///< "goLimitHero"
    eng::Button* _btnLimitHero = nullptr;              ///< "btnLimitHero"
    eng::Text* _txtLimitTimer = nullptr;               ///< "txtLimitTimer"
    std::shared_ptr<JCOnlineGiftPack> _bombConfig;     ///< the online gift packs
    eng::Button* _btnBomb = nullptr;                   ///< "btnBomb"
    eng::Text* _txtBombTimer = nullptr;                ///< "txtBombTimer"
    eng::Button* _btnFestival = nullptr;               ///< "btnFestival"
    eng::Image* _imgFestivalDot = nullptr;             ///< "imgFestivalDot"
    eng::Text* _txtFestivalTimer = nullptr;            ///< "txtFestivalTimer"
    eng::Button* _btnShovel = nullptr;                 ///< "btnShovel"
    eng::Image* _imgShovelRed = nullptr;               ///< "imgShovelRed"
    eng::Button* _btnBandit = nullptr;                 ///< "btnBandit"
    eng::Text* _txtTokenDrop = nullptr;                ///< "txtTokenDrop"
    eng::Text* _txtTokenDropCount = nullptr;           ///< "txtTokenDropCount"
    eng::Button* _btnSeven = nullptr;                  ///< "btnSeven"
    eng::Image* _imgSevenDot = nullptr;                ///< "imgSevenDot"
    eng::Button* _btnSlgOnRank = nullptr;              ///< "btnSlgOnRank"
    eng::Image* _imgSlgOnRankRed = nullptr;            ///< "imgSlgOnRankDot"
    eng::SceneObject* _goQuest = nullptr;              ///< "goQuest": the chapter quest icon's object
    eng::SceneObject* _btnMiniGame = nullptr;          ///< the mini-game button of the head pop-up
    eng::Button* _btnOperationRescueBeauty = nullptr;  ///< "btnOperationRescueBeauty"
    eng::Button* _btnOperationDefendTarget = nullptr;  ///< "btnDefendTarget"
    bool _bRecShop = false;                            ///< the idle hint arrow is shown
    bool _bCheckRecShop = false;                       ///< the idle check runs
    float _lastTouchTime = 0;                          ///< real seconds of the last touch the idle check saw
    std::vector<int64_t> _previewList;                 ///< heroes of the last new-hero notice

    // ---- hosted parts: the quest icon
    UIHallMainQuestIcon* questIcon_ = nullptr;  ///< `_goQuest` as the quest icon, when "goQuest" carries one
    // ---- the activity entries, their timers, the idle hint and the new-hero preview
    static constexpr float kActiveRetrySeconds = 15;    ///< the wait before asking a failed configuration again
    static constexpr float kBombDueSeconds = 0.35f;     ///< the online gift's step while it can be taken
    static constexpr float kEntryTickSeconds = 1;       ///< the other countdown steps
    static constexpr float kHeroPreviewSeconds = 0.4f;  ///< the wait before the new-hero preview
    static constexpr double kIdleHintSeconds = 10;      ///< real seconds without a touch before the hint
    static constexpr int32_t kIdleHintEndLevel = 10;    ///< the level that ends the idle check
    static constexpr const char* kBanditTokenKey = "bandit_tips19";  ///< the token count's text
    /// `_OnActiveCenter`: the activity configuration arrived; every entry is checked, and with
    /// `openDialog` the activity centre opens.
    void OnActiveCenter(bool openDialog);
    /// `_OnActiveCenterFail`: without `openDialog` the configuration is asked again 15 s later.
    void OnActiveCenterFail(bool openDialog);
    void CheckLimit();          ///< `_CheckLimit`: the limited-hero entry
    void CheckFestival();       ///< `_CheckFestival`: the festival entry
    void CheckFestivalDot();    ///< `_CheckFestivalDot`: the festival's red-dot counts
    void CheckShovel();         ///< `_CheckShovel`: the treasure-dig entry
    void CheckBandit();         ///< `_CheckBandit`: the bandit entry and the daily token drop
    void CheckSeven();          ///< `_CheckSeven`: the seven-day sign-in entry
    void CheckSlgOnRank();      ///< `_CheckSlgOnRank`: the world-map ranking entry
    void UpdateMainHeroIcon();  ///< the limited hero's picture by the same hero rule
    void RefershFestivalDot();  ///< the festival dot from its four counts (sic)
    void RefershSevenDot();     ///< the seven-day dot (sic)
    /// The alliance's notice of `type` (`AllianceNtf_eType`): the bandit button on a bandit notice.
    void OnAllianceNtf(int32_t type);
    /// A notice of new heroes: the preview of the list 0.4 s later.
    void OnHeroChangeList(const std::vector<int64_t>& newHero);
    /// `_ShowHeroPreview`: the preview of `_previewList` when it holds a hero of quality 3 or more.
    void ShowHeroPreview();
    /// The limited hero's id by the open activity types; 0 when neither is open.
    [[nodiscard]] static int32_t LimitHeroId();
    /// The online gift's shake; null while none runs.
    [[nodiscard]] const eng::Tween* BombTween() const { return _bombTween.get(); }
    /// Whether the limited-hero and festival countdowns run.
    [[nodiscard]] bool LimitTimerRuns() const { return limitRun_ != 0; }
    [[nodiscard]] bool FestivalTimerRuns() const { return festivalRun_ != 0; }

    // ---- hosted parts: the action bar
    /// "goBottom"'s action bar, or null.
    [[nodiscard]] UIMainFunButtonInfo* FunButtonInfo() const;

    /// The hosted part components, in the order they were collected.
    [[nodiscard]] const std::vector<UIHallMainComBase*>& AllComUI() const { return _allComUI; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;  ///< the idle hint, each frame

private:
    void Subscribe();                                      ///< the enable step's subscriptions, in order
    void CheckRepair();                                    ///< the repair notice, once per building manager
    void ShowHonor(bool inHome);                           ///< the alliance badge and honour block of a view
    void EnterMiniOrSea();                                 ///< the steps the sea and mini views share before their own
    void OnSelectBuild(int64_t buildingId, bool hasData);  ///< a building was selected
    void OnSelectUnit(const std::shared_ptr<std::vector<int64_t>>& ids);  ///< units were selected
    void OnUnSelect();                                                    ///< the selection ended

    // ---- the activity entries' routines and their state
    void SubscribeEntries();                           ///< the entries' subscriptions of the enable step
    void StopEntries();                                ///< the disable step's end of the entries' timers
    eng::Routine OnBombTimer();                        ///< the online gift's countdown and shake
    eng::Routine OnLimitTimer();                       ///< the limited hero's countdown
    eng::Routine OnFestivalTimer();                    ///< the festival's countdown
    eng::Routine ReActiveRequest(float delayTime);     ///< asks the configuration again after `delayTime`
    eng::Routine ShowHeroPreviewAfter(float seconds);  ///< one notice's preview run
    void ShowRecShop(bool show);                       ///< `_ShowRecShop`: the idle hint's arrow
    void StopShake();                                  ///< ends the online gift's shake, upright again
    eng::Ref<eng::Tween> _bombTween;                   ///< the online gift's shake; null while none runs
    eng::RoutineHandle bombTimer_;                     ///< `OnBombTimer` while it runs
    eng::RoutineHandle limitTimer_;                    ///< `OnLimitTimer` while it runs
    eng::RoutineHandle festivalTimer_;                 ///< `OnFestivalTimer` while it runs
    int32_t limitRun_ = 0;                             ///< the running `OnLimitTimer`'s token; 0 while none runs
    int32_t festivalRun_ = 0;                          ///< the running `OnFestivalTimer`'s token; 0 while none runs
    int32_t runTokens_ = 0;                            ///< the last token given

    std::vector<UIHallMainComBase*> _allComUI;  ///< the hosted part components
    int32_t showCount_ = 0;                     ///< see ShowCount
};

}  // namespace wendle
