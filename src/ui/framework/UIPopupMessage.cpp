// The message pop-up's list.
#include "ui/framework/UIPopupMessage.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

struct MessageState {
    std::vector<UIPopupMessage::Message> messages;  ///< asked for, oldest first
};

// The list is bounded: a caller that asks every frame must not grow it without end.
constexpr size_t kMaxMessages = 100;

}  // namespace

void UIPopupMessage::Show(const std::string& message, int style) {
    auto& list = eng::Global<MessageState>().messages;
    if (list.size() >= kMaxMessages) {
        list.erase(list.begin());
    }
    list.push_back({message, style});
    eng::Logger::Write(eng::LogType::Log, "UIPopupMessage (style " + std::to_string(style) + "): " + message);
}

const std::vector<UIPopupMessage::Message>& UIPopupMessage::Messages() { return eng::Global<MessageState>().messages; }

void UIPopupMessage::Clear() { eng::Global<MessageState>().messages.clear(); }

}  // namespace wendle
