// How an engine is set up, apart from the engine so that code that only makes or keeps a
// configuration (test fixtures, the program's options) need not include the engine.
#pragma once

#include <memory>
#include <string>

#include "engine/core/fwd.h"

namespace eng {

/// How an engine is set up.
struct EngineConfig {
    std::string sandboxRoot;  ///< folder under which every data folder lives; empty: a temporary one
    std::string productName = "wendle";
    std::string version = "1.0.0";           ///< application version
    std::string platform = "Android";        ///< platform name the game reports
    std::shared_ptr<TimeSource> timeSource;  ///< null: a virtual source that moves with the frames
};

}  // namespace eng
