/*
 * Checks when components wake, start, stop and go, and what becomes of routines, callbacks and
 * pooled objects whose owner disappears halfway. A witness component writes each event into a
 * shared story, and the tests compare the whole story, so an extra or misplaced event fails as
 * surely as a missing one. Changes made inside a running routine are the hard cases: its current
 * step has to finish, but nothing of it may run afterwards.
 */
#include <gmock/gmock.h>

#include "platform/scene/Pool.h"
#include "platform/scene/Random.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using Story = std::vector<std::string>;
using testing::ElementsAre;

// Writes down everything that happens to it.
struct Witness : Component {
    explicit Witness(Story& into) : story(into) {}
    Story& story;

    void Note(const std::string& what) { story.push_back(gameObject().name + " " + what); }
    void Awake() override { Note("wakes"); }
    void Start() override { Note("starts"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("gone"); }

    // Acts in the middle of a step. The first note after it shows that the step ran to its end,
    // the second, one frame later, that the routine was resumed.
    Routine ActThenWait(Action act) {
        co_await NextFrame();
        act();
        Note("finishes its step");
        co_await NextFrame();
        Note("goes on");
    }
    Routine Throw() {
        co_await Seconds(0.1f);
        // Using an empty reference throws, which serves here as a failure inside a routine.
        Ref<GameObject>()->SetActive(false);
    }
    Routine CallThrow() {
        co_await Throw();
        Note(fmt::format("resumes in frame {}", Time::FrameCount()));
    }
};

struct Lifetime : testing::Test {
    // Declared before the application and so destroyed after it: witnesses still alive at the end
    // write into it while the application closes.
    Story story;
    TestApp app;

    Witness& StartedWitness(GameObject& object) {
        Witness& witness = object.Add<Witness>(story);
        // One frame lets the witness wake and start; clearing the story then leaves only what the
        // test itself causes.
        app.Step();
        story.clear();
        return witness;
    }
    Pool& PoolOfEmptyObjects() {
        Templates::Register("a", [](GameObject&) {});
        Pool& pool = GameObject::Create().Add<Pool>("Things");
        pool.AddTemplate("a");
        return pool;
    }
};

TEST_F(Lifetime, ComponentsWakeWhenTheirTemplateIsWholeAndInactiveOnesWait) {
    Templates::Register("a", [this](GameObject& root) {
        root.Add<Witness>(story);
        root.AddChild("b").Add<Witness>(story).gameObject().SetActive(false);
        story.push_back("built");
    });
    GameObject& root = *Instantiate("a");
    app.Step(2);
    root.Find("b")->SetActive(true);
    root.Destroy();
    app.Step();
    // "built" comes first, as waking waits for the builder to return. The child wakes only when
    // switched on, and is destroyed before a frame could start it. All are switched off before any
    // is gone.
    EXPECT_THAT(story, ElementsAre("built", "a wakes", "a starts", "b wakes", "a off", "b off", "a gone", "b gone"));
}

TEST_F(Lifetime, ARoutineThatDestroysItsObjectFinishesItsStep) {
    const Ref<Witness> witness = StartedWitness(GameObject::Create("a"));
    const RoutineHandle routine = witness->StartRoutine(witness->ActThenWait([&] {
        witness->gameObject().Destroy();
        // The reference turns empty and the name can no longer be found at once, within the same
        // step, although the routine still runs on in the component.
        EXPECT_FALSE(witness);
        EXPECT_EQ(SceneRoot().Find("a"), nullptr);
    }));
    app.Step(3);
    EXPECT_THAT(story, ElementsAre("a off", "a gone", "a finishes its step"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THROW(witness->Note("haunts"), std::logic_error);
}

TEST_F(Lifetime, ARoutineThatPoolsItsObjectDoesNotRunOnInItsNextLife) {
    Pool& pool = PoolOfEmptyObjects();
    const Ref<Witness> witness = StartedWitness(*pool.Spawn("a"));
    witness->StartRoutine(witness->ActThenWait([&] {
        pool.Despawn(witness->gameObject());
        // The second return must change nothing. If the pool listed the object twice, both spawns
        // below would hand out the same one.
        pool.Despawn(witness->gameObject());
        EXPECT_EQ(pool.Spawn("a"), &witness->gameObject());
        EXPECT_NE(pool.Spawn("a"), &witness->gameObject());
    }));
    app.Step(3);
    // The object is active again in its next life, yet the old routine does not go on.
    EXPECT_THAT(story, ElementsAre("a off", "a finishes its step"));
}

TEST_F(Lifetime, ADelayedReturnIsVoidOnceTheObjectHasBeenReturned) {
    Pool& pool = PoolOfEmptyObjects();
    GameObject& object = *pool.Spawn("a");
    pool.Despawn(object, 0.5f);
    pool.Despawn(object);
    // The pool hands out the same object again, now with a return after 1 second. At 0.9 the old
    // return, due at 0.5, would already have taken it away.
    pool.Despawn(*pool.Spawn("a"), 1);
    app.Run(0.9);
    EXPECT_TRUE(pool.IsSpawned(object));
    app.Run(0.1);
    EXPECT_FALSE(pool.IsSpawned(object));
}

TEST_F(Lifetime, ACallbackIsDroppedWithItsOwnerButMayOutliveItsHolder) {
    Witness& opener = StartedWitness(GameObject::Create("opener"));
    // The action destroys its own holder while it runs, then reads its captured text, which is
    // long enough to need memory of its own. That text must last until the call ends.
    auto held = std::make_unique<Action>();
    *held = {opener, [&, text = std::string(100, 'x')] {
                 held.reset();
                 story.push_back(text.substr(99));
             }};
    // This copy outlives the holder but keeps the owner, so calling it after the owner has gone
    // does nothing and adds no second "x".
    const Action late = *held;
    (*held)();
    opener.gameObject().Destroy();
    app.Step();
    late();
    EXPECT_THAT(story, ElementsAre("x", "opener off", "opener gone"));
}

TEST_F(Lifetime, AnExceptionEndsOnlyTheRoutineThatThrewIt) {
    Witness& witness = StartedWitness(GameObject::Create("a"));
    witness.StartRoutine(witness.CallThrow());
    app.Step(10);
    // The helper used frame 1, and 0.1 seconds are five frames of 0.02, so the inner routine
    // throws in frame 6. The one waiting for it resumes in that same frame.
    EXPECT_THAT(story, ElementsAre("a resumes in frame 6"));
    EXPECT_EQ(app.TakeLog("target is gone"), 1);
}

TEST_F(Lifetime, TheSecondSchedulerIgnoresItsOwnersSwitchButNotAKill) {
    Witness& witness = StartedWitness(GameObject::Create("a"));
    // The kill comes from within the routine itself: its step still ends, but "goes on" never
    // follows.
    SecondScheduler::Start(witness, witness.ActThenWait(&SecondScheduler::KillAll));
    witness.gameObject().SetActive(false);
    app.Step(3);
    EXPECT_THAT(story, ElementsAre("a off", "a finishes its step"));
}

TEST_F(Lifetime, MissingTemplatesAreLoggedOnce) {
    EXPECT_EQ(Instantiate("nothing"), nullptr);
    EXPECT_EQ(Instantiate("nothing"), nullptr);
    EXPECT_EQ(app.TakeLog("Missing template: nothing"), 1);
}

TEST_F(Lifetime, WorldPositionsSurviveReparentingExactly) {
    GameObject& chip = GameObject::Create();
    for (int i = 0; i < 1000; ++i) {
        Transform& cell = GameObject::Create().transform();
        cell.SetPosition(Vec2(Random::Range(-500.f, 500.f), Random::Range(-500.f, 500.f)));
        cell.SetLocalScale(Random::Range(0.3f, 3.f));
        cell.SetLocalAngle(Random::Range(0.f, 360.f));
        const Vec3 position(Random::Range(-500.f, 500.f), Random::Range(-500.f, 500.f), 0);
        chip.transform().SetPosition(position);
        chip.SetParent(&cell.gameObject());
        // Compared exactly, not nearly: taking the position through a random scale and angle and
        // back in floats would change its last digits.
        ASSERT_EQ(chip.transform().Position(), position);
    }
}

}  // namespace
}  // namespace hm
