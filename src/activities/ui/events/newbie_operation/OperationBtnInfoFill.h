// Fills the hall's two operation buttons from their events.
#pragma once

#include <cstdint>

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

enum class EOperationBtn : int32_t;

/// The hall's operation buttons, filled by each operation's own button logic; the hall reaches it through its
/// operation-button port, which `InstallPort` fills.
class OperationBtnInfoFill {
public:
    /// Fills `button`, the object of the `which` button.
    static void SetInfo(EOperationBtn which, eng::SceneObject& button);
    /// Makes this the hall's filler.
    static void InstallPort();
};

}  // namespace wendle
