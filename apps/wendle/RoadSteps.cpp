// The steps a road takes through the screens.
#include "RoadSteps.h"

#include <utility>

#include "engine/ui/UiPresser.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle::app {

RoadSteps::RoadSteps(eng::Engine& engine, double stepSeconds, PrintFn print)
    : RoadSteps(engine, stepSeconds, std::move(print), std::make_unique<eng::UiPresser>(RoadPresser(engine))) {}

RoadSteps::RoadSteps(eng::Engine& engine, double stepSeconds, PrintFn print, std::unique_ptr<eng::UiPresser> presser)
    : engine_(engine), stepSeconds_(stepSeconds), print_(std::move(print)), presser_(std::move(presser)) {}

RoadSteps::~RoadSteps() = default;

CGameUI* RoadSteps::ShownDialog(std::type_index type) {
    const CUIManager* mgr = CUIManager::Current();
    const eng::TypeInfo* registered = DialogRegistry::Find(type);
    CGameUI* dialog = mgr && registered ? mgr->Get(registered->simpleName) : nullptr;
    return dialog && dialog->IsShow() ? dialog : nullptr;
}

bool RoadSteps::Wait(const std::function<bool()>& stop, const std::string& what) {
    return AwaitOrSay(engine_, stepSeconds_, stop, what, print_);
}

bool RoadSteps::Press(const std::string& path) { return PressWhenFree(engine_, *presser_, path, stepSeconds_, print_); }

}  // namespace wendle::app
