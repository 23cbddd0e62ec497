// The four widgets that draw one talent the same way in every talent dialog: icon, coloured name, level and
// description.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

class TalentData;

struct TalentWidgets {
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> level;
    eng::Ref<eng::Text> desc;

    /// The bound rows of the talent `stem` ("CurTalent" or "Talent") of a dialog, filling its `member`: "img<stem>",
    /// "txt<stem>Name" and "txt<stem>Level" in the line `line`, and "txt<stem>Desc".
    template <class Owner>
    [[nodiscard]] static std::vector<BoundWidget<Owner>> BoundRows(const std::string& stem, const std::string& line,
                                                                   TalentWidgets Owner::*member);
    /// The layout hints of those rows: the line `line` holding the name and level stands right after the icon.
    [[nodiscard]] static LayoutHintTable LayoutRows(const std::string& stem, const std::string& line);
    /// The icon from the talent atlas, the name in the level's colour, " (Lv.{level}/{max})" with its holder's
    /// layout rebuilt at once, and the description.
    void Show(TalentData& talent) const;

private:
    /// A row filling `field` of the owner's `member`.
    template <class Owner, class T>
    static BoundWidget<Owner> Row(eng::WidgetRow row, TalentWidgets Owner::*member, eng::Ref<T> TalentWidgets::*field) {
        std::string name = bind_detail::LastName(row.name);
        return {std::move(row), [name = std::move(name), member, field](Owner& owner, UILink& link) {
                    (owner.*member).*field = link.Get<T>(name);
                }};
    }
};

template <class Owner>
std::vector<BoundWidget<Owner>> TalentWidgets::BoundRows(const std::string& stem, const std::string& line,
                                                         TalentWidgets Owner::*member) {
    using K = eng::WidgetKind;
    return {Row(eng::WidgetRow{"img" + stem, K::Img, {}}, member, &TalentWidgets::icon),
            Row(eng::WidgetRow{line + "/txt" + stem + "Name", K::Txt, {}}, member, &TalentWidgets::name),
            Row(eng::WidgetRow{line + "/txt" + stem + "Level", K::Txt, {}}, member, &TalentWidgets::level),
            Row(eng::WidgetRow{"txt" + stem + "Desc", K::Txt, {}}, member, &TalentWidgets::desc)};
}

inline LayoutHintTable TalentWidgets::LayoutRows(const std::string& stem, const std::string& line) {
    return {HintFor("img" + stem), eng::WidgetRow{line, eng::WidgetKind::Go, {}}};
}

}  // namespace wendle
