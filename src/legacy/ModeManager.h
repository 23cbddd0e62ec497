// ModeManager: the legacy engine's mode queries, fixed to attacking, and its save and base-loading fields.
#pragma once

#include <array>
#include <cstdint>

#include "config/legacy/Common.gen.h"

namespace wendle::legacy {

/// The one place where the legacy engine decides its mode: always attacking, never viewing, so
/// every branch that asks for building, deploying or the alliance city takes its other way.
/// Its fields are process-wide (global state).
class ModeManager {
public:
    /// The process-wide fields.
    struct Fields {
        GAME_MODE m_ePreviousMode = GAME_MODE::MODE_NONE;
        GAME_MODE m_eSavingMode = GAME_MODE::MODE_NONE;
        bool IsSaving = false;
        bool IsSaveOk = false;
        bool IsLoading = false;
        int32_t m_nLastSaved = 0;
        int32_t m_nLastSaveRequest = 0;
        int32_t m_nSaveCounterA = 0;
        int32_t m_nSaveCounterB = 0;
        int32_t m_nBaseSaveId = 0;
        int32_t m_nRetry = 0;
        /// The base waiting to be loaded: user id, base id, mode and server id.
        std::array<int32_t, 4> m_arrBaseLoadParams{};
    };

    ModeManager() = delete;

    [[nodiscard]] static bool IsAttack() { return true; }
    [[nodiscard]] static bool IsView() { return false; }
    [[nodiscard]] static GAME_MODE CurrentMode() { return GAME_MODE::MODE_ATTACK; }

    [[nodiscard]] static bool IsSaving();
    static void SetIsSaving(bool value);
    [[nodiscard]] static bool IsSaveOk();
    static void SetIsSaveOk(bool value);
    [[nodiscard]] static bool IsLoading();
    static void SetIsLoading(bool value);
    /// Counts one more failed save.
    static void IncreaseSaveFailedTimes();

    /// Records the base waiting to be loaded.
    static void SetWaitingLoadBase(int32_t userId, int32_t baseId, int32_t mode, int32_t serverId);
    [[nodiscard]] static int32_t GetWaitingLoadBaseUserId();
    [[nodiscard]] static int32_t GetWaitingLoadBaseBaseId();
    [[nodiscard]] static int32_t GetWaitingLoadBaseMode();
    [[nodiscard]] static int32_t GetWaitingLoadBaseServerId();
    /// No base waiting: user, base and server -1, mode MODE_BUILD.
    static void ClearWaitingLoadBase();

    /// The process-wide fields themselves.
    [[nodiscard]] static Fields& Statics();
};

}  // namespace wendle::legacy
