// The request for reinforcements: the units held against the radio tower's capacity, the wait and the message.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/ports/AlliancePort.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UnitItem;
class UnitItemData;

/// Opened with an alliance's open parameter (or none). The send button shows only while the player holds less
/// than the tower takes and no wait runs; the wait counts down once a second.
class UIAllianceSendHelp final : public CGameUI {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceSendHelp";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The reinforcement capacity of the player's radio tower: its first attribute; 0 without tower or attribute.
    [[nodiscard]] static int64_t Capacity();

    void OnClickSend();
    /// One countdown step.
    void OnTick();

    [[nodiscard]] eng::InputField* InputMsg() const { return _inputMsg.get(); }
    [[nodiscard]] eng::Text* CurHelpArm() const { return _curHelpArm.get(); }
    [[nodiscard]] eng::Text* TxtColdTime() const { return _txtColdTime.get(); }
    [[nodiscard]] eng::Image* ImagePowerSlider() const { return _imagePowerSlider.get(); }
    [[nodiscard]] eng::Button* BtnSend() const { return _btnSend.get(); }

    UIAllianceOpenParam _openParam;
    std::vector<std::shared_ptr<UnitItemData>> _allSupportUnits;
    std::vector<UnitItem*> _listUnitItem;
    ServerListBound units_{"UIAllianceSendHelp", "unit kinds",
                           ServerListBound::kScrolledRows};  ///< the unit cells made
    int32_t _endTime = 0;

protected:
    void Awake() override;

private:
    static const BindTable<UIAllianceSendHelp>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void ShowSend(bool shown);
    void StopCountdown();

    eng::Ref<eng::InputField> _inputMsg;
    eng::Ref<eng::Text> _curHelpArm;
    eng::Ref<eng::Text> _txtColdTime;
    eng::Ref<eng::Image> _imagePowerSlider;
    eng::Ref<eng::Button> _btnSend;
    eng::Ref<eng::SceneObject> _goUnitContent;
    eng::Ref<eng::SceneObject> _goUnitItem;
};

}  // namespace wendle
