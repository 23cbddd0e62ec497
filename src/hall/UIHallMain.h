// The hall's main screen: the face the player comes back to between every other screen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/HallState.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/LayoutSynthesizer.h"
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
template <class Owner>
struct BoundWidget;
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
    /// World position of the head frame (flying item icons); the origin without it.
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

    // ---- the non-widget state the views and tests read
    int64_t _getPlayerTime = 0;                     ///< server second of the last accepted sea refresh
    PlayerInfo* _playerInfo = nullptr;              ///< the own player's record
    std::shared_ptr<JCOnlineGiftPack> _bombConfig;  ///< the online gift packs
    bool _bRecShop = false;                         ///< the idle hint arrow is shown
    bool _bCheckRecShop = false;                    ///< the idle check runs
    float _lastTouchTime = 0;                       ///< real seconds of the last touch the idle check saw
    std::vector<int64_t> _previewList;              ///< heroes of the last new-hero notice

    // ---- hosted parts: the quest icon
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
    /// The action bar's part, or null.
    [[nodiscard]] UIMainFunButtonInfo* FunButtonInfo() const;

    /// The hosted part components, in the order they were collected.
    [[nodiscard]] const std::vector<UIHallMainComBase*>& AllComUI() const { return _allComUI; }

    // ---- the widgets, for the roads and tests that look at the screen (null when the layout lacks one)
    [[nodiscard]] MiniGameBtnView* MiniGameView() const { return miniGameBtnView; }
    [[nodiscard]] eng::SceneObject* GoHonor() const { return _goHonor; }
    [[nodiscard]] eng::Text* TxtUserLv() const { return _txtUserLv; }
    [[nodiscard]] eng::Button* BtnAchivement() const { return _btnAchivement; }  ///< (sic)
    [[nodiscard]] eng::Button* BtnEmail() const { return _btnEmail; }
    [[nodiscard]] UIHallMainRedItem* MailTips() const { return _mailTips; }
    [[nodiscard]] eng::SceneObject* GoVip() const { return _goVip; }
    [[nodiscard]] eng::Text* TxtVipLv() const { return _txtVipLv; }
    [[nodiscard]] eng::Text* TxtUserName() const { return _txtUserName; }
    [[nodiscard]] eng::SceneObject* GoUnion() const { return _goUnion; }
    [[nodiscard]] eng::Image* ImgUnionIcon() const { return _imgUnionIcon; }
    [[nodiscard]] eng::Text* TxtUnionName() const { return _txtUnionName; }
    [[nodiscard]] eng::Text* TxtJXLv() const { return _txtJXLv; }
    [[nodiscard]] eng::SceneObject* GoPopInfo() const { return _goPopInfo; }
    [[nodiscard]] eng::SceneObject* GoUnionExit() const { return _goUnionExit; }
    [[nodiscard]] eng::Text* TxtJXLv2() const { return _txtJXLv2; }
    [[nodiscard]] eng::Button* BtnChat() const { return _btnChat; }
    [[nodiscard]] UIHallMainRedItem* ChatTips() const { return _chatTips; }
    [[nodiscard]] eng::SceneObject* GoChat() const { return _goChat; }
    [[nodiscard]] eng::Button* BtnShop() const { return _btnShop; }
    [[nodiscard]] UIHallMainRedItem* ShopRedItem() const { return _shopRedItem; }
    [[nodiscard]] eng::Button* BtnRefresh() const { return _btnRefresh; }
    [[nodiscard]] eng::SceneObject* ImgArrow() const { return _imgArrow; }
    [[nodiscard]] eng::Button* BtnFight() const { return _btnFight; }
    [[nodiscard]] UIHallMainRedItem* FightTips() const { return _fightTips; }
    [[nodiscard]] eng::Button* BtnHome() const { return _btnHome; }
    [[nodiscard]] eng::Button* BtnRank() const { return _btnRank; }
    [[nodiscard]] eng::SceneObject* GoTopRight() const { return _goTopRight; }
    [[nodiscard]] UIHallMainResItem* ResR1() const { return _resR1; }
    [[nodiscard]] UIHallMainResItem* ResR2() const { return _resR2; }
    [[nodiscard]] UIHallMainResItem* ResR5() const { return _resR5; }
    [[nodiscard]] UIHallMainResItem* ResR6() const { return _resR6; }
    [[nodiscard]] eng::Text* TxtCreditsCnt() const { return _txtCreditsCnt; }
    [[nodiscard]] eng::Text* TxtPVPScore() const { return _txtPVPScore; }
    [[nodiscard]] eng::Text* TxtTicketCnt() const { return _txtTicketCnt; }
    [[nodiscard]] eng::SceneObject* GoBottom() const { return _goBottom; }
    [[nodiscard]] eng::Button* BtnFreeAct() const { return _btnFreeAct; }
    [[nodiscard]] eng::SceneObject* GoLimitHero() const { return _goLimitHero; }
    [[nodiscard]] eng::Text* TxtLimitTimer() const { return _txtLimitTimer; }
    [[nodiscard]] eng::Button* BtnBomb() const { return _btnBomb.get(); }
    [[nodiscard]] eng::Text* TxtBombTimer() const { return _txtBombTimer.get(); }
    [[nodiscard]] eng::Button* BtnFestival() const { return _btnFestival; }
    [[nodiscard]] eng::Text* TxtFestivalTimer() const { return _txtFestivalTimer; }
    [[nodiscard]] eng::Button* BtnShovel() const { return _btnShovel; }
    [[nodiscard]] eng::Image* ImgShovelRed() const { return _imgShovelRed; }
    [[nodiscard]] eng::Button* BtnBandit() const { return _btnBandit; }
    [[nodiscard]] eng::Text* TxtTokenDrop() const { return _txtTokenDrop; }
    [[nodiscard]] eng::Text* TxtTokenDropCount() const { return _txtTokenDropCount; }
    [[nodiscard]] eng::Button* BtnSeven() const { return _btnSeven; }
    [[nodiscard]] eng::Button* BtnSlgOnRank() const { return _btnSlgOnRank; }
    [[nodiscard]] eng::SceneObject* GoQuest() const { return _goQuest; }
    [[nodiscard]] eng::SceneObject* BtnMiniGame() const { return _btnMiniGame; }
    [[nodiscard]] eng::Button* BtnOperationRescueBeauty() const { return _btnOperationRescueBeauty; }
    [[nodiscard]] eng::Button* BtnOperationDefendTarget() const { return _btnOperationDefendTarget; }
    [[nodiscard]] UIHallMainQuestIcon* QuestIcon() const { return questIcon_; }

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The screen's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHallMain>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    // ---- the widgets (null when the layout lacks them); the world-map HUD shows and hides the view's buttons
    eng::SceneObject* _imgCircleBg = nullptr;  ///< the head frame: the head pop-up, and where flying items land
    eng::SceneObject* _goHonor = nullptr;      ///< honour block, shown on the sea view only
    eng::Image* _imggoHonorIcon = nullptr;
    eng::Text* _txtgoHonorCount = nullptr;       ///< the player's honour
    MiniGameBtnView* miniGameBtnView = nullptr;  ///< the mini-game entry view of the head pop-up
    eng::SceneObject* _goTopLeft = nullptr;
    eng::Text* _txtUserLv = nullptr;               ///< player level
    eng::Image* _imgLvProc = nullptr;              ///< experience fill
    eng::Button* _btnAchivement = nullptr;         ///< (sic)
    UIHallMainRedItem* _achivementTips = nullptr;  ///< its badge (sic)
    eng::Button* _btnEmail = nullptr;
    UIHallMainRedItem* _mailTips = nullptr;  ///< its badge
    eng::SceneObject* _goVip = nullptr;
    eng::Text* _txtVipLv = nullptr;
    eng::Text* _txtUserName = nullptr;
    eng::SceneObject* _goUnion = nullptr;  ///< alliance badge
    eng::Image* _imgUnionIcon = nullptr;
    eng::Text* _txtUnionName = nullptr;
    eng::Image* _imgPlayerInfoDot = nullptr;
    eng::Text* _txtJXLv = nullptr;           ///< military rank, short title
    eng::SceneObject* _goPopInfo = nullptr;  ///< head pop-up
    eng::Text* _txtUserId = nullptr;
    eng::Text* _txtUserName2 = nullptr;
    eng::Text* _txtUserLv2 = nullptr;
    eng::Text* _txtUnionName2 = nullptr;
    eng::SceneObject* _goUnionExit = nullptr;  ///< as an object
    eng::Text* _txtJXLv2 = nullptr;            ///< military rank, long title
    eng::Image* _imgJXDot = nullptr;
    eng::SceneObject* _goMidLeft = nullptr;
    eng::Button* _btnChat = nullptr;
    UIHallMainRedItem* _chatTips = nullptr;  ///< its badge
    eng::SceneObject* _goChat = nullptr;     ///< hidden while something is selected
    eng::SceneObject* _goBotLeft = nullptr;
    eng::Button* _btnShop = nullptr;
    UIHallMainRedItem* _shopRedItem = nullptr;  ///< its badge: buildings that can be built
    eng::Button* _btnRefresh = nullptr;         ///< sea-map refresh
    eng::SceneObject* _imgArrow = nullptr;      ///< idle hint, hidden at creation
    eng::SceneObject* _goBotRight = nullptr;
    eng::Button* _btnFight = nullptr;
    UIHallMainRedItem* _fightTips = nullptr;  ///< its badge
    eng::Button* _btnHome = nullptr;
    eng::Button* _btnRank = nullptr;
    eng::SceneObject* _goTopRight = nullptr;
    UIHallMainResItem* _resR1 = nullptr;
    UIHallMainResItem* _resR2 = nullptr;
    UIHallMainResItem* _resR5 = nullptr;
    UIHallMainResItem* _resR6 = nullptr;
    eng::Text* _txtCreditsCnt = nullptr;
    eng::Text* _txtPVPScore = nullptr;  ///< its parent is the arena block
    eng::Text* _txtTicketCnt = nullptr;
    eng::Button* _btnFirst = nullptr;
    eng::SceneObject* _goFirstRed = nullptr;
    eng::Button* _btnSix = nullptr;
    eng::SceneObject* _goSixRed = nullptr;
    eng::SceneObject* _goBottom = nullptr;  ///< action bar area
    eng::Component* _funBtnInfo = nullptr;  ///< action bar, when it has one
    eng::SceneObject* seaMap_ = nullptr;    ///< `_SeaMap`:
    eng::Button* _btnExit = nullptr;
    eng::Button* _btnFreeAct = nullptr;
    eng::SceneObject* _goLimitHero = nullptr;
    eng::Button* _btnLimitHero = nullptr;
    eng::Text* _txtLimitTimer = nullptr;
    eng::Ref<eng::Button> _btnBomb;     ///< the online gift: a handle, as the shake outlives a button that goes
    eng::Ref<eng::Text> _txtBombTimer;  ///< its countdown, below it
    eng::Button* _btnFestival = nullptr;
    eng::Image* _imgFestivalDot = nullptr;
    eng::Text* _txtFestivalTimer = nullptr;
    eng::Button* _btnShovel = nullptr;
    eng::Image* _imgShovelRed = nullptr;
    eng::Button* _btnBandit = nullptr;
    eng::Text* _txtTokenDrop = nullptr;
    eng::Text* _txtTokenDropCount = nullptr;
    eng::Button* _btnSeven = nullptr;
    eng::Image* _imgSevenDot = nullptr;
    eng::Button* _btnSlgOnRank = nullptr;
    eng::Image* _imgSlgOnRankRed = nullptr;
    eng::SceneObject* _goQuest = nullptr;      ///< the chapter quest icon's object
    eng::SceneObject* _btnMiniGame = nullptr;  ///< the mini-game button of the head pop-up
    eng::Button* _btnOperationRescueBeauty = nullptr;
    eng::Button* _btnOperationDefendTarget = nullptr;
    eng::SceneObject* _goBotRightUp = nullptr;  ///< the corner group above the bottom-right one
    UIHallMainQuestIcon* questIcon_ = nullptr;  ///< `_goQuest` as the quest icon, when it carries one
    void Update() override;                     ///< the idle hint, each frame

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
