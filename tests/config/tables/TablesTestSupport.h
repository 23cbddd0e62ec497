// Test support of the game-data table tests: the built test package loaded through the registry,
// and texts that show their key while noting each key asked for.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../ConfigTestSupport.h"
#include "config/JCBase.h"
#include "config/JCManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/routine/RoutineRunner.h"
#include "foundation/design/LocalizationBridge.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"
#include "TableTestSupport.h"

namespace wendle::test {

/// An engine with the package that the asset tool packed from testdata/config loaded into the
/// registry, and texts that answer "<key>" noting every key asked for with its show-key flag.
class TablesTest : public ::testing::Test, public TextFixture {
protected:
    /// The table of class T from the test package, parsed by the registry on first use.
    template <class T>
    std::shared_ptr<T> Table() {
        if (!loaded_) {
            Load();
        }
        return JCManager::Instance()->GetConfig<T>();
    }

    /// A table mapped from `json` and prepared as the registry prepares it.
    template <class T>
    static std::shared_ptr<T> FromJson(const std::string& json) {
        return Prepared<T>(json);
    }

    DebugSwitchOn debug;  // the config layer writes its error lines only in debug mode

private:
    void Load() {
        auto dir = eng::DirectoryPackage::Open(eng::test::BuildDir() + "/testdata/config");
        ASSERT_TRUE(dir) << dir.error();
        eng::Package* pkg = h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(dir).value());
        JCManager* mgr = JCManager::Instance();
        h.GetEngine().Get<eng::RoutineRunner>().Start(mgr->LoadAllConfig(pkg));
        for (int frame = 0; frame < 20 && !mgr->LoadCompleted; ++frame) {
            h.Frame();
        }
        ASSERT_TRUE(mgr->LoadCompleted);
        loaded_ = true;
    }

    bool loaded_ = false;  // the package is in the registry
};

}  // namespace wendle::test
