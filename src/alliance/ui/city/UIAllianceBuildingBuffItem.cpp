// One row of an alliance building's level table: its title and its mark or value cells.
#include "alliance/ui/city/UIAllianceBuildingBuffItem.h"

#include <cstdint>
#include <variant>

#include "base/buildings/AllianceBuildingBuffData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceBuildingBuffItem;
using widget_show::SetShown;

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceBuildingBuffItem",
                      {MemberComponentRef<eng::Text, &T::_title>("_title", "Text"),
                       MemberComponentRef<eng::RectTransform, &T::_activeContent>("_activeContent", "RectTransform"),
                       MemberComponentRef<eng::Image, &T::_activeItem>("_activeItem", "Image"),
                       MemberComponentRef<eng::RectTransform, &T::_valueContent>("_valueContent", "RectTransform"),
                       MemberComponentRef<eng::Text, &T::_valueItem>("_valueItem", "Text")});
}

// Runs during static initialisation, when RegisterType is handed to the type table; the bool
// exists only to give that call a place to run, and nothing reads it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The `index`th cell of `cells`, or a clone of `templ` under `parent` appended to them; null without a template.
template <class C>
C* CellAt(std::vector<C*>& cells, size_t index, C* templ, eng::RectTransform* parent) {
    // Callers walk the index up from 0 in steps of one, so an index past the end is the next free
    // slot and push_back puts the new cell at exactly that index.
    if (index < cells.size()) {
        return cells[index];
    }
    eng::SceneObject* copy = templ ? eng::Instantiate(templ->GameObject(), parent) : nullptr;
    C* cell = copy ? copy->GetComponent<C>() : nullptr;
    // A copy without the wanted component is not stored, so the lists never hold a null pointer.
    if (cell) {
        cells.push_back(cell);
    }
    return cell;
}

}  // namespace

void UIAllianceBuildingBuffItem::Awake() {
    // The templates are only patterns for the cells.
    SetShown(_activeItem.get(), false);
    SetShown(_valueItem.get(), false);
}

// Entry 0 alone decides how the whole row is drawn: a Bool there gives marks, anything else, or an
// empty row, gives values. Entries are read by keys 0 to size - 1, so the keys must run without
// gaps; three levels are the keys 0, 1 and 2.
void UIAllianceBuildingBuffItem::Show(const AllianceBuildingBuffData& row) {
    if (_title) {
        _title->SetText(row.title);
    }
    const auto first = row.buffData.find(0);
    const bool marks = first != row.buffData.end() && first->second.GetType() == EBuffType::Bool;
    SetShown(_activeContent.get(), marks);
    SetShown(_valueContent.get(), !marks);
    const int32_t count = static_cast<int32_t>(row.buffData.size());
    if (marks) {
        // Cells are reused, so all are hidden first; a row of 5 levels followed by one of 3 would
        // otherwise keep its last two marks.
        for (eng::Image* cell : _listActiveItem) {
            SetShown(cell, false);
        }
        for (int32_t key = 0; key < count; ++key) {
            eng::Image* cell =
                CellAt(_listActiveItem, static_cast<size_t>(key), _activeItem.get(), _activeContent.get());
            if (!cell) {
                break;
            }
            SetShown(cell, true);
            const auto entry = row.buffData.find(key);
            const bool* on = entry != row.buffData.end() ? std::get_if<bool>(&entry->second.StoredValue()) : nullptr;
            // A level without the bonus only disables its image. The cell itself was shown above,
            // so it still stands for its column and later marks do not move under the wrong level.
            cell->SetEnabled(on && *on);
        }
        return;
    }
    for (eng::Text* cell : _listValueItem) {
        SetShown(cell, false);
    }
    for (int32_t key = 0; key < count; ++key) {
        eng::Text* cell = CellAt(_listValueItem, static_cast<size_t>(key), _valueItem.get(), _valueContent.get());
        if (!cell) {
            break;
        }
        SetShown(cell, true);
        const auto entry = row.buffData.find(key);
        // A missing key writes an empty text, since a reused cell would otherwise still show the
        // value of the row before.
        cell->SetText(entry != row.buffData.end() ? entry->second.GetFormatValue() : std::string());
    }
}

}  // namespace wendle
