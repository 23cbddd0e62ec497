// The commander card cell: its parts, its card and count, and the pick of one unit or of a target.
#include "player/ui/commander/CommanderBookItemCell.h"

#include <algorithm>

#include "app/ports/DialogsPort.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroItemLookups.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// No fields are registered, because the cell finds its parts by child name in FindParts.
void RegisterFields(eng::UiTypeTable& table) { table.Register<CommanderBookItemCell>("CommanderBookItemCell"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Gives null both when the child is missing and when it lacks the component, so optional parts
// need just one test at the place of use.
template <class C>
C* Part(const eng::SceneObject& root, const char* name) {
    eng::SceneObject* o = root.FindChild(name);
    return o ? o->GetComponent<C>() : nullptr;
}

}  // namespace

std::vector<eng::WidgetRow> CommanderBookItemCell::Widgets(const std::string& path, bool withDesc, bool isTemplate) {
    using K = eng::WidgetKind;
    eng::WidgetRow cell{path, K::Registered, "CommanderBookItemCell"};
    // A template is saved inactive; FillList switches on each copy it makes.
    cell.inactive = isTemplate;
    std::vector<eng::WidgetRow> rows = {std::move(cell),
                                        {path + "/" + kCard, K::Registered, "HeroCardItem"},
                                        {path + "/" + kSelect, K::Btn, {}},
                                        {path + "/" + kGou, K::Img, {}, {"Button"}}};
    // The container's row comes before the line's row, whose path lies inside it.
    if (withDesc) {
        rows.push_back({path + "/" + kName, K::Txt, {}});
        rows.push_back({path + "/" + kDescContent, K::Go, {}, {"VerticalLayoutGroup"}});
        rows.push_back({path + "/" + kDescLine, K::Txt, {}});
    }
    return rows;
}

int64_t CommanderBookItemCell::UnitSize(const HeroCardData& card) {
    // A missing or zero table entry would make a unit of no copies: count it as one copy.
    return std::max<int64_t>(1, card.CheckBreakByNomal());
}

// The lookup also runs at the start of SetInfo and the other entry points, so a cell can be filled
// before it has woken.
void CommanderBookItemCell::Awake() { FindParts(); }

void CommanderBookItemCell::FindParts() {
    if (found_) {
        return;
    }
    // The flag is set before the lookup and stays set even if parts are missing. This keeps the
    // click listeners below from being added twice, which would count each click double; children
    // added later are not picked up.
    found_ = true;
    const eng::SceneObject& root = GameObject();
    _heroCardItem = Part<HeroCardItem>(root, kCard);
    _button = Part<eng::Button>(root, kSelect);
    _imgGou = Part<eng::Image>(root, kGou);
    _curCardDesc = Part<eng::Text>(root, kDescLine);
    _txtName = Part<eng::Text>(root, kName);
    _goCurDescContent = root.FindChild(kDescContent);
    // The select button reports 1 and the check mark 2; OnClickSelect tells taking from giving
    // back by these numbers.
    if (eng::Button* select = _button.get()) {
        select->onClick.AddListener([this] { OnClickSelect(1); });
    }
    if (auto* gou = Part<eng::Button>(root, kGou)) {
        gou->onClick.AddListener([this] { OnClickSelect(2); });
    }
}

void CommanderBookItemCell::FillList(std::vector<eng::Ref<CommanderBookItemCell>>& cells,
                                     const std::vector<std::shared_ptr<HeroCardData>>& cards,
                                     const CommanderBookItemCell* temp, eng::SceneObject* parent, int32_t type,
                                     const std::function<bool(const std::shared_ptr<HeroCardData>&)>& picked) {
    // The larger size makes the loop reach surplus cells as well. With 3 cards and 5 cells, 0 to 2
    // are filled and 3 and 4 hidden; with 5 cards and 3 cells, 3 and 4 are copied from the
    // template.
    const size_t count = std::max(cards.size(), cells.size());
    for (size_t i = 0; i < count; ++i) {
        // Null means either a position past the list or a cell whose object is gone; both get a
        // new copy below.
        CommanderBookItemCell* cell = i < cells.size() ? cells[i].get() : nullptr;
        if (i >= cards.size()) {
            SetShown(cell, false);
            continue;
        }
        if (!cell) {
            eng::SceneObject* copy =
                temp && parent ? eng::Instantiate(temp->GameObject(), &parent->transform()) : nullptr;
            cell = copy ? copy->GetComponent<CommanderBookItemCell>() : nullptr;
            // Without a template, a parent or the component on the copy, the fill ends here and
            // the cells already filled stay as they are.
            if (!cell) {
                return;
            }
            copy->SetName(std::string(temp->GameObject().name()) + std::to_string(i));
            // A lost cell is replaced in its own slot, so that cell `i` keeps showing card `i`.
            if (i < cells.size()) {
                cells[i] = cell;
            } else {
                cells.emplace_back(cell);
            }
        }
        SetShown(cell, true);
        // `picked` is called for every card without a test, so callers must pass a callable
        // function.
        cell->SetInfo(type, cards[i], picked(cards[i]));
    }
}

// Starts the cell afresh: showCount returns to the full count, so units picked earlier are
// forgotten. `isSelected` affects only the check mark, not the count. A null card counts as 0.
void CommanderBookItemCell::SetInfo(int32_t type, std::shared_ptr<HeroCardData> heroCardData, bool isSelected) {
    FindParts();
    _heroCardData = std::move(heroCardData);
    _type = type;
    const int64_t count = _heroCardData ? _heroCardData->Count() : 0;
    if (HeroCardItem* item = _heroCardItem.get()) {
        item->Show(HeroItemLookups::CardModel(_heroCardData), false);
        item->SetCount(count);
    }
    showCount = count;
    SetShown(_imgGou, isSelected);
}

// With 10 copies owned, -4 leaves showCount at 6 and shows "4/10"; +4 brings it back to 10 and
// shows the plain count. The range is not checked here: OnClickSelect makes sure enough copies
// remain before it passes a negative number.
void CommanderBookItemCell::SetShowCount(int64_t num) {
    FindParts();
    showCount += num;
    const int64_t count = _heroCardData ? _heroCardData->Count() : 0;
    HeroCardItem* item = _heroCardItem.get();
    if (!item) {
        return;
    }
    if (showCount == count) {
        item->SetCount(count);
    } else {
        item->SetCount(std::to_string(count - showCount) + "/" + std::to_string(count));
    }
}

// Needs a card from SetInfo first. The name and the description are independent: a cell without
// the container or the line template still gets its name.
void CommanderBookItemCell::SetNameAndDes() {
    FindParts();
    if (!_heroCardData) {
        return;
    }
    if (_txtName) {
        SetShown(_txtName, true);
        SetText(_txtName, _heroCardData->Name());
    }
    eng::SceneObject* content = _goCurDescContent.get();
    eng::Text* line = _curCardDesc.get();
    if (!content || !line) {
        return;
    }
    SetShown(content, true);
    const std::vector<std::string> lines = _heroCardData->DescAll();
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines made by an earlier call are reused by position, and one that no longer exists is
        // copied again into its slot.
        eng::Text* text = i < _listDescItem.size() ? _listDescItem[i].get() : nullptr;
        if (!text) {
            eng::SceneObject* copy = eng::Instantiate(line->GameObject(), &content->transform());
            text = copy ? copy->GetComponent<eng::Text>() : nullptr;
            if (!text) {
                return;
            }
            copy->transform().SetLocalPosition(eng::Vector3{0, 0, 0});
            if (i < _listDescItem.size()) {
                _listDescItem[i] = text;
            } else {
                _listDescItem.emplace_back(text);
            }
        }
        SetShown(text, true);
        text->SetText(lines[i]);
    }
    // The line template is only a pattern for the copies and must not appear as a line of its own.
    SetShown(line, false);
}

void CommanderBookItemCell::HideImgGou() { SetShown(_imgGou, false); }

bool CommanderBookItemCell::IsGouShown() const {
    const eng::Image* gou = _imgGou.get();
    // ActiveSelf reads the mark's own flag, so the answer does not depend on whether a parent is
    // hidden.
    return gou && gou->GameObject().ActiveSelf();
}

std::string CommanderBookItemCell::CountText() const {
    const HeroCardItem* item = _heroCardItem.get();
    const eng::Text* text = item ? item->_txtCount.get() : nullptr;
    return text ? text->text() : std::string();
}

// The picker list only announces its choice. The other lists move one unit between picked and not
// picked, update the mark and then send the event; a refused click sends none.
void CommanderBookItemCell::OnClickSelect(int32_t type) {
    FindParts();
    if (!_heroCardData) {
        return;
    }
    if (_type == kPickerList) {
        // The mark first: the picker closes itself on the choice.
        SetShown(_imgGou, true);
        CEventManager::FireEvent(EventSender(this), CEvent::ChooseHeroCardEvent(_heroCardData, kPickerList, type));
        return;
    }
    const int64_t num = UnitSize(*_heroCardData);
    if (type == 2) {
        SetShowCount(num);
    } else if (type == 1) {
        // Only whole units can be taken. With 7 copies and a unit of 3, two clicks leave 4 and
        // then 1, and the third is refused because 1 is below 3. Cards of quality 1 show a message
        // for this; other qualities are refused silently.
        if (showCount < num) {
            if (_heroCardData->Quality() == 1) {
                const std::string green = Localization::GetText("color_green");
                DialogsPort::Current()->ShowMessage(Localization::GetText("herocard_switch_16", green, num),
                                                    static_cast<int32_t>(EMessageTipsStyle::IDLE));
            }
            return;
        }
        SetShowCount(-num);
    }
    // The mark is visible while at least one unit is picked and disappears once showCount is back
    // at the full count.
    SetShown(_imgGou, showCount != _heroCardData->Count());
    // The event goes out last, so its receivers find showCount and the mark already updated.
    CEventManager::FireEvent(EventSender(this), CEvent::ChooseHeroCardEvent(_heroCardData, _type, type));
}

}  // namespace wendle
