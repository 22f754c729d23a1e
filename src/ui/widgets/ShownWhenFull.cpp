/*
 * Shows the mark according to the slider's change events, hidden until the first.
 */
#include "ui/widgets/ShownWhenFull.h"

#include "platform/widgets/controls/Slider.h"
#include "ui/widgets/tweens/UITweenScale.h"

namespace hm {

void ShownWhenFull::Awake() {
    mark->SetActive(false);
    Get<Slider>()->onValueChanged.Add({this, &ShownWhenFull::Follow});
}

void ShownWhenFull::Follow(float value) {
    const bool full = value >= Get<Slider>()->maxValue;
    // Tested before SetActive, so further events at full don't punch again.
    if (full && !mark->ActiveSelf()) PunchScale(*mark);
    mark->SetActive(full);
}

}  // namespace hm
