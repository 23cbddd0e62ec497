// The player card of the ranking dialog.
#include "player/ui/rank/UIPlayerInfoItem.h"

#include <utility>

#include "alliance/AllianceMgr.h"
#include "battle/world/BattleTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/TaskItemData.h"
#include "player/ui/rank/RankRowStyle.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Fills the player card from a player record and sends its two buttons on to the visit and
// alliance functions. Widgets describes the card to a host dialog by name, and InitUI later finds
// the same widgets by those names. SetShow stores the record first, draws the texts and the
// alliance part from it, and takes the achievements from the player model that PlayerManager holds
// for the same id. The click handlers work on the stored record, so they do nothing until SetShow
// has received a player.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UIPlayerInfoItem>("UIPlayerInfoItem"); });
    return true;
}();

// The card's widget names, each written once: the look-up and the widget rows read them from here.
constexpr const char* kUserLv = "txtUserLv";
constexpr const char* kUserName = "txtUserName";
constexpr const char* kUnionIcon = "imgUnionIcon";
constexpr const char* kUnionName = "txtUnionName";
constexpr const char* kScore = "txtScore";
constexpr const char* kAttack = "txtGJCnt";
constexpr const char* kDefend = "txtFSCnt";
constexpr const char* kSent = "txtJBCnt";
constexpr const char* kReceived = "txtSBCnt";
constexpr const char* kVisit = "btnVisit";
constexpr const char* kUnion = "btnUnion";
constexpr const char* kList = "ScrollView";
constexpr const char* kRow = "UIPlayerAchivementItem";
constexpr int kStars = 3;               ///< the stars a made-up row carries
constexpr double kMadeUpRowPitch = 70;  ///< a made-up layout's grid line with its gap

// Tests all direct children before going deeper, so a widget of the card itself wins over one of
// the same name nested in a child. Below that the search goes subtree by subtree in child order.
// The object it starts from is not tested.
eng::SceneObject* FindBelow(const eng::SceneObject& o, const std::string& name) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        eng::SceneObject* c = o.GetChild(i);
        if (c->IsAlive() && c->name() == name) {
            return c;
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (eng::SceneObject* f = FindBelow(*o.GetChild(i), name)) {
            return f;
        }
    }
    return nullptr;
}

// Passes a null object through, so a widget absent from the layout simply leaves its reference
// empty.
template <class C>
C* ComponentOf(eng::SceneObject* o) {
    return o ? o->GetComponent<C>() : nullptr;
}

}  // namespace

std::vector<eng::WidgetRow> UIPlayerInfoItem::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // With the path "UIPlayerInfoItem" the list becomes "UIPlayerInfoItem/ScrollView" and the
    // first star "UIPlayerInfoItem/UIPlayerAchivementItem/imgStar0".
    const auto at = [&path](const std::string& sub) { return path + "/" + sub; };
    const std::string row = at(kRow);
    const auto inRow = [&row](const std::string& sub) { return row + "/" + sub; };
    eng::WidgetRow item{row, K::Registered, kRow};
    // The row is only a template for the list, so it starts hidden.
    item.inactive = true;
    // The card's rows are display only: with TagSelf false they leave the claim button and the
    // reward block alone.
    item.values = {{"TagSelf", V::Bool(false)}};
    std::vector<std::string> stars;
    for (int i = 0; i < kStars; ++i) {
        stars.push_back(inRow("imgStar" + std::to_string(i)));
    }
    // The row refers to its stars by path, in the order in which they light up; the widgets behind
    // these paths are added at the end of the function, from the same vector.
    item.refLists = {{"imgStars", stars}};
    // The list is a filler over a scroll view of its own; a made-up layout's rows take a line each, so the list
    // shows a few at once.
    const std::string view = at(kList) + "/goView";
    eng::WidgetRow list{at(kList), K::Registered, "ScrollViewFiller"};
    list.values = {{"ScrollView", V::String(view)}, {"CellSize", V::Number(kMadeUpRowPitch)}};
    // Each parent stands before its children: the card first, the list before its view, and the
    // template before its stars.
    std::vector<eng::WidgetRow> out = {{path, K::Registered, "UIPlayerInfoItem"},
                                       {at(kUserLv), K::Txt, {}},
                                       {at(kUserName), K::Txt, {}},
                                       {at(kUnionIcon), K::Img, {}},
                                       {at(kUnionName), K::Txt, {}},
                                       {at(kScore), K::Txt, {}},
                                       {at(kAttack), K::Txt, {}},
                                       {at(kDefend), K::Txt, {}},
                                       {at(kSent), K::Txt, {}},
                                       {at(kReceived), K::Txt, {}},
                                       {at(kVisit), K::Btn, {}},
                                       {at(kUnion), K::Btn, {}},
                                       std::move(list),
                                       {view, K::Registered, "ScrollRect"},
                                       std::move(item)};
    for (const std::string& star : stars) {
        out.push_back({star, K::Img, {}});
    }
    return out;
}

eng::SceneObject* UIPlayerInfoItem::Find(const std::string& name) const { return FindBelow(GameObject(), name); }

// SetShow calls InitUI as well, so whichever of the two runs first does the look-up.
void UIPlayerInfoItem::Awake() { InitUI(); }

void UIPlayerInfoItem::InitUI() {
    // Once the level text has been found, later calls end here, which keeps the buttons from
    // getting a second listener and firing twice per click.
    if (_txtUserLv) {
        return;
    }
    _txtUserLv = ComponentOf<eng::Text>(Find(kUserLv));
    _txtUserName = ComponentOf<eng::Text>(Find(kUserName));
    _imgUnionIcon = ComponentOf<eng::Image>(Find(kUnionIcon));
    _txtUnionName = ComponentOf<eng::Text>(Find(kUnionName));
    _txtScore = ComponentOf<eng::Text>(Find(kScore));
    _txtGJ = ComponentOf<eng::Text>(Find(kAttack));
    _txtFS = ComponentOf<eng::Text>(Find(kDefend));
    _txtJB = ComponentOf<eng::Text>(Find(kSent));
    _txtSB = ComponentOf<eng::Text>(Find(kReceived));
    _btnVisit = ComponentOf<eng::Button>(Find(kVisit));
    _btnUnion = ComponentOf<eng::Button>(Find(kUnion));
    _svf = ComponentOf<ScrollViewFiller>(Find(kList));
    // Kept as an object and not as a component, because the list takes its template in that form.
    _item = Find(kRow);
    if (eng::Button* b = _btnVisit.get()) {
        b->onClick.AddListener([this] { OnClickVisit(); });
    }
    if (eng::Button* b = _btnUnion.get()) {
        b->onClick.AddListener([this] { OnClickUnion(); });
    }
}

void UIPlayerInfoItem::SetShow(std::shared_ptr<CJsonPlayer> player) {
    InitUI();
    if (!player) {
        return;
    }
    // Stored before anything is drawn, as both click handlers and Player() read it.
    _pInfo = std::move(player);
    const CJsonPlayer& p = *_pInfo;
    SetText(_txtUserLv.get(), std::to_string(p.UserLv()));
    SetText(_txtUserName.get(), RankRowStyle::NameText(p.UserName()));
    // An id of 0 or less means no alliance. The flag, the name and the alliance button then all
    // disappear together, and the name text is emptied as well.
    const bool inUnion = p.UnionId() > 0;
    RankRowStyle::ShowFlag(_imgUnionIcon.get(), p.UnionIcon(), inUnion);
    SetShown(_txtUnionName.get(), inUnion);
    SetText(_txtUnionName.get(), inUnion ? RankRowStyle::NameText(p.UnionName()) : std::string());
    SetShown(_btnUnion.get(), inUnion);
    SetText(_txtScore.get(), std::to_string(p.Honor()));
    SetText(_txtGJ.get(), std::to_string(p.AttackVictory()));
    SetText(_txtFS.get(), std::to_string(p.DefendVictory()));
    SetText(_txtJB.get(), std::to_string(p.JuanBing()));
    SetText(_txtSB.get(), std::to_string(p.ShouBing()));
    // The record supplies the figures above, but the achievements belong to the player model,
    // which may be absent.
    PlayerInfo* model = PlayerManager::Instance()->GetPlayerInfo(p.player_id, true);
    const std::shared_ptr<PlayerInfo::TaskGroups> achievements = model ? model->Achievements() : nullptr;
    ScrollViewFiller* svf = _svf.get();
    if (!svf || !achievements || achievements->empty()) {
        return;  // the rows stay as they were
    }
    // The template and the items have to be in place before RefreshItems, which builds the rows
    // from them.
    svf->SetTemplate(_item.get());
    svf->SetItemsParams(ScrollItemList(achievements));
    svf->RefreshItems(false);
}

void UIPlayerInfoItem::OnClickVisit() {
    if (!_pInfo) {
        return;
    }
    PlayerManager::Instance()->ReqPlayerData(
        EPlayerDataType::PLAYER_DATA_VISIT, _pInfo->player_id,
        [](const std::shared_ptr<CJsonPlayer>& player) {
            // The callback captures nothing of the card, so it can run after the card is gone. A
            // null reply starts no visit. The event also reaches the ranking dialog, which closes
            // on it.
            if (player) {
                CEventManager::FireEvent(EventSender(), CEvent::VisitPlayerEvent(player, EBattleGroupType::None));
            }
        },
        true);
}

void UIPlayerInfoItem::OnClickUnion() {
    if (_pInfo) {
        // The button is shown only for a positive alliance id, so a click normally has an alliance
        // to open.
        AllianceMgr::Instance()->OpenAllianceInfo(_pInfo->UnionId(), _pInfo->UnionName(), {});
    }
}

}  // namespace wendle
