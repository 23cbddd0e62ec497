// The edit form of the base-information panel: the alliance's name and flag, and its join password with its toggle.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace eng

namespace wendle {

struct CJsonAllianceBase;

/// The alliance's edit form. The password input takes typing only while the toggle is
/// on; turning the toggle off empties it, turning it on brings back the alliance's password.
/// The name keeps the design's spelling (sic).
class UIAllianceEdite : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;  ///< the flag
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::InputField> _inputPwd;
    eng::Ref<eng::Toggle> _toggleChoice;
    eng::Ref<eng::Button> _btnChangeFlag;  ///< opens the flag dialog

    /// Fills the form from `data`.
    void Show(const std::shared_ptr<CJsonAllianceBase>& data);
    void ToggleChange(bool isOn);
    /// The password as typed now.
    [[nodiscard]] std::string GetPwdChange() const;
    void Dispose() {}

protected:
    void Awake() override;

private:
    std::shared_ptr<CJsonAllianceBase> _showAllianceData;  ///< the alliance edited
};

}  // namespace wendle
