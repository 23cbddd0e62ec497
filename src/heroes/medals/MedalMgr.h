// The medal manager: one medal object per config row for the whole run, filled from the login and
// the pushes, with the medal screen's red dots and the activate, upgrade and train requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
class LoginFanOut;
class MedalData;
struct CJsonMedal;
struct MsgRspLogin;
enum class MedalUpgradeType : int32_t;

class MedalMgr : public Singleton<MedalMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using MedalRecords = eng::OrderedMap<int64_t, std::shared_ptr<CJsonMedal>>;

    const JCItemData HonorPropID;
    const JCItemData FightPropID;
    const JCItemData DrawNormalPropID;
    const JCItemData DrawBestPropID;

    MedalMgr();
    ~MedalMgr() override;

    void Initialize() override;
    void Uninitialize() override;
    void UpdateRedDot() override;
    /// Builds one medal per row (rows already built keep their objects), the sorted tab types and
    /// the training rows by kind.
    void InitCfg();
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    void InitMedalData(const MedalRecords* medals);
    /// Hooks the login step into the connection's login fan-out.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    /// Every medal id, or those of one tab when `tabType` > 0.
    [[nodiscard]] std::vector<int32_t> GetAllMedal(int32_t tabType) const;
    [[nodiscard]] std::shared_ptr<MedalData> GetMedalData(int32_t id) const;
    /// Every medal by id.
    [[nodiscard]] const std::map<int32_t, std::shared_ptr<MedalData>>& MedalDatas() const { return _medalDatas; }
    /// A new medal of that row without a record; none without the row.
    [[nodiscard]] std::shared_ptr<MedalData> GetOnceMedalData(int32_t cfgId);
    /// The id of the medal of that hero type; -1 when none.
    [[nodiscard]] int32_t GetHeroMedal(int32_t heroId) const;
    [[nodiscard]] const std::vector<int32_t>& GetMedalTabTypeList() const { return _allTabType; }
    [[nodiscard]] const std::vector<JCMedalTrainData>* GetTrainCfg(MedalTrainType group) const;

    void ReqMedalActive(int32_t id);
    void ReqMedalUpgrade(int32_t id, MedalUpgradeType type);
    void ReqMedalTrain(MedalTrainType type, int32_t id);
    /// A medal request waits for its reply; others are dropped meanwhile.
    [[nodiscard]] bool IsSending() const { return _isSendMsg; }

    void OnMedalDataChange(const MedalRecords* medals, const std::vector<int64_t>* del);
    void RspMedalActive(const std::shared_ptr<CSTcpMsg>& msg);
    void RspMedalUpgrade(const std::shared_ptr<CSTcpMsg>& msg);
    void RspMedalTrain(const std::shared_ptr<CSTcpMsg>& msg);

private:
    void OnLogoutEvent();
    void Send(std::shared_ptr<CSTcpMsg> msg);
    /// Clears the waiting flag and reports a failure; true when the reply is a success.
    bool ReplyOk(const std::shared_ptr<CSTcpMsg>& msg, const char* what);

    std::shared_ptr<JCMedal> _cfg;
    std::map<int32_t, std::shared_ptr<MedalData>> _medalDatas;
    std::map<MedalTrainType, std::vector<JCMedalTrainData>> _medalTrainDatas;
    std::vector<int32_t> _allTabType;
    MedalTrainType _curTrainType = MedalTrainType::Normal;
    bool _isSendMsg = false;
};

}  // namespace wendle
