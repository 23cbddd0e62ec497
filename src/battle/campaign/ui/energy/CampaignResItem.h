// The resource cell of the campaign screens: an amount of a resource or the energy against its cap, with an add
// button leading to the energy purchase or to the payment screens.
#pragma once

#include <cstdint>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout; the add button is optional.
class CampaignResItem : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Shows the owned amount of the resource, with separators.
    void SetRes(EType type, int32_t id);
    void SetIcon(EType type, int32_t id);
    /// Shows `num` against the energy cap.
    void SetNum(int64_t num);
    /// Shows the add button exactly when `isEnable`.
    void SetAddEnable(bool isEnable);
    /// The energy purchase for an energy cell; the payment screens for credits and tickets.
    void OnClickAdd();

    [[nodiscard]] bool IsNum() const { return _isNum; }

    /// The amount the cell shows.
    [[nodiscard]] eng::Text* NumText() const { return _txtNum.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgResIcon;
    eng::Ref<eng::Button> _btnAdd;  ///< optional
    eng::Ref<eng::Text> _txtNum;

protected:
    void Awake() override;

private:
    void OnClickCharge();   ///< `_OnClickCharge`
    void OnClickCharge2();  ///< `_OnClickCharge2`

    EType _type = EType::UNKNOWN;
    bool _isNum = false;
};

}  // namespace wendle
