// The sprite-sheet description files, read through the game's asset loader.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ecs/render/PListParser.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "ui/common/resources/ResLoadHandle.h"

namespace wendle::app {

/// Loads each description file as a text of the default package. `done` runs on the main thread
/// in a later scheduler pass than the one the load ended in, so the next file's load starts outside
/// the routine that waited for this one. Nothing when there is no loader or the asset is no text.
class AssetsLoaderPListSource final : public IPListTextSource {
public:
    void LoadText(std::string_view path, std::function<void(std::optional<std::string>)> done) override;

private:
    eng::Routine WaitForText(ResLoadHandle handle);
    void Deliver();

    eng::RoutineHandle routine_;                               // the wait for the file being loaded
    std::function<void(std::optional<std::string>)> pending_;  // its receiver
    std::optional<std::string> text_;                          // what it gave
};

}  // namespace wendle::app
