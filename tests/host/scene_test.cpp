/*
 * Checks the life cycle of entities and components through one shared list of text notes. Small
 * components write a line from their hooks, a test runs some frames, and the list is compared with
 * the exact order expected. Routines, tweens and event listeners write to the same list, so their
 * place among the hooks is checked as well. The list outlives a single test, which is why the
 * fixture empties it first and why taking the notes leaves it empty. Other tests read positions,
 * tints and handles straight from the objects.
 */
#include "host/scene/scene.h"

#include <gmock/gmock.h>

#include "host/animation/tween.h"
#include "host/core/event.h"
#include "host/core/random.h"
#include "host/core/time.h"
#include "host/engine.h"
#include "host/graphics/camera.h"
#include "host/graphics/renderer.h"
#include "host/physics/collider.h"
#include "host/scene/templates.h"
#include "support/host_test.h"

namespace marivole {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> notes;

/// Writes down every hook it gets.
class Witness : public Component {
public:
    Ref<Entity> entityOfInterest;
    std::vector<Ref<Witness>> friends;
    Event<> OnSomething;

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    // The entity's name comes first, so a test can tell apart the notes of several witnesses and
    // filter them by prefix.
    void Note(std::string_view what) const { notes.push_back(fmt::format("{} {}", entity().name, what)); }
};

class LastWitness : public Witness {
public:
    // This moves the component back in the update phase alone: in the frame test below, "last"
    // still starts, animates and runs its late update before "a".
    bool updatesLast() const override { return true; }
};

class Toucher : public Component {
public:
    void OnContactBegin(Collider& other) override { notes.push_back(entity().name + "+" + other.entity().name); }
    void OnContactEnd(Collider& other) override { notes.push_back(entity().name + "-" + other.entity().name); }
};

class Idler : public Component {};

// Both parameters are taken by value because the routine outlives the call that starts it;
// references could dangle by the time the wait is over.
template <class Wait>
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    notes.push_back(note);
}

Routine NoteBeforeAndAfter(std::string note) {
    // This runs inside the call that starts the routine, before any frame, since nothing is
    // awaited yet.
    notes.push_back(note + " before");
    co_await NextFrame();
    notes.push_back(note + " after");
}

class SceneTest : public HostTest {
protected:
    SceneTest() { notes.clear(); }

    // The exchange hands over the notes and leaves an empty list, so the next check sees nothing
    // but what was written since.
    static std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }
    static std::vector<std::string> NotesOfFrames(int count = 1) {
        // Notes from the setup, such as "create", are dropped here; a test that cares about them
        // calls TakeNotes first.
        notes.clear();
        RunFrames(count);
        return TakeNotes();
    }
    static Entity& Cube(const std::string& name, Vec3 position, bool isBody) {
        Entity& cube = Entity::Create(name);
        cube.setPosition(position);
        cube.Add<Toucher>();
        // Two colliders need at least one body between them to report a contact, so callers choose
        // which cube is the body.
        cube.Add<BoxCollider>().isBody = isBody;
        return cube;
    }
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    Entity::Create("last").Add<LastWitness>();
    auto& a = Entity::Create("a").Add<Witness>();
    // It is destroyed before its first frame, so it never starts or updates, yet still gets its
    // destroy hook at the very end of that frame.
    auto& doomed = Entity::Create("doomed").Add<Witness>();
    EXPECT_THAT(TakeNotes(), ElementsAre("last create", "a create", "doomed create"));
    Cube("x", {}, true);
    Cube("y", {}, false);
    a.Run(NoteAfter(EndOfFrame(), "end of frame"));
    a.Run(NoteAfter(NextFrame(), "delayed"));
    // The tween lasts a second, so a single frame makes it report one step, after the routines
    // that waited for the next frame and before the animate hooks.
    Tween::Value(a.entity(), 0.0f, 1.0f, 1, [](float) { notes.emplace_back("tween"); });
    doomed.entity().Destroy();

    EXPECT_THAT(NotesOfFrames(),
                ElementsAre("last start", "a start", "y+x", "x+y", "a update", "last update", "delayed", "tween",
                            "last animate", "a animate", "last late", "a late", "end of frame", "doomed destroy"));
}

/// A camera that notes when it is about to draw.
class CameraWitness : public Witness, public CameraListener {
public:
    void OnBeforeRender(Camera& /*camera*/) override { Note("render"); }
};

/// Adds a camera with a witness from inside one of its hooks.
class Spawner : public Component {
public:
    std::string during;

    void OnUpdate() override { SpawnDuring("update"); }
    void OnLateUpdate() override { SpawnDuring("late"); }

private:
    void SpawnDuring(std::string_view hook) {
        if (hook != during) return;
        // Cleared before spawning, so the hook spawns once and stays quiet in later frames until
        // the test names a phase again.
        during.clear();
        Entity& spawned = Entity::Create(fmt::format("from {}", hook));
        spawned.Add<Camera>();
        spawned.Add<CameraWitness>();
    }
};

TEST_F(SceneTest, AnObjectAddedDuringAPhaseStartsBeforeTheNextOne) {
    // An entity spawned in the update phase gets neither update nor animate in that frame, but it
    // has started in time for its late update. One spawned in the late phase has started by the
    // time its camera renders.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"update", {"from update create", "from update start", "from update late", "from update render"}},
        {"late", {"from late create", "from late start", "from late render"}},
    };
    Spawner& spawner = Entity::Create("spawner").Add<Spawner>();
    // One frame beforehand gets the spawner's own start out of the way; with "during" still empty,
    // it spawns nothing.
    RunFrames();
    for (const auto& [during, expected] : cases) {
        spawner.during = during;
        std::vector<std::string> spawned;
        for (std::string& note : NotesOfFrames()) {
            // The entity from the first case is still alive in the second and writes notes of its
            // own, so the phase in the prefix keeps the two apart.
            if (note.starts_with(fmt::format("from {} ", during))) spawned.push_back(std::move(note));
        }
        EXPECT_THAT(spawned, testing::ElementsAreArray(expected)) << during;
    }
}

TEST_F(SceneTest, TheStartHookWaitsForActivationAndRunsOnce) {
    Entity& parent = Entity::Create("parent");
    parent.setActive(false);
    parent.AddChild("a").Add<Witness>();
    EXPECT_THAT(NotesOfFrames(2), IsEmpty());

    parent.setActive(true);
    EXPECT_THAT(NotesOfFrames(), ElementsAre("a start", "a update", "a animate", "a late"));
    // Going off and on again between two frames must not bring back the start hook.
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_THAT(NotesOfFrames(), ElementsAre("a update", "a animate", "a late"));
}

TEST_F(SceneTest, WhatIsDestroyedIsNotFoundAndItsHandlesNeverComeBack) {
    Entity& parent = Entity::Create("parent");
    const Ref<Witness> witness = &parent.AddChild("a").AddChild("b").Add<Witness>();
    RunFrames();

    parent.Find("a")->Destroy();
    // The lookups fail as soon as Destroy returns, although the destroy hook and the removal from
    // the parent's children come with the next frame.
    EXPECT_EQ(parent.Find("a/b"), nullptr);
    EXPECT_EQ(Scene::Find<Witness>(), nullptr);
    EXPECT_THAT(NotesOfFrames(), ElementsAre("b destroy"));
    EXPECT_THAT(parent.children(), IsEmpty());

    // The new witnesses give freed storage a chance to be used again; the old handle must stay
    // false rather than point at one of them.
    for (int i = 0; i < 10; ++i) parent.Add<Witness>();
    EXPECT_FALSE(witness);
}

TEST_F(SceneTest, ACopyIsRewiredToItselfAndATemplateStaysInert) {
    Entity& outside = Entity::Create("outside");
    int builds = 0;
    Templates::Register("Things/Pair", [&outside, &builds](Entity& root) {
        ++builds;
        auto& first = root.Add<Witness>();
        auto& second = root.AddChild("child").Add<Witness>();
        // The references cover three cases: to another object in the tree, to the component
        // itself, and, through "second", to an entity outside the tree. A copy must redirect the
        // first two and leave the third alone.
        first.friends = {&second, &first};
        first.entityOfInterest = &second.entity();
        second.entityOfInterest = &outside;
        // A subscription is not part of what gets copied, so the copies are expected to have no
        // listeners.
        first.OnSomething.Subscribe(nullptr, [] {});
    });
    const Entity* original = Templates::Find("Things/Pair");
    EXPECT_THAT(NotesOfFrames(), IsEmpty());

    // The second round copies the first round's live copy.
    for (int round = 0; round < 2; ++round) {
        const Entity& copy = Entity::Instantiate(*original);
        EXPECT_THAT(TakeNotes(), ElementsAre("Pair create", "child create"));
        Witness* first = copy.Get<Witness>();
        Witness* second = copy.Find("child")->Get<Witness>();
        EXPECT_THAT(first->friends, ElementsAre(second, first));
        EXPECT_EQ(first->entityOfInterest, &second->entity());
        EXPECT_EQ(second->entityOfInterest, &outside);
        EXPECT_FALSE(first->OnSomething.hasListeners());
        // The copy is an entity in the scene, so its address stays valid after this round and it
        // can serve as the next original.
        original = &copy;
    }
    // Finding the template again returns the same entity and does not run the builder a second
    // time.
    EXPECT_EQ(Templates::Find("Things/Pair"), Templates::Find("Things/Pair"));
    EXPECT_EQ(builds, 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Entity& parent = Entity::Create("parent");
    parent.setPosition({10, 0, 0});
    parent.setRotation(FromEuler({0, 90, 0}));
    parent.setLocalScale(2);
    Entity& child = Entity::Create("child");
    child.setPosition({0, 0, 1});

    child.SetParent(&parent, Keep::Local);
    // Under the parent, (0, 0, 1) doubles to (0, 0, 2), the quarter turn about y makes that (2, 0,
    // 0), and the parent's position adds 10 to x: (12, 0, 0).
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.forward(), kRight));

    child.SetParent(nullptr, Keep::World);
    // Without a parent, local and world placement are the same, so the child has to take over the
    // position and the scale of 2 that it had through its parent.
    EXPECT_TRUE(Near(child.localPosition(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.localScale(), Vec3(2)));
    EXPECT_TRUE(Near(ToEuler(FromEuler({20, 250, 100})), {20, 250, 100}, 0.01f));
}

TEST_F(SceneTest, ListenersComeAndGoDuringARaiseAndEndWithTheirSubscriber) {
    Event<int> event;
    Entity& first = Entity::Create("first");
    Entity& second = Entity::Create("second");
    event.Subscribe(&first, [&](int value) {
        notes.push_back(fmt::format("first {}", value));
        // The second listener is removed before its turn in this raise and must not be called; the
        // one added in its place has to wait for the next raise.
        event.Unsubscribe(&second);
        event.Subscribe(&second, [] { notes.emplace_back("newcomer"); });
    });
    event.Subscribe(&second, [] { notes.emplace_back("removed"); });

    event(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("first 1"));
    first.Destroy();
    // The first entity is destroyed but no frame has run since, so its listener has to fall silent
    // at once. Otherwise it would write "first 2" and replace the newcomer.
    event(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("newcomer"));
}

TEST_F(SceneTest, DelayedActionsWaitTheirTimeAndEndWithTheirOwner) {
    // The reference in the return type is needed, as a deduced type would drop it and try to
    // return a copy of the component.
    const auto start = [](float seconds, const std::string& name) -> Component& {
        auto& owner = Entity::Create(name).Add<Idler>();
        owner.Run(NoteAfter(Seconds(seconds), name));
        return owner;
    };
    start(0.5f, "half");
    start(0, "zero");
    start(0.1f, "destroyed").entity().Destroy();
    Entity& blinking = start(0.1f, "deactivated").entity();
    blinking.setActive(false);
    // Being inactive even for a moment ends the wait for good: "deactivated" never shows up,
    // although its entity is active again before the first frame.
    blinking.setActive(true);
    // The same component runs two routines, and stopping the one returned by Run leaves the other,
    // "second half", to finish.
    Component::Stop(start(0.5f, "second half").Run(NoteAfter(Seconds(0.1f), "stopped")));
    Entity::Create("owner").Add<Idler>().Run(NoteBeforeAndAfter("first step"));
    EXPECT_THAT(TakeNotes(), ElementsAre("first step before"));

    EXPECT_THAT(NotesOfFrames(), ElementsAre("zero", "first step after"));
    // Sixty frames make a second, so half a second is 30: one above, these 28 without a note, and
    // the one below in which both waits end.
    EXPECT_THAT(NotesOfFrames(28), IsEmpty());
    EXPECT_THAT(NotesOfFrames(), ElementsAre("half", "second half"));
}

TEST_F(SceneTest, ATweenReadsItsStartLateAndLandsExactlyEvenWhenInactive) {
    Entity& entity = Entity::Create("a");
    entity.setActive(false);
    Tween::Move(entity, {0.1f, 0, 0}, 1).After(0.5f).Then(&entity, [] { notes.emplace_back("done"); });
    RunSeconds(0.5f);
    // Moved just as the delay ends, so that the tween has to start from here. Halfway from 10.1 to
    // 0.1 is 5.1; a start read at creation, x 0, would give 0.05.
    entity.setPosition({10.1f, 0, 0});

    RunSeconds(0.5f);
    EXPECT_NEAR(entity.position().x, 5.1f, 1e-3);
    EXPECT_THAT(NotesOfFrames(30), ElementsAre("done"));
    // An exact comparison: the last step has to set the target itself, not a sum or blend that
    // comes close to it.
    EXPECT_EQ(entity.position().x, 0.1f);
}

TEST_F(SceneTest, TheLaterTweenOfAPropertyWinsAndCancellingMayComplete) {
    Entity& entity = Entity::Create("a");
    const auto done = [] { notes.emplace_back("done"); };
    Tween::Scale(entity, Vec3(5), 1).Then(&entity, done);
    Tween::Move(entity, {1, 0, 0}, 1);
    // This takes over the scale from the tween to 5, whose callback is still expected once. The
    // move is another property and runs on undisturbed.
    Tween::Scale(entity, Vec3(2), 0.1f);
    EXPECT_THAT(NotesOfFrames(60), ElementsAre("done"));
    EXPECT_EQ(entity.localScale(), Vec3(2));
    EXPECT_EQ(entity.position().x, 1);

    Tween::Move(entity, Vec3(0), 1).Then(&entity, done);
    // Completing here means that the callback runs, before any frame. The position is not carried
    // to the target: x must still be 1 at the end.
    Tween::CancelAndComplete(entity);
    EXPECT_THAT(TakeNotes(), ElementsAre("done"));
    Tween::Move(entity, Vec3(0), 1).Then(&entity, done);
    Tween::Cancel(entity);
    Entity& doomed = Entity::Create("doomed");
    // The callback belongs to an entity that lives on, but the tween belongs to the doomed one and
    // ends with it, so nothing is noted.
    Tween::Move(doomed, Vec3(1), 0.1f).Then(&entity, done);
    doomed.Destroy();
    EXPECT_THAT(NotesOfFrames(90), IsEmpty());
    EXPECT_EQ(entity.position().x, 1);
}

TEST_F(SceneTest, ColourAndAlphaTweensReachEveryRendererBelowTheirObjectAndNoOther) {
    Entity& parent = Entity::Create("parent");
    MeshRenderer& child = parent.AddChild("child").Add<MeshRenderer>();
    Entity& hidden = parent.AddChild("hidden");
    MeshRenderer& grandchild = hidden.AddChild("grandchild").Add<MeshRenderer>();
    // Switched off before the tweens begin, to check that they also reach renderers below an
    // inactive object.
    hidden.setActive(false);
    MeshRenderer& outsider = Entity::Create("outsider").Add<MeshRenderer>();
    const Color red = Color::Hex(0xFF0000);

    Tween::Alpha(parent, 0, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(child.tint().a, 0.5f, 0.02f);
    // With alpha put back to 1 the tint must be plain white, so the alpha tween may not touch the
    // other channels.
    EXPECT_EQ(child.tint().WithAlpha(1), kWhite);
    RunSeconds(0.5f);
    for (const MeshRenderer* renderer : {&child, &grandchild}) EXPECT_EQ(renderer->tint(), kWhite.WithAlpha(0));

    Tween::Tint(parent, red, 0.5f);
    RunSeconds(0.5f);
    for (const MeshRenderer* renderer : {&child, &grandchild}) EXPECT_EQ(renderer->tint(), red);
    EXPECT_EQ(outsider.tint(), kWhite);
}

TEST(Ease, CurvesMatchWorkedValues) {
    // OutCubic, for example, gives 1 - 0.75^3 = 0.578125 and InOutQuart 8 * 0.25^4 = 0.03125. The
    // Back curves leave the range from 0 to 1, so InBack is below zero here.
    const std::pair<Ease, float> atOneQuarter[] = {
        {Ease::InOutSine, 0.146447f}, {Ease::OutCubic, 0.578125f},   {Ease::InOutQuart, 0.03125f},
        {Ease::OutQuint, 0.762695f},  {Ease::OutCirc, 0.661438f},    {Ease::InBack, -0.064137f},
        {Ease::OutBack, 0.817410f},   {Ease::InOutBack, -0.099682f}, {Ease::OutElastic, 0.911612f},
    };
    for (const auto& [ease, expected] : atOneQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-5);
    // Punch swings out and returns, so it ends at 0, not at 1 as a curve towards a target does.
    EXPECT_EQ(Evaluate(Ease::Punch, 1), 0);
}

TEST_F(SceneTest, ContactsNeedABodyAndAreReportedOnceToBothSides) {
    Cube("wall", {}, false);
    // It overlaps the wall, but neither of the two is a body, so they stay silent.
    Cube("floor", {0.5f, 0, 0}, false);
    Entity& body = Cube("body", {9, 0, 0}, true);
    EXPECT_THAT(NotesOfFrames(2), IsEmpty());

    body.setPosition({-0.9f, 0, 0});
    // The body is 0.9 from the wall, which touches, and 1.4 from the floor, which does not. Three
    // frames of touching still give one note for each side, the side without the body first.
    EXPECT_THAT(NotesOfFrames(3), ElementsAre("wall+body", "body+wall"));
    body.setPosition({1.4f, 0, 0});
    // The distances are now swapped, and the end of the old contact is reported before the start
    // of the new one.
    EXPECT_THAT(NotesOfFrames(3), ElementsAre("wall-body", "body-wall", "floor+body", "body+floor"));
    body.setActive(false);
    // Deactivating ends the contact as well, and the inactive body itself is still told.
    EXPECT_THAT(NotesOfFrames(3), ElementsAre("floor-body", "body-floor"));
}

TEST_F(SceneTest, QuittingSendsThePauseFirstAndAResetLeavesNothing) {
    // Drawn before anything else, so it can be compared with the first number after the reset,
    // which has to restart the sequence.
    const float firstDraw = Random::Float();
    Entity::Create("a").Add<Witness>();
    RunFrames();
    notes.clear();
    Engine::Quit();
    EXPECT_THAT(TakeNotes(), ElementsAre("a pause", "a quit"));

    Engine::Reset();
    EXPECT_EQ(Object::count(), 0U);
    EXPECT_EQ(Time::now(), 0);
    {
        // The seed holds for this block. When it ends, the outer sequence goes on as if the draw
        // inside had never happened, so the braces matter to the last check.
        const ScopedSeed seed(7);
        EXPECT_NE(Random::Float(), firstDraw);
    }
    EXPECT_EQ(Random::Float(), firstDraw);
}

}  // namespace
}  // namespace marivole
