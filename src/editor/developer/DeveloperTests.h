#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/text/TextStyle.h"
#include "platform/scene/Component.h"

// Components for trying things out by hand in a developer scene.
namespace hm {

class Animator;
class Text;

/// The keys 1 to 5 drive the animators of pieces.
class TestAnimator final : public Component {
public:
    std::vector<Ref<Animator>> testAnimators;

protected:
    void Update() override;
};

/// The keys 1 and 2 choose the label's font.
class TestPerformance final : public Component {
public:
    std::vector<Font> test;
    Ref<Text> testLabel;

protected:
    void Update() override;
};

class AppstoreTestScene final : public Component {
public:
    std::string m_appID_IOS, m_appID_Android;

    void OnButtonClick(std::string_view buttonName) const;
};

class RainbowBombTestEffect final : public Component {
public:
    float ThrowTime = 0.4f;
};

class AVVideoTest final : public Component {};
class BranchTest {};

}  // namespace hm
