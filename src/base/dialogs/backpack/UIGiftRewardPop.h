// The gift reward pop-up: the rewards of an opened gift, which "get" flies to the hall's counters.
#pragma once

#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class UIGiftRewardItem;
template <class Owner>
struct BoundWidget;

/// Opened by type with a `UIContex` whose `customContex` is the rewards, a `std::vector<JCItemData>`.
class UIGiftRewardPop final : public CGameUI {
public:
    static constexpr const char* kResKey = "Bag/UIGiftRewardPop";  ///< layout
    static constexpr float kGapTime = 0.05f;                       ///< seconds between two flying icons

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    /// Shows the context's rewards afresh; without them nothing changes.
    void OnUIEnable() override;
    /// Removes the dialog's handlers.
    void OnUIDisable() override;

    /// `ShowReward()`: empties and hides every cell, then shows reward i in cell i (made when missing).
    void ShowReward();
    /// `OnClickGet()`: once per showing, hides the cells and flies their icons; the pop-up closes when the
    /// flight ends.
    void OnClickGet();
    /// `OnCloseClick()`: stops the flight, then closes.
    void OnCloseClick();

    /// `_listData`: the rewards shown.
    [[nodiscard]] const std::vector<JCItemData>& ListData() const { return _listData; }
    /// `_listItem`: the cells made so far, in list order (hidden ones included).
    [[nodiscard]] const std::vector<eng::Ref<UIGiftRewardItem>>& ListItem() const { return _listItem; }
    /// `_isGot`: "get" was pressed in this showing.
    [[nodiscard]] bool IsGot() const { return _isGot; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::SceneObject* scrollContent = nullptr;     ///< the cells' content
    UIGiftRewardItem* goGiftRewardItem = nullptr;  ///< the cell template

    using CGameUI::Dispose;

protected:
    void Awake() override;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIGiftRewardPop>>& Bindings();

    std::vector<JCItemData> _listData;                  ///< the rewards shown
    std::vector<eng::Ref<UIGiftRewardItem>> _listItem;  ///< the cells, reused by position
    bool _isGot = false;                                ///< "get" was pressed
};

}  // namespace wendle
