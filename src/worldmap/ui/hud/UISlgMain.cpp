// The world map's main face.
#include "worldmap/ui/hud/UISlgMain.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UISlgMain::RegisterClass();
    return true;
}();

}  // namespace

void UISlgMain::RegisterClass() { DialogRegistry::Register<UISlgMain, CGameUI>(kResKey, true, {}); }

void UISlgMain::Awake() {
    SingleInstanceUI::Awake();
    // It is the hall's main face run on the world map, so the manager treats it as the hall's.
    IsMainFace = true;
}

}  // namespace wendle
