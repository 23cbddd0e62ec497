// The deploy dialog of the defence-layout editor: the unit bar with its cells, the population bar, the building
// panel, the stance buttons, select-all, save and close.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayer;
struct UnitPlaceData;
class BattleUnitItem;
template <class Owner>
struct BoundWidget;

/// The dialog shown over the own base while it runs in its battle-editor mode. It places and stores nothing itself:
/// it drives the editor's map handler through events and mirrors the placements and withdrawals it reports in its
/// cells and its population bar. The payload of its context is the edited player's record, which it never reads.
class UIBattleDeploy : public SingleInstanceUI<UIBattleDeploy> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIBattleDeploy";  ///< layout
    static constexpr float kBarSeconds = 0.5f;  ///< the population bar's tween

    UIBattleDeploy();
    ~UIBattleDeploy() override;

    /// Opens the dialog for the player `record` and ends one frame after it exists.
    [[nodiscard]] static eng::Routine ShowBattleDeploy(std::shared_ptr<CJsonPlayer> record);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    using CGameUI::Dispose;

    /// The entries in display order (`_unitList`).
    [[nodiscard]] const std::vector<std::shared_ptr<UnitPlaceData>>& UnitList() const { return _unitList; }
    /// The cell of each unit config id (`_uiItemDic`).
    [[nodiscard]] const std::map<int32_t, eng::Ref<BattleUnitItem>>& UiItems() const { return _uiItemDic; }
    [[nodiscard]] int32_t maxPopulation() const { return maxUnitPopulation; }  ///< `maxUnitPopulation`
    [[nodiscard]] int32_t curPopulation() const { return curUnitPopulation; }  ///< `curUnitPopulation`
    [[nodiscard]] bool Saved() const { return _saved; }                        ///< `_saved`

    /// The close button (`_OnClickClose`): leaves at once when saved, else asks first.
    void OnClickClose();

protected:
    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBattleDeploy>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickWaitting();  ///< the idle stance (sic)
    void OnClickDefence();   ///< the defend stance
    void OnClickAttack();    ///< the attack stance
    void OnClickCancel();    ///< withdraws the selected unit
    void OnClickSave();      ///< stores the layout
    void OnClickAll();       ///< places or withdraws every unit, by turns
    void Reset();
    void InitUnitPlaceData();
    void InitBattleUnitItem();
    void InitUnitPopulationBar();
    void RefreshUnitPopulationCount();
    void PlayBuildingSelAudio(int64_t buildingId);  ///< `_PlayBuildingSelAudio`
    void OnUpdateDeploy(int32_t type);
    void OnUpdateUnDeploy(int32_t type);
    static void CloseAnswer(int32_t button);  ///< `Close(button)`, the unsaved-close pop-up's answer
    void SetStatus(int32_t status);

    std::map<int32_t, std::shared_ptr<UnitPlaceData>> _unitDic;                              ///< `_unitDic`
    std::vector<std::shared_ptr<UnitPlaceData>> _unitList;                                   ///< `_unitList`
    ServerListBound units_{"UIBattleDeploy", "unit kinds", ServerListBound::kScrolledRows};  ///< the unit buttons made
    std::map<int32_t, eng::Ref<BattleUnitItem>> _uiItemDic;                                  ///< `_uiItemDic`
    int32_t maxUnitPopulation = 0;                                                           ///< `maxUnitPopulation`
    int32_t curUnitPopulation = 0;                                                           ///< `curUnitPopulation`
    bool _saved = false;                                                                     ///< `_saved`
    bool _allIn = true;                                                                      ///< `_allIn`

    eng::Ref<eng::SceneObject> btnAll_;
    eng::Ref<eng::SceneObject> btnAllGlobal_;
    eng::Ref<eng::Text> textBuildTitle_;
    eng::Ref<eng::Text> textBuildDesc_;
    eng::Ref<eng::Text> textSoilderPoint_;    ///< the population count (sic)
    eng::Ref<eng::Image> imgscrollProgress_;  ///< the population bar
    eng::Ref<eng::SceneObject> goCreateButtonList_;
    eng::Ref<eng::SceneObject> goUnitSetItem_;     ///< the cell template
    eng::Ref<eng::SceneObject> goCreateUnitItem_;  ///< looked up only
    eng::Ref<eng::SceneObject> goBuildingInfo_;
    eng::Ref<eng::SceneObject> goButtons_;
};

}  // namespace wendle
