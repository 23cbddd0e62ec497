// The medal dialogs' line filling.
#include "heroes/ui/medals/MedalLineFiller.h"

#include <string>

#include "base/BagMgr.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "heroes/medals/MedalData.h"
#include "heroes/ui/PlainTemplateRows.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// An attribute line's texts, bound through the line's own link.
struct AttrLine {
    eng::Ref<eng::Text> title;  ///< the attribute
    eng::Ref<eng::Text> value;  ///< its value

    // The table is built on the first call and shared afterwards. AttrLineRows makes the
    // template's widget rows from this same table, so a widget name changed here changes in the
    // laid-out template too.
    static const BindTable<AttrLine>& Bindings() {
        static const BindTable<AttrLine> table = {
            Bind::Text("txtTitle", &AttrLine::title),
            Bind::Text("txtAttr", &AttrLine::value),
        };
        return table;
    }
};

// Moves a line that served another parent and resets its place. With a null `parent` the line
// stays where it hangs and only its local position goes back to zero.
void PlaceUnder(eng::SceneObject& line, eng::SceneObject* parent) {
    if (parent && line.parent() != parent) {
        line.SetParent(parent);
    }
    line.transform().SetLocalPosition(eng::Vector3{0, 0, 0});
}

}  // namespace

std::vector<eng::WidgetRow> MedalLineFiller::AttrLineRows(const std::string& path) {
    return PlainTemplateRows(path, WidgetRows(AttrLine::Bindings()));
}

// The fill methods only switch lines on. Lines left over from a longer earlier fill therefore stay
// visible unless the list is hidden before it is filled again.
void MedalLineFiller::HideAll(const std::vector<eng::Ref<UILink>>& lines) {
    for (const eng::Ref<UILink>& line : lines) {
        widget_show::SetShown(line.get(), false);
    }
}

void MedalLineFiller::HideAll(const std::vector<eng::Ref<ResItem>>& lines) {
    for (const eng::Ref<ResItem>& line : lines) {
        widget_show::SetShown(line.get(), false);
    }
}

size_t MedalLineFiller::FillAttr(std::vector<eng::Ref<UILink>>& lines, size_t start,
                                 const std::vector<MedalAttrData>& rows, const eng::SceneObject* line,
                                 eng::SceneObject* parent) {
    for (size_t k = 0; k < rows.size(); ++k) {
        const size_t at = start + k;
        // The list grows until position `at` exists. A failed copy, or one without a UILink, still
        // adds a null entry; that ends the loop and keeps the later positions right. Without a
        // template or a parent nothing is added.
        while (lines.size() <= at && line && parent) {
            eng::SceneObject* copy = eng::Instantiate(*line, &parent->transform());
            lines.emplace_back(copy ? copy->GetComponent<UILink>() : nullptr);
        }
        UILink* row = at < lines.size() ? lines[at].get() : nullptr;
        // A null entry skips its row here, before the line is dereferenced below.
        if (!row) {
            continue;
        }
        PlaceUnder(row->GameObject(), parent);
        const AttrLine texts = BindRow<AttrLine>(row);
        widget_show::SetText(texts.title.get(), rows[k].title + "：");
        widget_show::SetText(texts.value.get(), rows[k].content);
        widget_show::SetShown(row, true);
    }
    return start + rows.size();
}

// Works through positions as FillAttr does, but a reused line is moved only when `move` is set.
// Otherwise it keeps the parent and the position it had, which suits a list whose lines stay under
// one parent.
size_t MedalLineFiller::FillCost(std::vector<eng::Ref<ResItem>>& lines, size_t start, std::vector<JCItemData>& items,
                                 const eng::SceneObject* line, eng::SceneObject* parent, bool move, bool bgOff) {
    for (size_t k = 0; k < items.size(); ++k) {
        const size_t at = start + k;
        while (lines.size() <= at && line && parent) {
            eng::SceneObject* copy = eng::Instantiate(*line, &parent->transform());
            lines.emplace_back(copy ? copy->GetComponent<ResItem>() : nullptr);
        }
        ResItem* cost = at < lines.size() ? lines[at].get() : nullptr;
        if (!cost) {
            continue;
        }
        if (move) {
            PlaceUnder(cost->GameObject(), parent);
        }
        widget_show::SetShown(cost, true);
        JCItemData& item = items[k];
        cost->SetPropData(item, true);
        const std::shared_ptr<CItemData> data = item.GetItemData();
        // An item without data counts as none owned, so the line still shows its need, for example
        // "0/20".
        const int64_t owned = data ? BagMgr::Instance()->GetResNum(*data) : 0;
        // Only the owned amount goes through NumberShort; the needed number is written out in
        // full.
        cost->SetTextInfo(Util::NumberShort(owned) + "/" + std::to_string(item.number));
        if (bgOff) {
            // The background is only ever switched off here, so a later fill with `bgOff` false
            // does not bring it back on a reused line.
            cost->SetBGEnable(false);
        }
    }
    return start + items.size();
}

}  // namespace wendle
