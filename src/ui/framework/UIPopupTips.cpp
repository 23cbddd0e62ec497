// The tips asked for.
#include "ui/framework/UIPopupTips.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

struct TipsState {
    std::vector<std::string> tips;  ///< asked for, oldest first
};

constexpr size_t kMaxTips = 100;  // bounded like the message list

}  // namespace

void UIPopupTips::ShowTips(const std::string& text) {
    auto& tips = eng::Global<TipsState>().tips;
    if (tips.size() >= kMaxTips) {
        tips.erase(tips.begin());
    }
    tips.push_back(text);
    eng::Logger::Write(eng::LogType::Log, "UIPopupTips: " + text);
}

const std::vector<std::string>& UIPopupTips::Tips() { return eng::Global<TipsState>().tips; }

}  // namespace wendle
