// The account deletion pop-up: the deletion request behind a notice and a typed phrase, or the countdown of a
// pending deletion with its cancellation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class InputField;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
template <class Owner>
struct BoundWidget;

/// Chooses its mode once, on creation: request mode while the account is not waiting for deletion (a notice shown
/// for 10 s before its OK, then the typed confirmation), cooling mode while it is (a countdown to the end of the
/// cooling period, which logs out, and a cancel button).
class UIPopupLogout final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Account/UIPopupLogout";  ///< layout
    static constexpr const char* kLockKey = "auth.unregister";  ///< the screen lock of the deletion request
    static constexpr int32_t kMaxNoticeKeys = 30;               ///< notice keys read at most
    static constexpr float kRefresh = 0.25f;                    ///< seconds between two countdown refreshes

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// The mode chosen on creation.
    [[nodiscard]] bool Cooling() const { return cooling_; }
    /// The notice text.
    [[nodiscard]] const std::string& Notice() const { return _privacyContent2; }

    void OnClickOK();       ///< from the notice to the confirmation
    void OnClickConfirm();  ///< checks the phrase and asks for the deletion
    void OnClickClose();
    void OnClickCancel();  ///< cancels the pending deletion

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupLogout>>& Bindings();
    void SetupRequest();
    void SetupCooling();
    void RefreshRequest();
    void RefreshCooling();
    void OnUnregisterReply(const std::shared_ptr<CSTcpMsg>& msg);
    void OnCancelReply(const std::shared_ptr<CSTcpMsg>& msg);
    static void Logout();

    eng::Ref<eng::SceneObject> _goContainer;  ///< the notice group
    eng::Ref<eng::Text> _txtContent;          ///< the notice text
    eng::Ref<eng::SceneObject> _btnOK;
    eng::Ref<eng::Text> _txtConfirmTips;      ///< the notice's countdown
    eng::Ref<eng::SceneObject> _goConfirm;    ///< the confirmation group
    eng::Ref<eng::InputField> _inputConfirm;  ///< the typed phrase
    eng::Ref<eng::SceneObject> _goCancel;     ///< the cooling group
    eng::Ref<eng::Text> _txtCancelTips;       ///< the cooling countdown

    int32_t maxWaitTime_ = 10;  ///< `_MaxWaitTime`: seconds the notice must be shown
    // Server seconds stay whole 64-bit numbers and real time a double: single-precision floats hold Unix times only
    // in 128 s steps, which would move the logout by up to two minutes.
    double _showStartTime = 0;        ///< real time when the notice was shown
    int64_t _cancelSvrEndTime = 0;    ///< end of the cooling period, server seconds
    int64_t _cancelSvrStartTime = 0;  ///< server time at creation
    double _cancelStartTime = 0;      ///< real time at creation
    int64_t _cancelRemainTime = 0;    ///< cooling seconds left at creation
    std::string _strTips;             ///< the notice countdown's format, prepared on first use
    std::string _strCancel;           ///< the cooling countdown's format, prepared on first use
    std::string _privacyContent2;     ///< the notice text

    bool cooling_ = false;    ///< cooling mode
    bool cancelled_ = false;  ///< the cancellation succeeded: closing no longer logs out
    bool loggedOut_ = false;  ///< the countdown's logout was asked for
};

}  // namespace wendle
