// One rule row of the world-map ranking's score rules.
#include "activities/ui/events/world_rank/UISlgScoreListItem.h"

#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISlgScoreListItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISlgScoreListItem",
                      {MemberComponentRef<eng::Button, &T::_btn>("_btn", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtRankNum>("_txtRankNum", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtRankScore>("_txtRankScore", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void T::Awake() {
    widget_show::SetShown(_txtRankScore.get(), false);
    if (eng::Button* b = _btn.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &T::OnBtnClick));
    }
}

void T::InitUI(const JCSlgTopRankData& rule) {
    // A rule without a title key shows an empty title.
    const auto title = rule.extraData.Find("titleKey");
    const std::string titleText = title ? Localization::GetText(*title) : std::string();
    widget_show::SetText(_txtRankNum.get(), titleText);
    const auto content = rule.extraData.Find("contentKey");
    widget_show::SetShown(_btn.get(), content != nullptr);
    if (content) {
        _titleStr = titleText;
        _contentStr = Localization::GetText(*content);
    }
}

void T::OnBtnClick() {
    const eng::Button* b = _btn.get();
    CEventManager::FireEvent(EventSender(this),
                             CEvent::ShowScoreItemDetail(true, _titleStr, _contentStr,
                                                         b ? b->GameObject().transform().position() : eng::Vector3{}));
}

}  // namespace wendle
