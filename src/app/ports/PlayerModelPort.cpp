// The player model's slot.
#include "app/ports/PlayerModelPort.h"

#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {
// Gives the default port its last user id from the local settings, which are read only while an
// engine exists; otherwise the id is empty.
std::string PlayerModelPort::LastLoginUserId() {
    return eng::Engine::Current() ? eng::LocalSettings::Get().GetString("LastLoginUserId") : std::string();
}

template struct ServiceSlot<PlayerModelPort>;

}  // namespace wendle
