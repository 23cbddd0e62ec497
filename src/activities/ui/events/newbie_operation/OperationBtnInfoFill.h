// Fills the hall's two operation buttons from their events.
#pragma once

#include "hall/ports/OperationBtnInfos.h"

namespace wendle {

/// The hall's operation buttons, filled by each operation's own button logic.
class OperationBtnInfoFill final : public OperationBtnInfoPort {
public:
    void SetInfo(EOperationBtn which, eng::SceneObject& button) override;
    /// Makes this the hall's filler.
    static void InstallPort();
};

}  // namespace wendle
