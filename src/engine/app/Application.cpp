// The application as the game sees it.
#include "engine/app/Application.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// True when `path` is a folder of this user's, not a link, that nobody else may enter; a folder
// of ours that others may enter is closed first.
bool IsPrivateFolder(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        return false;
    }
    return (st.st_mode & 077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

}  // namespace

// A name someone else took (a folder of theirs, a link) is never used: a fresh folder of a random
// name is made instead.
std::string Application::DefaultSandbox(const std::string& product) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        base = "/tmp";
    }
    const std::string path = (base / (product + "-sandbox-" + std::to_string(::getuid()))).string();
    if (::mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && IsPrivateFolder(path))) {
        return path;
    }
    std::string fresh = path + "-XXXXXX";
    if (::mkdtemp(fresh.data())) {
        Logger::Write(LogType::Error, "the sandbox folder " + path + " is not a private folder of this user's; using " +
                                          fresh + " instead");
        return fresh;
    }
    // Never a folder someone else may hold: a name nobody made, so the data folders below fail to
    // be made and every write to them reports it.
    Logger::Write(LogType::Error,
                  "cannot make a private sandbox folder in " + base.string() + ": " + std::strerror(errno));
    return path + "-unavailable";
}

Application::Application(Engine& engine)
    : engine_(engine),
      version_(engine.Config().version),
      platform_(engine.Config().platform),
      productName_(engine.Config().productName) {
    sandbox_ = engine.Config().sandboxRoot.empty() ? DefaultSandbox(productName_) : engine.Config().sandboxRoot;
    persistent_ = (fs::path(sandbox_) / "persistent").string();
    cache_ = (fs::path(sandbox_) / "cache").string();
    data_ = (fs::path(sandbox_) / "data").string();
    std::error_code ec;
    for (const auto& dir : {persistent_, cache_, data_}) {
        fs::create_directories(dir, ec);
    }
}

Application& Application::Get() { return Engine::CurrentService<Application>("Application::Get"); }

void Application::Quit() {
    quit_ = true;
    engine_.Quit();
}

}  // namespace eng
