// The login screen: the start button, the agreement tick and its links, the gate-server drop-down and the progress bar.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Dropdown;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct QTServerInfo;

/// The operator's addresses and filing texts the login screen shows or opens; empty: none.
struct UILoginSettings {
    std::string agreementUrl;        ///< the default user agreement (Chinese)
    std::string agreementUrlGlobal;  ///< the default user agreement on "iosglobal" (English)
    std::string privacyUrl;          ///< the default privacy policy (Chinese)
    std::string privacyUrlGlobal;    ///< the default privacy policy on "iosglobal" (English)
    std::string filingRegistryUrl;   ///< the public filing-registry page
    std::string filingTextVostra;    ///< the filing number of the distributor's builds
    std::string filingText;          ///< the filing number of every other build
};

/// Shown for the whole staged login. Its first frame starts the login (unless the login state holds that start
/// after a deregistration logout); the start button resumes it wherever it waits for the player, once the player
/// has agreed to the user agreement.
class UILogin : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Login/UILogin";  ///< layout
    static constexpr const char* kAgreeKey = "__YS__OK__";  ///< local setting of the agreement

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Replaces the operator's settings (global state; a reset brings back the defaults).
    static void SetSettings(UILoginSettings settings);
    [[nodiscard]] static const UILoginSettings& Settings();

    /// Shows the tip text with `content` and logs it as an error.
    void ShowErrorMsg(const std::string& content);

    // ---- widgets ----
    eng::Text* _txtVersion = nullptr;
    eng::SceneObject* _btnStart = nullptr;
    eng::Text* _txtTip = nullptr;
    eng::SceneObject* _txtTipObj = nullptr;  ///< the tip's object
    eng::Text* txtBH = nullptr;              ///< the filing-number line
    eng::Slider* _sliderProcess = nullptr;
    eng::SceneObject* _goYSSel = nullptr;  ///< the agreement tick
    eng::Dropdown* _goDropDown = nullptr;

    [[nodiscard]] int32_t YSSelValue() const { return _YSSelValue; }
    [[nodiscard]] const std::vector<std::shared_ptr<QTServerInfo>>& GateSvrs() const { return _gateSvrs; }

    // ---- handlers ----
    void OnStartGame();
    void _OnClickYSTog();
    void _OnClickYH();
    void _OnClickYS();
    void _OnClickRecordNumber();
    void _OnClickKF();
    void _OnClick12();
    void _OnDropDownChange(int32_t idx);
    void _OnBeforeLoginEvent();
    void _OnLoginProcess(bool showProc, float procValue);

protected:
    void Awake() override;
    void Start() override;
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UILogin>>& Bindings();
    void _ShowYSDialog();
    void _Refresh();

    int32_t _YSSelValue = 0;
    std::vector<std::shared_ptr<QTServerInfo>> _gateSvrs;
};

/// Opens `url` in the system browser when it is an http or https address; logs and drops any other.
bool OpenWebPage(const std::string& url);

}  // namespace wendle
