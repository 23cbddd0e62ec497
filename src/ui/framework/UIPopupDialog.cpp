// The confirmation dialog's request.
#include "ui/framework/UIPopupDialog.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

struct DialogState {
    std::optional<UIPopupDialog::Request> current;  ///< the open dialog
};

}  // namespace

void UIPopupDialog::Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
                          Callback callback) {
    eng::Global<DialogState>().current = Request{title, content, btnTxt, std::move(callback)};
    eng::Logger::Write(eng::LogType::Log, "UIPopupDialog: " + title + " | " + content + " [" + btnTxt + "]");
}

const std::optional<UIPopupDialog::Request>& UIPopupDialog::Current() { return eng::Global<DialogState>().current; }

bool UIPopupDialog::PressButton() {
    auto& state = eng::Global<DialogState>();
    if (!state.current) {
        return false;
    }
    Callback callback = std::move(state.current->callback);
    state.current.reset();
    if (callback) {
        callback(BtnOk);
    }
    return true;
}

}  // namespace wendle
