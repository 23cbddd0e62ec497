// The game's config table classes, entered for the registry to resolve.
#include "config/ConfigTableTypes.h"

namespace wendle {

void RegisterConfigTables() {
    // One line per table class, as each table is written:
    //   ConfigTableTypes::Register<JCSlgHero>("Halvane.JCSlgHero");
}

}  // namespace wendle
