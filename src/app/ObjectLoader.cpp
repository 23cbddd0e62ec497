// The preloader.
#include "app/ObjectLoader.h"

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "engine/core/Log.h"

namespace wendle {

// The list is taken by value so that the routine owns its paths across the frames it waits.
eng::Routine ObjectLoader::LoadObjWithStringArray(std::vector<std::string> stringPathes) {
    if (!preLoadObj) {
        preLoadObj = std::make_unique<std::unordered_map<std::string, ResLoadHandle>>();
    }
    for (const std::string& path : stringPathes) {
        if (path.empty()) {
            co_await eng::NextFrame{};
            continue;
        }
        // The map outlives this call, so paths from earlier lists are skipped as well.
        if (preLoadObj->contains(path)) {
            continue;
        }
        std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
        if (!loader) {
            eng::Logger::Write(eng::LogType::Error, "ObjectLoader: no asset loader to start " + path);
            // The path is not entered in the map, so a later list that names it tries again.
            continue;
        }
        preLoadObj->emplace(path, loader->AsyncLoad(path, true));
    }
    co_await eng::NextFrame{};
}

}  // namespace wendle
