// Settings of the common presentation layer.
#include "ui/common/CommonSettings.h"

#include "engine/core/GlobalState.h"

namespace wendle {

CommonSettings& GetCommonSettings() { return eng::Global<CommonSettings>(); }

}  // namespace wendle
