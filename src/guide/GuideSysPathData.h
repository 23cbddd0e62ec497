// One step of a feature guide, as the guide overlay reads it.
#pragma once

#include <cstdint>
#include <string>

#include "config/tables/GuideTables.gen.h"
#include "engine/math/Vector3.h"

namespace wendle {

/// A "guidestep" row with its extra texts read once; a step whose extra integer texts do not read is logged and
/// reads 0 there.
class GuideSysPathData {
public:
    explicit GuideSysPathData(JCGuidePathData row);

    [[nodiscard]] int32_t ID() const { return _cfg.id; }
    [[nodiscard]] int32_t NextGuidePathID() const { return _cfg.nextID; }
    [[nodiscard]] int32_t UnlockFuncID() const { return unlockFuncID_; }
    [[nodiscard]] std::string UnlockFuncIcon() const { return _cfg.currenticon(); }
    [[nodiscard]] std::string CurFuncName() const { return _cfg.curFuncName(); }
    [[nodiscard]] int32_t NextFuncID() const { return nextFuncID_; }
    [[nodiscard]] std::string NextFuncIcon() const { return _cfg.nexticon(); }
    [[nodiscard]] std::string NextFuncName() const { return _cfg.nextFuncName(); }
    [[nodiscard]] const std::string& LeftIcon() const { return _cfg.icon1; }
    [[nodiscard]] const std::string& RightIcon() const { return _cfg.icon2; }
    /// The localized `content`; empty when the row has none.
    [[nodiscard]] std::string Content() const;
    /// The folder of the step pictures.
    [[nodiscard]] static std::string ImgRoot() { return "Assets/ArtResources/Textures/Atlas/Guide/"; }
    [[nodiscard]] int32_t BuildingID() const { return buildingID_; }
    [[nodiscard]] int32_t Dialogue() const { return dialogue_; }
    /// The dialog the step points into.
    [[nodiscard]] const std::string& GuideTargetUI() const { return _cfg.Uiname; }
    /// The path of the widget the step points at.
    [[nodiscard]] const std::string& GuideTargetPath() const { return _cfg.guidepath; }
    [[nodiscard]] bool IsHaveFinger() const;
    /// The pointing finger's rotation in degrees.
    [[nodiscard]] float FingerRZ() const;
    /// The tip bubble's offset from the target.
    [[nodiscard]] eng::Vector3 TipPos() const;

private:
    JCGuidePathData _cfg;
    int32_t unlockFuncID_ = 0;
    int32_t nextFuncID_ = 0;
    int32_t buildingID_ = 0;
    int32_t dialogue_ = 0;
};

}  // namespace wendle
