// The built-in manifest's look-up, its state in the global registry.
#include "launcher/StreamingAssetsHelper.h"

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/json/RecordMapper.h"
#include "launcher/GameQueryServices.h"

namespace wendle {
namespace {

// Process-wide state behind both static methods, kept in the global registry. `_isInit` means a
// load was tried, not that it succeeded; `_packages` stays empty after a failed one.
struct HelperState {
    bool _isInit = false;
    std::map<std::string, PackageQuery> _packages;
};

HelperState& State() { return eng::Global<HelperState>(); }

}  // namespace

void StreamingAssetsHelper::Init() {
    HelperState& s = State();
    if (s._isInit) {
        return;
    }
    // Set before the read, so a missing, unreadable or refused manifest is not tried again: later
    // `FileExists` calls find no package and answer false.
    s._isInit = true;
    const std::string path = eng::Application::Get().StreamingAssetsPath() + "/" + kManifestName + ".json";
    auto text = eng::Files::ReadRegular(path, size_t{16} << 20);
    if (!text) {
        // A missing manifest is a normal case and stays silent; other read errors are logged, but
        // end the same way, with nothing built in.
        if (text.error().kind != eng::Files::ReadError::Missing) {
            eng::Logger::Write(eng::LogType::Warning, "StreamingAssetsHelper: " + text.error().text);
        }
        return;
    }
    auto manifest = eng::json::ParseRecord<BuildinFileManifest>(*text);
    if (!manifest) {
        eng::Logger::Write(eng::LogType::Error,
                           std::string("StreamingAssetsHelper: the built-in manifest is refused: ") + manifest.error());
        return;
    }
    for (const auto& element : (*manifest)->BuildinFiles) {
        if (element) {
            // `operator[]` makes the package's entry on its first file. If a package lists the
            // same file name twice, the later element replaces the earlier.
            s._packages[element->PackageName].Elements[element->FileName] = *element;
        }
    }
}

bool StreamingAssetsHelper::FileExists(const std::string& packageName, const std::string& fileName,
                                       const std::string& fileCRC) {
    Init();
    const HelperState& s = State();
    auto package = s._packages.find(packageName);
    if (package == s._packages.end()) {
        return false;
    }
    auto element = package->second.Elements.find(fileName);
    if (element == package->second.Elements.end()) {
        return false;
    }
    // With the comparison off, the name alone decides. With it on, the CRC strings must match
    // exactly, letter case included.
    return !GameQueryServices::CompareFileCRC() || element->second.FileCRC32 == fileCRC;
}

}  // namespace wendle
