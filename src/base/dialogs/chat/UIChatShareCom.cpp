// The battle-share card inside a chat message cell.
#include "base/dialogs/chat/UIChatShareCom.h"

#include <string>
#include <utility>

#include "base/dialogs/chat/ChatShareCard.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/ChatRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CGameUI.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr int32_t kShareType = 3;  // the content type of a shared battle report

// The card's widgets are fields too, so a layout made from the type table carries them under the card; the card
// itself looks them up by name.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIChatShareCom;
    // An array element has no member pointer of its own, so the three stars are registered through
    // getter and setter lambdas, with "goStar1" standing for index 0.
    table.Register<T>("UIChatShareCom",
                      {eng::fields::MemberComponentRef<eng::Text, &T::txtType>("txtType", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::txtPlayerName>("txtPlayerName", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::txtUnionName>("txtUnionName", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::txtDamge>("txtDamge", "Text"),
                       eng::fields::MemberComponentRef<eng::Text, &T::txtReward>("txtReward", "Text"),
                       eng::fields::MemberComponentRef<eng::Image, &T::imgUnionIcon>("imgUnionIcon", "Image"),
                       eng::fields::ObjectRef<T>(
                           "goStar1", [](const T& t) { return t._goStar[0].get(); },
                           [](T& t, eng::SceneObject* o) { t._goStar[0] = o; }),
                       eng::fields::ObjectRef<T>(
                           "goStar2", [](const T& t) { return t._goStar[1].get(); },
                           [](T& t, eng::SceneObject* o) { t._goStar[1] = o; }),
                       eng::fields::ObjectRef<T>(
                           "goStar3", [](const T& t) { return t._goStar[2].get(); },
                           [](T& t, eng::SceneObject* o) { t._goStar[2] = o; })});
}

// The constant exists for its initializer: the lambda runs during static initialization and ships
// the type to the table, so no other code has to call RegisterType.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Tests the direct children before going deeper, so a child of `o` wins over a deeper object of
// the same name. `o` itself is never tested.
eng::SceneObject* FindBelow(const eng::SceneObject& o, const std::string& name) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        eng::SceneObject* c = o.GetChild(i);
        if (c->IsAlive() && c->name() == name) {
            return c;
        }
    }
    // The subtrees are searched one after another in child order, so a match deep under the first
    // child is returned before a shallower one under the second.
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (eng::SceneObject* f = FindBelow(*o.GetChild(i), name)) {
            return f;
        }
    }
    return nullptr;
}

template <class C>
C* FindComp(const eng::SceneObject& root, const char* name) {
    eng::SceneObject* o = FindBelow(root, name);
    return o ? o->GetComponent<C>() : nullptr;
}

}  // namespace

// Climbs from the image's own object to the nearest CGameUI and stops there. With a null image, or
// no CGameUI above it, nothing is set and the old sprite stays.
void SetUnionBadge(eng::Image* img, const std::string& spriteName) {
    for (eng::SceneObject* o = img ? &img->GameObject() : nullptr; o; o = o->parent()) {
        if (auto* ui = o->GetComponent<CGameUI>()) {
            ui->SetSprite(img, spriteName);
            return;
        }
    }
}

void UIChatShareCom::Awake() { Bind(); }

// Both Awake and Show call this, so the widgets are ready whichever runs first. The lookup happens
// once; its results replace whatever the fields held, including with null when a name is not
// found.
void UIChatShareCom::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    const eng::SceneObject& root = GameObject();
    txtType = FindComp<eng::Text>(root, "txtType");
    txtPlayerName = FindComp<eng::Text>(root, "txtPlayerName");
    txtUnionName = FindComp<eng::Text>(root, "txtUnionName");
    txtDamge = FindComp<eng::Text>(root, "txtDamge");
    txtReward = FindComp<eng::Text>(root, "txtReward");
    imgUnionIcon = FindComp<eng::Image>(root, "imgUnionIcon");
    // The order matters: Show lights the stars by index, so "goStar1" has to be entry 0.
    _goStar = {FindBelow(root, "goStar1"), FindBelow(root, "goStar2"), FindBelow(root, "goStar3")};
    // Another player's name and alliance name are theirs to write: no markup of theirs is read.
    for (eng::Text* t : {txtPlayerName.get(), txtUnionName.get()}) {
        if (t) {
            t->SetSupportRichText(false);
        }
    }
}

void UIChatShareCom::Show(std::shared_ptr<CJsonChatMessage> data) {
    Bind();
    // Stored before the checks, so Data() returns the last message passed in even when the card
    // ends up hidden.
    _data = std::move(data);
    if (!_data || _data->contentType != kShareType) {
        GameObject().SetActive(false);
        return;
    }
    eng::Result<ChatShareCardView> card = ChatShareCard::Parse(_data->args);
    if (!card) {
        // Arguments that do not fit the card hide it rather than show half a report.
        eng::Logger::Write(eng::LogType::Warning, "UIChatShareCom: card hidden: " + card.error());
        GameObject().SetActive(false);
        return;
    }
    const ChatShareCardView& v = card.value();
    // An earlier Show may have hidden the card, so it is switched on again for each report that
    // fits.
    GameObject().SetActive(true);
    widget_show::SetText(txtType.get(), Localization::GetText(v.typeKey));
    widget_show::SetText(txtPlayerName.get(), v.playerName);
    // Set both ways on each call, because the cell is reused and the previous report may have had
    // the opposite state.
    widget_show::SetShown(imgUnionIcon.get(), v.unionShown);
    widget_show::SetShown(txtUnionName.get(), v.unionShown);
    if (v.unionShown) {
        SetUnionBadge(imgUnionIcon.get(), v.unionIcon);
        widget_show::SetText(txtUnionName.get(), v.unionName);
    }
    widget_show::SetText(txtDamge.get(), v.damage);
    // With 2 stars, indexes 0 and 1 are shown and index 2 is hidden; 0 hides all three.
    // `kStarCount` must not exceed the size of `_goStar`.
    for (int i = 0; i < ChatShareCardView::kStarCount; ++i) {
        widget_show::SetShown(_goStar[static_cast<size_t>(i)].get(), i < v.stars);
    }
    widget_show::SetText(txtReward.get(), v.reward);
    // Comes last because the layout depends on the texts and on which widgets are shown;
    // rebuilding earlier would measure the previous report.
    if (auto* rt = GameObject().GetComponent<eng::RectTransform>()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace wendle
