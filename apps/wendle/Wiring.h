// The client's wiring table: every manager once, with the ports it fills and the login step it plugs.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"

namespace wendle {
class LoginFanOut;
}  // namespace wendle

namespace wendle::app {

/// How the program puts each manager (and each of its own adapters) where the layers below reach
/// it: the ports they call it through, and its step of the login's fan-out. The program, its
/// tests and the boot-to-hall benchmark all wire from this one table, so a manager added to the
/// program is wired in each of them.
class Wiring {
public:
    /// One manager's wiring.
    struct Row {
        std::string_view name;                            ///< the manager (or the service an adapter fronts)
        void (*installPort)();                            ///< fills the ports it is reached through; null: none
        eng::Subscription (*plugIn)(LoginFanOut& steps);  ///< plugs its login step; null: none
    };

    /// Every row, in the order the ports are installed and the login steps plugged. The login
    /// runs its steps in the fan-out's own order (`LoginFanOut::kSteps`), whatever this one.
    [[nodiscard]] static std::span<const Row> Rows();
    /// Installs every row's ports, in the table's order; before the config is opened.
    static void InstallPorts();
    /// Plugs every row's login step into `steps`; each step stays plugged while its handle lives.
    [[nodiscard]] static std::vector<eng::Subscription> PlugInto(LoginFanOut& steps);
};

}  // namespace wendle::app
