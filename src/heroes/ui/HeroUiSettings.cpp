// The hero screens' settings.
#include "heroes/ui/HeroUiSettings.h"

#include "engine/core/GlobalState.h"

namespace wendle {

HeroUiSettings& GetHeroUiSettings() { return eng::Global<HeroUiSettings>(); }

}  // namespace wendle
