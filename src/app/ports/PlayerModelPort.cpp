// The player model's slot.
#include "app/ports/PlayerModelPort.h"

#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct PlayerModelSlot {
    std::shared_ptr<PlayerModelPort> model = std::make_shared<PlayerModelPort>();  ///< never null
};

}  // namespace

std::string PlayerModelPort::LastLoginUserId() {
    return eng::Engine::Current() ? eng::LocalSettings::Get().GetString("LastLoginUserId") : std::string();
}

std::shared_ptr<PlayerModelPort> PlayerModelPort::Current() { return eng::Global<PlayerModelSlot>().model; }

void PlayerModelPort::Install(std::shared_ptr<PlayerModelPort> model) {
    eng::Global<PlayerModelSlot>().model = model ? std::move(model) : std::make_shared<PlayerModelPort>();
}

}  // namespace wendle
