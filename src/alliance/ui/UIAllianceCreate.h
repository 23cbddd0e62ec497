// The creation page of the start panel: name, description, optional join password, the founding price and its checks.
#pragma once

#include <memory>

#include "alliance/ui/IUIAllianceCreate.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
class Toggle;
}  // namespace eng

namespace wendle {

class CItemData;

/// A component of the start panel's "goCreate". The texts stay as typed between tab switches; the founding price is
/// read once, when the form is made. The join password goes out only while its toggle is on.
class UIAllianceCreate : public eng::Component, public IUIAllianceCreate {
public:
    static constexpr int32_t kBaseCenterType = 14;  ///< the base centre's building type
    static constexpr int32_t kMinCenterLevel = 3;   ///< the lowest base centre level that may found an alliance

    // ---- layout fields ----
    eng::Ref<eng::InputField> _inputName;
    eng::Ref<eng::InputField> _inputDesc;
    eng::Ref<eng::InputField> _inputPwd;
    eng::Ref<eng::Text> _txtRes;          ///< the price's amount
    eng::Ref<eng::Toggle> _toggleChoice;  ///< the password on or off
    eng::Ref<eng::Button> _btnClear;      ///< empties the name
    eng::Ref<eng::Button> _btnCreate;
    eng::Ref<eng::Image> _imgIcon;         ///< the flag of a new alliance
    eng::Ref<eng::Image> _imgResIcon;      ///< the price's currency
    eng::Ref<eng::SceneObject> _goResTip;  ///< the "not enough" hint

    /// The creation tab was chosen: the hint shows while the player cannot pay the price.
    void Show() override;
    void Dispose() override {}
    /// The password input takes typing only while the toggle is on; its text stays as typed.
    void ToggleChange(bool isOn);
    void OnClickClear();
    /// The base centre's level, the name, then the price; sends when all pass.
    void OnClickCreate();
    /// Sends the founding when `confirm`, with the password only while the toggle is on.
    void SendMsg(bool confirm);

    [[nodiscard]] const std::shared_ptr<CItemData>& CreateCost() const { return _createCost; }

protected:
    void Awake() override;

private:
    /// The player holds the price (no pop-up); true without a price.
    [[nodiscard]] bool CanPay() const;

    std::shared_ptr<CItemData> _createCost;  ///< the founding price
};

}  // namespace wendle
