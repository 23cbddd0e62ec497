// The honor page's award tier: its layout type, its fill from the tier's task, its state table and its claim.
#include "heroes/ui/recruit/UIHeroLotHonorAwardItem.h"

#include <string>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;
using T = UIHeroLotHonorAwardItem;

// The two backgrounds as layouts write them: a list of two sprite names.
eng::UiField BackgroundsField() {
    eng::UiField f;
    f.name = "sprBg";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>&) {
        auto* self = dynamic_cast<T*>(&c);
        // A list or a null value is accepted. Any other kind is refused before the component is
        // touched, so its current sprites survive a malformed field.
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        // Both slots are emptied first, so a list shorter than two leaves no sprite from an
        // earlier set: with one name given, slot 0 is filled and slot 1 stays null. Names past the
        // second are ignored.
        self->sprBg = {};
        const eng::UiAssets* assets = eng::UiAssets::Current();
        for (size_t i = 0; i < v.items.size() && i < self->sprBg.size(); ++i) {
            const eng::LayoutValue& item = v.items[i];
            if (item.IsString() && !item.text.empty()) {
                // An unknown name, or no current asset set, leaves the slot null and logs a
                // warning, but the field as a whole still succeeds. An entry that is not a string,
                // or is empty, leaves its slot null without a warning.
                self->sprBg[i] = assets ? assets->FindSprite(item.text) : nullptr;
                if (!self->sprBg[i]) {
                    eng::Logger::Write(eng::LogType::Warning,
                                       "layout: sprite '" + item.text + "' of UIHeroLotHonorAwardItem.sprBg not found");
                }
            }
        }
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const eng::SpritePtr& s : self->sprBg) {
                // An empty slot still writes an entry instead of being skipped, because position
                // carries the meaning: with only the reached sprite set, its name must stay at
                // index 1 to be read back into slot 1.
                items.push_back(s ? eng::LayoutValue::String(s->name) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    // The sprites themselves: one made by code has no name the resolver knows.
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->sprBg = a->sprBg;
        }
    };
    return f;
}

// The two arrow colours as layouts write them: a list of two [r, g, b, a] lists.
eng::UiField ArrowColoursField() {
    eng::UiField f;
    f.name = "colArrow";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>&) {
        auto* self = dynamic_cast<T*>(&c);
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        // Unlike the sprites, the colours are not reset first: a slot the list does not mention
        // keeps the colour it had.
        for (size_t i = 0; i < v.items.size() && i < self->colArrow.size(); ++i) {
            float rgba[4] = {};
            // The four channels are read into a local array, so an entry that is not four numbers
            // fails the field without half-changing its own slot.
            if (!v.items[i].Floats(rgba, 4)) {
                return false;
            }
            self->colArrow[i] = eng::Color{rgba[0], rgba[1], rgba[2], rgba[3]};
        }
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const eng::Color& col : self->colArrow) {
                items.push_back(
                    eng::LayoutValue::List({eng::LayoutValue::Number(col.r), eng::LayoutValue::Number(col.g),
                                            eng::LayoutValue::Number(col.b), eng::LayoutValue::Number(col.a)}));
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->colArrow = a->colArrow;
        }
    };
    return f;
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The quoted names are the keys that layouts use, so renaming one means changing the layouts
    // too. The two array members need the hand-written fields above, while the single references
    // use the stock helpers.
    table.Register<T>("UIHeroLotHonorAwardItem",
                      {MemberComponentRef<eng::Text, &T::txtProc>("txtProc", "Text"),
                       MemberComponentRef<eng::Image, &T::imgBg>("imgBg", "Image"), BackgroundsField(),
                       MemberComponentRef<UIPropItem, &T::prop>("prop", "UIPropItem"),
                       MemberComponentRef<eng::Image, &T::imgArrow>("imgArrow", "Image"), ArrowColoursField(),
                       MemberObjectRef<&T::goAni>("goAni"), MemberObjectRef<&T::goGot>("goGot")});
}

}  // namespace

void UIHeroLotHonorAwardItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// Groups are compared by pointer. The same group handed in again skips the content fill, and a
// null group leaves the widgets as they last were, since both refreshes return early.
void UIHeroLotHonorAwardItem::SetShowData(const std::shared_ptr<TaskGroupData>& data) {
    if (data != _data) {
        _data = data;
        RefreshContent();
    }
    // Runs even for an unchanged group, because its task can move on, for instance from ahead to
    // claimable, while the pointer stays the same.
    RefreshState();
}

void UIHeroLotHonorAwardItem::RefreshContent() {
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    const JCQuestData* row = task ? task->CfgData().get() : nullptr;
    if (!row) {
        return;
    }
    SetText(txtProc.get(), std::to_string(row->progress));
    // Only the first award of the row is shown; with no awards the item keeps its previous content
    // and callback.
    if (UIPropItem* item = prop.get(); item && !row->awards.empty()) {
        JCItemData award = row->awards.front();
        item->Show(award);
        // The callback holds a checked reference instead of a bare this, so a tap arriving after
        // the cell is gone does nothing.
        item->SetCallback([cell = eng::Ref<UIHeroLotHonorAwardItem>(this)](const std::shared_ptr<ItemIconData>&) {
            if (UIHeroLotHonorAwardItem* c = cell.get()) {
                c->OnClick();
            }
        });
    }
}

void UIHeroLotHonorAwardItem::RefreshState() {
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    const auto state = static_cast<ETaskState>(task->CurState());
    // Reached covers both finished states, claimable only the unclaimed one. A claimed tier
    // therefore gets background 1 but arrow colour 0, with the effect hidden and the mark shown; a
    // claimable tier gets 1 and 1, with the effect shown and the mark hidden.
    const bool reached = state == ETaskState::QUEST_STAT_COMPLETED || state == ETaskState::QUEST_STAT_COMPLETED_REWARD;
    const bool claimable = state == ETaskState::QUEST_STAT_COMPLETED;
    if (eng::Image* bg = imgBg.get()) {
        bg->SetSprite(sprBg[reached ? 1 : 0]);
    }
    if (eng::Image* arrow = imgArrow.get()) {
        arrow->SetColor(colArrow[claimable ? 1 : 0]);
    }
    SetShown(goAni.get(), claimable);
    SetShown(goGot.get(), state == ETaskState::QUEST_STAT_COMPLETED_REWARD);
}

void UIHeroLotHonorAwardItem::OnClick() {
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    // The state is read again at the tap, not remembered from the last refresh. Sending the claim
    // changes nothing in the cell itself; its look follows at the next RefreshState.
    if (static_cast<ETaskState>(task->CurState()) == ETaskState::QUEST_STAT_COMPLETED) {
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, true);
    } else if (UIPropItem* item = prop.get()) {
        item->ShowDesc();
    }
}

}  // namespace wendle
