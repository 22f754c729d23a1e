#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class Tweener;

/// The tweeners that play together when something opens, and those for when it closes.
class UITweenList final : public Component {
public:
    void PlayTweenListOpen() const { Rewind(m_listTweenOpen, true); }
    void PlayTweenListClose() const { Rewind(m_listTweenClose, true); }

    std::vector<Ref<Tweener>> m_listTweenOpen, m_listTweenClose;

protected:
    void Awake() override;

private:
    static void Rewind(const std::vector<Ref<Tweener>>& tweeners, bool play);
};

class UITweenListPlayer final : public Component {
public:
    void PlayTweenListOpen() const;
    void PlayTweenListClose() const;

    std::vector<Ref<UITweenList>> arrUITweenList;
};

}  // namespace hm
