// The military rank's activation dialog: one cell per configured duration of the player's level.
#pragma once

#include <vector>

#include "base/dialogs/vip/UIVIPDailyDialogActiveItem.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Offers the 3-, 7- and 30-day activations of the rank level's row, in that order; a duration whose item or price
/// is not configured is left out, so the cells shown are always the first ones.
class UIVIPNewDialogActive final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Vip/UIVIPNewDialogActive";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The offers of the current level, as last built.
    [[nodiscard]] const std::vector<UIVIPActiveCfg>& Offers() const { return _cfgList; }
    /// The three offer cells (null where the layout lacks one).
    [[nodiscard]] const std::vector<eng::Ref<UIVIPDailyDialogActiveItem>>& Cells() const { return _goItemList; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIVIPNewDialogActive>>& Bindings();
    void RebuildOffers();
    void RefreshCells();

    std::vector<UIVIPActiveCfg> _cfgList;                           ///< the offers of the level
    std::vector<eng::Ref<UIVIPDailyDialogActiveItem>> _goItemList;  ///< the three cells, in order
};

}  // namespace wendle
