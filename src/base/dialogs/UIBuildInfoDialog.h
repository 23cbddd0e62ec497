// The information dialog of one building, and in its upgrade mode the next level's costs, conditions and unlocks
// with the normal and instant upgrade.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class UIBuildUnlockItem;
class UIBuildUpgradeCondItem;
class UIBuildingAttrItem;
enum class EButtonType : int32_t;
template <class Owner>
struct BoundWidget;

/// Opened with the building's `BuildingData` as context; its `LastFunType` picks the mode (`Common_Info`:
/// information, any other: upgrade). The upgrade request goes out through the building manager, which locks the
/// screen until the answer; the dialog closes after sending and does not wait.
class UIBuildInfoDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Build/UIBuildInfoDialog";  ///< layout
    static constexpr eng::Color _colorOn{0 / 255.0f, 176 / 255.0f, 80 / 255.0f, 1};   ///< a lit level pip
    static constexpr eng::Color _colorOff{70 / 255.0f, 79 / 255.0f, 80 / 255.0f, 1};  ///< an unlit level pip

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return data_; }
    [[nodiscard]] const std::vector<eng::Image*>& Stages() const { return stages_; }
    [[nodiscard]] const std::vector<UIBuildUnlockItem*>& UnlockItems() const { return unlockItems_; }

    void ShowCenterUnlockContent();  ///< the base centre's next-level unlocks
    void ShowSuperFactoryUnlock();   ///< the super-weapon factory's next-level research items

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    eng::Image* imgBuild = nullptr;
    std::array<UIBuildingAttrItem*, 5> attrItems{};  ///< the five attribute bars
    eng::Text* txtBuildDesc = nullptr;
    eng::SceneObject* goUpgrade = nullptr;
    eng::Text* txtQuickFeeCnt = nullptr;
    eng::Text* txtNeedTime = nullptr;
    /// The cost texts of r1, r2, r5, r6 and the item, each inside its row.
    std::array<eng::Text*, 5> costTexts{};
    eng::Text* txtTips = nullptr;
    eng::SceneObject* goMoreLv = nullptr;
    eng::Text* txtMoreLv = nullptr;
    eng::Image* imgProcItem = nullptr;
    eng::SceneObject* goCond = nullptr;
    std::array<UIBuildUpgradeCondItem*, 2> condItems{};
    eng::SceneObject* goUnlock = nullptr;
    eng::Text* txtUnlock = nullptr;
    UIBuildUnlockItem* unlockTemplate = nullptr;  ///< the unlock cells' template, hidden

protected:
    void Awake() override;

private:
    void ShowContent();     ///< `_ShowContent`
    void RefreshContent();  ///< `_RefreshContent`
    void RefreshState();    ///< `_RefreshState`
    void RefreshMoreLv();   ///< `_RefreshMoreLv`
    /// The unlock cell `i`, cloned from the template when missing; null without a template.
    UIBuildUnlockItem* UnlockCell(size_t i);
    /// Hides the unlock cells from `from` on.
    void HideUnlockCells(size_t from);
    [[nodiscard]] bool UpgradeMode() const;
    /// The credits of the instant upgrade of `time` seconds and these resources, held to the 32-bit range.
    [[nodiscard]] static int32_t InstantFee(int32_t time, int64_t r1, int64_t r2, int64_t r5, int64_t r6);
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBuildInfoDialog>>& Bindings();
    void OnClickQuick();                        ///< `_OnClickQuick`
    void OnClickUpgrade();                      ///< `_OnClickUpgrade`
    void OnClickClose();                        ///< `_OnClickClose`
    void OnQuickUpgradeCallback(bool ok);       ///< `_OnQuickUpgradeCallback`
    void OnQuickByCredits(EButtonType button);  ///< `_OnQuickByCredits`
    void OnResBuyResult(bool ok);               ///< `_OnResBuyResult`
    void ReportCenterUpgrade();                 ///< `_ReportCenterUpgrade`
    void OnBuffUpdateEnd();                     ///< `_OnBuffUpdateEnd`

    std::shared_ptr<BuildingData> data_;           ///< `_data`
    std::vector<eng::Image*> stages_;              ///< `_stages`: the five level pips, made on first use
    std::vector<UIBuildUnlockItem*> unlockItems_;  ///< `_unlockItems`
};

}  // namespace wendle
