// The overlay of the own base map.
#include "hall/MapSceneUI.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct MapSceneUISlot {
    eng::Ref<MapSceneUI> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    MapSceneUI::RegisterClass();
    return true;
}();

}  // namespace

void MapSceneUI::RegisterClass() { DialogRegistry::Register<MapSceneUI, CGameUI>(kResKey, true, {}); }

MapSceneUI* MapSceneUI::Instance() {
    MapSceneUI* ui = eng::Global<MapSceneUISlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void MapSceneUI::Awake() {
    CGameUI::Awake();
    eng::Global<MapSceneUISlot>()._instance = this;
}

void MapSceneUI::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<MapSceneUISlot>()._instance.get() == this) {
        eng::Global<MapSceneUISlot>()._instance = nullptr;
    }
}

}  // namespace wendle
