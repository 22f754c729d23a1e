/*
 * Looks for a forbidding group from the given object up to the root, and records groups and masks
 * on the rectangles they share an object with.
 */
#include "platform/widgets/CanvasGroup.h"

namespace hm {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::OnAttached() {
    // The base call sets the rectangle that the next line writes to, so it comes first.
    Widget::OnAttached();
    rectTransform().group_ = this;
}

void RectMask::OnAttached() {
    Widget::OnAttached();
    rectTransform().mask_ = this;
}

}  // namespace hm
