// The guide tip: the variant by portrait, its picture and text, and its place.
#include "guide/ui/UIGuideTipCom.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "guide/GuideSysPathData.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Shows a guide tip in one of two variants, left or right, chosen by which portrait the data
// names. Show keeps the data's address, switches the bubbles, fills the chosen picture and text,
// rebuilds the layout and finishes with SetPos, which places the tip from the kept data. The type
// table gets a named getter and setter for each of the four widget members used here.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIGuideTipCom;
    table.Register<T>("UIGuideTipCom", {ComponentRef<T, eng::Image>(
                                            "_imgLeft", "Image", [](const T& t) { return t._imgLeft.get(); },
                                            [](T& t, eng::Image* i) { t._imgLeft = i; }),
                                        ComponentRef<T, eng::Image>(
                                            "_imgRight", "Image", [](const T& t) { return t._imgRight.get(); },
                                            [](T& t, eng::Image* i) { t._imgRight = i; }),
                                        ComponentRef<T, eng::Text>(
                                            "_txtTipLeft", "Text", [](const T& t) { return t._txtTipLeft.get(); },
                                            [](T& t, eng::Text* x) { t._txtTipLeft = x; }),
                                        ComponentRef<T, eng::Text>(
                                            "_txtTipRight", "Text", [](const T& t) { return t._txtTipRight.get(); },
                                            [](T& t, eng::Text* x) { t._txtTipRight = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The bubble of a variant: the picture's grandparent, when it lies inside the tip. A layout that puts the
/// picture right under the tip has no bubble of its own, and hiding what lies above the tip would hide the overlay.
eng::SceneObject* BubbleOf(const eng::Component& tip, eng::Image* img) {
    if (!img) {
        return nullptr;
    }
    eng::Transform* parent = img->GameObject().transform().parent();
    eng::Transform* grand = parent ? parent->parent() : nullptr;
    if (!grand) {
        return nullptr;
    }
    // Climbs from the grandparent to the root looking for the tip. For tip > bubble > frame >
    // picture it starts at the bubble, meets the tip one step up and returns the bubble. For tip >
    // picture it starts above the tip, never meets it and returns null.
    for (eng::Transform* t = grand; t; t = t->parent()) {
        if (t == &tip.GameObject().transform()) {
            return &grand->GameObject();
        }
    }
    return nullptr;
}

}  // namespace

// Only the address of the data is kept, so the data must outlive every later SetPos call.
void UIGuideTipCom::Show(const GuideSysPathData& data) {
    _showData = &data;
    // Without a portrait the whole tip is hidden, even if the data has text, and the picture and
    // text keep their former content.
    if (data.LeftIcon().empty() && data.RightIcon().empty()) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    // The left side wins: with both icons named, the left variant is shown and the right icon is
    // not used.
    const bool left = !data.LeftIcon().empty();
    eng::Image* shown = left ? _imgLeft.get() : _imgRight.get();
    eng::Image* other = left ? _imgRight.get() : _imgLeft.get();
    if (eng::SceneObject* bubble = BubbleOf(*this, shown)) {
        bubble->SetActive(true);
    }
    if (eng::SceneObject* bubble = BubbleOf(*this, other)) {
        bubble->SetActive(false);
    }
    _imgShow = shown;
    _txtShow = left ? _txtTipLeft.get() : _txtTipRight.get();
    ImageRefHelperExt::SetSpriteDynamic(shown, left ? data.LeftIcon() : data.RightIcon(), GuideSysPathData::ImgRoot(),
                                        false, 1);
    if (_txtShow) {
        _txtShow->SetText(data.Content());
    }
    if (shown) {
        if (eng::Transform* parent = shown->GameObject().transform().parent()) {
            if (auto* rt = dynamic_cast<eng::RectTransform*>(parent)) {
                // Runs after the text is set, because a rebuild before that would measure the
                // former text. It starts at the picture's direct parent, and is skipped if that
                // parent is not a RectTransform.
                eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);  // the bubble fits the text at once
            }
        }
    }
    SetPos();
}

void UIGuideTipCom::SetPos() {
    // Without kept data the tip stays where it is. The position is local, so it is relative to the
    // tip's parent.
    if (_showData) {
        GameObject().transform().SetLocalPosition(_showData->TipPos());
    }
}

}  // namespace wendle
