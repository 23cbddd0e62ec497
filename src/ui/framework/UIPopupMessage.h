// The message pop-up: a list of styled messages shown one after another.
#pragma once

#include <string>
#include <vector>

namespace wendle {

/// Keeps the messages asked for and prints each; the dialog itself comes with the UI framework.
class UIPopupMessage {
public:
    /// One message asked for.
    struct Message {
        std::string text;  ///< the message's text
        int style = 0;     ///< `EMessageTipsStyle` (1003: error)
    };
    /// Appends a message with a style and shows the pop-up.
    static void Show(const std::string& message, int style);
    /// The messages asked for so far, oldest first.
    [[nodiscard]] static const std::vector<Message>& Messages();
    /// Forgets the messages (the pop-up was closed).
    static void Clear();
};

}  // namespace wendle
