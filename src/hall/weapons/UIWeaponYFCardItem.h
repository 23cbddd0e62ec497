// One draw card cell: a card lottery with its draws left, or an exchange offer's card item.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class LotteryData;
struct PropData;

class UIWeaponYFCardItem : public eng::Component {
public:
    using Callback = std::function<void(UIWeaponYFCardItem*)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;          ///< the card's icon
    eng::Ref<eng::Text> txtCnt;            ///< the draws left, or "x1"
    eng::Ref<eng::SceneObject> imgSelect;  ///< the selection mark
    eng::Ref<eng::Button> btnCard;         ///< the cell's press, bound to `OnClick`

    /// Shows a card lottery (nothing changes without one) and keeps the press handler.
    void SetShowData(std::shared_ptr<LotteryData> data, Callback callback, bool bSelect);
    /// Shows an offer's card item: its icon and "x1", unselected (nothing for none).
    void SetShowData(const std::shared_ptr<PropData>& prop);
    /// The press: the handler with this cell.
    void OnClick();

    /// `Data`: the lottery shown.
    [[nodiscard]] const std::shared_ptr<LotteryData>& Data() const { return _data; }
    [[nodiscard]] bool IsSelect() const { return _bSelect; }

protected:
    void Awake() override;

private:
    std::shared_ptr<LotteryData> _data;  ///< the lottery shown
    Callback _callback;                  ///< the press handler
    bool _bSelect = false;               ///< drawn as selected
};

}  // namespace wendle
