// The dialog of one super weapon or super trap: its unit's name, picture, stars and strengths, up to five
// attribute bars, and the cost of the next research step or of producing one, by the view it was opened with.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;
class UIBuildUpgradeCondItem;
class UISuperItemAttr;
class UIUnitKZItem;
template <class Owner>
struct BoundWidget;

/// Opened with the research's `AcademyData` as context; the tab is the view: 0 research (the next level's values,
/// the conditions, the research button), 1 information (the conditions), 2 production (the production cost). A
/// context without a research disposes it. It redraws on research pushes and on a help request sent. The return button
/// (and a successful research request from view 0) goes back to the dialog beneath; the close button closes for good.
class UISuperItemDialog final : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/SuperWeaponFactory/UISuperItemDialog";              ///< layout
    static constexpr const char* kStarRoot = "Assets/ArtResources/Textures/Atlas/Common/";  ///< the star pictures
    static constexpr int kStarCount = 10;  ///< star children looked for under the stars' row
    static constexpr int kAttrCount = 5;   ///< attribute bars
    static constexpr int kKZCount = 4;     ///< strength labels

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const std::shared_ptr<AcademyData>& Data() const { return data_; }
    [[nodiscard]] int32_t ShowType() const { return showType_; }

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    eng::Image* imgBuild = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtName = nullptr;
    std::vector<eng::Image*> imgStars;                     ///< the star children found under the stars' row
    std::array<UISuperItemAttr*, kAttrCount> attrItems{};  ///< the attribute bars
    std::array<UIUnitKZItem*, kKZCount> kzItems{};         ///< the strength labels
    eng::SceneObject* goUpgrade = nullptr;
    eng::Text* txtQuickFeeCnt = nullptr;
    eng::Text* txtNeedTime = nullptr;
    eng::Text* txtR1Cnt = nullptr;
    eng::Text* txtR2Cnt = nullptr;
    eng::Text* txtR5Cnt = nullptr;
    eng::Text* txtR6Cnt = nullptr;
    eng::Text* txtR88Cnt = nullptr;
    eng::SceneObject* btnUpgrade = nullptr;
    eng::Text* txtUpgradeText = nullptr;
    eng::Text* txtTips = nullptr;
    eng::Text* txtCunsume = nullptr;  ///< (sic) the cost block's label
    eng::SceneObject* goCond = nullptr;
    std::array<UIBuildUpgradeCondItem*, 2> condItems{};  ///< the two conditions

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISuperItemDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void ShowContent();              ///< `_ShowContent`
    void RefreshState();             ///< `_RefreshState`
    void RefreshUpgradeCondition();  ///< `RefreshUpgradeCondition`
    void RefreshCostInfo();          ///< `RefreshCostInfo`
    void OnClickUpgrade();
    void OnClickInstant();
    void OnClickCancel();
    void OnClickClose();
    void OnClickReturn();

    std::shared_ptr<AcademyData> data_;  ///< `data`
    int32_t showType_ = 0;               ///< `showType`
};

}  // namespace wendle
