// The equipment forge manager.
#pragma once

#include <memory>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct MsgRspLogin;

/// The equipment forge manager: nothing to fill at login.
class HeroEquipForgeMgr : public Singleton<HeroEquipForgeMgr>, public AutoCreateSingletonAttribute {
public:
    /// Its step of the hero manager's login fill.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }
};

}  // namespace wendle
