// One cell of the march queue panel: a slot's kind, title, time and bar, with go-to and recall.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

class GameTimer;
class MarchQueueData;

/// Shows one march queue slot: idle, locked with its reason, or in use with its title, cell, remaining time and
/// progress; go-to moves the camera to the slot, recall confirms and sends the recall of a garrison or occupation.
class UISlgQueueItem : public eng::Component {
public:
    /// Declares the cell's type to layouts (once).
    static void RegisterClass();

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgType;            ///< the kind icon
    eng::Ref<eng::Text> _txtTitle;            ///< the title line
    eng::Ref<eng::Text> _txtDesc;             ///< the description line
    eng::Ref<eng::Text> _txtTime;             ///< the remaining time or the rally text
    eng::Ref<eng::RectTransform> _imgSlider;  ///< the bar's fill; its parent is the whole bar
    eng::Ref<eng::Button> _btnSpeed;          ///< the speed-up button (moves the camera only)
    eng::Ref<eng::Button> _btnReturn;         ///< the recall button
    eng::Ref<eng::Button> _btnJump;           ///< the go-to button
    [[nodiscard]] const eng::Text* TxtTitle() const { return _txtTitle.get(); }

    int32_t queueIndex = 0;  ///< 1-based position in the list

    /// Binds a slot to the cell.
    void Show(std::shared_ptr<MarchQueueData> data);
    void SetShowState();
    void SetBaseInfo();
    void SetTime();
    /// Holds `seconds`, shows them at once and counts down every second.
    void SetTime(int32_t seconds);
    void UpdateTime();
    void SetSlider();

    void OnJumpPos();
    void OnReturn();
    void OnBtnReturn();
    void OnBtnRecall();
    void OnBtnReturnBack();
    void OnBtnReturnRecall();
    /// Does nothing: the speed-up button only moves the camera.
    void OnSpeed() {}

    [[nodiscard]] const std::shared_ptr<MarchQueueData>& ShowData() const { return _showData; }
    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }
    [[nodiscard]] bool IsShowReturn() const { return _isShowReturn; }
    [[nodiscard]] bool TimerRunning() const { return timer_ != nullptr; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTimer();
    void SetTitle();
    /// Opens the recall confirmation; `send` runs on its second button.
    void Confirm(void (UISlgQueueItem::*send)());

    std::shared_ptr<MarchQueueData> _showData;  ///< the slot shown
    int32_t _remainTime = 0;                    ///< seconds the countdown holds
    int32_t _allTime = 0;                       ///< whole seconds of the timed action
    bool _isShowReturn = false;                 ///< a recall confirmation of this cell is open
    eng::Ref<GameTimer> timer_;                 ///< the running countdown, or none
};

}  // namespace wendle
