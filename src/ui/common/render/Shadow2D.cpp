// The shadow base's changed flag.
#include "ui/common/render/Shadow2D.h"

#include "engine/scene/Transform.h"

namespace wendle {

bool Shadow2D::Dirty() const { return transform().HasChanged(); }

void Shadow2D::SetDirty(bool dirty) { transform().SetHasChanged(dirty); }

}  // namespace wendle
