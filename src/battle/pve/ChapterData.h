// One PvE chapter: its row, its levels in stage order and how far the player has come through
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wendle {

class ChapterLevelsData;
struct JCPVEChapterData;
struct JCPVEChapterLevelsData;
struct JCPVEStage;

/// All levels of a chapter belong to one stage group, whose current level the chapter is given.
class ChapterData {
public:
    using LevelList = std::vector<std::shared_ptr<ChapterLevelsData>>;
    using LevelRows = std::vector<std::shared_ptr<const JCPVEChapterLevelsData>>;

    /// The folder the chapter icons are loaded from.
    static constexpr const char* IconRoot = "Assets/ArtResources/Textures/Icons/PvE/";

    /// Makes a level of each row (its stage row looked up in `stages`, which may be null), sorts
    /// them by stage level (stable) and applies `svrData`.
    ChapterData(std::shared_ptr<const JCPVEChapterData> localCfg, const LevelRows& levelRows,
                const std::shared_ptr<const JCPVEStage>& stages, int32_t svrData);
    ~ChapterData();
    ChapterData(const ChapterData&) = delete;
    ChapterData& operator=(const ChapterData&) = delete;

    [[nodiscard]] const LevelList& Levels() const { return _levels; }
    /// The config `group`.
    [[nodiscard]] int32_t GroupID() const;
    /// The config `id`.
    [[nodiscard]] int32_t ChapterID() const;
    /// The localized name.
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] std::string Icon() const;
    [[nodiscard]] std::string SmallIcon() const;
    /// The localized description.
    [[nodiscard]] std::string Desc() const;
    [[nodiscard]] int32_t LevelsCount() const { return static_cast<int32_t>(_levels.size()); }
    /// The chapter's place in its group: `ChapterID` - `GroupID` x 1000.
    [[nodiscard]] int32_t chapterIndex() const { return ChapterID() - GroupID() * 1000; }
    [[nodiscard]] bool IsComplete() const { return _chapterComplete; }

    /// The first level whose `LevelsID` is `levelsID`; null without one.
    [[nodiscard]] std::shared_ptr<ChapterLevelsData> GetLevelsData(int32_t levelsID) const;
    /// The 1-based place of the first incomplete level; the level count when all are complete.
    [[nodiscard]] int32_t GetUnCompleteLevels() const;
    /// Stores the stage group's current level and recomputes every level and `Process`.
    void SetSvrData(int32_t v);

    /// The stage group of the first level row; 0 for a chapter without levels.
    int32_t StageGroup = 0;
    /// How many levels are complete.
    int32_t Process = 0;

private:
    std::shared_ptr<const JCPVEChapterData> _localCfg;  ///< the chapter's row
    LevelList _levels;                                  ///< by stage level, ascending
    int32_t _svrData = 0;                               ///< the stage group's current level
    bool _chapterComplete = false;                      ///< every level is complete
};

}  // namespace wendle
