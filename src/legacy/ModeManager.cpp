// ModeManager: the save flags and the base waiting to be loaded, kept in the global state.
#include "legacy/ModeManager.h"

#include "engine/core/GlobalState.h"

namespace wendle::legacy {

// Shared by the accessors below, so a value set by one caller is what the next reader gets.
ModeManager::Fields& ModeManager::Statics() { return eng::Global<Fields>(); }

bool ModeManager::IsSaving() { return Statics().IsSaving; }
void ModeManager::SetIsSaving(bool value) { Statics().IsSaving = value; }
bool ModeManager::IsSaveOk() { return Statics().IsSaveOk; }
void ModeManager::SetIsSaveOk(bool value) { Statics().IsSaveOk = value; }
bool ModeManager::IsLoading() { return Statics().IsLoading; }
void ModeManager::SetIsLoading(bool value) { Statics().IsLoading = value; }

void ModeManager::IncreaseSaveFailedTimes() {
    int32_t& retry = Statics().m_nRetry;
    // The sum is done unsigned because signed overflow is undefined; a count of 2147483647 wraps
    // to -2147483648.
    retry = static_cast<int32_t>(static_cast<uint32_t>(retry) + 1U);
}

void ModeManager::SetWaitingLoadBase(int32_t userId, int32_t baseId, int32_t mode, int32_t serverId) {
    // The order of the four values is what the getters below index by: 0 user, 1 base, 2 mode, 3
    // server.
    Statics().m_arrBaseLoadParams = {userId, baseId, mode, serverId};
}

int32_t ModeManager::GetWaitingLoadBaseUserId() { return Statics().m_arrBaseLoadParams[0]; }
int32_t ModeManager::GetWaitingLoadBaseBaseId() { return Statics().m_arrBaseLoadParams[1]; }
int32_t ModeManager::GetWaitingLoadBaseMode() { return Statics().m_arrBaseLoadParams[2]; }
int32_t ModeManager::GetWaitingLoadBaseServerId() { return Statics().m_arrBaseLoadParams[3]; }

void ModeManager::ClearWaitingLoadBase() {
    // This differs from the starting state: the array begins as four zeros, so the getters return
    // 0, not -1, until the first set or clear.
    Statics().m_arrBaseLoadParams = {-1, -1, static_cast<int32_t>(GAME_MODE::MODE_BUILD), -1};
}

}  // namespace wendle::legacy
