// The entity world port of the client: the start-up's world and time scale go to the entity layer.
#include "EntityWorldStartup.h"

#include <cstdint>
#include <memory>

#include "app/ports/EntityWorldPort.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/presentation/SpriteRenderSetting.h"

namespace wendle::app {
namespace {

class EntityWorld final : public EntityWorldPort {
public:
    void CreateDefaultWorld() override { (void)CreateDefaultEntityWorld("Default World"); }
    void SetTimeScale(float logicScale, float timeScale) override { ECSHelper::SetTimeScale(logicScale, timeScale); }
    void SetSpriteRenderCamera(eng::Camera* camera) override { SpriteRenderSetting::SetSpriteRenderCamera(camera); }
    void SetSpriteRenderLayer(int32_t layer) override { SpriteRenderSetting::SetSpriteRenderLayer(layer); }
};

}  // namespace

void InstallEntityWorldPort() { EntityWorldPort::Install(std::make_unique<EntityWorld>()); }

}  // namespace wendle::app
