// A card slot of the conversion panel: its parts, its looks and its clicks.
#include "player/ui/commander/TCHeroItemInfo.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroItemLookups.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Shows one card slot in one of three looks and reports its clicks to the owner. SetInfo picks the
// look: the placeholder text, the empty picture when there is no card, or the card with its name.
// The empty picture's button calls the stored action with null and the choose button calls it with
// the stored card, so the owner can tell the two apart by the argument. Card, action and look are
// separate state: hiding the slot drops the card alone.
void RegisterFields(eng::UiTypeTable& table) { table.Register<TCHeroItemInfo>("TCHeroItemInfo"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kNull = "imgNull";
constexpr const char* kFull = "nodeFull";
constexpr const char* kCard = "nodeFull/HeroEquipItem";
constexpr const char* kName = "nodeFull/txtName";
constexpr const char* kChoose = "nodeFull/btnChoose";
constexpr const char* kChooseLabel = "nodeFull/btnChoose/txtChoose";

template <class C>
C* Part(const eng::SceneObject& root, const char* path) {
    eng::SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<C>() : nullptr;
}

}  // namespace

std::vector<eng::WidgetRow> TCHeroItemInfo::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    const std::string at = path + "/";
    return {{path, K::Registered, "TCHeroItemInfo"},
            {at + kNull, K::Btn, {}},
            {at + kFull, K::Go, {}},
            {at + kCard, K::Registered, "HeroCardItem"},
            {at + kName, K::Txt, {}},
            {at + kChoose, K::Btn, {}},
            {at + kChooseLabel, K::Txt, {}}};
}

void TCHeroItemInfo::Awake() { FindParts(); }

void TCHeroItemInfo::FindParts() {
    if (found_) {
        return;
    }
    // Set first, so that an Awake after an early SetInfo does not add both click listeners again.
    found_ = true;
    const eng::SceneObject& root = GameObject();
    _button = Part<eng::Button>(root, kNull);
    _nodeFull = root.FindChild(kFull);
    _heroCardItem = Part<HeroCardItem>(root, kCard);
    _txtName = Part<eng::Text>(root, kName);
    _btnChoose = Part<eng::Button>(root, kChoose);
    SetText(Part<eng::Text>(root, kChooseLabel), Localization::GetText("herocard_switch_19"));
    if (eng::Button* b = _button.get()) {
        b->onClick.AddListener([this] { OnClickChooseNull(); });
    }
    if (eng::Button* b = _btnChoose.get()) {
        b->onClick.AddListener([this] { OnClickChooseC(); });
    }
}

void TCHeroItemInfo::OnDisable() { Clear(); }

void TCHeroItemInfo::SetInfo(int32_t itemType, std::shared_ptr<HeroCardData> heroCardData, Action action) {
    FindParts();
    // The placeholder is tested before the card, so a card or action passed with it is ignored and
    // what the slot stored earlier stays.
    if (itemType == kPlaceholder) {
        SetShown(_nodeFull.get(), true);
        const std::string random = Localization::GetText("herocard_switch_2");
        SetText(_txtName, Localization::GetText("herocard_switch_1", random));
        return;
    }
    if (!heroCardData) {
        SetShown(_nodeFull.get(), false);
        // The empty look still needs its action, because a click on the empty picture runs it with
        // null.
        _action = std::move(action);
        return;
    }
    SetShown(_nodeFull.get(), true);
    _heroCardData = std::move(heroCardData);
    _itemType = itemType;
    // The button sits below nodeFull, so it can be seen only while that node is shown and the kind
    // is 3; a source card hides it.
    SetShown(_btnChoose, itemType == kTarget);
    if (HeroCardItem* item = _heroCardItem.get()) {
        item->Show(HeroItemLookups::CardModel(_heroCardData), false);
    }
    const std::string name = _heroCardData->Name();
    if (itemType == kTarget) {
        SetText(_txtName, Localization::GetText("herocard_switch_1", name));
        // The action is kept for a target card only; with a source card the argument is dropped.
        _action = std::move(action);
    } else {
        SetText(_txtName, name);
    }
}

void TCHeroItemInfo::Clear() { _heroCardData = nullptr; }

// Reads nodeFull's own active flag and not the stored card, so the placeholder counts as full too.
bool TCHeroItemInfo::IsFull() const {
    const eng::SceneObject* full = _nodeFull.get();
    return full && full->ActiveSelf();
}

std::string TCHeroItemInfo::NameText() const { return _txtName ? _txtName->text() : std::string(); }

void TCHeroItemInfo::OnClickChooseNull() {
    if (_action) {
        _action(nullptr);
    }
}

void TCHeroItemInfo::OnClickChooseC() {
    if (_action) {
        _action(_heroCardData);
    }
}

}  // namespace wendle
