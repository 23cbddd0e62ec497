// The sprite renderer's settings in global state.
#include "ecs/presentation/SpriteRenderSetting.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct SpriteRenderState {
    eng::Camera* camera = nullptr;  ///< `SpriteRenderCamera`
    int32_t layer = 1;              ///< `SpriteRenderLayer`: 1 until the start-up sets it
};

SpriteRenderState& State() { return eng::Global<SpriteRenderState>(); }

}  // namespace

eng::Camera* SpriteRenderSetting::SpriteRenderCamera() { return State().camera; }
void SpriteRenderSetting::SetSpriteRenderCamera(eng::Camera* camera) { State().camera = camera; }
int32_t SpriteRenderSetting::SpriteRenderLayer() { return State().layer; }
void SpriteRenderSetting::SetSpriteRenderLayer(int32_t layer) { State().layer = layer; }

}  // namespace wendle
