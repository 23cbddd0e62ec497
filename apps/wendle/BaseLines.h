// The client's lines about the home base's managers under --verbose: the map buffs held.
#pragma once

#include <string>

namespace wendle::app {

/// "buffs: N owned, M working": the owned map buffs and those running now.
[[nodiscard]] std::string DescribeBuffs();

}  // namespace wendle::app
