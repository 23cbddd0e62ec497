// The world map's entry manager: its login step, the unlock by its feature, the red dot, entering
// the map at the own city, the march queue counts, the introduction video and the map search.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

class LoginFanOut;
struct MsgRspLogin;

/// Where the world map's introduction video lies; start-up may replace them. Global state: a reset
/// brings back the defaults.
struct SlgMainSettings {
    /// Scheme and host of the video's server, no trailing "/"; empty: the content server's.
    std::string videoHost;
    /// The video's file name under the unversioned video folder.
    std::string videoFile = "SlgIntro.mp4";
};
[[nodiscard]] SlgMainSettings& GetSlgMainSettings();

class SLGMainMgr : public Singleton<SLGMainMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// The world map's feature, also the red-dot type of its entry.
    static constexpr int32_t kSlgFunc = 10074;
    /// The reports' red-dot type, counted into the entry's.
    static constexpr int32_t kReportDot = 10078;
    static constexpr const char* kVideoFolder = "/Res/NotVer/Video/";

    void Initialize() override;
    void Uninitialize() override;

    /// Keeps the login reply; with the feature unlocked and player data, starts the map's managers.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    void UpdateRedDot();
    /// Enters the map at the own city, or says why not.
    void GoSlgMapCity();
    [[nodiscard]] int32_t GetMarchQueueNum() const;
    [[nodiscard]] int32_t GetMarchQueueUseNum() const;
    [[nodiscard]] int32_t GetMarchQueueFreeNum() const { return GetMarchQueueNum() - GetMarchQueueUseNum(); }
    /// Whether another march may go out: fewer active slots than queues.
    [[nodiscard]] bool CheckCanMarch() const;
    [[nodiscard]] static std::string GetVideoUrl();
    /// "game.slgSearch"; the answer arrives as the search message event.
    void ReqMapSearch(int32_t type, int32_t level);

private:
    friend class Singleton<SLGMainMgr>;
    SLGMainMgr() = default;
    ~SLGMainMgr() override;

    void InitSlgMgr();
    void OnFunctionUnlock(int32_t funcID, bool isUnlock);
    void OnMapSearch(const std::shared_ptr<CSTcpMsg>& msg);

    std::shared_ptr<MsgRspLogin> _loginData;
};

}  // namespace wendle
