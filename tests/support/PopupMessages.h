// The pop-up messages a test has caused: those on show, then those waiting their turn.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::test {

/// Every message shown or queued, oldest first, as (text, style).
inline std::vector<std::pair<std::string, EMessageTipsStyle>> PopupMessages() {
    std::vector<std::pair<std::string, EMessageTipsStyle>> out;
    for (const UIPopupMessage::Item& item : UIPopupMessage::AllMessages()) {
        out.emplace_back(item->Msg, item->Style);
    }
    return out;
}

}  // namespace wendle::test
