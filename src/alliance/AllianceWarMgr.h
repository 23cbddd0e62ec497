// The alliance war's manager as far as the alliance model reaches it: its login step, the war base data of
// the alliance record and the push, and its reset on leaving.
#pragma once

#include <memory>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct CJsonAllianceWarBase;
struct MsgRspLogin;

/// The process-wide alliance-war manager; created on first use.
class AllianceWarMgr : public Singleton<AllianceWarMgr>, public AutoCreateSingletonAttribute {
public:
    void Initialize() override {}
    void Uninitialize() override { ClearData(); }

    /// Once per login, from the alliance manager's login step.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Holds the alliance's war base data (null: none).
    void UpdateBaseData(std::shared_ptr<CJsonAllianceWarBase> data);
    /// Forgets the war data, as on leaving the alliance.
    void ClearData();

    [[nodiscard]] const std::shared_ptr<CJsonAllianceWarBase>& BaseData() const { return _baseData; }

private:
    std::shared_ptr<CJsonAllianceWarBase> _baseData;  ///< the last war base data
};

}  // namespace wendle
