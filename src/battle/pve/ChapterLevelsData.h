// One level of a PvE chapter: its chapter-level row, the stage row it plays and whether the
// player has passed it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wendle {

struct JCPVEChapterLevelsData;
struct PVEStageData;

/// A level is complete once the ladder's current level has moved past its stage level.
class ChapterLevelsData {
public:
    /// The folder the level and chapter icons are loaded from.
    static constexpr const char* IconRoot = "Assets/ArtResources/Textures/Icons/PvE/";

    /// `stageCfg` is null when the stage group has no row of the level's stage level.
    ChapterLevelsData(std::shared_ptr<const JCPVEChapterLevelsData> levelsCfg,
                      std::shared_ptr<const PVEStageData> stageCfg, int32_t svrData);
    virtual ~ChapterLevelsData();
    ChapterLevelsData(const ChapterLevelsData&) = delete;
    ChapterLevelsData& operator=(const ChapterLevelsData&) = delete;

    // ---- the virtual properties, in slot order
    /// The stage row the level plays; null without one.
    [[nodiscard]] virtual const PVEStageData* StageCfg() const;
    /// The config `ID`.
    [[nodiscard]] virtual int32_t LevelsID() const;
    /// The config `pve_stage_level`.
    [[nodiscard]] virtual int32_t StageLevel() const;
    /// The config `pve_stage_group`.
    [[nodiscard]] virtual int32_t StageGroup() const;
    /// The localized config name.
    [[nodiscard]] virtual std::string Name() const;
    /// The config icon.
    [[nodiscard]] virtual std::string Icon() const;

    [[nodiscard]] bool IsComplete() const { return _isComplete; }
    /// Stores the ladder's current level and recomputes completion.
    virtual void SetSvrData(int32_t v);

protected:
    std::shared_ptr<const JCPVEChapterLevelsData> _levelsCfg;  ///< null for a level made from a stage row
    std::shared_ptr<const PVEStageData> _stageCfg;             ///< the level's stage row, or null
    int32_t _svrData = 0;                                      ///< the ladder's current level
    bool _isComplete = false;                                  ///< the stage level is below `_svrData`
};

}  // namespace wendle
