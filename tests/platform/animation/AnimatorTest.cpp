/*
 * Checks the state machine that plays clips on an object's children. The fixture builds a root
 * with one child named Body and a clip that moves it up and down by name. Each test adds states
 * and transitions, sets a trigger or a flag, and steps the app to see the pose and the state.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace hm {
namespace {

struct AnimatorTest : testing::Test {
    TestApp app;
    GameObject& root = GameObject::Create("Chip");
    Transform& body = root.AddChild("Body").transform();
    Animator& animator = root.Add<Animator>();
    Clip hop = Clip().Y("Body", {{0, 0}, {0.1f, 10, Ease::Linear}, {0.2f, 0, Ease::Linear}});
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipAndTheAnimatorRestsAfterwards) {
    animator.State("Idle").State("Hop", hop, "Idle").On("hop", "Hop");
    EXPECT_FALSE(animator.IsPlaying());
    animator.SetTrigger("hop");
    // Three frames of 0.02 s are 0.06 s into a rise of 10 in 0.1 s, which gives 6.
    app.Step(3);
    EXPECT_NEAR(body.LocalPosition().y, 6, 1e-3);
    // Eleven frames make 0.22 s, past the clip's end at 0.2 s.
    app.Step(8);
    EXPECT_EQ(body.LocalPosition().y, 0);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatTakesItUnlessItIsReset) {
    // pour is accepted only in Full, so when set during Fill it stays pending until that clip has
    // ended.
    animator.State("Fill", hop, "Full").State("Full").State("Empty").On("pour", "Empty", "Full");
    animator.SetTrigger("pour");
    EXPECT_TRUE(animator.IsInState("Fill"));
    app.Run(0.5);
    EXPECT_TRUE(animator.IsInState("Empty"));

    animator.Play("Fill");
    animator.SetTrigger("pour");
    animator.ResetTrigger("pour");
    app.Run(0.5);
    EXPECT_TRUE(animator.IsInState("Full"));
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsEveryRoundAndLeavesTheRestPoseBehind) {
    int beats = 0;
    hop.At(0.05f, [&](GameObject&) { ++beats; });
    animator.State("Idle").Loop("Hint", hop).While("isHint", "Hint", "Idle");
    animator.SetBool("isHint", true);
    app.Run(0.5);
    // Rounds of 0.2 s raise the event at 0.05, 0.25 and 0.45 s.
    EXPECT_EQ(beats, 3);
    EXPECT_GT(body.LocalPosition().y, 5);

    // Switching the object off in mid-hop must not leave the body raised when it comes back.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(body.LocalPosition().y, 0);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace
}  // namespace hm
