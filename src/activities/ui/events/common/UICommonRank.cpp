// The event rank page: its layout fields, the ranking request, the refill from the cache and the own score.
#include "activities/ui/events/common/UICommonRank.h"

#include <memory>
#include <string>
#include <utility>

#include "activities/ui/events/common/UIXmasRankItem.h"
#include "app/Global.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICommonRank;

/// Some rank layouts have no own-score panel or score icon.
eng::UiField Optional(eng::UiField f) {
    // The field is taken by value, so the mark applies to the returned copy that goes into the
    // table.
    f.optional = true;
    return f;
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Only the fields wrapped in Optional may be missing from a layout; code that uses them has to
    // cope with a null reference.
    table.Register<T>("UICommonRank",
                      {MemberComponentRef<ScrollViewFiller, &T::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
                       MemberComponentRef<UIXmasRankItem, &T::_rankItem>("_rankItem", "UIXmasRankItem"),
                       MemberComponentRef<eng::Button, &T::_btnReward>("_btnReward", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtEmpty>("_txtEmpty", "Text"),
                       Optional(MemberObjectRef<&T::_goScore>("_goScore")),
                       Optional(MemberComponentRef<eng::Button, &T::_btnScoreIcon>("_btnScoreIcon", "Button")),
                       MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text")});
}

// Initialising this constant ships the field list at program start; its value is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Yields null when the global holds no manager or one of another type, so callers test the result
// before each use.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(Global::rank_mgr().get()); }

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICommonRank::~UICommonRank() = default;

void UICommonRank::Awake() {
    if (eng::Button* b = _btnReward.get()) {
        // The handler is looked up at the time of the click, so the host may set, replace or clear
        // it before or after Awake, and an empty one makes the button do nothing.
        b->onClick.AddListener([this] {
            if (_onRewardClick) {
                _onRewardClick();
            }
        });
    }
    if (eng::Button* b = _btnScoreIcon.get()) {
        b->onClick.AddListener([this] { OnClickScoreIcon(); });
    }
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        list->SetTemplate(_rankItem ? &_rankItem->GameObject() : nullptr);
        // The list starts out empty; rows arrive with the first rank reply.
        list->SetItemsParams(ScrollItemList());
    }
}

void UICommonRank::OnShow() {
    // Registered before UpdateUI sends the request, so that a reply finds its handler however soon
    // it comes. The event's content is ignored: the handler reads the cache for the page's own
    // ranking.
    CEventManager::RegEventHandler<CEvent::RankSuccess>(
        this, [this](const EventSender&, const CEvent::RankSuccess&) { OnRankSuccess(); });
    UpdateUI();
}

// Both values are stored before the request, because UpdateUI sends _rankType. The battle group
// matters only later, when the reply handler builds the name of the score variable.
void UICommonRank::SetRankType(ERankType rankType, int32_t battleType) {
    _rankType = rankType;
    _battleType = battleType;
    UpdateUI();
}

void UICommonRank::SetRankType(int32_t rankType, int32_t battleType) {
    SetRankType(static_cast<ERankType>(rankType), battleType);
}

void UICommonRank::SetSelfScore(bool selfScore, int32_t scoreId) {
    _selfScore = selfScore;
    _scoreId = scoreId;
}

void UICommonRank::SetRewardClick(std::function<void()> onRewardClick) { _onRewardClick = std::move(onRewardClick); }

// The score panel stays hidden from the request until a reply arrives, so an old score is not
// shown for a newly chosen ranking. Without a rank manager it stays hidden and no request goes
// out.
void UICommonRank::UpdateUI() {
    widget_show::SetShown(_goScore.get(), false);
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankData(_rankType, nullptr, false);
    }
}

void UICommonRank::OnRankSuccess() {
    RankMgr* ranks = Ranks();
    // Null when there is no manager or it returns no list for this ranking; both cases are shown
    // as an empty ranking below.
    RankMgr::PlayerList* list = ranks ? ranks->GetRankDatas(_rankType) : nullptr;
    if (ScrollViewFiller* view = _svfScrollView.get()) {
        // The cache is refilled in place and lives with the manager, so the list reads it where it is.
        view->SetItemsParams(list ? ScrollItemList(*list) : ScrollItemList());
        // The refresh follows the new parameters, so the rows are built from the list just set.
        view->RefreshItems(false);
    }
    widget_show::SetShown(_txtEmpty.get(), !list || list->empty());
    // The panel is optional, and without it the score is not looked up at all.
    if (eng::SceneObject* panel = _goScore.get()) {
        widget_show::SetShown(panel, _selfScore);
        // The own score is a player variable named after the battle group: group 7 reads
        // "arena_rank_7". The 0 is the fallback for a player without that variable.
        const int32_t score =
            SelfPlayerInfo::Instance()->GetPlayerInfo().GetVarValue("arena_rank_" + std::to_string(_battleType), 0);
        widget_show::SetText(_txtScore.get(), std::to_string(score));
    }
}

// Builds a temporary item from the points kind and the host's score id, just to obtain its name
// and description for the popup. If no item can be created from them, no popup opens.
void UICommonRank::OnClickScoreIcon() {
    JCItemData item;
    item.type = kPointsKind;
    item.id = _scoreId;
    // Falls back to the page's own position when the layout has no score icon.
    const eng::Vector3 anchor = _btnScoreIcon ? _btnScoreIcon->transform().position() : transform().position();
    if (const std::shared_ptr<CItemData> shown = CItemData::Create(item)) {
        UIPopItem::Show(anchor, shown->Name() + "\n" + shown->Des());
    }
}

}  // namespace wendle
