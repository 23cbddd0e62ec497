// The alliance's invitation dialog, the base of the alliance's one-text dialogs (board message, join password).
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/ports/AlliancePort.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class InputField;
struct WidgetRow;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;
class UILink;
struct UIContex;

/// One text typed and confirmed. The base sends the alliance's invitation (the send button), refusing a text of
/// blanks only; the cancel button closes. Subclasses replace the confirm step and what showing does.
class UIAllianceInvite : public CGameUI {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceInvite";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The confirm button's step.
    virtual void OnClickConfirm();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The widgets the family binds (from this class's table, which binds them for the whole family).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();
    /// The alliance a context names (a copy of its open parameter), or an empty parameter.
    [[nodiscard]] static UIAllianceOpenParam OpenParamOf(const std::shared_ptr<UIContex>& context);

    eng::Ref<eng::InputField> _inputMsg;

protected:
    void Awake() override;
    /// The typed text; empty without the input.
    [[nodiscard]] std::string Typed() const;
    /// Sets the text without notifying.
    void SetTyped(std::string text);

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceInvite>>& Bindings();
};

}  // namespace wendle
