// A tutorial step runner that reveals the runners placed under it instead of reporting.
#pragma once

#include "guide/tutorial/UIGuideNodes.h"

namespace wendle {

/// A runner whose ending node activates every child object that carries a runner, in child order, and fires
/// nothing.
class UIGuideWaitNodes : public UIGuideNodes {
public:
    void OnOverNode(IGuideNode& node) override;
};

}  // namespace wendle
