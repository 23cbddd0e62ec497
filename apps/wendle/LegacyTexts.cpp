// Start-up step of the client: the legacy text tables shipped beside it are read.
#include "LegacyTexts.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/items/ItemLookups.h"
#include "config/legacy/Language.h"
#include "engine/app/Files.h"

namespace wendle::app {
namespace {

// The files shipped with the application, read from one folder, until a resources layer answers.
class ShippedFiles final : public ItemLookups {
public:
    explicit ShippedFiles(std::string dir) : dir_(std::move(dir)) {}

    std::optional<std::vector<uint8_t>> ReadAssestBytes(std::string_view path) override {
        const std::filesystem::path relative(path);
        if (relative.is_absolute() || path.find("..") != std::string_view::npos) {
            return std::nullopt;  // only the shipped folder is read
        }
        std::optional<std::string> bytes = eng::Files::ReadAll((std::filesystem::path(dir_) / relative).string());
        if (!bytes) {
            return std::nullopt;
        }
        return std::vector<uint8_t>(bytes->begin(), bytes->end());
    }

private:
    std::string dir_;  // the folder of the shipped files
};

size_t KeyCount(const Data& dict) {
    std::vector<std::string> keys;
    return dict.getKeys(keys) ? keys.size() : 0;
}

}  // namespace

std::string DefaultLegacyDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return (base / "testdata" / "legacy").string();
}

void LoadLegacyTexts(const std::string& dir) {
    ItemLookups::Install(std::make_shared<ShippedFiles>(dir));
    Language::init();
    std::printf("wendle: legacy texts %s: %zu texts read, %zu with English\n", dir.c_str(),
                KeyCount(Language::m_langDict()), KeyCount(Language::m_englishDict()));
    std::fflush(stdout);
}

}  // namespace wendle::app
