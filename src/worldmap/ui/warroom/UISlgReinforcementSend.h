// The call for help: a message the server passes on to the player's alliance, with the own city's name, zone and
// position.
#pragma once

#include <cstddef>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

namespace wendle {

/// Opened by the reinforcement list with two booleans as arguments: the teams are full, the soldiers are full.
/// One message per opening; it closes itself after sending.
class UISlgReinforcementSend final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgReinforcementSend";  ///< layout
    static constexpr const char* kInitialText = "请求兄弟们援助";            ///< the input's first text
    /// The longest message sent, in UTF-16 code units: a longer one is cut there.
    static constexpr size_t kMaxMessageUnits = 200;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Stores the arguments and the own city and writes its lines.
    void SetInfo();
    /// Sends the input's text (cut to the limit), then disposes the dialog.
    void OnBtnSend();
    void OnClickClose();

    [[nodiscard]] bool IsTeamFull() const { return _isTeamFull; }
    [[nodiscard]] bool IsSoldierFull() const { return _isSoldierFull; }

    eng::Ref<eng::Text> _txtName;          ///< "txtName": alliance and name of the own city
    eng::Ref<eng::Text> _txtZhanQu;        ///< "txtZhanQu": the own city's zone
    eng::Ref<eng::Text> _txtPos;           ///< "txtPos": the own city's position
    eng::Ref<eng::Button> _btnSend;        ///< "btnSend"
    eng::Ref<eng::InputField> _inputSend;  ///< "inputSend": the message

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgReinforcementSend>& Bindings();

    CityInfo _cityInfo;           ///< the own city
    bool _isTeamFull = false;     ///< the first argument
    bool _isSoldierFull = false;  ///< the second argument
};

}  // namespace wendle
