// The hero-arena screen: the player's hero cells, the count of heroes on the arena and the mode's buttons.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/session/EHeroBattleGroundType.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class GameObjectPool;
class HeroUnitItem;
template <class Owner>
struct BoundWidget;

/// The hero-arena screen in one of its kinds: editing the defence formation (`Deploy`) or an attack battle
/// (`ReadyBattle`, `Fight`). It places no hero itself: the arena map handler and the battle handlers do, driven by
/// its events, and it follows their events to grey the heroes that stand on the arena.
class UIHeroBattleGround : public SingleInstanceUI<UIHeroBattleGround> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIHeroBattleGround";  ///< layout
    static constexpr const char* kNoDefenderName = "测试名字";  ///< the right name without a defender record

    UIHeroBattleGround();
    ~UIHeroBattleGround() override;

    /// Opens the screen in the kind `type` (the payload of its context) and ends one frame after it exists.
    [[nodiscard]] static eng::Routine OpenUI(EHeroBattleGroundType type);

    /// `enemyRank`: the arena rank of the opponent of the current attack, kept by the hero-arena manager.
    [[nodiscard]] static int32_t enemyRank();
    /// Heroes counted as standing on the arena (`DeployCount`); no floor.
    [[nodiscard]] static int32_t DeployCount();
    static void SetDeployCount(int32_t count);
    /// The arena's hero limit: `areaSeasonUnit` of the general settings held to 5..9, 5 without the row; once a
    /// value is cached it holds for the run.
    [[nodiscard]] static int32_t MaxDeployCount();

    /// The world position of the close button; the zero vector without one.
    [[nodiscard]] eng::Vector3 GetCloseButtonPos() const;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The kind of the current opening (`_curUIType`).
    [[nodiscard]] EHeroBattleGroundType CurUIType() const { return _curUIType; }
    /// The cell of each hero config id (`_heroItemDic`).
    [[nodiscard]] const std::map<int32_t, eng::Ref<HeroUnitItem>>& HeroItems() const { return _heroItemDic; }

    void OnClickStart();
    void OnClickReset();
    void OnClickDeployConfirm();
    void OnClickExit();
    void OnClickClose();

    using CGameUI::Dispose;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnUIEnable() override;
    void OnUIDisable() override;
    void Dispose(bool disposing) override;

private:
    /// The screen's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroBattleGround>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void InitView();        ///< `_InitView`
    void ResetAll();        ///< `_resetAll`
    void CreateUnitItem();  ///< `_CreateUnitItem`
    void DoRestoreHeros();  ///< `_DoRestoreHeros`
    void OnPhaseChange(int32_t phase);
    void StartCountdown(bool fight);  ///< the observation (false) or the fight (true) countdown
    void StopCountdown();
    eng::Routine Countdown(bool fight);
    void Count(HeroUnitItem& cell, bool on);  ///< greys or frees a cell and moves `DeployCount` with it
    static void FireExitToCity();
    static void GoHostMap();  ///< the leave routine of the deploy kind

    EHeroBattleGroundType _curUIType = EHeroBattleGroundType::Deploy;  ///< `_curUIType`
    std::unique_ptr<GameObjectPool> _pool;                             ///< `_pool`, copies of the cell template
    std::map<int32_t, eng::Ref<HeroUnitItem>> _heroItemDic;            ///< `_heroItemDic`
    eng::RoutineHandle countdown_;                                     ///< the running countdown
    bool _bDoneHeroRestore = false;                                    ///< `_bDoneHeroRestore`

    eng::Ref<eng::SceneObject> btnStart_;
    eng::Ref<eng::SceneObject> btnReset_;
    eng::Ref<eng::SceneObject> btnDeployConfirm_;
    eng::Ref<eng::SceneObject> btnExit_;
    eng::Ref<eng::SceneObject> goBtnClose_;
    eng::Ref<eng::Text> textLeftName_;
    eng::Ref<eng::Text> textRightName_;
    eng::Ref<eng::Text> textDelayTime_;  ///< the countdown
    eng::Ref<eng::Slider> goSliderLeft_;
    eng::Ref<eng::Slider> goSliderRight_;
    eng::Ref<eng::SceneObject> goContent_;
    eng::Ref<eng::SceneObject> goUnactivieTrans_;  ///< the hidden cells' parent (sic)
    eng::Ref<eng::SceneObject> goDown_;
    eng::Ref<eng::SceneObject> goUnitSetItem_;  ///< the cell template the pool copies
};

}  // namespace wendle
