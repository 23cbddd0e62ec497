// The header of every alliance-war stage panel: the stage's name, countdown and tip, the description and the storage.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "net/records/AllianceRecords.gen.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class AllianceWarMgr;

/// A plain widget component (its panel's "goStageInfo"). Each `Show` restarts the countdown from the server's stage
/// end; from then on it counts down by itself, one second per tick, unclamped, until its object is deactivated.
class UIAllianceWarStageInfoCom : public eng::Component {
public:
    /// The two localization keys of a stage.
    struct StageData {
        std::string name;     ///< the stage's name
        std::string timeTip;  ///< the tip beside the countdown
    };

    UIAllianceWarStageInfoCom();

    /// The stage's name.
    [[nodiscard]] eng::Text* StageNameText() const { return _txtStageName.get(); }
    /// The stage's countdown.
    [[nodiscard]] eng::Text* TimeText() const { return _txtTime.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtStageName;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtTimeTip;
    eng::Ref<eng::Button> _btnDesc;  ///< opens the war description
    eng::Ref<eng::Button> _btnShop;  ///< opens the war storage

    /// Reads the stage, shows its texts and restarts the countdown.
    void Show();
    void SetStageInfo();
    /// Empties the countdown text, then counts down from the stage's remaining time.
    void SetTime();
    /// One tick at once, then one every second (a running countdown is replaced).
    void SetTime(int32_t time);

    [[nodiscard]] EAllianceWarState CurState() const { return _curState; }
    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Tick();

    std::map<EAllianceWarState, StageData> _stageInfo;       ///< the stages' keys
    AllianceWarMgr* _allianceWarMgr = nullptr;               ///< the war manager
    StageData _curStageInfo;                                 ///< the keys shown
    EAllianceWarState _curState = EAllianceWarState::Close;  ///< the stage shown
    int32_t _remainTime = 0;                                 ///< seconds, as the next tick shows them
};

}  // namespace wendle
