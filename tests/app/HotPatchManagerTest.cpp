// The code-patch loader: which patches of the version's path are checked, which reach the
// interpreter, and what is recorded of them.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/HotPatchManager.h"
#include "app/ports/HotPatchPort.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// RFC 8032's second test vector: the one-byte message 0x72 and its signature.
const std::string kKey = "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c";
const std::string kOtherKey = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
const std::string kSignature =
    "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb430"
    "2aeeb00d291612bb0c00";
const std::string kPath = "Assets/ArtResources/IL/Game_1.0.0.bytes";
const std::string kSecondPath = "Assets/ArtResources/IL/Game_1.0.0_more.bytes";

std::string Signed() {
    eng::codec::Bytes sig = eng::codec::FromHex(kSignature).value();
    return std::string("\x72") + std::string(sig.begin(), sig.end());
}

// Records what reaches it and accepts or declines as told.
class RecordingInterpreter final : public HotPatchPort {
public:
    std::string Load(std::span<const uint8_t> bytes, bool lazy) override {
        loads.emplace_back(bytes.begin(), bytes.end());
        EXPECT_TRUE(lazy);
        return accept ? std::string() : "declined by the test";
    }
    bool accept = true;
    std::vector<std::string> loads;
};

class HotPatchManagerTest : public ::testing::Test {
protected:
    void Serve(const std::vector<std::pair<std::string, std::string>>& files) {
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        for (const auto& [location, bytes] : files) {
            pkg->Add("il", location, bytes);
        }
        pkg->SetLoadFrames(2);
        eng::AssetSystem& assets = h.GetEngine().Get<eng::AssetSystem>();  // the engine of now, after a restart too
        assets.AddPackage(std::move(pkg));
        ASSERT_TRUE(assets.SetDefaultPackage("DefaultPackage"));
    }
    void RunPatch() {
        auto& runner = h.GetEngine().Get<eng::RoutineRunner>();
        eng::RoutineHandle handle = runner.Start(HotPatchManager::Instance()->DoStartPatch());
        ASSERT_TRUE(h.RunUntil([&] { return !runner.IsRunning(handle); }, 50));
    }

    eng::test::EngineHarness h;
    eng::test::LogCapture logs;
};

TEST_F(HotPatchManagerTest, OnlyAPatchSignedByTheTrustedKeyReachesTheInterpreter) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::string key;  // the trusted key
        bool accept;      // what the interpreter answers
        size_t loads;     // patches handed to it
        std::string patchInfo;
        std::string error;  // a part of InjectException; empty: none
    };
    const Case cases[] = {
        {"nothing at the path", {}, kKey, true, 0, "", ""},
        {"an unsigned first, a signed second",
         {{kPath, "plain code"}, {kSecondPath, Signed()}},
         kKey,
         true,
         1,
         "1.0.0",
         "Game_1.0.0 refused"},
        {"signed, but the client declines", {{kPath, Signed()}}, kKey, false, 1, "", "declined"},
        {"signed, no trusted key", {{kPath, Signed()}}, "", true, 0, "", "no trusted key"},
        {"signed by another key", {{kPath, Signed()}}, kOtherKey, true, 0, "", "does not match"},
        {"a damaged signature", {{kPath, Signed().substr(0, 64) + "x"}}, kKey, true, 0, "", "does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.Restart();
        Serve(c.files);
        HotPatchSettings::Current().trustedPublicKey = c.key;
        auto interpreter = std::make_shared<RecordingInterpreter>();
        interpreter->accept = c.accept;
        HotPatchPort::Install(interpreter);
        RunPatch();
        const HotPatchManager& patches = *HotPatchManager::Instance();
        EXPECT_EQ(interpreter->loads.size(), c.loads);
        if (c.loads > 0) {
            EXPECT_EQ(interpreter->loads.back(), Signed()) << "the patch goes over whole";
        }
        EXPECT_EQ(patches.PatchInfo(), c.patchInfo);
        if (c.error.empty()) {
            EXPECT_EQ(patches.InjectException(), "");
        } else {
            EXPECT_NE(patches.InjectException().find(c.error), std::string::npos) << patches.InjectException();
        }
    }
}

TEST_F(HotPatchManagerTest, TheOnlyInterpreterDeclinesEverySignedPatch) {
    Serve({{kPath, Signed()}});
    HotPatchSettings::Current().trustedPublicKey = kKey;
    RunPatch();
    EXPECT_EQ(HotPatchManager::Instance()->PatchInfo(), "") << "nothing was run";
    EXPECT_NE(HotPatchManager::Instance()->InjectException().find("declined"), std::string::npos);
}

TEST_F(HotPatchManagerTest, AnEmptyPatchLogsThreeLinesEndingInItsName) {
    Serve({{kPath, ""}});
    HotPatchSettings::Current().trustedPublicKey = kKey;
    RunPatch();
    size_t lines = 0;
    for (const auto& [type, text] : logs.Messages()) {
        lines += text.starts_with("code patch bytes") ? 1 : 0;
    }
    EXPECT_EQ(lines, 2u);
    EXPECT_TRUE(logs.Contains("Game_1.0.0 not Exists"));
    EXPECT_EQ(HotPatchManager::Instance()->InjectException(), "");
}

TEST_F(HotPatchManagerTest, StartPatchChecksTheTwoPatchesOfTheReadOnlyFiles) {
    HotPatchSettings::Current().trustedPublicKey = kKey;
    auto interpreter = std::make_shared<RecordingInterpreter>();
    HotPatchPort::Install(interpreter);
    const std::string dir = eng::Application::Get().StreamingAssetsPath() + "/IL";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/Main_IL_1.0.0.bytes", std::ios::binary) << Signed();
    HotPatchManager::Instance()->StartPatch();
    EXPECT_EQ(interpreter->loads, std::vector<std::string>{Signed()}) << "the main patch; the plug-in one is missing";
    EXPECT_TRUE(logs.Contains("Plugin_IL_1.0.0.bytes not Exists"));
    EXPECT_EQ(HotPatchManager::Instance()->PatchInfo(), "1.0.0");
}

}  // namespace
}  // namespace wendle::test
