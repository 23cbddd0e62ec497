// The join password dialog of an alliance with a password.
#pragma once

#include "alliance/ui/dialogs/UIAllianceInvite.h"

namespace wendle {

/// Opened over the alliance dialog with the open parameter of the alliance to join; sends the typed password with
/// the join and closes at once: the server decides whether it is right.
class UIAllianceEnterPwd final : public UIAllianceInvite {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceEnterPwd";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnClickConfirm() override;

    /// Registers the class (and its base) with the dialog registry (once).
    static void RegisterClass();

    UIAllianceOpenParam _openParam;  ///< the alliance to join
};

}  // namespace wendle
