#include "content/scenes/fairy_scene.h"

#include "battle/bonus/fairy.h"
#include "content/meadow.h"
#include "engine/render/model_library.h"
#include "engine/scene/game_object.h"
#include "ui/bonus/bonus_popups.h"

namespace content {

namespace {

// High over the enemy's board, above its heroes' heads, where the camera sees
// it whole and it covers no seat; the markers stand just inside the board's edges.
constexpr float kFlightHeight = 6.0f;
constexpr float kFlightZ = 3.5f;
constexpr float kMarkerX = 4.5f;
constexpr float kSpeed = 0.5f * kSeatSize;  // world units a second
constexpr float kBob = 0.25f * kSeatSize;
constexpr float kBobPeriod = 2.0f;
constexpr float kDragonScale = 1.35f * kSeatSize;

struct Look {
  const char* name;
  const char* model;
  float phase;  // the wings do not beat in step from one look to the next
};
constexpr Look kLooks[] = {
    {"silver", "models/fairies/silver.json", 0.0f},
    {"golden", "models/fairies/golden.json", 0.3f},
    {"epic", "models/fairies/epic.json", 0.6f},
};

}  // namespace

Quorbel::Fairy& AddFairy(engine::GameObject& levelObject) {
  engine::GameObject& root = levelObject.CreateChild("Fairy");
  auto& fairy = root.Add<Quorbel::Fairy>();
  fairy.vx = kSpeed;
  fairy.vy = kBob;
  fairy.timePeriod = kBobPeriod;
  engine::GameObject& left = root.CreateChild("leftSide");
  left.transform.localPosition = {-kMarkerX, kFlightHeight, kFlightZ};
  engine::GameObject& right = root.CreateChild("rightSide");
  right.transform.localPosition = {kMarkerX, kFlightHeight, kFlightZ};
  fairy.leftSide = &left;
  fairy.rightSide = &right;

  engine::GameObject& body = root.CreateChild("dragon");
  body.transform.localPosition = {0, kFlightHeight, kFlightZ};
  fairy.body = &body;
  engine::Ref<engine::GameObject>* slots[] = {&fairy.silverDragon, &fairy.goldenDragon, &fairy.epicDragon};
  for (size_t i = 0; i < std::size(kLooks); ++i) {
    engine::GameObject& look = body.CreateChild(kLooks[i].name);
    look.transform.localScale = glm::vec3(kDragonScale);
    // The model is drawn standing on y = 0; its belly is the body's centre.
    look.transform.localPosition = {0, -0.5f * kDragonScale, 0};
    engine::AddModel(look, kLooks[i].model);
    look.Add<Quorbel::WingFlap>().phase = kLooks[i].phase;
    *slots[i] = &look;
    look.SetActive(i == 0);
  }
  body.SetActive(false);
  return fairy;
}

}  // namespace content
