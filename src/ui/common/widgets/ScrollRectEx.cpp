// The game's scroll view: the engine's scroll view under the name the game's layouts give it.
#include "ui/common/widgets/ScrollRectEx.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// The scroll view's own fields (content, viewport, axes, movement) come with the base.
void RegisterType(eng::UiTypeTable& table) { table.Register<ScrollRectEx>("ScrollRectEx").bases = {"ScrollRect"}; }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// Out of line, so every user of the class links in its layout registration above.
ScrollRectEx::ScrollRectEx() = default;
ScrollRectEx::~ScrollRectEx() = default;

}  // namespace wendle
