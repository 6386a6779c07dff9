/*
 * Supplies a template that builds the bonus boss on a given root: the boss component and body
 * sphere sit on the root, while the animated model, hit point and health point are children the
 * boss is pointed to. The hit flash is a second template, handed to the boss as a name and a
 * builder.
 */
#include "content/heroes/bonus_boss_template.h"

#include "battle/bosses/bonus_boss.h"
#include "battle/heroes/model_script.h"
#include "battle/pool/vfx_base.h"
#include "content/meadow.h"
#include "engine/animation/animator.h"
#include "engine/particles/effect_library.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/model_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Quorbel {

namespace {

constexpr const char* kModel = "models/bosses/bonus.json";
constexpr const char* kController = "boss_melee";
constexpr const char* kHitEffect = "hit_flash";
// Far bigger than a chain's bosses: it stands alone on its board and must read
// from across the room.
constexpr float kScale = 2.3f * 1.15f * content::kSeatSize;
constexpr float kBodyRadius = 0.5f * 2.3f;

void BuildHitFlash(engine::GameObject& root) {
  engine::ParticleSystem* particles = nullptr;
  if (const auto* library = root.GetWorld().Service<engine::EffectLibrary>())
    particles = library->Build(root, kHitEffect);
  // Without the library or the design, an empty particle system stands in, so that mainParticles
  // is never null.
  if (!particles) particles = &root.Add<engine::ParticleSystem>();
  particles->settings.playOnEnable = false;
  root.Add<VFXParticleSystem>().mainParticles = particles;
}

}  // namespace

engine::Template BonusBossTemplate() {
  return [](engine::GameObject& root) {
    auto& boss = root.Add<BonusBoss>();
    auto& body = root.Add<engine::SphereCollider>();
    body.radius = kBodyRadius;
    // Raised by its own radius, the sphere rests on the root's origin, spanning heights 0 to 2.3.
    body.center = {0, kBodyRadius, 0};
    engine::GameObject& model = root.CreateChild("model");
    model.transform.localScale = glm::vec3(kScale);
    engine::AddModel(model, kModel);
    model.Add<engine::Animator>().UseController(kController);
    model.Add<ModelScript>().mergeHero = &boss;
    boss.bodyHero = &model;
    engine::GameObject& hit = root.CreateChild("hit");
    // The hit and health points are siblings of the scaled model, so their heights must be
    // multiplied by kScale here.
    hit.transform.localPosition = {0, 0.7f * kScale, 0};
    boss.hitPoint = &hit;
    engine::GameObject& health = root.CreateChild("health");
    health.transform.localPosition = {0, 1.5f * kScale, 0};
    boss.healthPoint = &health;
    boss.hitTemplate = {"bonusHit", BuildHitFlash};
  };
}

}  // namespace Quorbel
