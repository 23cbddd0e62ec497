// The result screen of a hero-arena battle: the outcome, both formations in their positions, the tier, the score
// and the first two rewards.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct CJsonBattleResult;
class HeroUnitItem;

/// The result screen the battle end opens after a hero-arena battle; the payload of its context is the battle result
/// (`CJsonBattleResult`). Its nine slots a side are bound once and refilled on each showing.
class UIHeroArenaResult : public SingleInstanceUI<UIHeroArenaResult> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIHeroArenaResult";  ///< layout
    static constexpr int kSlots = 9;                 ///< hero slots a side, "goUnitSetItem1" to "goUnitSetItem9"
    static constexpr int32_t kTierRewardGroup = 10;  ///< the rank reward group of the arena tiers
    static constexpr const char* kTierIconFolder = "Assets/ArtResources/Textures/Atlas/Activity/";  ///< tier icons

    using PlaceInfo = std::map<int32_t, eng::Ref<HeroUnitItem>>;  ///< field position (0..8) -> slot

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The bound widget table: every widget name written once.
    static const std::vector<BoundWidget<UIHeroArenaResult>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    using CGameUI::Dispose;

    /// Fills the screen from `result` (null: the hero slots and the tier only).
    void RefreshInfo(const std::shared_ptr<CJsonBattleResult>& result);
    /// "btnReturn": the clouds, then the battle is left; the analytics event at once.
    void OnReturnClick();

    [[nodiscard]] const PlaceInfo& SelfPlaceInfo() const { return _selfPlaceInfo; }    ///< `_selfPlaceInfo`
    [[nodiscard]] const PlaceInfo& EnemyPlaceInfo() const { return _enemyPlaceInfo; }  ///< `_enemyPlaceInfo`

protected:
    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override {}
    void Dispose(bool disposing) override { (void)disposing; }

private:
    void InitHeroPlaceInfo();
    static void FillPlaceInfo(eng::SceneObject* root, PlaceInfo& map);
    void ResetPlaceInfo();

    eng::Ref<eng::SceneObject> _goWin;          ///< "goWin"
    eng::Ref<eng::SceneObject> _goLose;         ///< "goLose"
    eng::Ref<eng::SceneObject> _goTier;         ///< "goTier"
    eng::Ref<eng::SceneObject> _goAddScore;     ///< "goAddScore"
    eng::Ref<eng::SceneObject> _goAddReward0;   ///< "goAddReward0"
    eng::Ref<eng::SceneObject> _goAddReward1;   ///< "goAddReward1"
    eng::Ref<eng::SceneObject> _goLeft;         ///< "goLeft"
    eng::Ref<eng::SceneObject> _goRight;        ///< "goRight"
    PlaceInfo _selfPlaceInfo;                   ///< `_selfPlaceInfo`
    PlaceInfo _enemyPlaceInfo;                  ///< `_enemyPlaceInfo`
    std::shared_ptr<CJsonBattleResult> result;  ///< the result on show
};

}  // namespace wendle
