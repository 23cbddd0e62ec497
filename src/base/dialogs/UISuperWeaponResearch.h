// The super-weapon factory's research dialog: a grid of super weapon cards and one of super trap cards, each
// closed by an empty card, and the panel of the research running now.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;
class BuildingData;
class UISuperResearchItem;
class UISuperWeaponResearchTarget;
template <class Owner>
struct BoundWidget;

/// Opened with the factory's `BuildingData` as context. Every refresh (on enable, after a research push or a help
/// request sent) makes all cards anew. Of several researches running, the panel shows the one of the smallest unit
/// id.
class UISuperWeaponResearch final : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/SuperWeaponFactory/UISuperWeaponResearch";  ///< layout
    static constexpr int kPerRow = 5;                                               ///< cards in a grid row
    static constexpr float kCardHeight = 149;                                       ///< a card's height
    static constexpr float kRowSpacing = 15.3f;                                     ///< space between rows
    static constexpr float kGridPadding = 7;                                        ///< the grid's padding
    static constexpr float kSectionHead = 43;  ///< the section's title above its grid
    static constexpr float kSectionFoot = 15;  ///< space below the grid

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The grid height of `count` cards: (rows - 1) x 15.3 + 7 + rows x 149, five cards a row.
    [[nodiscard]] static float GridHeight(int32_t count);

    [[nodiscard]] const std::vector<std::shared_ptr<AcademyData>>& WeaponData() const { return weaponData_; }
    [[nodiscard]] const std::vector<std::shared_ptr<AcademyData>>& TrapData() const { return trapData_; }
    [[nodiscard]] const std::vector<UISuperResearchItem*>& Cards() const { return uiList_; }
    [[nodiscard]] const std::shared_ptr<AcademyData>& UpgradingData() const { return upgradingData_; }

    // ---- widgets, bound on creation ----
    UISuperWeaponResearchTarget* goLevelUp = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::SceneObject* goContent = nullptr;
    eng::SceneObject* goWeaponRoot = nullptr;
    eng::SceneObject* goTrapListRoot = nullptr;
    eng::SceneObject* goWeaponList = nullptr;
    eng::SceneObject* goTrapList = nullptr;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISuperWeaponResearch>>& Bindings();
    void RefreshContent();                                                ///< `_RefreshContent`
    void RefreshData(std::vector<std::shared_ptr<AcademyData>>& sorted);  ///< `_RefreshData`
    /// Makes a card of each entry of `list` under `grid` and lays the grid and its section out.
    void FillGrid(const std::vector<std::shared_ptr<AcademyData>>& list, eng::SceneObject* grid,
                  eng::SceneObject* root);
    void UpdateLayout(int32_t count, eng::SceneObject* list, eng::SceneObject* root);  ///< `UpdateLayout`

    std::shared_ptr<BuildingData> buildingData_;            ///< `buildingData`
    std::vector<std::shared_ptr<AcademyData>> weaponData_;  ///< `weaponData`
    std::vector<std::shared_ptr<AcademyData>> trapData_;    ///< `trapData`
    std::vector<UISuperResearchItem*> uiList_;              ///< `uiList`
    std::shared_ptr<AcademyData> upgradingData_;            ///< `upgradingData`
    eng::Ref<eng::SceneObject> goResearchItem_;             ///< the card template
};

}  // namespace wendle
