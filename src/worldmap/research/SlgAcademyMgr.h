// The world-map research: one entry per soldier row under the building that hosts it, the
// player's researched levels and running research from the server's records, and the start,
// cancel and finish requests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

class LoginFanOut;
class SlgAcademyData;
struct CJsonSlgAcademy;
struct JCSlgSoldier;
struct JCSlgSoldierData;
struct MsgRspLogin;

/// An owned row has two entries, one in each map, given the same record; the requests change
/// nothing here, the server's pushes do.
class SlgAcademyMgr : public Singleton<SlgAcademyMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using AcademyPtr = std::shared_ptr<SlgAcademyData>;
    using AcademyList = std::vector<AcademyPtr>;
    using RecordMap = eng::OrderedMap<int32_t, std::shared_ptr<CJsonSlgAcademy>>;

    SlgAcademyMgr();
    ~SlgAcademyMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    // ---- life cycle
    /// Builds the entry lists, then takes the login's records without tips.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Puts this manager behind the lower layers' world-map research port.
    static void InstallPort();
    /// Empties every list and both maps; the next use rebuilds the lists.
    void Clear();

    // ---- queries
    [[nodiscard]] const JCSlgSoldier* SlgSoldierCfg() const { return _unitConfig.get(); }
    [[nodiscard]] std::shared_ptr<const JCSlgSoldierData> GetSoldierConfig(int32_t typeId);
    /// The owned entry; none while it is being researched unless `bIncUpgrading`.
    [[nodiscard]] AcademyPtr GetAcademyData(int32_t configId, bool bIncUpgrading) const;
    /// A new entry of the row with no record, not kept; none without a row.
    [[nodiscard]] AcademyPtr GetOnceAcademyData(int32_t configId);
    /// The owned entry's level; 0 when none or while it is being researched.
    [[nodiscard]] int32_t GetAcademyLevel(int32_t configId) const;
    /// The entries the building kind hosts (a copy; empty when it hosts none).
    [[nodiscard]] AcademyList GetAcademyDatas(int32_t btp) const;
    [[nodiscard]] bool CheckIsResearching(int32_t bType) const;
    [[nodiscard]] const eng::OrderedMap<int32_t, AcademyPtr>& OwnAcademies() const { return _ownAcademies; }
    /// The building kind (`BUILDING_TYPE`) hosting a research group.
    [[nodiscard]] static int32_t GetBuildingTypeByAcademyGroupType(int32_t type);

    // ---- requests (5 s screen lock each; the new state comes by push)
    /// Starts the research of the row; `callBack` runs on a reply of code 0 only.
    void ReqUpgradeAcademy(int32_t typeId, std::function<void()> callBack);
    void ReqCancelUpgradeAcademy(int32_t typeId);
    /// Finishes at once; `call` gets the reply (null on a time-out) whatever its code.
    void ReqCompletedUpgradeAcademy(int32_t typeId, CSTcpMsg::Callback call);

    // ---- record handling (the push and the login go through these)
    void _UpdateAcademy(const RecordMap& dic, bool bShowTips);
    void _DeleteAcademy(const std::vector<int32_t>& list);
    void _OnAcademyUpdate(const std::shared_ptr<RecordMap>& update,
                          const std::shared_ptr<std::vector<int32_t>>& deletes);

private:
    void _InitConfig();
    void UpdateAcademyDic(int32_t key, std::shared_ptr<const JCSlgSoldierData> locCfg,
                          std::shared_ptr<CJsonSlgAcademy> svr, bool bShowTips);
    /// Removes the owned entry of `key` and clears its listed twin's record.
    void RemoveOwned(int32_t key);
    [[nodiscard]] AcademyPtr FindListed(const SlgAcademyData& entry) const;
    [[nodiscard]] std::shared_ptr<const JCSlgSoldierData> Row(int64_t id) const;

    std::shared_ptr<const JCSlgSoldier> _unitConfig;
    std::map<int32_t, AcademyList> _allAcademies;
    eng::OrderedMap<int32_t, AcademyPtr> _ownAcademies;
    std::function<void()> _upgradeCallBack;
    CSTcpMsg::Callback _slgAcaComCallback;
};

}  // namespace wendle
