// The alliance war's home screen: one stage panel, the one of the current stage.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

class AllianceWarMgr;
class AllianceWarStageCom;
class UIAllianceWarStageActivityEndCom;
class UIAllianceWarStageBattleCom;
class UIAllianceWarStageBattlePrepareCom;
class UIAllianceWarStageEndCom;
class UIAllianceWarStageJoinCom;
class UIAllianceWarStageMatchCom;
class UIAllianceWarStagePrepareCom;
template <class Owner>
struct BoundWidget;

/// Opened by type from the alliance dialog's war tab and by the hall state on its return from a war battle (then with
/// `args` [true], the auto-show flag, which opens the war battle screen once the Battle panel shows). It follows the
/// war manager's stage events and disposes itself when the stage leaves the war (below Join).
class UIAllianceWar : public SingleInstanceUI<UIAllianceWar> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWar";  ///< layout
    static constexpr int32_t kWarFunc = 10072;                                                          ///< its red dot

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Shows the panel of the current stage (run on opening and on every stage event).
    void ShowContent();
    /// The leader of an alliance that fields no fighters yet sets their number first.
    void CheckPermission();

    [[nodiscard]] AllianceWarStageCom* CurShowCom() const { return _curShowCom; }
    [[nodiscard]] EAllianceWarState CurState() const { return _curState; }
    [[nodiscard]] bool IsAutoShowMap() const { return _isAutoShowMap; }
    /// The panel of a stage, or null.
    [[nodiscard]] AllianceWarStageCom* StagePanel(EAllianceWarState state) const;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them: the ways out and a panel per stage.
    static const std::vector<BoundWidget<UIAllianceWar>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { CloseAbsolute(); }
    void OnClickReturn() { Dispose(); }

    UIAllianceWarStageJoinCom* _joinCom = nullptr;
    UIAllianceWarStagePrepareCom* _prepareCom = nullptr;
    UIAllianceWarStageMatchCom* _matchCom = nullptr;
    UIAllianceWarStageBattlePrepareCom* _battlePrepareCom = nullptr;
    UIAllianceWarStageBattleCom* _battleCom = nullptr;
    UIAllianceWarStageEndCom* _endCom = nullptr;
    UIAllianceWarStageActivityEndCom* _activityEndCom = nullptr;
    std::map<EAllianceWarState, AllianceWarStageCom*> _stageInfo;  ///< the panels by stage
    AllianceWarStageCom* _curShowCom = nullptr;                    ///< the panel shown, or none
    EAllianceWarState _curState = EAllianceWarState::Close;        ///< its stage
    AllianceWarMgr* _allianceWarMgr = nullptr;                     ///< the war manager
    bool _isAutoShowMap = false;                                   ///< open the battle screen with the Battle panel
};

}  // namespace wendle
