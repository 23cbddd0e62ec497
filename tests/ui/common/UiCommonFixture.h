// Test support for the common presentation layer: an engine with an in-memory asset
// package that counts its reads, and language table assets in the shipped format.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/Package.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "ui/common/CommonSettings.h"
#include "ui/common/localization/LanguageTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/resources/ResourceManager.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {

/// An asset package built from a fixed list of locations; every read is counted, and the
/// bytes of a location can be replaced or removed after the package is made.
class CountingPackage final : public eng::Package {
public:
    CountingPackage(std::string name, std::map<std::string, std::string> files)
        : eng::Package(MakeManifest(name, files)), files_(std::move(files)) {}

    void SetBytes(const std::string& location, std::string bytes) { files_[location] = std::move(bytes); }
    void Erase(const std::string& location) { files_.erase(location); }
    [[nodiscard]] int Reads(const std::string& location) const {
        auto it = reads_.find(location);
        return it == reads_.end() ? 0 : it->second;
    }
    [[nodiscard]] int TotalReads() const {
        int n = 0;
        for (const auto& [k, v] : reads_) {
            n += v;
        }
        return n;
    }
    /// Locations in the order they were read.
    [[nodiscard]] const std::vector<std::string>& ReadOrder() const { return order_; }

protected:
    eng::Result<std::string> ReadAsset(const std::string& location) override {
        ++reads_[location];
        order_.push_back(location);
        auto it = files_.find(location);
        if (it == files_.end()) {
            return eng::Fail("unreadable " + location);
        }
        return it->second;
    }

private:
    static eng::PackageManifest MakeManifest(const std::string& name, const std::map<std::string, std::string>& files) {
        eng::PackageManifest m;
        m.package = name;
        eng::BundleInfo all;
        all.name = "all";
        for (const auto& [loc, bytes] : files) {
            all.assets.push_back(loc);
        }
        m.bundles.push_back(std::move(all));
        return m;
    }

    std::map<std::string, std::string> files_;  // location -> bytes
    std::map<std::string, int> reads_;          // location -> reads
    std::vector<std::string> order_;            // read order
};

/// The asset bytes of a language table text, as the producing tool writes them.
inline std::string TableAsset(std::string_view text) {
    auto packed = EncodeLanguageTable(text, GetCommonSettings().languageTableStep);
    EXPECT_TRUE(packed.ok()) << packed.error();
    const auto& b = packed.value();
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

/// Location of a language's table asset.
inline std::string TableLocation(std::string_view language) {
    return std::string(Localization::ResPath) + "/" + std::string(language);
}

/// An engine with its sandbox and a quiet console. The harness's teardown resets the global
/// state, so the resource cache, the text service and the device language start fresh in the
/// next test.
class UiCommonTest : public ::testing::Test {
protected:
    UiCommonTest() { eng::Logger::SetConsole(false); }

    /// Turns the debug switch on or off through the debug file, as a tester's device would.
    /// In debug mode errors reach the engine log and the engine log passes every kind.
    void SetDebugMode(bool on) { ASSERT_TRUE(wendle::test::SetDebugSwitch(on)); }

    /// Adds "DefaultPackage" with `files`; async loads take `frames` frames.
    CountingPackage* AddPackage(std::map<std::string, std::string> files, int frames = 1,
                                std::string name = "DefaultPackage") {
        auto pkg = std::make_unique<CountingPackage>(std::move(name), std::move(files));
        pkg->SetLoadFrames(frames);
        return static_cast<CountingPackage*>(eng::AssetSystem::Get().AddPackage(std::move(pkg)));
    }

    /// The text service (a test failure when there is none).
    Localization& Loc() {
        Localization* loc = Localization::Instance();
        EXPECT_NE(loc, nullptr);
        return *loc;
    }
    /// Runs the language table load to its end.
    void Load() {
        auto& runner = h.GetEngine().Get<eng::RoutineRunner>();
        eng::RoutineHandle handle = runner.Start(Loc().LoadLanguage());
        ASSERT_TRUE(h.RunUntil([&] { return !runner.IsRunning(handle); }, 100));
    }

    eng::test::EngineHarness h;
};

}  // namespace wendle::test
