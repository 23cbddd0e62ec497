// The overlay of the own base map.
#include "hall/MapSceneUI.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    MapSceneUI::RegisterClass();
    return true;
}();

}  // namespace

void MapSceneUI::RegisterClass() { DialogRegistry::Register<MapSceneUI, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
