// The layer a dialog stacks by.
#include "ui/framework/CUILayer.h"

namespace wendle {

bool CUILayer::isDialogue() const { return *this == MESSAGE_BOX; }

std::string CUILayer::ToString() const { return std::to_string(layer) + ":" + std::to_string(weight); }

}  // namespace wendle
