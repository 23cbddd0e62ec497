// Texts the roads print about the game's state.
#include "RoadLines.h"

#include "app/HallState.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle::app {
namespace {

/// Whether the open dialog of class `registered` is shown.
bool ShownDialog(const eng::TypeInfo& registered) {
    const CUIManager* mgr = CUIManager::Current();
    const CGameUI* dialog = mgr ? mgr->Get(registered.simpleName) : nullptr;
    return dialog && dialog->IsShow();
}

}  // namespace

std::string ViewName(EMainState view) {
    switch (view) {
        case EMainState::Home:
            return "Home";
        case EMainState::Sea:
            return "Sea";
        case EMainState::MiniBattle:
            return "MiniBattle";
        case EMainState::SlgMap:
            return "SlgMap";
        default:
            return "None";
    }
}

std::string OpenedLine(std::string_view name) {
    const eng::TypeInfo* registered = DialogRegistry::Find(name);
    if (!registered) {
        return "asked for " + std::string(name) + " (not built)";
    }
    return ShownDialog(*registered) ? "open " + std::string(name) : "asked for " + std::string(name) + " (not shown)";
}

bool OpenedOrNotBuilt(std::string_view name) {
    const eng::TypeInfo* registered = DialogRegistry::Find(name);
    return !registered || ShownDialog(*registered);
}

}  // namespace wendle::app
