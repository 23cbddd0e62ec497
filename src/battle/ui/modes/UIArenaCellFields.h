// The layout-field rows of the arena cells, shared by both editions' registrations.
#pragma once

#include <vector>

#include "battle/ui/modes/UIArenaCell.h"
#include "engine/ui/UiFields.h"

namespace wendle::arena_cell {

/// A layout field of cell type `T` held in a member `member` of `T` or of its base.
template <class T, class R, class Owner>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> Owner::*member) {
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

/// The fields both cells have.
template <class T>
std::vector<eng::UiField> CommonFields() {
    return {Ref<T, eng::Text>("_txtName", "Text", &UIArenaCell::_txtName),
            Ref<T, eng::Text>("_txtRank", "Text", &UIArenaCell::_txtRank),
            Ref<T, eng::Image>("_imgFlag", "Image", &UIArenaCell::_imgFlag),
            Ref<T, eng::Button>("_btnEye", "Button", &UIArenaCell::_btnEye),
            Ref<T, eng::Button>("_btnAttack", "Button", &UIArenaCell::_btnAttack)};
}

}  // namespace wendle::arena_cell
