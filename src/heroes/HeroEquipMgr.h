// The hero equipment manager, which grows with the equipment.
#pragma once

#include <memory>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct MsgRspLogin;

/// The hero equipment manager; it grows with the equipment.
class HeroEquipMgr : public Singleton<HeroEquipMgr>, public AutoCreateSingletonAttribute {
public:
    /// Its step of the hero manager's login fill.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }
};

}  // namespace wendle
