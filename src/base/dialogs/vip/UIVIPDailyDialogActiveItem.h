// One offer cell of the rank activation dialog: the activation item, its owned count and the use or buy button.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class UIPropItem;

/// `UIVIPNewDialogActive.UIVIPActiveCfg`: one activation offer of the rank's level row.
struct UIVIPActiveCfg {
    UIVIPActiveCfg(int32_t d, std::vector<JCItemData> props, std::vector<JCItemData> costs)
        : day(d), propItems(std::move(props)), costItems(std::move(costs)) {}

    int32_t day = 0;                    ///< 3, 7 or 30
    std::vector<JCItemData> propItems;  ///< the activation item (first entry used)
    std::vector<JCItemData> costItems;  ///< the price (first entry used)
};

/// Shows one offer: an owned activation item is used at once (type 1); otherwise the price is paid (type 2) after
/// the recommended purchase when short and a confirmation.
class UIVIPDailyDialogActiveItem : public eng::Component {
public:
    static constexpr const char* kLockKey = "game.activeMilitary";  ///< the screen lock of an activation
    static constexpr float kLockSeconds = 5;                        ///< how long it holds at most

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;           ///< the item's name
    eng::Ref<UIPropItem> _uIPropItem;       ///< the item's view
    eng::Ref<eng::Text> _txtCount;          ///< the owned count
    eng::Ref<eng::Button> _btnBuy;          ///< buy and use
    eng::Ref<eng::Text> _txtBuyMoneyCount;  ///< the price
    eng::Ref<eng::Button> _btnUse;          ///< use an owned item

    /// Stores the offer and refreshes the cell.
    void SetData(const UIVIPActiveCfg& data);
    /// The offer shown, or null.
    [[nodiscard]] const UIVIPActiveCfg* Data() const { return _data ? &*_data : nullptr; }
    /// `_btnBuy` and `_btnUse`: uses, or pays after the confirmation; nothing without an offer.
    void OnClickBuy();

protected:
    void Awake() override;

private:
    void Refresh();
    [[nodiscard]] int64_t Owned() const;
    void Confirm(const JCItemData& price);
    void SendActive(int32_t type);

    std::optional<UIVIPActiveCfg> _data;  ///< the offer
};

}  // namespace wendle
