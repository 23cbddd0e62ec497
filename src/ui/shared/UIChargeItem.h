// One entry of the charge lists: a purchasable pack or a ticket exchange.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct ChargeData;
struct TicketExchangeData;

/// Shows a pack (its price in the shop's currency, the best marker when it carries bonus
/// awards) or an exchange (its ticket cost, red when not affordable); a press buys it.
class UIChargeItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnBg;          ///< the entry's button
    eng::Ref<eng::Image> _imgIcon;         ///< the icon
    eng::Ref<eng::SceneObject> _goBest;    ///< the best marker
    eng::Ref<eng::Text> _txtJXZL;          ///< the bonus count, optional
    eng::Ref<eng::SceneObject> _goNormal;  ///< the price part
    eng::Ref<eng::Text> _txtAmount;        ///< the price
    eng::Ref<eng::SceneObject> _goTicket;  ///< the ticket-cost part
    eng::Ref<eng::Text> _txtTicket;        ///< the ticket cost

    /// Shows a pack; the pack already shown leaves the entry unchanged.
    void SetShowData(const std::shared_ptr<ChargeData>& data);
    /// Shows an exchange.
    void SetShowData(const std::shared_ptr<TicketExchangeData>& data);
    /// Shows or hides the best marker.
    void SetBest(bool best);

    /// The pack shown, or null.
    [[nodiscard]] const std::shared_ptr<ChargeData>& Pack() const { return _data; }
    /// The exchange shown, or null.
    [[nodiscard]] const std::shared_ptr<TicketExchangeData>& Exchange() const { return _excData; }

    /// The press: buys the pack, or the exchange when the tickets cover it.
    void _OnClick();

protected:
    void Start() override;

private:
    std::shared_ptr<ChargeData> _data;             ///< the pack, or null
    std::shared_ptr<TicketExchangeData> _excData;  ///< the exchange, or null
};

}  // namespace wendle

namespace wendle {

/// The lists of both charge dialogs: `items` starts with the template `tmpl`; clones of it are
/// made under its parent until there are `count` widgets. Widgets are never destroyed.
void EnsureChargeItems(std::vector<eng::Ref<UIChargeItem>>& items, UIChargeItem* tmpl, size_t count);
/// Shows or hides an entry's object.
void SetChargeItemActive(UIChargeItem& item, bool shown);

/// Shows widget i with entry i while i is below the number of entries and hides the others.
template <class T>
void FillChargeItems(std::vector<eng::Ref<UIChargeItem>>& items, UIChargeItem* tmpl,
                     const std::vector<std::shared_ptr<T>>& datas) {
    EnsureChargeItems(items, tmpl, datas.size());
    for (size_t i = 0; i < items.size(); ++i) {
        UIChargeItem* item = items[i].get();
        if (!item) {
            continue;
        }
        const bool shown = i < datas.size();
        SetChargeItemActive(*item, shown);
        if (shown) {
            item->SetShowData(datas[i]);
        }
    }
}

}  // namespace wendle
