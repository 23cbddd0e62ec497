// Start-up step of the client: the config package is opened and its tables loaded.
#include "ConfigStartup.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/LocalFile.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"

namespace wendle::app {
namespace {

// The game property file of `package`, read (and loaded when `load`) as the login does it; false (after printing
// why) when the package has none, or it is damaged or does not read: the client cannot go on then. An empty file
// loads nothing, as the login has it, with a warning.
bool ReadGameProp(eng::Package& package, bool load, bool quiet = false) {
    const std::string location = std::string(Config::kGamePropFolder) + std::string(Config::kGamePropFile);
    auto fail = [&location](const std::string& why) {
        std::fprintf(stderr, "wendle: game property file %s: %s\n", location.c_str(), why.c_str());
        return false;
    };
    eng::AssetHandle handle = package.LoadAssetSync(location);
    eng::AssetPtr asset = handle.AssetObject();
    if (!asset) {
        return fail(handle.LastError());
    }
    eng::Result<std::string> text = LocalFile::ReadText(asset->Bytes());
    if (!text) {
        return fail(text.error());
    }
    if (text->empty()) {
        std::fprintf(stderr, "wendle: game property file %s: the file is empty, no item records are loaded\n",
                     location.c_str());
    }
    if (!load) {
        return true;
    }
    try {
        Config::Setup(*text);
    } catch (const GamePropError& e) {
        return fail(e.what());
    }
    if (!quiet) {
        std::printf("wendle: game property file: %zu item records\n", Config::Items().size());
    }
    return true;
}

// The package in `dir`, added to the engine's assets; null (after printing why) when it cannot be.
eng::Package* AddConfigPackage(eng::Engine& engine, const std::string& dir) {
    auto package = eng::DirectoryPackage::Open(dir);
    if (!package) {
        std::fprintf(stderr, "wendle: config package: %s\n", package.error().c_str());
        return nullptr;
    }
    eng::Package* added = engine.Get<eng::AssetSystem>().AddPackage(std::move(package).value());
    if (!added) {
        std::fprintf(stderr, "wendle: config package %s: a package of that name is loaded already\n", dir.c_str());
    }
    return added;
}

void PrintTables(const char* where) {
    JCManager* configs = JCManager::Instance();
    std::printf("wendle: config %s version %s: %zu tables parsed, %zu kept raw", where,
                configs->ConfigVersion.empty() ? "(none)" : configs->ConfigVersion.c_str(), configs->ParsedCount(),
                configs->RawCount());
    if (configs->SkippedCoreCount() > 0) {
        std::printf(", %zu core tables without a table class", configs->SkippedCoreCount());
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

std::string DefaultConfigDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return (base / "testdata" / "config").string();
}

bool OpenConfigPackage(eng::Engine& engine, const std::string& dir) {
    eng::Package* added = AddConfigPackage(engine, dir);
    return added && ReadGameProp(*added, false);
}

void PrintConfigSummary() {
    PrintTables("package");
    std::printf("wendle: game property file: %zu item records\n", Config::Items().size());
    std::fflush(stdout);
}

bool LoadConfigPackage(eng::Engine& engine, const std::string& dir, bool quiet) {
    eng::Package* added = AddConfigPackage(engine, dir);
    if (!added) {
        return false;
    }
    JCManager* configs = JCManager::Instance();
    engine.Get<eng::RoutineRunner>().Start(configs->LoadAllConfig(added));
    // The load takes a few frames (the request, then a pause per eight core tables and whenever
    // it has spent its frame budget).
    constexpr int kMaxFrames = 600;
    constexpr double kStep = 1.0 / 60.0;
    for (int frame = 0; frame < kMaxFrames && !configs->LoadCompleted; ++frame) {
        engine.Frame(kStep);
    }
    if (!configs->LoadCompleted) {
        std::fprintf(stderr, "wendle: config load did not finish within %d frames\n", kMaxFrames);
        return false;
    }
    if (!quiet) {
        PrintTables(dir.c_str());
    }
    return ReadGameProp(*added, true, quiet);
}

}  // namespace wendle::app
