#include "ui/widgets/tweens/UITweenList.h"

#include <algorithm>

#include "platform/animation/Tweener.h"

namespace hm {

// Longest delay first, so that of two tweeners on one value the earlier is rewound last and gives the first pose.
void UITweenList::Awake() {
    for (auto* list : {&m_listTweenClose, &m_listTweenOpen}) {
        std::ranges::stable_sort(*list, std::greater(), [](const Ref<Tweener>& tweener) { return tweener->delay; });
        Rewind(*list, false);
    }
}

void UITweenList::Rewind(const std::vector<Ref<Tweener>>& tweeners, bool play) {
    for (const Ref<Tweener>& tweener : tweeners) {
        tweener->ResetToBeginning();
        tweener->SetEnabled(play);
    }
}

void UITweenListPlayer::PlayTweenListOpen() const {
    for (const Ref<UITweenList>& list : arrUITweenList) list->PlayTweenListOpen();
}

void UITweenListPlayer::PlayTweenListClose() const {
    for (const Ref<UITweenList>& list : arrUITweenList) list->PlayTweenListClose();
}

}  // namespace hm
