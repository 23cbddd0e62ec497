// The preloader of a list of asset paths.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "ui/common/resources/ResLoadHandle.h"

namespace wendle {

/// Starts the loads of a list of paths through `Global::asset_loader_plus` and keeps every
/// handle it started for the process, one per path.
class ObjectLoader : public Singleton<ObjectLoader>, public AutoCreateSingletonAttribute {
public:
    /// A routine that starts, in order, a load of every path not started before: an empty path
    /// waits one frame instead; a path met again is skipped. Loads are started, not waited
    /// for; after the last path it waits one frame.
    eng::Routine LoadObjWithStringArray(std::vector<std::string> stringPathes);

    /// The handles started so far by path; null before the first list.
    [[nodiscard]] const std::unordered_map<std::string, ResLoadHandle>* PreLoaded() const { return preLoadObj.get(); }

private:
    friend class Singleton<ObjectLoader>;
    ObjectLoader() = default;

    std::unique_ptr<std::unordered_map<std::string, ResLoadHandle>> preLoadObj;  ///< made on first use
};

}  // namespace wendle
