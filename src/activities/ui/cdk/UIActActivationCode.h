// The gift code page of the activity center: an empty text sends nothing, any other is sent trimmed.
#pragma once

#include "activities/ui/cdk/ActivationCodeCore.h"
#include "ui/framework/UIAttach.h"

namespace wendle {

/// Attached inside the activity center; after a success it keeps the typed text.
class UIActActivationCode final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActActivationCode";

    UIActActivationCode();

    [[nodiscard]] ActivationCodeCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    /// Empties the typed text.
    void OnEnable() override;

private:
    ActivationCodeCore core_;  ///< `_inputField`, `_inputStr` and the claim
};

}  // namespace wendle
