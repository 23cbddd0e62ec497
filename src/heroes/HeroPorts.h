// The hero manager's answers to the ports of the layers below it.
#pragma once

namespace wendle {

/// Puts the hero manager behind the buildings' hero queries and the feature gates' hero port.
struct HeroPorts {
    static void Install();
};

}  // namespace wendle
