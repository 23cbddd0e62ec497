// The one reset of the process's global state, seen through the static fronts of every layer
// up to the common presentation layer: each front's state is set, one reset runs, and every
// front answers as in a fresh process.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "engine/core/GlobalState.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/UiAssets.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/GameobjectIconManager.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/resources/GameObjectPoolMgr.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UIScreenLog.h"
#include "ui/common/widgets/UIUtils.h"
#include "UiCommonFixture.h"
#include "util/host/AppUtil.h"
#include "util/io/BufferAllocator.h"
#include "util/io/UtilityCodec.h"
#include "util/log/DebugLogger.h"
#include "util/log/LogHandler.h"
#include "util/log/StackTrace.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Proves that one call of `eng::ResetGlobalState` returns the static state of many layers to its
// defaults. A table pairs each front with a function that changes it and a probe that recognises
// its default. The test changes every front and sees the probe fail, runs the reset once, then
// needs every probe to pass. A front the reset misses therefore fails, and so does a setter
// without effect. This event type exists for the event bus row to register a handler for.
struct Ping final : IEvent {};

class GlobalStateResetTest : public test::UiCommonTest {
protected:
    GlobalStateResetTest() {
        host = std::make_shared<eng::FakeHost>();
        // The host's own answer is "DE". The host caches row overwrites the cached value with
        // "FR", so reading "DE" again shows that the cache was dropped and the host asked anew.
        host->Respond("getBaseConfig", eng::HostResult::Ok(std::string(R"({"c":"DE"})")));
        eng::Host::Install(h.GetEngine(), host);  // engine-owned: the reset leaves it alone
    }

    // One row of the table. `isDefault` runs both before and after the reset, so a probe that
    // changes its front has to put things back.
    struct Front {
        const char* name;
        std::function<void()> set;        // puts the front into a state of its own
        std::function<bool()> isDefault;  // answers as in a fresh process
    };

    std::shared_ptr<eng::FakeHost> host;
    // The handler is registered under this owner, and the probe counts by it, so handlers of
    // others play no part.
    CEventOwner owner;
    // Held across the reset: the subscription must turn inactive although its holder has not let
    // go of it.
    eng::Subscription resUpdate;
    int builtinMade = 0;
    // Weak, so the test itself does not keep the material alive. It is still there before the
    // reset only because something else holds it.
    std::weak_ptr<eng::Material> greyMaterial;
};

TEST_F(GlobalStateResetTest, OneResetBringsEveryFrontBackToItsDefaults) {
    const std::string marker = Utility::PersistentDataPath() + "/Version.txt";
    // The log level comes first: the debug configuration's first use sets it from the debug switch.
    const std::vector<Front> fronts = {
        {"engine log level", [] { DebugLogger::SetEnableNormalLog(false); },
         [] { return DebugLogger::EnableNormalLog(); }},
        {"file state: the first-run flag is kept for the process",
         [&] {
             Utility::SetIsFirstRun(true);
             std::filesystem::remove(marker);
         },
         [] { return !Utility::IsFirstRun(); }},
        {"debug configuration", [] { DebugConfig::SetIsMSDKChannel(true); },
         [] { return !DebugConfig::IsMSDKChannel(); }},
        {"debug settings", [] { DebugConfigSettings::Current().debugFileHost = "http://debug/"; },
         [] { return DebugConfigSettings::Current().debugFileHost.empty(); }},
        {"host caches", [] { AppUtil::UpdateBaseConfig("c", "FR"); },
         [] { return AppUtil::GetBaseConfigValueByKey("c", "") == "DE"; }},
        {"buffer pool", [] { BufferAllocator::Free(std::vector<uint8_t>(64)); },
         [] {
             // Before the reset the pooled 64-byte buffer serves this request for 10 bytes. With
             // an empty pool a new one of 16 bytes is made.
             std::vector<uint8_t> bytes = BufferAllocator::Alloc(10, false);
             const bool fresh = bytes.size() == 16;  // made anew, not the pooled 64 bytes
             // Given back, so the probe before the reset leaves the 64-byte buffer in the pool for
             // the reset to clear.
             BufferAllocator::Free(std::move(bytes));
             return fresh;
         }},
        {"archive settings", [] { ArchiveSettings::Current().maxInflateBytes = 1; },
         [] { return ArchiveSettings::Current().maxInflateBytes == ArchiveSettings{}.maxInflateBytes; }},
        {"stack text source", [] { SetStackTextSource([] { return std::string("pinned"); }); },
         [] { return CurrentStackText() != "pinned"; }},
        {"server clock and versions",
         [] {
             // Far in the past on purpose. A clock running on from 1000 stays well under the
             // probe's limit of 1,000,000 seconds, while the device's clock is far above it.
             Utility::SetServerTime(1000);
             Utility::SetServerVersion("cfg-1", "gm-1");
         },
         [] {
             return Utility::SvrConfigVersion().empty() && Utility::SvrgGMVersion().empty() &&
                    Utility::GetServerTime() > 1'000'000;  // the device's clock again
         }},
        {"exception sink", [] { (void)LogHandler::Instance(); }, [] { return !LogHandler::HasInstance(); }},
        {"event bus", [&] { CEventManager::RegEventHandler<Ping>(&owner, [](const EventSender&, Ping) {}); },
         [&] { return !CEventManager::HasInstance() && CEventManager::RegisteredCount(&owner) == 0; }},
        {"localisation bridge",
         [] {
             // The bridge has two separate installs, for texts and for the device language, and
             // the probe needs both gone.
             LocalizationBridge::Install([](std::string_view, bool) { return std::string("x"); }, nullptr);
             LocalizationBridge::InstallDeviceLanguage([] { return true; });
         },
         [] { return LocalizationBridge::GetText("key").empty() && !LocalizationBridge::IsDeviceLanguageChinese(); }},
        {"config classes",
         [] {
             ConfigTableType standIn;
             // A name no other row uses, so finding nothing after the reset means this
             // registration went.
             standIn.fullName = "Test.ResetStandIn";
             ConfigTableTypes::Register(standIn);
         },
         [] { return ConfigTableTypes::Find("Test.ResetStandIn") == nullptr; }},
        {"config cipher",
         [] {
             ConfigCipherSettings settings;
             settings.fileHead = "abcdefgh";
             // The probe compares with a freshly built settings object, so a changed default needs
             // no edit here.
             JCManager::SetCipherSettings(settings);
         },
         [] { return JCManager::CipherSettings().fileHead == ConfigCipherSettings{}.fileHead; }},
        {"config tables", [] { (void)JCManager::Instance(); }, [] { return !JCManager::HasInstance(); }},
        {"common settings", [] { GetCommonSettings().languageTableStep = 1; },
         [] { return GetCommonSettings().languageTableStep == CommonSettings{}.languageTableStep; }},
        {"configured languages and the text service", [] { (void)Localization::SetCfgLanguages("english"); },
         [] { return Localization::CfgLanguages().empty() && !Localization::HasInstance(); }},
        {"built-in resources: test entries go, shipped ones come back",
         [&] {
             BuiltinResources::Register("Test/Reset/extra", [] { return std::make_shared<TextAsset>("x", "y"); });
             // Replaces a shipped entry with an asset of another type. After the reset the key
             // must load as a `Localization` again.
             BuiltinResources::Register(std::string(Localization::kResourceKey), [&] {
                 ++builtinMade;
                 return std::make_shared<TextAsset>("x", "stand-in");
             });
         },
         [] {
             return !BuiltinResources::Find("Test/Reset/extra") &&
                    BuiltinResources::Load<Localization>(Localization::kResourceKey) != nullptr;
         }},
        {"resource cache",
         [] {
             // Registering alone caches nothing; the load on the next line puts the entry into the
             // cache that the probe asks about.
             BuiltinResources::Register("Test/Reset/cached", [] { return std::make_shared<TextAsset>("c", "cached"); });
             (void)ResourceManager::LoadResource<TextAsset>("Test/Reset/cached");
         },
         [] { return !ResourceManager::IsCached("Test/Reset/cached"); }},
        {"device language", [] { SetDeviceLanguage(LanguageType::French); },
         [] { return GetDeviceLanguage() == LanguageType::Unknown; }},
        {"scene-object pools",
         [] {
             using Pool = GameObjectPoolMgr::GameObjectPool;
             Pool::SetHighQuality(false);
             // Both accessors give access to the shared containers themselves, so these writes are
             // global state that the reset has to clear.
             Pool::UsingInst().insert(7);
             Pool::AllocTimeDict()["x"] = 1;
         },
         [] {
             using Pool = GameObjectPoolMgr::GameObjectPool;
             return Pool::HighQuality() && Pool::UsingInst().empty() && Pool::AllocTimeDict().empty() &&
                    GameObjectPoolMgr::PoolCount() == 0;
         }},
        {"editor icon tables", [] { GameobjectIconManager::SetIcon(nullptr, GameobjectIconManager::Icon::CircleRed); },
         [] { return !GameobjectIconManager::largeIcons().has_value(); }},
        {"resource update notice", [&] { resUpdate = ResUtility::ResUpdateCallback().Add([] {}); },
         [&] { return ResUtility::ResUpdateCallback().Count() == 0 && !resUpdate.Active(); }},
        {"screen log: its instance and the closed flag",
         [] {
             // Two pieces of state: the call makes the instance, and the flag is kept apart from
             // it. The probe needs both back.
             UIScreenLog::Log("line");
             UIScreenLog::SetDisabled(true);
         },
         [] { return !UIScreenLog::HasInstance() && !UIScreenLog::Disabled(); }},
        {"grey materials",
         [&] {
             // The shader has to be known before the material built on it is asked for.
             eng::UiAssets::Current()->RegisterShader(UIUtils::kGrayShader);
             greyMaterial = UIUtils::UIGreyMat();
         },
         [&] { return greyMaterial.expired(); }},
        {"item helper hooks: icon naming and the reward notice text", [] { Util::InstallHooks(); },
         [] {
             // With the hooks in, kind 3 and id 305 give an icon name, so this half alone fails
             // the probe before the reset.
             return ItemLookups::Current().GetPaintNameFromType(3, 305).empty() &&
                    CEvent::RewardsUpdate(std::make_shared<NtfRewards>()).Content().empty();
         }},
    };
    for (const Front& f : fronts) {
        // Each front is probed straight after its own setter. Without this check, a setter that
        // does nothing would let its row pass below.
        f.set();
        EXPECT_FALSE(f.isDefault()) << f.name << ": the test must move the front off its defaults";
    }
    // A single call for all rows: no front may need a reset of its own.
    eng::ResetGlobalState();
    for (const Front& f : fronts) {
        EXPECT_TRUE(f.isDefault()) << f.name;
    }
    EXPECT_EQ(builtinMade, 0) << "the stand-in of a shipped resource is gone";
}

}  // namespace
}  // namespace wendle
