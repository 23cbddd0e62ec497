// The feature guides: one guide per "guide" row with its trigger, the step table, and the progress request.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "guide/GuideSysData.h"
#include "guide/GuideSysPathData.h"

namespace wendle {

struct CSTcpMsg;
struct JCGuide;
struct JCGuidePath;
struct MsgRspLogin;
class LoginFanOut;

/// The process-wide feature-guide manager: the step table is built on creation and kept; the guides are rebuilt
/// at each login and emptied at logout.
class GuideSysMgr : public Singleton<GuideSysMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// Where the rows come from: the config registry's tables by default.
    using GuideSource = std::function<std::shared_ptr<JCGuide>()>;
    using PathSource = std::function<std::shared_ptr<JCGuidePath>()>;

    /// The logged-in player's id, part of the device settings keys.
    static int64_t PlayerID;

    GuideSysMgr();
    ~GuideSysMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    /// The login step: takes the player's id and builds the guides with the server's shown list.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Builds one guide per row; those in `showedGuide` are marked shown now.
    void InitData(const std::vector<int32_t>* showedGuide);
    /// The guides not shown whose trigger holds, by `Order` (equal orders in table order).
    [[nodiscard]] std::vector<GuideSysData*> GetTriggerGuide();
    [[nodiscard]] GuideSysData* GetGuideData(int32_t guideID);
    /// The step of that id, or null.
    [[nodiscard]] GuideSysPathData* GetGuidePathData(int32_t guideID);
    /// Tells the server that guide `id` was shown.
    void ReqGuideProcess(int32_t id);
    /// Feature guides carry no badge.
    void UpdateRedDot() {}

    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] eng::Subscription PlugInto(LoginFanOut& steps);
    /// Replaces the row sources (null: back to the registry's tables) and rebuilds the step table.
    void SetTableSources(GuideSource guides, PathSource paths);
    [[nodiscard]] size_t GuideCount() const { return _allGuideData.size(); }

private:
    void InitCfg();
    void OnLogoutEvent();
    void RspGuideProcess(const std::shared_ptr<CSTcpMsg>& msg);

    GuideSource guideSource_;
    PathSource pathSource_;
    std::vector<std::unique_ptr<GuideSysData>> _allGuideData;
    std::map<int32_t, std::unique_ptr<GuideSysPathData>> _allGuidePathData;
};

}  // namespace wendle
