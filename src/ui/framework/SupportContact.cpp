// The support contact settings.
#include "ui/framework/SupportContact.h"

#include "engine/core/GlobalState.h"

namespace wendle {

SupportContact& SupportContact::Get() { return eng::Global<SupportContact>(); }

}  // namespace wendle
