// Random player names: the one asynchronous load of the device language's name file and the names drawn from it.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/items/ItemLookups.h"
#include "config/items/JCName.gen.h"
#include "config/JCManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/assets/MemoryPackage.h"
#include "support/EngineHarness.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// Checks how JCManager fetches the name file for the device language and draws random names from
// it. The language comes from this class, which the fixture installs as the item look-ups and
// which a test can change between managers. The first GetRandomName starts a load and returns an
// empty text, engine frames carry the load forward, and once the table is there the names come
// from it. At most one load is started per manager, whether it succeeds or fails.
class SystemLanguage : public ItemLookups {
public:
    std::string GetSystemLanguage() override { return language; }
    std::string language = "English";
};

class JCManagerNamesTest : public ::testing::Test {
protected:
    JCManagerNamesTest() {
        ItemLookups::Install(lookups);
        JCManager::DestroyInstance();
        mgr = JCManager::Instance();
    }
    // This body runs before the members are destroyed, so the manager goes away while the engine
    // harness still lives.
    ~JCManagerNamesTest() override { JCManager::DestroyInstance(); }

    // The name files of testdata/names packed by the config tool into a package of their own.
    eng::Package* PackedNames() {
        // The paths are in single quotes for the shell, and 2>&1 adds the tool's error output to
        // the text shown when packing fails.
        const auto packed =
            eng::test::RunProgram("'" + eng::test::BuildDir() + "/wendle-cfgtool' pack '" + eng::test::SourceDir() +
                                  "/testdata/names' '" + dir.path() + "/names' --version 1 2>&1");
        EXPECT_EQ(packed.status, 0) << packed.output;
        auto opened = eng::DirectoryPackage::Open(dir.path() + "/names");
        EXPECT_TRUE(opened) << (opened ? "" : opened.error());
        return opened ? h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(opened).value()) : nullptr;
    }

    // Members are built in this order. The harness must come first, because the debug switch needs
    // a running engine.
    eng::test::EngineHarness h;
    DebugSwitchOn debug;
    eng::test::TempDir dir;
    std::shared_ptr<SystemLanguage> lookups = std::make_shared<SystemLanguage>();
    JCManager* mgr = nullptr;
};

TEST_F(JCManagerNamesTest, OneLoadOfTheLanguagesFileThenNamesFromIt) {
    struct Case {
        const char* language;
        // A set holds the family names combined with the given names: two by two gives 4, one by
        // two gives 2. Chinese shares the simplified file, and French, which has no file of its
        // own here, falls back to the English one.
        std::set<std::string> names;
    } cases[] = {
        {"ChineseSimplified", {"王伟", "王芳", "李伟", "李芳"}},
        {"Chinese", {"王伟", "王芳", "李伟", "李芳"}},
        {"ChineseTraditional", {"陳偉", "陳芳"}},
        {"English", {"SmithJohn", "SmithMary", "JonesJohn", "JonesMary"}},
        {"French", {"SmithJohn", "SmithMary", "JonesJohn", "JonesMary"}},
    };
    eng::Package* package = PackedNames();
    ASSERT_NE(package, nullptr);
    package->SetLoadFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A loaded name table is kept for the life of its manager. Without a new manager, the
        // second language would still draw from the first one's file.
        JCManager::DestroyInstance();
        mgr = JCManager::Instance();
        lookups->language = c.language;
        EXPECT_EQ(mgr->GetRandomName(), "") << "not loaded yet";
        ASSERT_TRUE(mgr->_nameHandle.has_value());
        EXPECT_EQ(package->PendingCount(), 1u);
        EXPECT_EQ(mgr->GetRandomName(), "");
        mgr->LoadNameCfg();
        EXPECT_EQ(package->PendingCount(), 1u) << "no second load while one is pending";
        // The limit of 4 frames lets a load that never ends fail at the next assertion instead of
        // hanging the test.
        for (int i = 0; i < 4 && !mgr->_nameCfg; ++i) {
            h.Frame();
        }
        ASSERT_NE(mgr->_nameCfg, nullptr);
        EXPECT_FALSE(mgr->_nameHandle.has_value());
        // The draws are random, so 20 of them check only that a name belongs to the file, not that
        // every name turns up.
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(c.names.count(mgr->GetRandomName())) << "a name from the file";
        }
        mgr->LoadNameCfg();
        EXPECT_EQ(package->PendingCount(), 0u) << "a loaded table is kept";
    }
}

TEST_F(JCManagerNamesTest, AFailedLoadIsNotRetried) {
    auto memory = std::make_unique<eng::MemoryPackage>("names");
    // The bad asset lies under the English file name because the look-ups' language is English
    // unless a test changes it.
    memory->Add("names", std::string(JCManager::kNameFileEnUS), "not a config asset");
    eng::Package* package = h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(memory));
    eng::test::LogCapture log;
    EXPECT_EQ(mgr->GetRandomName(), "");
    for (int i = 0; i < 4; ++i) {
        h.Frame();
    }
    EXPECT_EQ(mgr->_nameCfg, nullptr);
    EXPECT_TRUE(mgr->_nameHandle.has_value()) << "the request stays, so nothing loads again";
    EXPECT_EQ(mgr->GetRandomName(), "");
    EXPECT_EQ(package->PendingCount(), 0u);
    // The config layer writes its error lines only in debug mode, which the fixture's debug member
    // switches on.
    EXPECT_GE(log.Count(eng::LogType::Error), 1u);
}

}  // namespace
}  // namespace wendle::test
