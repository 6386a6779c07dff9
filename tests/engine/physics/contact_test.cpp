/*
 * Checks which colliders touch and who is told about it. The fixture moves spheres about and runs
 * one fixed step at a time, in which the contact system compares the touching pairs with those of
 * the step before and calls the listeners, whose calls land in one shared log. The remaining tests
 * put the overlap, ray and normalising functions to work directly, on shapes with known answers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/contact_system.h"
#include "engine/physics/trigger_listener.h"
#include "engine/physics/vector_math.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

/// Writes "enter hero:sword>goblin" for what its colliders touch.
struct Listener : Component, TriggerListener {
  explicit Listener(Log& log) : log(log) {}
  void OnTriggerEnter(Collider& own, Collider& other) override { Write("enter", own, other); }
  // Counted instead of logged, so a step in which contacts merely go on leaves the log empty.
  void OnTriggerStay(Collider& own, Collider& other) override { ++stays; }
  void OnTriggerExit(Collider& own, Collider& other) override { Write("exit", own, other); }
  void Write(const char* what, Collider& own, Collider& other) {
    // Names the listener's object first, then its own collider, then the other one. The first two
    // differ when a child's collider reports to its parent.
    log.push_back(std::string(what) + " " + Owner().name + ":" + own.Owner().name + ">" + other.Owner().name);
  }
  Log& log;
  int stays = 0;
};

class ContactTest : public ::testing::Test {
 protected:
  // A child gets a collider but no listener, so its contacts have to reach the listener on its
  // parent. The position is local to that parent.
  GameObject& Ball(const std::string& name, glm::vec3 at, float radius = 0.5f, GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent);
    o.transform.localPosition = at;
    o.Add<SphereCollider>().radius = radius;
    if (!parent) o.Add<Listener>(log);
    return o;
  }
  void FixedStep() { world.Step(Time::kFixedStep); }

  World world;
  ContactSystem contacts{world};
  Log log;
};

TEST_F(ContactTest, EntersAndExitsComeInJoiningOrder) {
  GameObject& a = Ball("a", {0, 0, 0});
  GameObject& b = Ball("b", {0.8f, 0, 0});
  GameObject& c = Ball("c", {-0.8f, 0, 0});
  FixedStep();
  // Balls of radius 0.5 touch a at a distance of 0.8, while b and c are 1.6 apart and do not. Each
  // contact is told to both sides, the earlier joined first.
  EXPECT_EQ(log, (Log{"enter a:a>b", "enter b:b>a", "enter a:a>c", "enter c:c>a"}));
  log.clear();
  FixedStep();
  EXPECT_TRUE(log.empty());
  // One stay for each of the two contacts, from the second step; the step that sends an enter
  // sends no stay.
  EXPECT_EQ(a.Get<Listener>()->stays, 2);

  // Moved before b, yet the exits still come in joining order.
  c.transform.localPosition = {5, 0, 0};
  b.transform.localPosition = {-5, 0, 0};
  FixedStep();
  EXPECT_EQ(log, (Log{"exit a:a>b", "exit b:b>a", "exit a:a>c", "exit c:c>a"}));
}

TEST_F(ContactTest, SwitchingOffOrDestroyingSendsNoExit) {
  GameObject& a = Ball("a", {0, 0, 0});
  GameObject& b = Ball("b", {0.5f, 0, 0});
  GameObject& c = Ball("c", {-0.5f, 0, 0});
  FixedStep();
  log.clear();
  // Two ways of leaving without an exit: switching off the whole object, and the collider alone.
  b.SetActive(false);
  c.Get<SphereCollider>()->SetEnabled(false);
  FixedStep();
  a.Get<SphereCollider>()->radius = 2;  // would touch b again if b were on
  FixedStep();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(contacts.ContactsOf(*a.Get<SphereCollider>()).empty());

  // Enabled and destroyed before a step could see it, so not even an enter is sent.
  c.Get<SphereCollider>()->SetEnabled(true);
  c.Destroy();
  FixedStep();
  EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, ANewlyEnabledChildColliderReportsWhatItAlreadyTouchesToItsHero) {
  GameObject& hero = Ball("hero", {0, 0, 0}, 0.2f);
  // At x = 1 with radius 0.3 the sword reaches the goblin, 0.5 away against 0.6 for both radii,
  // while the hero's own ball at 1.5 is far from it.
  GameObject& sword = Ball("sword", {1, 0, 0}, 0.3f, &hero);
  sword.SetActive(false);
  Ball("goblin", {1.5f, 0, 0}, 0.3f);
  FixedStep();
  EXPECT_TRUE(log.empty());

  sword.SetActive(true);
  FixedStep();
  EXPECT_EQ(log, (Log{"enter hero:sword>goblin", "enter goblin:goblin>sword"}));
  log.clear();
  sword.SetActive(false);
  // This step lets the contact be forgotten while the sword is off; switched on again, it reports
  // a new enter without an exit in between.
  FixedStep();
  sword.SetActive(true);
  FixedStep();
  EXPECT_EQ(log, (Log{"enter hero:sword>goblin", "enter goblin:goblin>sword"}));
}

TEST_F(ContactTest, LayersThatDoNotTouchMakeNoContacts) {
  GameObject& a = Ball("a", {0, 0, 0});
  GameObject& b = Ball("b", {0.5f, 0, 0});
  a.Get<SphereCollider>()->layer = 3;
  b.Get<SphereCollider>()->layer = 4;
  contacts.SetLayersTouch(3, 4, false);
  FixedStep();
  EXPECT_TRUE(log.empty());
  // The layers are named in the other order here: the setting belongs to the pair, not to a
  // direction.
  contacts.SetLayersTouch(4, 3, true);
  FixedStep();
  EXPECT_EQ(log.size(), 2u);
}

TEST(Shapes, OverlapOfEveryPairOfKinds) {
  const glm::mat3 turned = glm::mat3_cast(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
  const WorldShape unitBox = WorldShape::Box({0, 0, 0}, glm::mat3(1), {0.5f, 0.5f, 0.5f});
  const WorldShape diamond = WorldShape::Box({0, 0, 0}, turned, {0.5f, 0.5f, 0.5f});  // reaches 0.707 on x
  struct Case {
    const char* name;
    WorldShape x, y;
    bool touch;
  };
  // The cases sit close to the limit on both sides. At the box corner the gap is 0.35 on each of
  // two axes, about 0.495 in length, more than the radius of 0.45. The turned box reaches 0.707,
  // so a box whose side is at 1.15 - 0.5 = 0.65 touches it and one at 0.75 does not. Spheres that
  // just meet count as touching.
  const Case cases[] = {
      {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2.1f, 0, 0}, 1), false},
      {"spheres kissing", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2, 0, 0}, 1), true},
      {"sphere by a box face", WorldShape::Sphere({0.9f, 0, 0}, 0.45f), unitBox, true},
      {"sphere by a box corner", WorldShape::Sphere({0.85f, 0.85f, 0}, 0.45f), unitBox, false},
      {"sphere by a turned box", WorldShape::Sphere({1.1f, 0, 0}, 0.45f), diamond, true},
      {"capsule beside a sphere", WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.3f),
       WorldShape::Sphere({0.7f, 0.9f, 0}, 0.45f), true},
      {"crossed capsules", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f),
       WorldShape::Capsule({0, -1, 0.5f}, {0, 1, 0.5f}, 0.2f), false},
      {"crossed capsules close", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f),
       WorldShape::Capsule({0, -1, 0.35f}, {0, 1, 0.35f}, 0.2f), true},
      {"capsule over a box edge", WorldShape::Capsule({-2, 0.6f, 0}, {2, 0.6f, 0}, 0.15f), unitBox, true},
      {"capsule above a box", WorldShape::Capsule({-2, 0.7f, 0}, {2, 0.7f, 0}, 0.15f), unitBox, false},
      {"boxes side by side", WorldShape::Box({1.01f, 0, 0}, glm::mat3(1), {0.5f, 0.5f, 0.5f}), unitBox, false},
      {"box and turned box", WorldShape::Box({1.15f, 0, 0}, glm::mat3(1), {0.5f, 0.5f, 0.5f}), diamond, true},
      {"box and turned box apart", WorldShape::Box({1.25f, 0, 0}, glm::mat3(1), {0.5f, 0.5f, 0.5f}), diamond, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlap(c.x, c.y), c.touch) << c.name;
    // Asked both ways round, since the answer must not depend on which shape comes first.
    EXPECT_EQ(Overlap(c.y, c.x), c.touch) << c.name << ", reversed";
  }
}

TEST(Shapes, ARayEntersWhereTheSurfaceIs) {
  const Ray along{{0, 0, -10}, {0, 0, 1}};
  struct Case {
    const char* name;
    WorldShape shape;
    float distance;  // negative: no hit
  };
  // The ray starts at z = -10, so the distance is the z of the surface plus 10: the box around z =
  // 2 has its near face at 1, which gives 11, and the capsule seen end on begins at -1.5, which
  // gives 8.5. A shape around the start is no hit.
  const Case cases[] = {
      {"sphere", WorldShape::Sphere({0, 0, 0}, 1), 9},
      {"sphere off the ray", WorldShape::Sphere({0, 1.2f, 0}, 1), -1},
      {"box", WorldShape::Box({0, 0, 2}, glm::mat3(1), {1, 1, 1}), 11},
      {"capsule side on", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.5f), 9.5f},
      {"capsule end on", WorldShape::Capsule({0, 0, -1}, {0, 0, 1}, 0.5f), 8.5f},
      {"behind the ray", WorldShape::Sphere({0, 0, -20}, 1), -1},
      {"around the ray's start", WorldShape::Sphere({0, 0, -10}, 1), -1},
  };
  for (const Case& c : cases) {
    const auto t = Raycast(c.shape, along, 100);
    if (c.distance < 0) {
      EXPECT_FALSE(t) << c.name;
    } else {
      // Ends the test here on a miss, as the next line reads the value out of the result.
      ASSERT_TRUE(t) << c.name;
      EXPECT_NEAR(*t, c.distance, 1e-4f) << c.name;
    }
  }
}

TEST(VectorMath, NormalisingZeroGivesZero) {
  // Dividing by a length of zero would give NaN, which equals nothing, itself included, and would
  // spread through later sums.
  EXPECT_EQ(SafeNormalize(glm::vec3(0)), glm::vec3(0));
  EXPECT_EQ(SafeNormalize(glm::vec2(0)), glm::vec2(0));
  EXPECT_EQ(SafeNormalize(glm::vec3(0, 3, 0)), glm::vec3(0, 1, 0));
}

}  // namespace
