// The king-city dialog's marker component: its layout type.
#include "worldmap/ui/kingcity/KingCityModel.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

void RegisterTypes(eng::UiTypeTable& table) { table.Register<KingCityModel>("KingCityModel", {}); }

}  // namespace

void KingCityModel::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

}  // namespace wendle
