#include "content/heroes/battle_parts.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "battle/bosses/flame_dragon.h"
#include "battle/bosses/multiple_skill_ranger.h"
#include "battle/bosses/summon_magician.h"
#include "battle/bosses/wide_range_boss.h"
#include "battle/items/arrow.h"
#include "battle/items/drop_object.h"
#include "battle/pool/vfx_base.h"
#include "content/meadow.h"
#include "engine/particles/effect_library.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Quorbel {

namespace {

using content::kSeatSize;

// Effects are drawn for a seat of one unit, as models are; on the level's seats
// they stand a little smaller than the seat has grown, so that a hit does not
// hide the hero it lands on.
constexpr float kEffectScale = 0.75f * kSeatSize;
constexpr float kBossEffectScale = 1.75f * kSeatSize;  // round a boss, which stands 1.75 seats tall
constexpr float kArrowScale = kSeatSize;
constexpr float kMeteorScale = 1.2f * kSeatSize;

constexpr const char* kArrowModel = "models/missiles/arrow.json";
constexpr const char* kMeteorModel = "models/missiles/meteor.json";

// Reaches, in world units from the boss (or the meteor) to the edge of its
// trigger; a hero's own body adds its radius.
constexpr float kMeteorReach = 0.8f * kSeatSize;    // the seats beside the one it falls on
constexpr float kNearBlowReach = 1.5f * kSeatSize;  // every seat round the boss, corners too
constexpr float kWideBlowReach = 2.0f * kSeatSize;  // two seats straight out
constexpr float kFlameReach = 1.25f * kSeatSize;    // a ball of fire...
constexpr float kFlameAhead = 1.5f * kSeatSize;     // ...this far in front of the dragon
constexpr float kFlameMouth = 0.45f;                // the flame's height on a one-unit model
constexpr float kSkillRangeHeight = 0.5f;           // where skill ranges sit above the feet
constexpr float kHeroReach = 0.35f * kSeatSize;     // a hero's body, from its middle to its edge
// Where a hit shows, from the feet of who is hit, in effect units: at the
// chest, brought toward the board's camera (above and behind our side) until
// it stands in front of the body instead of inside it.
constexpr glm::vec3 kChestOffset{0.0f, 1.45f, -0.55f};
// A raging boss glows red through its whole body, pulsing, so that the rage
// reads from across the board even where heroes crowd round it.
constexpr glm::vec3 kRageColour{1.0f, 0.18f, 0.08f};
constexpr float kRageGlow = 0.45f;      // the share of red at the pulse's middle...
constexpr float kRagePulse = 0.2f;      // ...give or take this much
constexpr float kRagePulseRate = 5.0f;  // pulses a second
constexpr float kTargetMarkScale = 0.6f * kSeatSize;
constexpr int kMostVolleyTargets = 5;

/// Turns the boss's model red while it rages, and back when the rage ends.
class RagePulse final : public engine::Component {
 public:
  engine::Ref<MergeHero> boss;
  engine::Ref<engine::GameObject> model;

  void Update(float dt) override {
    const MergeHero* hero = boss.Get();
    const bool raging = hero && hero->State() == HeroState::RAGE;
    if (!raging && !shown) return;
    if (renderers.empty() && model) {
      std::vector<engine::MeshRenderer*> found;
      model->GetAllInChildren(found, true);
      for (engine::MeshRenderer* renderer : found) renderers.emplace_back(*renderer);
    }
    age = raging ? age + dt : 0.0f;
    const float glow = kRageGlow + kRagePulse * std::sin(age * kRagePulseRate * 6.2831853f);
    for (const auto& ref : renderers)
      if (engine::MeshRenderer* renderer = ref.Get()) {
        renderer->flashColour = raging ? kRageColour : glm::vec3(1.0f);
        renderer->flash = raging ? glow : 0.0f;
      }
    shown = raging;
  }

 private:
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  float age = 0;
  bool shown = false;
};

/// An effect of the library on a child of `parent` that plays only when told
/// and stays when it ends; null without the library or the design.
engine::ParticleSystem* HeldEffect(engine::GameObject& parent, const char* name, std::string_view design, float scale,
                                   glm::vec3 at = glm::vec3(0.0f)) {
  const auto* library = parent.GetWorld().Service<engine::EffectLibrary>();
  if (!library) return nullptr;
  engine::GameObject& holder = parent.CreateChild(name);
  holder.transform.localPosition = at;
  holder.transform.localScale = glm::vec3(scale);
  engine::ParticleSystem* effect = library->Build(holder, design);
  if (!effect) return nullptr;
  std::vector<engine::ParticleSystem*> parts;
  holder.GetAllInChildren(parts, true);
  for (engine::ParticleSystem* part : parts) {
    part->settings.playOnEnable = false;
    part->settings.whenDone = engine::WhenDone::Nothing;
  }
  return effect;
}

engine::GameObject& SkillRange(engine::GameObject& parent, const char* name, float radius, glm::vec3 at) {
  engine::GameObject& range = parent.CreateChild(name);
  range.transform.localPosition = at;
  range.Add<engine::SphereCollider>().radius = radius;
  range.SetActive(false);
  return range;
}

/// The boss's drawn body: what turns toward its target.
engine::GameObject& Model(MergeHero& boss, engine::GameObject& root) { return boss.bodyHero ? *boss.bodyHero : root; }

/// A child of the model that undoes the model's own scale, so that what hangs
/// on it is sized in world units while it turns with the model.
engine::GameObject& Unscaled(engine::GameObject& model, const char* name) {
  engine::GameObject& holder = model.CreateChild(name);
  const glm::vec3 scale = model.transform.localScale;
  holder.transform.localScale = glm::vec3(1.0f) / glm::max(scale, glm::vec3(1e-3f));
  return holder;
}

void AddRage(auto& boss, engine::GameObject& root) {
  boss.ragingFX = HeldEffect(root, "rage", "boss_rage", kBossEffectScale);
  boss.startSkillFX = HeldEffect(root, "skill_start", "skill_charge", kBossEffectScale);
  auto& pulse = root.Add<RagePulse>();
  pulse.boss = &boss;
  pulse.model = &Model(boss, root);
}

}  // namespace

std::string_view EffectDesign(VFX effect) {
  switch (effect) {
    case VFX::VFXMerge:
      return "merge_burst";
    case VFX::VFXHeroAppear:
      return "dust_puff";
    case VFX::VFXGoldenBall:
      return "coin_sparkle";
    default:
      break;
  }
  const std::string_view name = PoolName(effect);
  if (name.starts_with("VFXSlash")) return "slash";
  if (name.starts_with("Bullet_Hit")) return "hit_flash";
  if (name.starts_with("VFXFiredArrow")) return "volley_burst";
  if (name.starts_with("Muzzle")) return "muzzle";
  if (name.starts_with("VFXMeteorExplode")) return "meteor_blast";
  return {};
}

void BuildPooledEffect(engine::GameObject& root, VFX effect) {
  root.transform.localScale = glm::vec3(kEffectScale);
  auto& pooled = root.Add<VFXParticleSystem>();
  // Hits are spawned at the feet of who is hit and show at its chest, in front
  // of its body as the camera sees it.
  engine::GameObject* holder = &root;
  const std::string_view design = EffectDesign(effect);
  if (design == "slash" || design == "hit_flash") {
    holder = &root.CreateChild("at_chest");
    holder->transform.localPosition = kChestOffset;
  }
  const auto* library = root.GetWorld().Service<engine::EffectLibrary>();
  engine::ParticleSystem* particles = library ? library->Build(*holder, design) : nullptr;
  if (!particles) {
    particles = &root.Add<engine::ParticleSystem>();
    particles->settings.duration = 0;
  }
  // The level plays it and the pool takes it back once it has run out: the
  // effect itself neither starts on being switched on, nor loops, nor switches
  // itself off.
  std::vector<engine::ParticleSystem*> parts;
  root.GetAllInChildren(parts, true);
  for (engine::ParticleSystem* part : parts) {
    part->settings.playOnEnable = false;
    part->settings.looping = false;
    part->settings.whenDone = engine::WhenDone::Nothing;
  }
  pooled.mainParticles = particles;
}

void BuildArrow(engine::GameObject& root) {
  root.Add<Arrow>();
  engine::GameObject& model = root.CreateChild("model");
  model.transform.localScale = glm::vec3(kArrowScale);
  if (engine::MeshRenderer* renderer = engine::AddModel(model, kArrowModel)) renderer->blobShadowRadius = 0;
}

void BuildDrop(engine::GameObject& root) {
  auto& drop = root.Add<DropObject>();
  auto& reach = root.Add<engine::SphereCollider>();
  reach.radius = kMeteorReach;
  reach.center = {0, kSkillRangeHeight, 0};
  engine::GameObject& display = root.CreateChild("display");
  drop.display = &display;
  engine::GameObject& rock = display.CreateChild("rock");
  rock.transform.localScale = glm::vec3(kMeteorScale);
  if (engine::MeshRenderer* renderer = engine::AddModel(rock, kMeteorModel)) renderer->blobShadowRadius = 0;
  // The trail and the mark play whenever the meteor is switched on, and stop with it.
  if (const auto* library = root.GetWorld().Service<engine::EffectLibrary>()) {
    engine::GameObject& trail = display.CreateChild("trail");
    trail.transform.localScale = glm::vec3(kEffectScale);
    library->Build(trail, "meteor_trail");
    engine::GameObject& mark = root.CreateChild("mark");
    mark.transform.localPosition = {0, 0.05f, 0};
    mark.transform.localScale = glm::vec3(kEffectScale);
    drop.appearFX = library->Build(mark, "target_mark");
  }
}

void AddSkillParts(WideRangeBoss& boss, engine::GameObject& root) {
  AddRage(boss, root);
  boss.SkillRange.emplace_back(SkillRange(root, "range_near", kNearBlowReach, {0, kSkillRangeHeight, 0}));
  boss.SkillRange.emplace_back(SkillRange(root, "range_wide", kWideBlowReach, {0, kSkillRangeHeight, 0}));
  // Each blow's reach glows on the ground while the boss winds up, as far out
  // as the middle of a hero it would still strike.
  for (auto [name, reach] : {std::pair{"reach_near", kNearBlowReach}, {"reach_wide", kWideBlowReach}})
    boss.rangeMarks.emplace_back(HeldEffect(root, name, "blast_reach", reach + kHeroReach, {0, 0.1f, 0}));
  // Every skill restarts every blast: one shock wave, wide enough for the wider blow.
  boss.skillFX.emplace_back(HeldEffect(root, "shockwave", "shockwave", kWideBlowReach / 3.5f, {0, 0.1f, 0}));
}

void AddSkillParts(MultipleSkillRanger& boss, engine::GameObject& root) {
  AddRage(boss, root);
  boss.VFXSkillArrow = VFX::VFXFiredArrow1;
  const glm::vec3 bow = boss.arrowPoint.empty() || !boss.arrowPoint.front()
                            ? glm::vec3(0, 1.5f, 0)
                            : boss.arrowPoint.front()->transform.localPosition;
  for (const char* name : {"volley_small", "volley_big"})
    boss.skillFX.emplace_back(HeldEffect(root, name, "volley_burst", kBossEffectScale, bow));
  // A red ring rings each target from the moment the boss picks it.
  for (int i = 0; i < kMostVolleyTargets; ++i)
    boss.targetMarks.emplace_back(HeldEffect(root, "target_mark", "target_mark", kTargetMarkScale));
}

void AddSkillParts(SummonMagician& boss, engine::GameObject& root) {
  AddRage(boss, root);
  boss.summonObjects = {SummonObjectType::Meteor, SummonObjectType::Meteor_1};
  for (const char* name : {"summon_0", "summon_1"})
    boss.skillFX.emplace_back(HeldEffect(root, name, "summon_cast", kBossEffectScale, {0, 1.2f * kSeatSize, 0}));
}

void AddSkillParts(FlameDragon& boss, engine::GameObject& root) {
  AddRage(boss, root);
  // The flame and its reach turn with the dragon's body, toward its target.
  engine::GameObject& model = Model(boss, root);
  engine::GameObject& front = Unscaled(model, "front");
  const float mouth = kFlameMouth * model.transform.localScale.y;
  boss.flameFX = HeldEffect(front, "flame", "flame", kBossEffectScale, {0, mouth, 0.3f * kSeatSize});
  boss.rangeCollider = &SkillRange(front, "flame_reach", kFlameReach, {0, kSkillRangeHeight, kFlameAhead});
}

}  // namespace Quorbel
