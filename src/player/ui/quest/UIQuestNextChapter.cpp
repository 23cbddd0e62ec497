// The next-chapter card.
#include "player/ui/quest/UIQuestNextChapter.h"

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PurpleWishMgr.h"
#include "player/TriggerPlotMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// The dialog's widgets, each named once: the three tip lines, the icon and the close button.
const BindTable<UIQuestNextChapter>& UIQuestNextChapter::Bindings() {
    // Built once, on the first call. The close button's entry also names OnClickClose, so the
    // click needs no listener elsewhere.
    static const BindTable<UIQuestNextChapter> table = [] {
        using U = UIQuestNextChapter;
        return BindTable<U>{
            Bind::Text("txtTip1", &U::_txtTip1),
            Bind::Text("txtTip2", &U::_txtTip2),
            Bind::Text("txtTip3", &U::_txtTip3),
            Bind::Image("imgIcon", &U::_imgIcon),
            Bind::Button("btnClose", &U::_btnClose, &U::OnClickClose),
        };
    }();
    return table;
}

void UIQuestNextChapter::RegisterClass() {
    DialogRegistry::RegisterBound<UIQuestNextChapter, CGameUI>(kResKey, true, Bindings());
}

// InitUI runs at every showing, so the card starts afresh if the same object is shown again.
void UIQuestNextChapter::OnUIEnable() {
    CGameUI::OnUIEnable();
    InitUI();
}

void UIQuestNextChapter::InitUI() {
    // Undoes what OnClickClose left behind; otherwise a card shown a second time would ignore its
    // close button, which would also still be hidden.
    _closing = false;
    if (_btnClose) {
        _btnClose->GameObject().SetActive(true);
    }
    const JCQuestChapterData* row = QuestMgr::Instance()->GetChapterConfig();
    // With no chapter to announce the card closes at once, and no plot event is fired.
    if (!row) {
        Close();
        return;
    }
    // Kept as a copy, so that OnClickClose reports the chapter shown here even if the manager's
    // current one has changed by then.
    _chapterConfig = *row;
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), row->BigIcon(), kIconRoot);
    widget_show::SetText(_txtTip1.get(), Localization::GetText("task_text_26", row->id));
    widget_show::SetText(_txtTip2.get(), row->Name());
    widget_show::SetText(_txtTip3.get(), row->Desc());
    if (eng::Image* icon = _imgIcon.get()) {
        // The alpha is set to 0 first, so the fade to 1 starts from invisible each time; the
        // icon's other colour channels are kept.
        eng::Color c = icon->color();
        c.a = 0.0f;
        icon->SetColor(c);
        eng::DOFade(*icon, 1.0f, kFade).SetTarget(this, Life());
    }
}

void UIQuestNextChapter::OnClickClose() {
    if (_closing) {
        return;  // one report per card
    }
    // Set before the fade starts, because the card stays up while it runs and another click could
    // arrive.
    _closing = true;
    if (_btnClose) {
        _btnClose->GameObject().SetActive(false);
    }
    const int32_t chapter = _chapterConfig.id;
    // Shared by both ways out below. The chapter id is captured by value, and the event goes out
    // before Close, while the card that is its sender is still open. Closing chapter 4's card
    // fires a Mission event with the list {4}.
    const auto finish = [this, chapter] {
        CEvent::TriggerPlotEvent e;
        e.plotType = ETriggerPlotType::Mission;
        e.triggerValue = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{chapter});
        CEventManager::FireEvent(EventSender(this), e);
        Close();
    };
    eng::Image* icon = _imgIcon.get();
    // Without an icon there is no fade whose end could call finish, so it is called directly.
    if (!icon) {
        finish();
        return;
    }
    eng::DOFade(*icon, 0.0f, kFade).SetTarget(this, Life()).OnComplete(finish);
}

}  // namespace wendle
