// The tutorial manager: the player's tutorial progress, its reports to the server, the hall guides' starters and the
// scripted player of the tutorial battle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "guide/tutorial/ETeachPhase.h"

namespace wendle {

struct BaseMapBuildData;
struct CJsonBattleResult;
struct CJsonPlayer;
struct MsgRspLogin;
class CSTcpMsg;
class LoginFanOut;

/// The one place where the tutorial progress changes, is sent to the server and is read by the rest of the client.
/// Made on first access; it lives until the process ends, and a logout drops only the scripted battle player.
class GuideMgr : public Singleton<GuideMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// Where the scripted defender of the tutorial battle is stored.
    static constexpr const char* kGuidePlayerAsset = "Assets/ArtResources/Textures/Atlas/Guide/guide10001.json";
    static constexpr const char* kGuidePlayerPackage = "DefaultPackage";

    GuideMgr();
    ~GuideMgr() override;

    /// Subscribes the step, building-selection, settlement and logout handlers.
    void Initialize() override;
    /// Removes every subscription of the manager.
    void Uninitialize() override;

    /// Takes the guide type and the progress from the login reply; a new account gets its first phase, sent.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Sends `phase` to the server; the value in memory is left as the caller stored it.
    void ReqSetGuidePhase(ETeachPhase phase);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] eng::Subscription PlugInto(LoginFanOut& steps);
    /// Installs the game flow's port onto this manager.
    static void InstallPort();
    /// Registers the tutorial's dialogs and pages (the step guides, the guide pages, the choice dialog and the free
    /// VIP pop-up), which are opened by name.
    static void RegisterDialogClasses();

    /// The current progress; other screens write it directly as their guide advances.
    ETeachPhase NewPlayerGuideFlag = ETeachPhase::None;
    /// The tutorial variant: 1 begins with the scripted new battle, any other value recaptures the base.
    int32_t GuideType = 0;

    [[nodiscard]] bool IsNewGuideBattle() const { return GuideType == 1; }
    /// The new-player tutorial is not finished (progress below 8).
    [[nodiscard]] bool IsNewPlayerGuide() const { return Flag() < 8; }
    [[nodiscard]] bool IsGuideOver() const { return Flag() == 999; }
    [[nodiscard]] bool IsHeroAltarGuideOver() const { return IsGuideOver() || (Flag() & 64) != 0; }
    /// The new-player guide panel of the current phase: none past phase 4 (negative values included).
    [[nodiscard]] std::string GetGuideUIName() const;
    /// One of the four hall guides is running.
    [[nodiscard]] bool IsHallGuide() const {
        return _bIsGuideFight || _bIsGuideHeroAltar || _bIsGuideHeroBase || _bIsGuideHeroJJSet;
    }
    [[nodiscard]] bool CanGuideFight() const { return CanGuide(32); }
    [[nodiscard]] bool CanGuideHeroAltar() const { return CanGuide(64); }
    [[nodiscard]] bool CanGuideHeroBase() const { return CanGuide(128); }
    [[nodiscard]] bool CanGuideHeroJJSet() const { return CanGuide(256); }

    // The four hall guides: a running flag and a step index each. An index reads -1 while its guide is not running.
    [[nodiscard]] bool IsGuideFight() const { return _bIsGuideFight; }
    void SetIsGuideFight(bool on) { _bIsGuideFight = on; }
    [[nodiscard]] int32_t GuideFightIndex() const { return _bIsGuideFight ? _guideFightIndex : -1; }
    void SetGuideFightIndex(int32_t index) { _guideFightIndex = index; }
    [[nodiscard]] bool IsGuideHeroAltar() const { return _bIsGuideHeroAltar; }
    void SetIsGuideHeroAltar(bool on) { _bIsGuideHeroAltar = on; }
    [[nodiscard]] int32_t GuideHeroAltarIndex() const { return _bIsGuideHeroAltar ? _guideHeroAltarIndex : -1; }
    void SetGuideHeroAltarIndex(int32_t index) { _guideHeroAltarIndex = index; }
    [[nodiscard]] bool IsGuideHeroBase() const { return _bIsGuideHeroBase; }
    void SetIsGuideHeroBase(bool on) { _bIsGuideHeroBase = on; }
    [[nodiscard]] int32_t GuideHeroBaseIndex() const { return _bIsGuideHeroBase ? _guideHeroBaseIndex : -1; }
    void SetGuideHeroBaseIndex(int32_t index) { _guideHeroBaseIndex = index; }
    [[nodiscard]] bool IsGuideHeroJJSet() const { return _bIsGuideHeroJJSet; }
    void SetIsGuideHeroJJSet(bool on) { _bIsGuideHeroJJSet = on; }
    [[nodiscard]] int32_t GuideHeroJJSetIndex() const { return _bIsGuideHeroJJSet ? _guideHeroJJSetIndex : -1; }
    void SetGuideHeroJJSetIndex(int32_t index) { _guideHeroJJSetIndex = index; }

    /// The revenge guide is to be shown on the next entry to the sea map.
    [[nodiscard]] bool ShowRevengeGuide() const { return _showRevengeGuide; }
    void SetShowRevengeGuide(bool on) { _showRevengeGuide = on; }

    /// The scripted defender of the tutorial battle, or null.
    [[nodiscard]] std::shared_ptr<CJsonPlayer> GuideBattlePlayer() const { return _battlePlayer; }
    /// Loads the scripted battle player once; a failure leaves it unset.
    [[nodiscard]] eng::Routine LoadGuidePlayerInfo();

    // The hall guides' starters: each opens its dialog one frame later on the scheduler.
    void StartFightGuide();
    void StartHeroAltarGuide();
    void StartHeroBaseGuide();
    void StartHeroJJSetGuide();
    [[nodiscard]] static eng::Routine DelayStartFightGuide();
    [[nodiscard]] static eng::Routine DelayStartHeroAltarGuide();
    [[nodiscard]] static eng::Routine DelayStartHeroBaseGuide();
    [[nodiscard]] static eng::Routine DelayStartHeroJJSetGuide();

private:
    [[nodiscard]] int32_t Flag() const { return static_cast<int32_t>(NewPlayerGuideFlag); }
    [[nodiscard]] bool CanGuide(int32_t bit) const { return Flag() > 8 && Flag() != 999 && (Flag() & bit) == 0; }
    void _OnGuideStepCompleted(const std::string& key);
    void _OnSelectBuilding(const std::shared_ptr<BaseMapBuildData>& data);
    void OnSettlementEventHandler(const std::shared_ptr<CJsonBattleResult>& result);
    void _OnEvtLogout();
    void _OnRspSetGuidePhase(const std::shared_ptr<CSTcpMsg>& msg);
    void StartGuide(int32_t guide, eng::Routine (*routine)());
    /// Opens the step-guide dialog `name`, on its "KZ" layout on a "kz" advertising channel.
    static void OpenGuideDialog(const std::string& name, const std::string& resKey);

    std::shared_ptr<CJsonPlayer> _battlePlayer;
    bool _bIsGuideFight = false;
    int32_t _guideFightIndex = -1;
    bool _bIsGuideHeroAltar = false;
    int32_t _guideHeroAltarIndex = -1;
    bool _bIsGuideHeroBase = false;
    int32_t _guideHeroBaseIndex = -1;
    bool _bIsGuideHeroJJSet = false;
    int32_t _guideHeroJJSetIndex = -1;
    bool _showRevengeGuide = false;
    eng::RoutineHandle starts_[4];  ///< the delayed starts, one per hall guide
};

}  // namespace wendle
