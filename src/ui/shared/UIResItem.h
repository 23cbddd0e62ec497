// A currency counter: the owned amount of one kind and a plus button leading to payment.
#pragma once

#include <cstdint>
#include <functional>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class UIResItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtNumber;  ///< the amount
    eng::Ref<eng::Button> _btnPlus;  ///< the plus button
    eng::Ref<eng::Button> _btnIcon;  ///< the kind's icon

    [[nodiscard]] eng::Text* TxtNumber() const { return _txtNumber.get(); }

    /// Shows the owned amount of the kind (credits in total when `total`), with separators.
    void SetConfig(int32_t type, int32_t id, bool total);
    /// The plus button runs `action` instead of the payment flow, and is shown.
    void SetCallback(std::function<void()> action);
    /// The plus button: the callback, else the payment flow for credits and tickets when allowed.
    void OnClickPlus();
    /// The icon button: the kind's name and description in the detail view.
    void OnClickIcon();

protected:
    void Awake() override;

private:
    std::function<void()> _callback;
    EType _type = EType::UNKNOWN;
    int32_t _id = 0;
};

}  // namespace wendle
