// The hero-arena manager, which grows with the arena.
#pragma once

#include <memory>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct MsgRspLogin;

/// The hero-arena manager; it grows with the arena.
class HeroBattleMgr : public Singleton<HeroBattleMgr>, public AutoCreateSingletonAttribute {
public:
    /// Its step of the hero manager's login fill.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }
};

}  // namespace wendle
