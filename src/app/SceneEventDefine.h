// The scene messages of the game module; nothing sends them yet.
#pragma once

#include "engine/assets/MessageDispatcher.h"

namespace wendle::SceneEventDefine {

using eng::BareMessage;

struct ChangeToHomeScene : BareMessage<ChangeToHomeScene> {
    [[nodiscard]] const char* ClassName() const override { return "ChangeToHomeScene"; }
};
struct ChangeToBattleScene : BareMessage<ChangeToBattleScene> {
    [[nodiscard]] const char* ClassName() const override { return "ChangeToBattleScene"; }
};
struct StartGame : BareMessage<StartGame> {
    [[nodiscard]] const char* ClassName() const override { return "StartGame"; }
};

}  // namespace wendle::SceneEventDefine
