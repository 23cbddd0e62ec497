// The campaign message box.
#include "battle/campaign/ui/info/UICampaignMsgCom.h"

#include <array>

#include "alliance/ChatMgr.h"
#include "battle/campaign/CampaignData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/ChatRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignMsgCom;

// Lists the campaign chat in a box that grows and shrinks by a size tween. `Awake` wires the box's
// own button to expanding and the hide button to collapsing, and both go through `TweenTo`, which
// records the running tween in `_tweener` so that a second press can't start a competing one.
// `ShowMsg` works apart from the tween: it rereads the channel's messages and pours them into rows
// kept from earlier calls. The two box sizes come from the layout, each carried as a pair of
// floats.
eng::UiField SizeField(const char* name, eng::Vector2 T::*member) {
    return eng::fields::Vector<T, 2>(
        name,
        [member](const T& t) {
            return std::array<float, 2>{(t.*member).x, (t.*member).y};
        },
        [member](T& t, const std::array<float, 2>& v) {
            t.*member = eng::Vector2{v[0], v[1]};
        });
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    eng::UiField hide = MemberComponentRef<eng::Button, &T::_btnHideMsg>("_btnHideMsg", "Button");
    table.Register<T>("UICampaignMsgCom", {std::move(hide), MemberObjectRef<&T::_goMsgTemp>("_goMsgTemp"),
                                           MemberObjectRef<&T::_goMsgContent>("_goMsgContent"),
                                           SizeField("_minSize", &T::_minSize), SizeField("_maxSize", &T::_maxSize)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignMsgCom::RegisterClass() {}

// Old listeners are dropped before the new one is added, so one press leads to one call. The
// rectangle is fetched here too, and `TweenTo` does nothing until it is set.
void UICampaignMsgCom::Awake() {
    if (auto* own = GameObject().GetComponent<eng::Button>()) {
        own->onClick.RemoveAllListeners();
        own->onClick.AddListener([this] { OnClickShow(); });
    }
    if (eng::Button* hide = _btnHideMsg.get()) {
        hide->onClick.RemoveAllListeners();
        hide->onClick.AddListener([this] { OnClickHide(); });
    }
    _rectContent = widget_show::Rect(&GameObject());
}

void UICampaignMsgCom::Show(const std::shared_ptr<CampaignData>& data) {
    _campaignData = data;
    ShowMsg();
}

void UICampaignMsgCom::ShowMsg() {
    const std::string channel = SelfPlayerInfo::Instance()->GetPlayerInfo().CampaignChatChannel();
    const std::shared_ptr<ChatMgr::MsgList> messages = ChatMgr::Instance()->GetChatMessages(channel, true);
    // All kept rows are hidden first, so when the list has become shorter the texts of the surplus
    // rows don't stay on screen.
    for (eng::Text* row : _listMsgItem) {
        widget_show::SetShown(row, false);
    }
    const size_t count = messages ? messages->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        // Message `i` goes to row `i`, and a row is made when the list has none at that index:
        // with 3 rows and 5 messages, rows 0 to 2 are reused and two are added.
        eng::Text* row = i < _listMsgItem.size() ? _listMsgItem[i] : nullptr;
        if (!row && _goMsgTemp && _goMsgContent) {
            eng::SceneObject* made = eng::Instantiate(*_goMsgTemp, &_goMsgContent->transform());
            row = made ? made->GetComponentInChildren<eng::Text>(true) : nullptr;
            if (row) {
                _listMsgItem.push_back(row);
            }
        }
        // A null message leaves its row hidden and leaves a gap in the indices, not a shift of
        // later messages.
        if (!row || !(*messages)[i]) {
            continue;
        }
        // The row is the template's object; its text may sit on it or below it.
        eng::SceneObject* node = &row->GameObject();
        // Climbs from the text to the ancestor directly under the content object, which is the
        // instantiated row itself; showing the text alone would not reveal it if that outer object
        // were hidden.
        while (node->parent() && node->parent() != _goMsgContent.get()) {
            node = node->parent();
        }
        widget_show::SetShown(node, true);
        widget_show::SetShown(row, true);
        row->SetText((*messages)[i]->GetContent());
    }
    // The rebuild comes after the loop, once the rows' visibility and texts are final, so one pass
    // covers them all.
    if (_goMsgContent) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(widget_show::Rect(_goMsgContent.get()));
    }
}

bool UICampaignMsgCom::Tweening() const {
    const eng::Tween* running = _tweener.get();
    return running && running->IsPlaying();
}

// Moves the box from its present size to `size` in `kTweenSeconds`. With the default sizes,
// expanding takes the height from 86 to 340 while the width stays 242.
void UICampaignMsgCom::TweenTo(eng::Vector2 size, bool showHide) {
    if (!_rectContent) {
        return;
    }
    eng::Ref<UICampaignMsgCom> self(this);
    auto& tween = eng::DOSizeDelta(*_rectContent, size, kTweenSeconds);
    tween.SetEase(eng::Ease::Linear);
    tween.SetTarget(this, Life());
    // The callback looks the component up through `self` because it may be gone by the time the
    // tween ends. The hide button appears here, at the end of an expansion, not at its start.
    tween.OnComplete([self, showHide] {
        UICampaignMsgCom* com = self.get();
        if (!com) {
            return;
        }
        if (showHide) {
            widget_show::SetShown(com->_btnHideMsg.get(), true);
        }
        com->_tweener = nullptr;
    });
    _tweener = &tween;
}

void UICampaignMsgCom::OnClickShow() {
    if (Tweening()) {
        return;
    }
    TweenTo(_maxSize, true);
}

void UICampaignMsgCom::OnClickHide() {
    widget_show::SetShown(_btnHideMsg.get(), false);
    if (Tweening()) {
        return;
    }
    TweenTo(_minSize, false);
}

}  // namespace wendle
