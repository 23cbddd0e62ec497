// The scripted roads by name, and the local server's scenario of each.
#include "Roads.h"

#include <filesystem>
#include <system_error>

#include "BaseEditRoad.h"
#include "BattleRoad.h"
#include "HomeBaseRoad.h"
#include "WorldMapRoad.h"

namespace wendle::app {
namespace {

constexpr const char* kBaseEdit = "base-edit";
constexpr const char* kBattle = "battle";
constexpr const char* kHomeBase = "home-base";
constexpr const char* kWorldMap = "worldmap";

/// "<program folder>/testdata/<folder>/<file>".
std::string BesideTheProgram(const std::string& file, const char* folder = "server") {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return (base / "testdata" / folder / file).string();
}

}  // namespace

std::vector<std::string> Roads::Names() { return {kBaseEdit, kBattle, kHomeBase, kWorldMap}; }

bool Roads::Has(const std::string& name) {
    for (const std::string& known : Names()) {
        if (known == name) {
            return true;
        }
    }
    return false;
}

std::string Roads::ScenarioOf(const std::string& name) {
    if (name == kBaseEdit) {
        return BesideTheProgram("road-base-edit.json");
    }
    if (name == kWorldMap) {
        return BesideTheProgram("road-worldmap.json");
    }
    if (name == kBattle) {
        return BesideTheProgram("battle-arena.json", "devserver");
    }
    return name == kHomeBase ? BesideTheProgram("road-home-base.json") : std::string();
}

int Roads::Run(const std::string& name, eng::Engine& engine) {
    if (name == kBaseEdit) {
        return BaseEditRoad::Run(engine);
    }
    if (name == kHomeBase) {
        return HomeBaseRoad::Run(engine);
    }
    if (name == kWorldMap) {
        return WorldMapRoad::Run(engine);
    }
    if (name == kBattle) {
        return BattleRoad::Run(engine);
    }
    return 1;
}

}  // namespace wendle::app
