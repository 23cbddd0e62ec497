// The dialog that shares one battle report into the own alliance with a typed message.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class InputField;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The share dialog's opening parameter: the report to share.
struct ShareLogDialogData {
    ShareLogDialogData() = default;
    explicit ShareLogDialogData(std::string reportId) : id(std::move(reportId)) {}

    std::string id;  ///< the report id
};

/// Opened by a report row with a `ShareLogDialogData` as its context's payload. The send asks the alliance manager to
/// share the report with the typed message and closes at once, without waiting for the reply.
class UIShareLogDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Mail/UIShareLogDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The typed message.
    void OnInputValueChanged(const std::string& text) { _inputStr = text; }
    void OnClickClose();
    /// Shares the report with the typed message (none typed: an empty one) and closes outright.
    void OnClickSend();

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::string& Typed() const { return _inputStr; }

    eng::Ref<eng::InputField> _inputField;  ///< the message input

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIShareLogDialog>>& Bindings();
    /// Nothing to fill: the dialog shows only its input.
    void InitUI() {}

    std::string _inputStr;
    std::string _id;
    ShareLogDialogData _showParam;
};

}  // namespace wendle
