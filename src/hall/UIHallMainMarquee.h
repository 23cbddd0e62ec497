// The hall's marquee and pop-up notice lines: the server's notices one at a time and the scrolling line.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class ContentSizeFitter;
class Text;
class Tween;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The thin overlay the hall screen opens on every showing and disposes on every hiding. Its
/// notice line shows the chat manager's broadcast notices, one per check ("chat_s_all" first,
/// then the server's channel), each for `_popMsgShowTime` seconds; its marquee line scrolls a
/// marquee text from right to left across its frame. Each line is checked first 1 s after the
/// enable and then every `_checkTime` seconds until its source is found empty; a change on its
/// channel while it is idle checks again at once.
class UIHallMainMarquee final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Hall/UIHallMainMarquee";  ///< layout
    static constexpr int kSortingOrder = 1000;    ///< the draw order of the dialog's canvas
    static constexpr float kFirstCheckDelay = 1;  ///< seconds from the enable to the first checks
    static constexpr float kWidthPerStep = 1000;  ///< text width scrolled in `_speed` seconds

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MESSAGE_BOX; }
    /// Subscribes to the chat changes and starts both repeating checks.
    void OnUIEnable() override;
    /// Drops the subscriptions and both checks, and ends a running scroll (the line empties).
    void OnUIDisable() override;

    /// `OnMsgChange`: a change on an idle line's channel starts its check at once.
    void OnMsgChange(const std::string& channel);
    /// `CheckPopMsg`: shows the next notice, or stops the notice check when both channels are empty.
    void CheckPopMsg();
    /// `HidePopMsg`: empties the notice line.
    void HidePopMsg();
    /// `CheckMarqueeMsg`: scrolls the next marquee text, or stops the marquee check when there is none.
    void CheckMarqueeMsg();
    /// `ShowMsg`: scrolls the marquee line's text out of its frame to the left, 8 s per started 1000
    /// units of width, at least `_speed` and at most `_checkTime` - 1 seconds.
    void ShowMsg();
    /// The scroll's duration for a text `width` wide.
    [[nodiscard]] float ScrollSeconds(float width) const;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Text* _txtMarqueeMsg = nullptr;           ///< the scrolling line, inside its frame
    eng::Text* _txtPopMsg = nullptr;               ///< the notice line
    float _speed = 8;                              ///< seconds of scrolling per started 1000 units of width
    float _popMsgShowTime = 4;                     ///< seconds a notice stays
    float _checkTime = 15;                         ///< seconds between two checks of either source
    eng::ContentSizeFitter* _fitterMsg = nullptr;  ///< sizes the marquee text to its content
    eng::Ref<eng::Tween> _tweener;                 ///< the running scroll
    bool _isShowingPop = false;                    ///< the notice check runs
    bool _isShowingMarquee = false;                ///< the marquee check runs

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHallMainMarquee>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Starts a line's repeating check after `delay`, in place of one already scheduled.
    void StartCheck(void (UIHallMainMarquee::*check)(), float delay);
    /// Cancels a line's repeating check.
    void StopCheck(void (UIHallMainMarquee::*check)());
    /// Stops a running scroll at its end, which empties the line.
    void CompleteScroll();
};

}  // namespace wendle
