// One rule row of the stage score list.
#include "activities/ui/onrank/UIScoreListItem.h"

#include <string>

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
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIScoreListItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIScoreListItem", {MemberComponentRef<eng::Button, &T::_btn>("_btn", "Button"),
                                          MemberComponentRef<eng::Text, &T::_txtRankNum>("_txtRankNum", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtRankScore>("_txtRankScore", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void T::Awake() {
    if (eng::Text* t = _txtRankScore.get()) {
        t->GameObject().SetActive(false);
    }
    if (eng::Button* b = _btn.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &T::OnBtnClick));
    }
}

void T::InitUI(const JCTopRankData& data) {
    DebugLogger::Log("init groupID:" + std::to_string(data.groupId) + ", ID:" + std::to_string(data.id));
    const auto title = data.extraData.Find("titleKey");
    const std::string titleText = title ? Localization::GetText(*title) : std::string();
    if (eng::Text* t = _txtRankNum.get()) {
        t->SetText(titleText);
    }
    const auto content = data.extraData.Find("contentKey");
    if (eng::Button* b = _btn.get()) {
        b->GameObject().SetActive(content != nullptr);
    }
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
