// What the gift code dialog and page share: the typed text, the claim and its reply.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class InputField;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class UILink;
template <class Owner>
struct BoundWidget;

/// The differences of the two forms, as data the form gives its core.
struct ActivationCodeHost {
    bool trimCode = false;               ///< page: nothing for an empty text, else the text trimmed
    std::function<void()> afterSuccess;  ///< dialog: closes itself; page: nothing
};

/// The code is handed to the activity manager as typed (or trimmed) and never logged.
class ActivationCodeCore {
public:
    explicit ActivationCodeCore(ActivationCodeHost host) : host_(std::move(host)) {}
    ~ActivationCodeCore();
    ActivationCodeCore(const ActivationCodeCore&) = delete;
    ActivationCodeCore& operator=(const ActivationCodeCore&) = delete;

    /// The widgets the core binds, for its forms' tables.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();
    /// Binds the code field (its changes go to `OnInputValueChanged`) and the claim button.
    void Bind(UILink* link);
    /// Each showing: the typed text and the field are emptied.
    void OnShow();
    /// The claim button: sends the code.
    void OnClickClaim();
    /// The reply: an error code shows its tip, a success the rewards; no reply shows nothing.
    void OnCDKCallback(const std::shared_ptr<CSTcpMsg>& result);
    void OnInputValueChanged(const std::string& value) { _inputStr = value; }

    [[nodiscard]] const std::string& InputStr() const { return _inputStr; }

    eng::Ref<eng::InputField> _inputField;  ///< the code field

private:
    /// The core's widgets and what it binds to them.
    static const std::vector<BoundWidget<ActivationCodeCore>>& Bindings();

    ActivationCodeHost host_;                     ///< what the form does differently
    std::string _inputStr;                        ///< the text last reported by the field
    std::shared_ptr<ActivationCodeCore*> alive_;  ///< cleared on destruction, so a late reply finds no form
};

}  // namespace wendle
