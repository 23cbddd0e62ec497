// GameWorld: the legacy engine's record of the base shown and its owner.
#pragma once

#include <cstdint>
#include <string>

namespace wendle::legacy {

/// Which base is shown and who owns it; all zero and no name when made.
class GameWorld {
public:
    [[nodiscard]] int32_t BaseId() const { return m_nBaseId; }
    void SetBaseId(int32_t value) { m_nBaseId = value; }
    [[nodiscard]] int32_t UserId() const { return m_nUserId; }
    void SetUserId(int32_t value) { m_nUserId = value; }
    [[nodiscard]] int32_t Level() const { return m_secLevel; }
    void SetLevel(int32_t value) { m_secLevel = value; }
    [[nodiscard]] int32_t Honor() const { return m_secHonor; }
    void SetHonor(int32_t value) { m_secHonor = value; }

    int32_t m_nBaseId = 0;   ///< id of the base shown; the path grid reads it when it marks footprints
    int32_t m_nUserId = 0;   ///< the owner's user id
    int32_t m_secLevel = 0;  ///< the owner's level
    int32_t m_secHonor = 0;  ///< the owner's honour
    std::string UserName;    ///< the owner's name; empty while none is set
};

}  // namespace wendle::legacy
