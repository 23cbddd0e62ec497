// Utility operations on screens and UI layouts: full-screen fitting of 3-D backdrops, aspect
// fitting of images, layout refresh, and text measurement and fitting.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/fwd.h"

// The engine modules of the UI and of cameras are dependencies of util's .cpp files only.
namespace eng {
class Camera;
class Image;
class Text;
class Transform;
struct TextLine;
}  // namespace eng

namespace wendle::Utility {

// ---- screen fitting ----

/// Fits a flat 3-D backdrop to fill the screen: with `containPos` it is first placed `offset`
/// in front of the camera; it is scaled to the camera's view height at its distance (width by
/// the screen's short-to-long side ratio) and turned like the camera.
void AdaptiveFullScreenScale3D(const eng::Camera* camera, eng::Transform* target, bool containPos, float offset);
/// The same with a fixed 2:1 backdrop (scale 2h by h), grown on screens more than twice as wide as high.
void BpAdaptiveFullScreenScale3D(const eng::Camera* camera, eng::Transform* target, bool containPos, float offset);
/// Multiplies the target's scale so that `targetSize` fills the screen's height (portrait) or
/// width (landscape); nothing when it already covers the screen both ways, or for a size that
/// is not positive.
void AdaptiveScale(eng::Transform* target, eng::Vector2 targetSize);
/// The largest size with the content's aspect ratio that fits the container (zero for a
/// content without a positive width and height).
[[nodiscard]] eng::Vector2 UniformScale(eng::Vector2 container, eng::Vector2 content);
/// Sizes the image to `UniformScale` of its own size and its sprite's size (nothing without a sprite).
void UniformSize(eng::Image* image);

// ---- UI layout and text ----

/// With a layout group on `go`: its vertical then horizontal inputs, then its horizontal and
/// vertical layout; then, with a content size fitter, its vertical and horizontal fit.
void RefreshLayoutGroup(eng::SceneObject* go);
/// Rebuilds the layout of a UI object now (nothing for a plain transform).
void RebuildLayout(eng::Transform* t);
/// Width of `text` on one line with the component's settings, in its units (its pixels over
/// its pixels per unit); 0 without a component.
[[nodiscard]] float GetTextLength(std::string_view text, const eng::Text* uiText);
/// Height of `text` laid out at width `customSizeX` (the component's own width when that is 0
/// or less), in its units; 0 for an empty text or without a component.
[[nodiscard]] float GetTextHeight(std::string_view text, const eng::Text* uiText, float customSizeX = 0);
/// Height of `text` laid out in the area (x, y), in the component's units.
[[nodiscard]] float GetTextHeight(std::string_view text, const eng::Text* uiText, float x, float y);
/// The same, filling `lines` with the laid-out lines (in screen pixels); for an empty text the
/// list is emptied to nothing (`nullopt`) and the height is 0.
[[nodiscard]] float GetTextHeight(std::string_view text, const eng::Text* uiText, float x, float y,
                                  std::optional<std::vector<eng::TextLine>>& lines);
/// Width of `text` laid out in the area (x, y) (its widest line), in the component's units.
[[nodiscard]] float GetTextWidth(std::string_view text, const eng::Text* uiText, float x, float y);
/// Sum of the advances of the characters of `content` at the component's font size, tags not
/// read. (sic) the design's name.
[[nodiscard]] float GetCharLenth(const eng::Text* uiText, std::string_view content);
/// Keeps as much of the component's text as fits, with `suffix`, in `limitCount` times its font
/// size, and appends `suffix` (even when the whole text fits). (sic) the design's name.
void ReplaceSuffixInLimitLenth(eng::Text* text, std::string_view suffix, int limitCount);
/// Makes `txtOutline` an outlined copy of `txtContent` drawn behind it ("OutLineText", first
/// child of the content's parent), shown only with `hasExtraOutline`; the content's own outline
/// effect stays on only without it.
void RefreshPassportOutLine(eng::Text* txtContent, eng::Text* txtOutline, bool hasExtraOutline);

}  // namespace wendle::Utility
