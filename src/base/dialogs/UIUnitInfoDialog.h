// The information dialog of one base unit: name, picture, level stars, strengths, attribute bars with the next
// level's preview, the air note, and the production time and cost after the map buffs.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIUnitAttrItem;
class UIUnitKZItem;
class UnitData;
template <class Owner>
struct BoundWidget;

/// Opened with the `UnitData` as context; a tab above 0 turns the next level's preview on. The return button closes
/// it back to the dialog beneath, the close button closes it for good.
class UIUnitInfoDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Factory/UIUnitInfoDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const std::shared_ptr<UnitData>& Unit() const { return unitData_; }
    [[nodiscard]] bool ShowNext() const { return bShowNext_; }

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    eng::Text* txtUnitName = nullptr;
    eng::Text* txtUnitDes = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtBuildDesc = nullptr;  ///< the air note
    eng::Text* txtNeedTime = nullptr;
    std::array<eng::Image*, 10> stars{};         ///< the ten stars
    std::array<UIUnitKZItem*, 4> kzItems{};      ///< the four strength labels
    std::array<UIUnitAttrItem*, 5> attrItems{};  ///< the five attribute rows
    /// The cost texts of r1, r2, r5, r6 and the item, each inside its row.
    std::array<eng::Text*, 5> costTexts{};

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIUnitInfoDialog>>& Bindings();
    void RefreshContent();  ///< `_RefreshContent`
    void OnClickClose();    ///< closed for good
    void OnClickReturn();   ///< back to the dialog beneath

    std::shared_ptr<UnitData> unitData_;  ///< `_unitData`
    bool bShowNext_ = false;              ///< `_bShowNext`
    eng::Vector2 imgIconDefaultSD_;       ///< `_imgIconDefaultSD`: the picture's layout size
};

}  // namespace wendle
