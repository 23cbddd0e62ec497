// One cell of the chat window's list: a message with its sender's badges, time, text, battle-share card and the
// action button of its content type.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonChatMessage;
class GrayGraphics;
class UIChatShareCom;

/// Filled by the chat window's recycling list; its widget references are set in the layout.
class UIChatMessageItem : public eng::Component, public IScrollViewFillItem {
public:
    /// `ClickCallback`'s form: the message and the cell pressed.
    using Click = std::function<void(const std::shared_ptr<CJsonChatMessage>&, UIChatMessageItem*)>;
    /// The folder of the military rank badges.
    static constexpr const char* kRankRoot = "Assets/ArtResources/Textures/Atlas/Vip/";
    static constexpr int32_t kBanditActivity = 2001;  ///< the activity the bandit button needs

    // ---- layout fields ----
    eng::Ref<eng::Image> imgJXIcon;  ///< the military rank badge (optional)
    eng::Ref<eng::SceneObject> goVip;
    eng::Ref<eng::Text> txtVipLv;
    eng::Ref<eng::Text> txtUserName;
    eng::Ref<eng::SceneObject> imgMsg;         ///< the message bubble
    eng::Ref<eng::SceneObject> traPopMenuPos;  ///< the sender menu's anchor (optional)
    eng::Ref<eng::Image> imgUnionIcon;
    eng::Ref<eng::Text> txtUnionName;
    eng::Ref<eng::Text> txtServer;  ///< the server tag (optional)
    eng::Ref<eng::Text> txtTime;
    eng::Ref<eng::Text> txtMessage;
    eng::Ref<eng::Button> btnJoinUnion;
    eng::Ref<eng::Button> btnUnionHelp;
    eng::Ref<eng::Button> btnReview;
    eng::Ref<eng::Button> btnUnionGift;
    eng::Ref<eng::Button> btnFC;
    eng::Ref<eng::Button> btnPQ;
    eng::Ref<eng::Button> btnBandit;
    eng::Ref<eng::Button> btnImgBg;  ///< the background: the sender menu
    eng::Ref<GrayGraphics> grayBtnJoinUnion;
    eng::Ref<GrayGraphics> grayBtnUnionHelp;
    eng::Ref<GrayGraphics> grayBtnReview;
    eng::Ref<GrayGraphics> grayBtnUnionGift;
    eng::Ref<GrayGraphics> grayBtnFC;
    eng::Ref<GrayGraphics> grayBtnPQ;
    eng::Ref<UIChatShareCom> _shareCom;  ///< the battle-share card

    /// `ClickCallback`: the operation a background press calls; empty when none is set.
    [[nodiscard]] static Click& ClickCallback();
    /// Sets `ClickCallback` for `owner`, which clears it with `ClearClickCallback` when it goes.
    static void SetClickCallback(Click click, const void* owner);
    /// Clears `ClickCallback` when `owner` set it last.
    static void ClearClickCallback(const void* owner);

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Where the sender menu opens: the anchor's world position, or the cell's.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;

    [[nodiscard]] const std::shared_ptr<CJsonChatMessage>& Data() const { return _data; }
    /// The shown message is the player's own.
    [[nodiscard]] bool IsSelf() const;

    // ---- the buttons' actions ----
    void OnClickBg();
    void OnClickJoinUnion();
    void OnClickUnionHelp();
    void OnClickReview();
    void OnClickUnionGift();
    void OnClickPQ();
    void OnClickBandit();

protected:
    void OnEnable() override;

private:
    void RefreshContent();      ///< `_RefreshContent`
    void InitContentTypeBtn();  ///< `_InitContentTypeBtn`
    [[nodiscard]] std::string HelpKey() const;
    [[nodiscard]] int32_t ReinforceVar() const;

    std::shared_ptr<CJsonChatMessage> _data;  ///< the message shown
};

}  // namespace wendle
