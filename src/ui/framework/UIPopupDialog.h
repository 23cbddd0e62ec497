// The confirmation dialog with one or two buttons.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace wendle {

/// Keeps the dialog asked for last and prints it; the dialog itself comes with the UI framework.
class UIPopupDialog {
public:
    /// Receives the type of the button pressed.
    using Callback = std::function<void(int)>;
    /// What a dialog was opened with.
    struct Request {
        std::string title;    ///< the title text
        std::string content;  ///< the content text
        std::string button;   ///< the one button's label
        Callback callback;    ///< called when the button is pressed
    };
    static constexpr int BtnOk = 1;  ///< the type of the one button

    /// Opens the dialog with one button labelled `btnTxt`.
    static void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
                      Callback callback);
    /// The open dialog, if any.
    [[nodiscard]] static const std::optional<Request>& Current();
    /// Presses the open dialog's button: the dialog closes, then its callback runs. False
    /// without a dialog.
    static bool PressButton();
};

}  // namespace wendle
