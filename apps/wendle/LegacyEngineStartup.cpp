// The legacy engine port of the client: the start-up's Init builds the engine's holder.
#include "LegacyEngineStartup.h"

#include <memory>

#include "app/ports/LegacyEnginePort.h"
#include "legacy/Game.h"

namespace wendle::app {
namespace {

class LegacyEngine final : public LegacyEnginePort {
public:
    void Init() override { legacy::Game::Init(); }
};

}  // namespace

void InstallLegacyEnginePort() { LegacyEnginePort::Install(std::make_unique<LegacyEngine>()); }

}  // namespace wendle::app
