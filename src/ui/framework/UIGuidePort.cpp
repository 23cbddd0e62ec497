// The tutorial overlay's slot.
#include "ui/framework/UIGuidePort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct UIGuideSlot {
    std::shared_ptr<UIGuidePort> port = std::make_shared<UIGuidePort>();  ///< never null
};

}  // namespace

std::shared_ptr<UIGuidePort> UIGuidePort::Current() { return eng::Global<UIGuideSlot>().port; }

void UIGuidePort::Install(std::shared_ptr<UIGuidePort> port) {
    eng::Global<UIGuideSlot>().port = port ? std::move(port) : std::make_shared<UIGuidePort>();
}

}  // namespace wendle
