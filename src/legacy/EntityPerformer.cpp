// EntityPerformer: its placement, and its fields as a model layout names them.
#include "legacy/EntityPerformer.h"

#include "config/legacy/MainExtensionMethods.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle::legacy {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<EntityPerformer>(
        "EntityPerformer",
        {MemberComponentRef<eng::SpriteRenderer, &EntityPerformer::Renderer>("Renderer", "SpriteRenderer"),
         MemberObjectRef<&EntityPerformer::MainGo>("MainGo")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// Defined here so that whoever uses the class links the layout registration above with it.
EntityPerformer::~EntityPerformer() = default;

void EntityPerformer::SetPosition(float x, float y) { MainExtensionMethods::SetPosition(&GameObject(), x, y); }

}  // namespace wendle::legacy
