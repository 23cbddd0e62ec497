// GameModeAttribute: reading a class's match kind.
#include "legacy/GameModeAttribute.h"

#include "foundation/design/AttributeExt.h"

namespace wendle::legacy {

GameMode GameModeAttribute::Get(const eng::TypeInfo* type) {
    const GameModeAttribute* found = AttributeExt::GetFirstAttr<GameModeAttribute>(type, true);
    return found ? found->Mode : GameMode::Max;
}

}  // namespace wendle::legacy
