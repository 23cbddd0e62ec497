// A list from the server cut to what its screen shows.
#include "ui/common/widgets/ServerListBound.h"

#include <string>

#include "engine/core/Log.h"

namespace wendle {

// Returns the smaller of `listed` and `shown` and remembers in `reported_` which cut it last
// logged: 120 entries against 100 log "20 dropped", and another 120 stays silent.
size_t ServerListBound::Take(size_t listed, size_t shown) {
    if (listed <= shown) {
        // Forgetting the length here lets a later cut to that same length be logged again.
        reported_ = 0;
        return listed;
    }
    if (listed != reported_) {
        reported_ = listed;
        eng::Logger::Write(eng::LogType::Warning, std::string(screen_) + ": the server listed " +
                                                      std::to_string(listed) + " " + rows_ + "; the screen shows " +
                                                      std::to_string(shown) + ", " + std::to_string(listed - shown) +
                                                      " dropped");
    }
    return shown;
}

}  // namespace wendle
