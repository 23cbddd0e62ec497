// The base's tests against the in-process local server: the services a base login reaches for,
// the login itself (each test plugs its own managers and scenario), and the own base's map opened
// over the logged-in player with views that record what they are told.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "TestMap.h"

namespace wendle::test {

/// A login against the local server, with the dialogs and the bag a base login reaches for and
/// the new-player guide behind it.
class BaseServerTest : public ::testing::Test {
protected:
    template <class Table>
    static void AddRows(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    /// Installs the dialogs and the bag, and puts the player past the guide.
    void InstallBaseServices() {
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
    }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
};

/// The same, with the own base's map opened after the login.
class HostMapServerTest : public BaseServerTest {
protected:
    /// The art of the building, unit or hero kind `id`, `sizeX` wide.
    static void AddArt(int32_t id, int32_t sizeX) {
        auto art = std::make_shared<Item>();
        art->id = id;
        art->sizeX = sizeX;
        Config::AddItem(id, art);
    }

    /// Opens the own base's map over the logged-in player's record, its views made by `factory`.
    void OpenHostMap() {
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        MapDefine::Variants().Host = [this](const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode) {
            MapVariant v = HostMap::Make(info, mode);
            std::static_pointer_cast<HostMap>(v.map)->viewFactory = factory;
            return v;
        };
        MapDefine::Instance()->InitHostMap(SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData,
                                           HostMapMode::hostMap);
        map = dynamic_cast<HostMap*>(MapDefine::CurrentMap());
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override { MapDefine::Instance()->Dispose(); }

    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    HostMap* map = nullptr;
};

}  // namespace wendle::test
