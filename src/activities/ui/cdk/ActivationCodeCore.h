// What the gift code dialog and page share: the typed text, the claim and its reply.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Life.h"

namespace eng {
class InputField;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class UILink;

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

    /// Binds "inputField" (its changes go to `OnInputValueChanged`) and "btnClaim".
    void Bind(UILink* link);
    /// Each showing: the typed text and the field are emptied.
    void OnShow();
    /// "btnClaim": sends the code.
    void OnClickClaim();
    /// The reply: an error code shows its tip, a success the rewards; no reply shows nothing.
    void OnCDKCallback(const std::shared_ptr<CSTcpMsg>& result);
    void OnInputValueChanged(const std::string& value) { _inputStr = value; }

    [[nodiscard]] const std::string& InputStr() const { return _inputStr; }

    eng::Ref<eng::InputField> _inputField;  ///< "inputField"

private:
    ActivationCodeHost host_;                     ///< what the form does differently
    std::string _inputStr;                        ///< the text last reported by the field
    std::shared_ptr<ActivationCodeCore*> alive_;  ///< cleared on destruction, so a late reply finds no form
};

}  // namespace wendle
