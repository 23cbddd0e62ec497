// The message stream: coloured lines that rise from a start mark and expire one at a time.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A free dialog reached through static calls. Messages wait in a static queue, also while the
/// dialog is not loaded; each frame at most one becomes a line at "tranStart" and pushes the
/// older ones up by its height plus the line space. After 1.5 s without a new line the lines at
/// or above "tranEnd" go at once and the oldest other fades and rises for 0.25 s; the rest
/// follow 1.75 s apart, and the dialog closes after the last. Bulk closing passes over it.
class UIPopupMessage : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupMessage";  ///< layout
    static constexpr float _autoMoveInterval = 1.5f;  ///< seconds without a new line before one expires
    static constexpr float kFadeTime = 0.25f;         ///< seconds of an expiring line's fade

    /// One message.
    struct MessageItemData {
        std::string Msg;                                    ///< the text
        int32_t Height = 0;                                 ///< the laid-out height of the line
        EMessageTipsStyle Style = EMessageTipsStyle::IDLE;  ///< its style
        eng::Ref<eng::Text> Txt;                            ///< the line showing it; none while waiting or freed
    };
    using Item = std::shared_ptr<MessageItemData>;

    /// The build's settings of the stream.
    struct Settings {
        size_t maxWaiting = 200;  ///< messages that may wait; past it the oldest waiting one is dropped
    };

    /// Queues `message` in `style` and makes sure the dialog shows.
    static void Show(const std::string& message, EMessageTipsStyle style);
    /// Empties the queue; with `containsShowItems` also removes the lines on screen at once.
    static void Clear(bool containsShowItems);

    /// The loaded dialog, or null.
    [[nodiscard]] static UIPopupMessage* Instance();
    /// The messages not yet shown, oldest first.
    [[nodiscard]] static const std::deque<Item>& _waitDatas();
    /// Every message on screen and then every one waiting, oldest first: what a reader of the stream (a road's
    /// transcript, a test) sees as "the messages so far".
    [[nodiscard]] static std::vector<Item> AllMessages();
    /// The layout units between two lines.
    [[nodiscard]] static int32_t _lineSpace();
    [[nodiscard]] static Settings& settings();
    /// The colour of a style (worked out once per style).
    [[nodiscard]] eng::Color _GetColor(EMessageTipsStyle style);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The lines on screen, oldest first.
    [[nodiscard]] const std::vector<Item>& showData() const { return _showData; }

    eng::Transform* _traStartPos = nullptr;  ///< where a new line goes
    eng::Transform* _traEndPos = nullptr;    ///< a line at or above it is dropped
    eng::Transform* _traRoot = nullptr;      ///< the lines' parent
    eng::Text* _txtMsgItem = nullptr;        ///< the template line, also used to measure

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupMessage>>& Bindings();
    void _UpdateShowContent();
    void _RemoveTopItem();
    eng::Routine DoAutoMove(Item itemData);
    void _AllMoveY(float offY);
    eng::Text* _AllocTextItem();
    void _FreeItem(MessageItemData& item);
    void ClearShowItems();

    std::vector<eng::Ref<eng::Text>> _freeItems;        ///< hidden lines for reuse
    std::vector<Item> _showData;                        ///< lines on screen, oldest first
    std::map<EMessageTipsStyle, eng::Color> _colorDic;  ///< colours worked out so far
    Item _tmpMsgItem;                                   ///< the message being placed
    Item movingItem_;                                   ///< the line fading out, if any
    bool _bUpdateShow = false;                          ///< a placement is under way
    float _lastInsertTime = 0;                          ///< real time of the last insertion or expiry
    bool _bAutoMove = false;                            ///< an expiry step is under way
};

}  // namespace wendle
