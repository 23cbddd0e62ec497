// A small purchase confirmation dialog with an optional countdown on server time.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

/// What the purchase dialog shows: the caller puts it (shared) in the open context.
class BuySomethingData {
public:
    BuySomethingData() = default;
    BuySomethingData(std::string title, std::string desc, int64_t cost, std::function<void(std::any)> callback,
                     int64_t timer)
        : title(std::move(title)), desc(std::move(desc)), cost(cost), callback(std::move(callback)), timer(timer) {}

    std::string title;                       ///< the title
    std::string desc;                        ///< a format text: {0} the remaining time, {1} the cost
    std::string btn;                         ///< the button text; empty: "continue_purchase_buy"
    int64_t cost = 0;                        ///< the price
    std::function<void(std::any)> callback;  ///< called with nothing on purchase
    int64_t timer = 0;                       ///< server seconds at which the offer ends; below 1: none
};

/// Opened with `CUIManager::OpenUI<UIBuySomething>` and a context whose `customContex` is a
/// `std::shared_ptr<BuySomethingData>`. Without one it logs and closes; with a timer it counts
/// down each second and closes when the offer ends.
class UIBuySomething final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIBuySomething";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    eng::Text* txtTitle = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtCost = nullptr;
    eng::Text* txtButton = nullptr;  ///< the buy button's label

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBuySomething>>& Bindings();
    void OnClickBuy();
    void ShowDesc();
    eng::Routine CountDown();

    std::shared_ptr<BuySomethingData> _showParam;  ///< what is shown
};

}  // namespace wendle
