// The wendle-cfgtool asset commands: pack-assets writes the update server's layout, verify checks it.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/assets/PackageManifest.h"
#include "engine/core/Result.h"
#include "support/EngineHarness.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Runs the tool through a shell command line: the program path is quoted here, and callers put
// single quotes around their own paths. Standard error is merged into the output so that a failed
// assertion can print the tool's complaint and the tests can search it.
eng::test::ProgramResult RunTool(const std::string& args) {
    return eng::test::RunProgram("'" + eng::test::BuildDir() + "/wendle-cfgtool' " + args + " 2>&1");
}

TEST(CfgToolAssets, PackAssetsWritesTheLayoutAndVerifyFindsAnyChange) {
    eng::test::TempDir out;
    const std::string src = eng::test::SourceDir() + "/testdata/cdn/DefaultPackage";
    auto pack =
        RunTool("pack-assets '" + src + "' '" + out.path() + "' --package DefaultPackage --version 4.2 --builtin '" +
                out.path() + "/BuildinFileManifest.json'");
    ASSERT_EQ(pack.status, 0) << pack.output;
    EXPECT_EQ(eng::Files::ReadAll(out / "DefaultPackage.version").value_or(""), "4.2");
    auto manifest =
        eng::PackageManifest::Parse(eng::Files::ReadAll(out / "DefaultPackage_4.2.manifest.json").value_or(""));
    ASSERT_TRUE(manifest.ok()) << manifest.error();
    ASSERT_FALSE(manifest->bundles.empty());
    for (const auto& b : manifest->bundles) {
        EXPECT_TRUE(fs::exists(out / b.fileName)) << b.name;
        EXPECT_NE(eng::Files::ReadAll(out / "BuildinFileManifest.json").value_or("").find(b.fileName),
                  std::string::npos);
    }
    auto verify = RunTool("verify '" + out.path() + "'");
    EXPECT_EQ(verify.status, 0) << verify.output;
    EXPECT_NE(RunTool("verify '" + out.path() + "' --key other").status, 0) << "another key unscrambles nothing";

    // One byte changed in a bundle file: named in the failure.
    const std::string file = out / manifest->bundles[0].fileName;
    std::string bytes = eng::Files::ReadAll(file).value_or("");
    ASSERT_FALSE(bytes.empty());
    // Flipping one bit, for example 'A' (0x41) to 'a' (0x61), gives a different byte and keeps the
    // file's length, so verify has to look at the content to notice. The ASSERT on an empty read
    // keeps bytes[0] valid.
    bytes[0] = static_cast<char>(bytes[0] ^ 0x20);
    // The temporary stream closes at the end of the statement, so the changed byte is in the file
    // before the tool runs.
    std::ofstream(file, std::ios::binary) << bytes;
    verify = RunTool("verify '" + out.path() + "'");
    EXPECT_EQ(verify.status, 1);
    EXPECT_NE(verify.output.find(manifest->bundles[0].fileName), std::string::npos) << verify.output;
}

TEST(CfgToolAssets, TheBuildsCdnTreeVerifiesAndBadArgumentsAreRefused) {
    auto verify = RunTool("verify '" + eng::test::BuildDir() + "/testdata/cdn/CDN/PC/v1.0.0'");
    EXPECT_EQ(verify.status, 0) << verify.output;
    eng::test::TempDir out;
    const std::string src = eng::test::SourceDir() + "/testdata/cdn/DefaultPackage";
    // Status 2 is for a command line that lacks a required option, 1 for one that is complete but
    // whose work is refused: a version that would climb out of the folder, or a source folder with
    // no manifest.
    EXPECT_EQ(RunTool("pack-assets '" + src + "' '" + out.path() + "' --version 1").status, 2) << "no package name";
    EXPECT_EQ(RunTool("pack-assets '" + src + "' '" + out.path() + "' --package P --version ../1").status, 1);
    EXPECT_EQ(RunTool("pack-assets '" + out.path() + "' '" + out.path() + "/x' --package P --version 1").status, 1)
        << "a folder without a manifest";
}

}  // namespace
