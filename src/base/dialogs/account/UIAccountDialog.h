// The account dialog: the player's ids, name and server, the rename, the guest account's bind, the account switch,
// the server change and the way to the account deletion.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class InputField;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
template <class Owner>
struct BoundWidget;

/// Renames the player (free while the name is the user id or with the rank's free renames, else for the configured
/// cost), binds a guest account through the host's login in bind mode, and leads to the server change and the
/// deletion pop-up. The bind ticket lives only while the bind runs: it is never logged, shown or stored.
class UIAccountDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Account/UIAccountDialog";  ///< layout
    static constexpr const char* kRenameLock = "game.changeName";      ///< the rename's screen lock
    static constexpr float kRenameLockSeconds = 5;                     ///< how long it holds at most
    static constexpr const char* kBindLock = "game.guestBindAccount";  ///< the bind's screen lock
    static constexpr float kBindLockSeconds = 25;                      ///< how long it holds at most
    static constexpr int32_t kBindAttempts = 5;                        ///< bind attempts in all
    static constexpr float kBindRetrySeconds = 0.5f;                   ///< wait before a retry
    static constexpr int32_t kNameWidth = 16;                          ///< the name's width limit

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The input text cleaned as the player types: no emoji, no white space, cut at width 16.
    [[nodiscard]] static std::string CleanInput(std::string_view text);

    [[nodiscard]] int32_t FeeCnt() const { return _feeCnt; }
    [[nodiscard]] bool ShowModify() const { return bShowModify; }
    /// A bind is running (between the host's answer and its end).
    [[nodiscard]] bool Binding() const { return !_guestTicket.empty(); }

    void OnClickChangeName();  ///< opens the rename editor
    void OnClickMoney();       ///< sends the rename
    void OnClickBindAccount();
    void OnClickChangeAccount();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAccountDialog>>& Bindings();
    void OnClickChangeServer();  ///< opens the server list
    void OnClickLogout();        ///< opens the deletion pop-up
    void OnClickClearName();     ///< empties the name field
    void OnClickRandomName();    ///< fills the name field with a random name
    void OnClickClose();         ///< leaves the rename editor and destroys the dialog
    void Refresh();
    void RefreshFee();
    void OnInputChange(const std::string& text);
    void OnRenameReply(const std::shared_ptr<CSTcpMsg>& msg, const std::string& sent);
    void OnSdkLogin(int32_t result, const std::string& parm);
    void BindAttempt();
    eng::Routine BindAfter(bool wait);
    void OnBindReply(const std::shared_ptr<CSTcpMsg>& msg);
    void StopBind();

    bool bShowModify = false;               ///< the rename editor is shown
    std::optional<JCItemData> _modifyCost;  ///< the rename cost, read once when first needed
    bool costRead_ = false;                 ///< `_modifyCost` has been read
    int32_t _feeCnt = 0;                    ///< what the next rename costs; 0: free
    std::string _guestTicket;               ///< the host's answer for the bind; empty outside a bind
    int32_t _retryCnt = kBindAttempts;      ///< bind attempts left
    eng::RoutineHandle _bindCor;            ///< the running bind attempt

    eng::Ref<eng::Text> txtIDText_;
    eng::Ref<eng::Text> txtUUIDText_;
    eng::Ref<eng::Text> txtPlayer_;
    eng::Ref<eng::Text> txtServerText_;
    eng::Ref<eng::Text> txtMoneyText_;
    eng::Ref<eng::SceneObject> goInput_;
    eng::Ref<eng::InputField> inputField_;
    eng::Ref<eng::SceneObject> btnChangeName_;
    eng::Ref<eng::SceneObject> btnBindAccount_;
};

}  // namespace wendle
