/*
 * Runs routines beside a scroll view that click as it moves or return it to the top.
 */
#include "ui/widgets/ScrollWidgets.h"

#include "frame/sound/SoundSFX.h"
#include "platform/widgets/controls/ScrollRect.h"

namespace hm {

void PlayScrollSound::Start() {
    scrollRect = Get<ScrollRect>();
    scrollRect->onBeginDrag.Add({this, &PlayScrollSound::OnBeginDrag});
}

void PlayScrollSound::OnBeginDrag() {
    // Click never ends by itself, so without this each drag would add another loop.
    clicking_.Stop();
    clicking_ = StartRoutine(Click());
}

Routine PlayScrollSound::Click() {
    while (true) {
        const float velocity = std::abs(scrollRect->velocity.y);
        // A velocity of 0 would make the wait endless; 500 gives 100 / 500 = 0.2 seconds.
        if (velocity < 1) {
            co_await NextFrame();
        } else {
            SoundSFX::Play(SFXIndex::Scroll);
            co_await Seconds(float(speed) / velocity);
        }
    }
}

Routine ScrollRectConstraint::ReturnToTop() {
    co_await NextFrame();
    Get<ScrollRect>()->StopMovement();
    content->SetAnchoredY(0);
}

}  // namespace hm
