// The message-board dialog of an alliance: one message posted to the alliance shown.
#pragma once

#include "alliance/ui/dialogs/UIAllianceInvite.h"

namespace wendle {

/// Opened with the alliance dialog's open parameter of the alliance shown (own or other); posts to that alliance.
/// Only an empty text is refused: blanks are a message.
class UIAllianceMessageSend final : public UIAllianceInvite {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceMessageSend";  ///< layout

    void OnUIEnable() override;
    void OnClickConfirm() override;

    /// Registers the class (and its base) with the dialog registry (once).
    static void RegisterClass();

    UIAllianceOpenParam _openParam;  ///< the alliance posted to

protected:
    void Awake() override;
};

}  // namespace wendle
