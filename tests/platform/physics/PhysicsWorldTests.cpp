// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <memory>
#include <random>
#include <variant>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestSupport.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsJoint.h"

namespace gw {
namespace {

using test::EventLog;
using test::key;
using test::kStep;
using Lines = std::vector<std::string>;

// glm's quaternion constructor takes w first, so this is no rotation at all.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// A kinematic ball the test moves by hand.
struct Ball {
    // The user key is the name pointer itself, not a copy of the text, so name has to outlive the
    // collider. String literals do.
    Ball(PhysicsWorld& world, const char* name, glm::vec3 at, float radius = 0.5f)
        : body(world, BodySettings{.position = at, .kinematic = true}),
          collider(world, ColliderSettings{
                              .shape = SphereShape{radius}, .body = &body, .userKey = key(name)}) {}
    void moveTo(glm::vec3 at) { body.moveKinematic(at, kIdentity); }

    // Declared ahead of collider, which takes its address on construction and is destroyed before
    // it.
    PhysicsBody body;
    PhysicsCollider collider;
};

// No body is given, which makes the collider static: it is placed in the world directly by its
// position. The name is kept as a bare pointer, as in Ball.
ColliderSettings staticBox(const char* name, glm::vec3 size, glm::vec3 at, bool trigger = false) {
    return ColliderSettings{
        .shape = BoxShape{size}, .position = at, .trigger = trigger, .userKey = key(name)};
}

// Collapses runs of identical lines into "line xN" so sequences read at a glance.
Lines collapse(const Lines& lines) {
    Lines out;
    // Length of the current run, counting the line at i.
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ++count;
        // Only the last line of a run gets past this test. For "stay", "stay", "exit" the first is
        // held back, the second is written as "stay x2" and the third as plain "exit". The bound
        // check lets the final line close its run without reading past the end.
        if (i + 1 < lines.size() && lines[i + 1] == lines[i])
            continue;
        out.push_back(count == 1 ? lines[i] : lines[i] + " x" + std::to_string(count));
        count = 0;
    }
    return out;
}

TEST(PhysicsWorldTriggers, BallPassingThroughReportsEnterStaysAndExit) {
    PhysicsWorld world;
    PhysicsCollider zone(world, staticBox("zone", {2, 2, 2}, {0, 0, 0}, true));
    // Starting at -3.05 keeps every position at least 0.05 m away from the touching distance of
    // 1.5, so rounding cannot shift the enter or the exit by a step.
    Ball ball(world, "ball", {-3.05f, 0, 0});
    EventLog log;
    // 0.1 m per step; the ball touches the zone while its centre is within 1.5 m of the middle,
    // from x = -1.45 to 1.45.
    for (int i = 0; i <= 60; ++i) {
        ball.moveTo({-3.05f + 0.1f * static_cast<float>(i), 0, 0});
        test::stepAndDispatch(world, log);
    }
    // The centre is within reach from i = 16 (-1.45) to i = 45 (1.45), which is 30 steps: one
    // enter and 29 stays. The exit comes at i = 46.
    EXPECT_EQ(collapse(log.lines),
              (Lines{"enter zone ball", "stay zone ball x29", "exit zone ball"}));
}

TEST(PhysicsWorldTriggers, RealContactCountsNotOverlappingBounds) {
    PhysicsWorld world;
    // A thin wall turned 45 degrees: its bounds fill a 7 m square, the wall itself a diagonal.
    PhysicsCollider wall(
        world, ColliderSettings{.shape = BoxShape{{0.2f, 2.0f, 10.0f}},
                                .rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)),
                                .trigger = true,
                                .userKey = key("wall")});
    // The wall runs along the line x = z. This corner is 5 / sqrt(2), about 3.5 m, from that line,
    // yet still within the bounds, which reach about 3.6 m each way.
    Ball ball(world, "ball", {2.5f, 0, -2.5f}, 0.25f);
    EventLog log;
    for (int i = 0; i < 5; ++i)
        test::stepAndDispatch(world, log);
    EXPECT_TRUE(log.lines.empty()) << "inside the wall's bounds but 3.5 m from the wall";

    // The opposite corner lies on the wall's line, 3.5 m from its middle, and the wall reaches 5 m
    // that way.
    ball.moveTo({2.5f, 0, 2.5f});
    test::stepAndDispatch(world, log);
    EXPECT_EQ(log.lines, (Lines{"enter wall ball"}));
}

TEST(PhysicsWorldTriggers, EventsOfOneStepComeInCreationOrder) {
    PhysicsWorld world;
    PhysicsCollider first(world, staticBox("first", {4, 4, 4}, {0, 0, 0}, true));
    PhysicsCollider second(world, staticBox("second", {4, 4, 4}, {1, 0, 0}, true));
    // b is created before a, and further down a is moved before b. Neither the names nor the order
    // of the moves can then produce the expected sequence by chance.
    Ball b(world, "b", {20, 0, 0});
    Ball a(world, "a", {20, 5, 0});
    EventLog log;
    test::stepAndDispatch(world, log);
    ASSERT_TRUE(log.lines.empty());

    a.moveTo({0.5f, 0, 0});
    b.moveTo({0.5f, 0, 1});
    test::stepAndDispatch(world, log);
    // Two static triggers overlapping each other never pair: neither moves.
    EXPECT_EQ(log.lines,
              (Lines{"enter first b", "enter first a", "enter second b", "enter second a"}));

    log.lines.clear();
    b.moveTo({20, 0, 0});
    test::stepAndDispatch(world, log);
    // Events are grouped by kind before creation order applies: both stays come ahead of both
    // exits, although b is older than a.
    EXPECT_EQ(log.lines, (Lines{"stay first a", "stay second a", "exit first b", "exit second b"}));
}

TEST(PhysicsWorldTriggers, TwoTriggersTouchingEachOtherBothHearOfIt) {
    PhysicsWorld world;
    PhysicsCollider zone(world, staticBox("zone", {2, 2, 2}, {0, 0, 0}, true));
    Ball scoop(world, "scoop", {0.5f, 0, 0});
    scoop.collider.setTrigger(true);
    EventLog log;
    test::stepAndDispatch(world, log);
    // A pair of triggers is reported once from each side, with the older collider's line first. It
    // counts at all because the scoop sits on a kinematic body, unlike two static triggers.
    EXPECT_EQ(log.lines, (Lines{"enter zone scoop", "enter scoop zone"}));
}

// What happens to a ball resting inside a trigger when one of the two goes away.
TEST(PhysicsWorldTriggers, LeavingByDisablingOrDestroyingRaisesNoExit) {
    struct Case {
        const char* what;
        // Takes the owning pointers by reference, so that a case can destroy its object as well as
        // change it. The lambdas capture nothing, which lets them convert to a plain function
        // pointer.
        void (*leave)(std::unique_ptr<PhysicsCollider>& zone, std::unique_ptr<Ball>& ball);
    };
    const Case cases[] = {
        {"ball collider disabled", [](auto&, auto& ball) { ball->collider.setEnabled(false); }},
        {"ball collider destroyed", [](auto&, auto& ball) { ball.reset(); }},
        {"zone disabled", [](auto& zone, auto&) { zone->setEnabled(false); }},
        {"zone destroyed", [](auto& zone, auto&) { zone.reset(); }},
        {"ball made a trigger", [](auto&, auto& ball) { ball->collider.setTrigger(true); }},
    };
    for (const Case& c : cases) {
        // A new world for every case, so no pair or pending event is carried over. Zone and ball
        // are declared after it and so are destroyed before it.
        PhysicsWorld world;
        auto zone =
            std::make_unique<PhysicsCollider>(world, staticBox("zone", {2, 2, 2}, {}, true));
        auto ball = std::make_unique<Ball>(world, "ball", glm::vec3(0.0f));
        EventLog log;
        test::stepAndDispatch(world, log);
        // The second step turns the enter into a stay, which proves that the overlap is
        // established before one side leaves.
        test::stepAndDispatch(world, log);
        ASSERT_EQ(log.lines, (Lines{"enter zone ball", "stay zone ball"})) << c.what;

        log.lines.clear();
        c.leave(zone, ball);
        // Several steps, so that an exit arriving late is caught too.
        for (int i = 0; i < 3; ++i)
            test::stepAndDispatch(world, log);
        // Looks for this one line instead of an empty log, because the ball that became a trigger
        // still overlaps the zone and may report events of its own.
        for (const std::string& line : log.lines) {
            EXPECT_NE(line, "exit zone ball") << c.what;
        }
    }
}

TEST(PhysicsWorldTriggers, ReenabledColliderEntersAgain) {
    PhysicsWorld world;
    PhysicsCollider zone(world, staticBox("zone", {2, 2, 2}, {}, true));
    Ball ball(world, "ball", {0, 0, 0});
    EventLog log;
    test::stepAndDispatch(world, log);
    // Disabling drops the pair without an exit, so the middle step logs nothing and the last step
    // begins again with an enter instead of carrying on with a stay.
    ball.collider.setEnabled(false);
    test::stepAndDispatch(world, log);
    ball.collider.setEnabled(true);
    test::stepAndDispatch(world, log);
    EXPECT_EQ(log.lines, (Lines{"enter zone ball", "enter zone ball"}));
}

TEST(PhysicsWorldTriggers, ListenerSwitchingAColliderOffDropsItsLaterEvents) {
    PhysicsWorld world;
    PhysicsCollider zone(world, staticBox("zone", {2, 2, 2}, {}, true));
    // Overlaps the ball as well, so one step leaves two enters waiting for the same dispatch.
    PhysicsCollider zone2(world, staticBox("zone2", {2, 2, 2}, {0.5f, 0, 0}, true));
    Ball ball(world, "ball", {0, 0, 0});
    // Like a check point that switches itself off as the vehicle enters.
    struct SwitchOff : EventLog {
        void onTriggerEnter(PhysicsCollider& trigger, PhysicsCollider& other) override {
            // Writes the line before switching the ball off. The enter for zone2 was already
            // raised by the step, but it is dropped because the ball is disabled by the time its
            // turn comes.
            EventLog::onTriggerEnter(trigger, other);
            other.setEnabled(false);
        }
    } log;
    test::stepAndDispatch(world, log);
    EXPECT_EQ(log.lines, (Lines{"enter zone ball"}));
}

TEST(PhysicsWorldTriggers, TriggerOnAKinematicBodyFeelsStaticGroundButNotItsOwnBody) {
    PhysicsWorld world;
    PhysicsCollider ground(world, staticBox("ground", {20, 2, 20}, {0, -1, 0}));
    PhysicsBody machine(world, BodySettings{.position = {0, 3, 0}, .kinematic = true});
    PhysicsCollider hull(
        world,
        ColliderSettings{.shape = BoxShape{{2, 1, 2}}, .body = &machine, .userKey = key("hull")});
    PhysicsCollider bucket(world, ColliderSettings{.shape = BoxShape{{0.5f, 0.5f, 0.5f}},
                                                   .body = &machine,
                                                   .position = {0, 0, 2},
                                                   .trigger = true,
                                                   .userKey = key("bucket")});
    EventLog log;
    test::stepAndDispatch(world, log);
    EXPECT_TRUE(log.lines.empty()) << "the bucket sits beside its own hull";

    // The hull sinks too, from y = -0.4 up to 0.6, but a kinematic body against static ground
    // raises no hit. Only the trigger, whose underside is at -0.15, reports.
    machine.moveKinematic({0, 0.1f, 0}, kIdentity);
    test::stepAndDispatch(world, log);
    EXPECT_EQ(log.lines, (Lines{"enter bucket ground"}));
}

// Soil is a triangle mesh on a heightfield: a bucket pushed into it is in it, down to where
// the ground's surface no longer lies above it.
TEST(PhysicsWorldTriggers, TriggersSunkBelowAGroundSurfaceAreInTheGround) {
    // MeshShape keeps a pointer to this mesh, so it has to outlive the soil colliders made in the
    // loop.
    const Mesh surface = test::gridMesh(8, 1.0f);  // 8 x 8 m from the origin, at height 0
    // The same flat ground in both forms: 9 x 9 samples, as many as the grid has vertices, make
    // the 81 heights.
    const ColliderShape grounds[] = {
        MeshShape{&surface},
        HeightfieldShape{.samplesX = 9, .samplesZ = 9, .heights = std::vector<float>(81, 0.0f)},
    };
    for (const ColliderShape& shape : grounds) {
        // Adds the kind of ground to any failure message inside the loop, since both rounds share
        // the same checks.
        SCOPED_TRACE(std::holds_alternative<MeshShape>(shape) ? "mesh" : "heightfield");
        PhysicsWorld world;
        PhysicsCollider soil(world, ColliderSettings{.shape = shape, .userKey = key("soil")});
        PhysicsBody machine(world, BodySettings{.position = {4, 3, 4}, .kinematic = true});
        PhysicsCollider bucket(world, ColliderSettings{.shape = BoxShape{{1, 1, 1}},
                                                       .body = &machine,
                                                       .trigger = true,
                                                       .userKey = key("bucket")});
        EventLog log;
        // Clears the log first, so that the returned copy holds just the events of this one move
        // and step.
        const auto moveTo = [&](glm::vec3 at) {
            log.lines.clear();
            machine.moveKinematic(at, kIdentity);
            test::stepAndDispatch(world, log);
            return log.lines;
        };
        EXPECT_EQ(moveTo({4, 3, 4}), Lines{}) << "above the surface";
        // The 1 m bucket spans y = -0.3 to 0.7 and cuts the surface.
        EXPECT_EQ(moveTo({4, 0.2f, 4}), Lines{"enter bucket soil"}) << "through the surface";
        // The bucket's top is now at -1.5 and touches no part of the surface. Testing against the
        // surface alone would report an exit here; what counts is that the ground lies above.
        EXPECT_EQ(moveTo({4, -2, 4}), Lines{"stay bucket soil"}) << "wholly beneath it";
        EXPECT_EQ(moveTo({4, -30, 6}), Lines{"stay bucket soil"}) << "deep down";
        // The ground ends at x = 8 and the bucket now starts at 11.5, so nothing lies above it at
        // this depth.
        EXPECT_EQ(moveTo({12, -2, 4}), Lines{"exit bucket soil"}) << "beyond its edge";
        // Comes in from the side, already under the surface: an enter does not need the surface to
        // be crossed.
        EXPECT_EQ(moveTo({4, -2, 4}), Lines{"enter bucket soil"});
        EXPECT_EQ(moveTo({4, 3, 4}), Lines{"exit bucket soil"}) << "out again";
    }
}

TEST(PhysicsWorldCollisions, FallingBoxReportsImpactSpeedAndContactsThenParting) {
    PhysicsWorld world;
    PhysicsCollider ground(world, staticBox("ground", {20, 2, 20}, {0, -1, 0}));
    PhysicsBody box(world, BodySettings{.position = {0, 5.5f, 0}});
    PhysicsCollider boxCollider(
        world, ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = &box, .userKey = key("box")});
    EventLog log;
    // 100 steps are 2 s. The box lands after about 1 s and then lies still, which must not raise a
    // second hit.
    for (int i = 0; i < 100; ++i)
        test::stepAndDispatch(world, log);
    ASSERT_EQ(log.lines, (Lines{"hit ground box"}));

    const PhysicsCollision& hit = log.collisions.front();
    // The underside starts at y = 5 and the ground's top is at 0, so the fall is 5 m and the speed
    // about 9.9 m/s. The 5 % tolerance allows for gravity being applied in steps.
    const float fallSpeed = std::sqrt(2.0f * 9.81f * 5.0f);
    EXPECT_NEAR(hit.relativeVelocity.y, -fallSpeed, 0.05f * fallSpeed)
        << "the box's velocity relative to the ground, before the impact";
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& c : hit.contacts) {
        EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
        EXPECT_NEAR(c.normal.y, -1.0f, 1e-3f) << "from the box towards the ground";
    }
    // The same impact from the other side: the colliders change places, and both normal and
    // relative velocity change sign.
    const PhysicsCollision seenByBox = hit.flipped();
    EXPECT_EQ(seenByBox.collider, &boxCollider);
    EXPECT_NEAR(seenByBox.contacts.front().normal.y, 1.0f, 1e-3f);
    EXPECT_GT(seenByBox.relativeVelocity.y, 0.0f);

    log.lines.clear();
    // Lifting the box clear in a single jump still reports the parting, in the very next step.
    box.setPose({0, 10, 0}, kIdentity);
    test::stepAndDispatch(world, log);
    EXPECT_EQ(log.lines, (Lines{"part ground box"}));
}

// The contact pools are sized for the missions; past them every contact still counts.
TEST(PhysicsWorldCollisions, MoreTouchingPairsThanThePoolsHoldAllLand) {
    constexpr int kSide = 18;  // 324 boxes, each touching the ground
    PhysicsWorld world;
    PhysicsCollider ground(world, staticBox("ground", {60, 2, 60}, {0, -1, 0}));
    // Colliders hold plain pointers to the bodies. Owning each body through a unique_ptr keeps its
    // address fixed while the vector grows, and declaring the boxes first means they outlive their
    // colliders.
    std::vector<std::unique_ptr<PhysicsBody>> boxes;
    std::vector<std::unique_ptr<PhysicsCollider>> colliders;
    for (int i = 0; i < kSide * kSide; ++i) {
        // Rows of 18 at 2 m spacing run from -17 to 17, which leaves 1 m between neighbours, so a
        // box touches nothing but the ground. All start with 0.1 m of air beneath them and
        // therefore land together, which puts the whole load on a single step.
        const glm::vec3 at{2.0f * static_cast<float>(i % kSide) - 17.0f, 0.6f,
                           2.0f * static_cast<float>(i / kSide) - 17.0f};
        boxes.push_back(std::make_unique<PhysicsBody>(world, BodySettings{.position = at}));
        colliders.push_back(std::make_unique<PhysicsCollider>(
            world,
            ColliderSettings{
                .shape = BoxShape{{1, 1, 1}}, .body = boxes.back().get(), .userKey = key("box")}));
    }
    EventLog log;
    for (int i = 0; i < 50; ++i)
        test::stepAndDispatch(world, log);
    // An exact count: a landing that was lost and one reported twice would both show.
    EXPECT_EQ(log.collisions.size(), boxes.size()) << "one landing per box";
    // A box whose contact was dropped would have sunk or fallen through within this 1 s.
    for (const auto& box : boxes)
        EXPECT_NEAR(box->position().y, 0.5f, 0.05f) << "resting on the ground";
}

TEST(PhysicsWorldCollisions, TheTouchingPartOfACompoundBodyIsNamed) {
    PhysicsWorld world;
    PhysicsBody cart(world, BodySettings{.position = {0, 1, 0}, .kinematic = true});
    PhysicsCollider left(world, ColliderSettings{.shape = BoxShape{{1, 1, 1}},
                                                 .body = &cart,
                                                 .position = {-1, 0, 0},
                                                 .userKey = key("left")});
    PhysicsCollider right(world, ColliderSettings{.shape = BoxShape{{1, 1, 1}},
                                                  .body = &cart,
                                                  .position = {1, 0, 0},
                                                  .userKey = key("right")});
    // Without gravity the ball stays at the cart's height and meets the side of the right box,
    // whose face is at x = 1.5. With its 0.5 m radius it touches at x = 2 after 0.4 s, or 20 of
    // the 40 steps.
    PhysicsBody ball(world, BodySettings{.position = {4, 1, 0}, .useGravity = false});
    PhysicsCollider ballCollider(
        world, ColliderSettings{.shape = SphereShape{0.5f}, .body = &ball, .userKey = key("ball")});
    ball.setVelocity({-5, 0, 0});
    EventLog log;
    for (int i = 0; i < 40; ++i)
        test::stepAndDispatch(world, log);
    ASSERT_FALSE(log.lines.empty());
    // The event names the collider that was touched, not merely the body that both boxes share.
    EXPECT_EQ(log.lines.front(), "hit right ball");
    for (const std::string& line : log.lines)
        EXPECT_EQ(line.find("left"), std::string::npos);
}

// Lines the targets up along the x axis, each on a known layer: zone at 2, near at 5, middle at 10
// and far at 15. Building the colliders is enough, as no test here steps the world before casting.
// The world is declared first so that it is destroyed last.
class PhysicsWorldRaycast : public ::testing::Test {
protected:
    PhysicsWorld world;
    PhysicsCollider near{world, ColliderSettings{.shape = BoxShape{{1, 1, 1}},
                                                 .position = {5, 0, 0},
                                                 .layer = 1,
                                                 .userKey = key("near")}};
    PhysicsCollider middle{world, ColliderSettings{.shape = BoxShape{{1, 1, 1}},
                                                   .position = {10, 0, 0},
                                                   .layer = 2,
                                                   .userKey = key("middle")}};
    PhysicsBody far{world, BodySettings{.position = {15, 0, 0}, .kinematic = true}};
    PhysicsCollider farCollider{
        world, ColliderSettings{
                   .shape = SphereShape{0.5f}, .body = &far, .layer = 3, .userKey = key("far")}};
    // Stands in front of near and shares its layer, so the two can be told apart only by the
    // trigger flag.
    PhysicsCollider zone{world, ColliderSettings{.shape = BoxShape{{1, 4, 4}},
                                                 .position = {2, 0, 0},
                                                 .trigger = true,
                                                 .layer = 1,
                                                 .userKey = key("zone")}};
};

TEST_F(PhysicsWorldRaycast, NearestHitAmongLayersTheMaskLetsThrough) {
    struct Case {
        LayerMask layers;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Distances are to the front faces: near is centred at 5 and 0.5 m deep on each side, hence
    // 4.5. The reaches of 14.0 and 4.4 stop just short of far at 14.5 and near at 4.5, and no
    // collider is on layer 4.
    const Case cases[] = {
        // mask                           reach  hit       distance
        {kAllLayers, inf, "near", 4.5f},   {layerBit(2) | layerBit(3), inf, "middle", 9.5f},
        {layerBit(3), inf, "far", 14.5f},  {layerBit(3), 14.0f, nullptr, 0.0f},
        {layerBit(4), inf, nullptr, 0.0f}, {kAllLayers, 4.4f, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        // The direction is 2 long on purpose: distances must still come out in metres, not in
        // multiples of the direction's length.
        const auto hit = world.raycast(Ray{{0, 0, 0}, {2, 0, 0}, c.maxDistance},
                                       RaycastFilter{.layers = c.layers});
        if (!c.expected) {
            // Prints mask and reach, because a case that expects no hit has no name to identify it
            // by.
            EXPECT_FALSE(hit) << "mask " << c.layers << " reach " << c.maxDistance;
            continue;
        }
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(test::nameOf(*hit->collider), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
        // The normal faces back towards the ray's origin.
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    }
}

TEST_F(PhysicsWorldRaycast, TriggersAreSkippedUnlessAskedFor) {
    const Ray ray{{0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(test::nameOf(*world.raycast(ray)->collider), "near");
    const auto withTriggers = world.raycast(ray, RaycastFilter{.hitTriggers = true});
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(test::nameOf(*withTriggers->collider), "zone");
    // The zone is centred at 2 and is 1 m deep, so its front face is at 1.5.
    EXPECT_NEAR(withTriggers->distance, 1.5f, 1e-3f);
}

TEST_F(PhysicsWorldRaycast, IgnoredBodyAndDisabledCollidersAreSeenThrough) {
    // Looks along the row from the far end, so the targets come in reverse order: far, middle,
    // near.
    const Ray ray{{20, 0, 0}, {-1, 0, 0}};
    EXPECT_EQ(test::nameOf(*world.raycast(ray)->collider), "far");
    EXPECT_EQ(test::nameOf(*world.raycast(ray, RaycastFilter{.ignoredBody = &far})->collider),
              "middle");
    // Takes effect without a step in between. The ignored body is still passed, so two targets
    // have to be seen through at once.
    middle.setEnabled(false);
    EXPECT_EQ(test::nameOf(*world.raycast(ray, RaycastFilter{.ignoredBody = &far})->collider),
              "near");
}

TEST_F(PhysicsWorldRaycast, DegenerateRaysHitNothing) {
    // A zero direction has no unit vector, and normalising it would spread NaN through the query.
    // This ray, and those with zero or negative reach, count as plain misses.
    EXPECT_FALSE(world.raycast(Ray{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_FALSE(world.raycast(Ray{{0, 0, 0}, {1, 0, 0}, 0.0f}));
    EXPECT_FALSE(world.raycast(Ray{{0, 0, 0}, {1, 0, 0}, -3.0f}));
}

// Builds a busy little scene from a seeded generator and records where everything ends up.
std::vector<float> simulateScene(unsigned seed) {
    PhysicsWorld world;
    PhysicsCollider ground(world, staticBox("ground", {40, 2, 40}, {0, -1, 0}));
    // The distribution's results may differ between standard libraries. That does no harm here,
    // since runs of the same program are compared with each other and not with stored numbers.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> spread(-3.0f, 3.0f);
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<std::unique_ptr<PhysicsCollider>> colliders;
    for (int i = 0; i < 40; ++i) {
        // Starting heights climb by 0.8 m, from 1.0 to 32.2, within a column 6 m wide, so the
        // bodies come down one after another and pile up.
        const glm::vec3 at(spread(random), 1.0f + 0.8f * static_cast<float>(i), spread(random));
        const glm::quat turn = glm::angleAxis(spread(random), glm::normalize(glm::vec3(1, 2, 3)));
        bodies.push_back(std::make_unique<PhysicsBody>(
            world, BodySettings{.position = at, .rotation = turn, .mass = 1.0f + 0.1f * i}));
        // Odd indices become boxes and even ones spheres. Both branches are wrapped in
        // ColliderShape because the conditional operator needs a common type.
        const ColliderShape shape =
            i % 2 ? ColliderShape(BoxShape{{0.6f, 0.4f, 0.8f}}) : ColliderShape(SphereShape{0.35f});
        // No user key is set, so these colliders all appear as "?" in the log. That is enough, as
        // only the number of lines is used.
        colliders.push_back(std::make_unique<PhysicsCollider>(
            world, ColliderSettings{.shape = shape, .body = bodies.back().get()}));
    }
    // Ties a box to a sphere, so that joint solving is part of what gets compared as well.
    // Declared after the bodies and so destroyed before them.
    PhysicsJoint chain(world, JointSettings{.type = JointType::Hinge,
                                            .body = bodies[3].get(),
                                            .connectedBody = bodies[4].get(),
                                            .axis = {0, 0, 1}});
    EventLog log;
    for (int i = 0; i < 300; ++i) {
        // Pushes one body in every one of the 300 steps, so the comparison covers outside input
        // and not just a free fall.
        bodies[7]->addForce({3.0f, 0.0f, 0.0f});
        test::stepAndDispatch(world, log);
    }
    std::vector<float> state;
    // Seven numbers per body in creation order, then the event count: 40 x 7 + 1 = 281 values. The
    // layout lets a failing index be traced back, for example value 23 is the z position of
    // bodies[3].
    for (const auto& body : bodies) {
        const glm::vec3 p = body->position();
        const glm::quat q = body->rotation();
        state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    // Brings the events into the comparison too: two runs that end in the same poses but reported
    // a different number of contacts still count as different.
    state.push_back(static_cast<float>(log.lines.size()));
    return state;
}

TEST(PhysicsWorldDeterminism, SameSceneSameInputsGiveIdenticalResults) {
    const std::vector<float> first = simulateScene(1234);
    const std::vector<float> second = simulateScene(1234);
    // Guards the indexing into second below.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact equality, with no tolerance: a tiny difference between two runs would grow with
        // every further contact. Stops at the first mismatch, as the values after it would mostly
        // repeat the news.
        ASSERT_EQ(first[i], second[i]) << "value " << i << " differs between two runs";
    }
    // Shows that the recorded state depends on the scene at all. Without this, a simulation that
    // always returned the same numbers would pass.
    EXPECT_NE(first, simulateScene(99)) << "a different scene must end differently";
}

TEST(PhysicsWorldLifetime, ObjectsOutlivingTheirWorldAreHarmless) {
    // Held by pointer so that it can go first; as a plain local declared ahead of the others it
    // would be destroyed last.
    auto world = std::make_unique<PhysicsWorld>();
    PhysicsBody body(*world, BodySettings{});
    PhysicsCollider collider(*world, ColliderSettings{.body = &body});
    // A collider without a body, so that a static one also goes through its destructor with the
    // world already gone.
    PhysicsCollider wall(*world, ColliderSettings{.position = {3, 0, 0}});
    PhysicsJoint joint(*world, JointSettings{.body = &body});
    world.reset();
    // From here on each call finds its world destroyed and has to do without it. The destructors
    // at the end of the scope are part of the test as well.
    collider.setTrigger(true);
    collider.setEnabled(false);
    body.setKinematic(true);
    joint.setConnectedAnchor({1, 1, 1});
    // There is nothing to compare: the test passes by getting to the end without crashing.
    SUCCEED();
}

}  // namespace
}  // namespace gw
