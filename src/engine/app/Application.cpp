// The application as the game sees it.
#include "engine/app/Application.h"

#include <filesystem>

namespace eng {
namespace fs = std::filesystem;

namespace {
std::string DefaultSandbox(const std::string& product) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        base = "/tmp";
    }
    return (base / (product + "-sandbox")).string();
}
}  // namespace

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
