#include "content/heroes/hero_templates.h"

#include <algorithm>
#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "battle/bosses/flame_dragon.h"
#include "battle/bosses/multiple_skill_ranger.h"
#include "battle/bosses/summon_magician.h"
#include "battle/bosses/wide_range_boss.h"
#include "battle/data/master_rows.h"
#include "battle/heroes/melee_hero.h"
#include "battle/heroes/model_script.h"
#include "battle/heroes/ranged_hero.h"
#include "battle/items/arrow.h"
#include "battle/items/drop_object.h"
#include "battle/pool/pool_names.h"
#include "battle/pool/vfx_base.h"
#include "content/heroes/battle_parts.h"
#include "content/heroes/bonus_boss_template.h"
#include "content/heroes/turn_to_camera.h"
#include "content/meadow.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/portrait_cache.h"
#include "engine/scene/game_object.h"
#include "framework/asset_manager.h"

namespace Quorbel {

namespace {

constexpr float kBodyRadius = 0.35f * content::kSeatSize;  // heroes meet about where their models touch
// The first of a chain stands at this share of its seat's allowance, the
// last at all of it, so that the ladder reads by size as well as by gear.
constexpr float kFirstRankShare = 0.85f;
constexpr int kLastRank = 11;
// A boss towers over the board at well over half again a hero's height.
constexpr float kBossScale = 2.025f;
// Models are drawn for a one-unit seat; a hero stands well inside its seat,
// so that a full board reads hero by hero with ground between them. This is
// the most a hero is drawn at (the last rank, unless its seat holds it smaller).
constexpr float kModelScale = 1.0f * content::kSeatSize;
// What the seat allows a hero with its gear, for most of the cast.
constexpr float kCommonSeatScale = 0.85f * kModelScale;
constexpr float kBarGap = 0.22f;  // model units between the top of a hero and its bar
constexpr glm::vec4 kOurCloth{0.25f, 0.48f, 0.95f, 1};
constexpr glm::vec4 kEnemyCloth{0.9f, 0.25f, 0.22f, 1};

/// The look of each hero and boss. An id not listed shows the look of the
/// nearest listed id below it in its chain (the later bosses of a kind wear
/// its first look, larger by rank, until they get their own).
struct Look {
  std::string_view id;
  std::string_view model;
};
constexpr Look kLooks[] = {
    {"M0", "models/heroes/mouse.json"},     {"M1", "models/heroes/hedgehog.json"},
    {"M2", "models/heroes/fox.json"},       {"M3", "models/heroes/badger.json"},
    {"M4", "models/heroes/boar.json"},      {"M5", "models/heroes/wolf.json"},
    {"M6", "models/heroes/lynx.json"},      {"M7", "models/heroes/ram.json"},
    {"M8", "models/heroes/bear.json"},      {"M9", "models/heroes/tiger.json"},
    {"M10", "models/heroes/rhino.json"},    {"M11", "models/heroes/elephant.json"},
    {"R0", "models/heroes/chick.json"},     {"R1", "models/heroes/frog.json"},
    {"R2", "models/heroes/squirrel.json"},  {"R3", "models/heroes/parrot.json"},
    {"R4", "models/heroes/owl.json"},       {"R5", "models/heroes/monkey.json"},
    {"R6", "models/heroes/porcupine.json"}, {"R7", "models/heroes/falcon.json"},
    {"R8", "models/heroes/chameleon.json"}, {"R9", "models/heroes/pelican.json"},
    {"R10", "models/heroes/eagle.json"},    {"R11", "models/heroes/condor.json"},
    {"BN0", "models/bosses/bonus.json"},
};

// A boss's id names its skill: BM<n> is a brute; BR<n> shoots, a volley when
// n % 3 is 0, a summoner when 1 and a flame when 2. Each kind has two looks,
// which take turns along its bosses.
enum class BossKind { None, Brute, Volley, Summoner, Flame };
struct BossLooks {
  BossKind kind;
  std::array<std::string_view, 2> models;
};
constexpr BossLooks kBossLooks[] = {
    {BossKind::Brute, {"models/bosses/gorilla.json", "models/bosses/bull.json"}},
    {BossKind::Volley, {"models/bosses/crow.json", "models/bosses/vulture.json"}},
    {BossKind::Summoner, {"models/bosses/cobra.json", "models/bosses/toad.json"}},
    {BossKind::Flame, {"models/bosses/owl.json", "models/bosses/drake.json"}},
};
constexpr int kRangedBossKinds = 3;

/// The boss's number, from its id ("BR7" is 7); none for other ids.
std::optional<int> BossNumber(std::string_view id, std::string_view prefix) {
  if (!id.starts_with(prefix) || id.size() == prefix.size()) return std::nullopt;
  int number = 0;
  for (char c : id.substr(prefix.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::optional<BossKind> BossKindOf(std::string_view id) {
  if (BossNumber(id, "BM")) return BossKind::Brute;
  if (const auto n = BossNumber(id, "BR")) {
    constexpr BossKind kRanged[kRangedBossKinds] = {BossKind::Volley, BossKind::Summoner, BossKind::Flame};
    return kRanged[*n % kRangedBossKinds];
  }
  return std::nullopt;
}

std::string_view BossLook(std::string_view id) {
  const auto kind = BossKindOf(id);
  if (!kind) return {};
  // Brutes take turns one by one; the shooters, one round of three kinds at a time.
  const bool brute = kind == BossKind::Brute;
  const auto number = BossNumber(id, brute ? "BM" : "BR");
  if (!number) return {};
  const int n = brute ? *number : *number / kRangedBossKinds;
  for (const BossLooks& looks : kBossLooks)
    if (looks.kind == *kind) return looks.models[static_cast<size_t>(n % 2)];
  return {};
}

std::string_view ListedLook(std::string_view id) {
  if (const std::string_view boss = BossLook(id); !boss.empty()) return boss;
  for (const Look& look : kLooks)
    if (look.id == id) return look.model;
  return {};
}

/// Gives the model its side's cloth once the hero knows its side, and again
/// when a pooled hero comes back for the other side.
class SideCloth final : public engine::Component {
 public:
  engine::Ref<MergeHero> hero;
  engine::Ref<engine::MeshRenderer> renderer;

  void Update(float) override {
    const MergeHero* h = hero.Get();
    engine::MeshRenderer* r = renderer.Get();
    if (!h || !r || shown == h->Side()) return;
    shown = h->Side();
    r->SetTint("cloth", shown == FactionSide::OUR_SIDE ? kOurCloth : kEnemyCloth);
  }

 private:
  std::optional<FactionSide> shown;
};

// Its body is a little broader than a hero's, so that heroes meeting it stop
// at its front rather than inside it, yet not so broad that it touches the
// heroes on the seats beside its own.
constexpr float kBossBodyRadius = 1.05f * kBodyRadius;
constexpr float kBossArrowScale = 1.75f;  // a boss shoots from about its chest

template <class Hero>
Hero& BuildHero(engine::GameObject& root, const char* controller, std::string_view modelFile, float scale,
                float bodyRadius = kBodyRadius) {
  Hero& hero = root.Add<Hero>();
  auto& body = root.Add<engine::SphereCollider>();
  body.radius = bodyRadius;
  body.center = {0, bodyRadius, 0};
  engine::GameObject& model = root.CreateChild("model");
  float shown = scale * kModelScale;  // world units per model unit
  float top = 1.2f;                   // model units: a hero's usual height, until its model says
  if (engine::MeshRenderer* renderer = engine::AddModel(model, modelFile)) {
    auto& cloth = model.Add<SideCloth>();
    cloth.hero = &hero;
    cloth.renderer = renderer;
    if (renderer->model) {
      // Bosses stand alone; a hero keeps within its seat, however wide its gear.
      if (scale < kBossScale) shown = HeroScaleOnSeat(renderer->model->bounds, scale);
      top = renderer->model->bounds.max.y;
    }
  }
  model.transform.localScale = glm::vec3(shown);
  model.Add<engine::Animator>().UseController(controller);
  model.Add<ModelScript>().mergeHero = &hero;
  model.Add<TurnToCamera>().hero = &hero;
  hero.bodyHero = &model;
  engine::GameObject& hit = root.CreateChild("hit");
  hit.transform.localPosition = {0, 0.55f * top * shown, 0};
  hero.hitPoint = &hit;
  engine::GameObject& health = root.CreateChild("health");
  health.transform.localPosition = {0, (top + kBarGap) * shown, 0};
  hero.healthPoint = &health;
  return hero;
}

void AddArrowPoints(RangedHero& hero, engine::GameObject& root, int count, float scale) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject& point = root.CreateChild("arrow" + std::to_string(i));
    point.transform.localPosition = glm::vec3(0.2f * static_cast<float>(i) - 0.2f, 0.9f, 0.3f) * scale;
    hero.arrowPoint.emplace_back(point);
  }
}

engine::Template HeroTemplate(const Data::CharacterData& row, int rank, const std::string& model) {
  const std::string id = row.ID;
  if (row.Group == "BN") return BonusBossTemplate();
  switch (BossKindOf(id).value_or(BossKind::None)) {
    case BossKind::None:
      break;
    case BossKind::Brute:
      return [model](engine::GameObject& root) {
        auto& boss = BuildHero<WideRangeBoss>(root, "boss_melee", model, kBossScale, kBossBodyRadius);
        AddSkillParts(boss, root);
      };
    case BossKind::Volley:
      return [model](engine::GameObject& root) {
        auto& boss = BuildHero<MultipleSkillRanger>(root, "boss_ranged", model, kBossScale, kBossBodyRadius);
        AddArrowPoints(boss, root, 1, kBossArrowScale);
        AddSkillParts(boss, root);
      };
    case BossKind::Summoner:
      return [model](engine::GameObject& root) {
        auto& boss = BuildHero<SummonMagician>(root, "boss_ranged", model, kBossScale, kBossBodyRadius);
        AddArrowPoints(boss, root, 1, kBossArrowScale);
        AddSkillParts(boss, root);
      };
    case BossKind::Flame:
      return [model](engine::GameObject& root) {
        auto& boss = BuildHero<FlameDragon>(root, "boss_ranged", model, kBossScale, kBossBodyRadius);
        AddArrowPoints(boss, root, 1, kBossArrowScale);
        AddSkillParts(boss, root);
      };
  }
  const float scale = RankScale(rank);
  if (row.Group == "G1") {
    // The first shoots one arrow, the second two, the rest three.
    const int points = std::min(rank + 1, 3);
    return [points, scale, model](engine::GameObject& root) {
      auto& hero = BuildHero<RangedHero>(root, "hero_ranged", model, scale);
      AddArrowPoints(hero, root, points, scale);
    };
  }
  return [scale, model](engine::GameObject& root) { BuildHero<MeleeHero>(root, "hero_melee", model, scale); };
}

}  // namespace

std::string_view HeroModelFile(const MasterRows& rows, std::string_view id) {
  if (const std::string_view listed = ListedLook(id); !listed.empty()) return listed;
  const auto row = rows.Character(id);
  const auto group = row ? rows.Group(row->Group) : nullptr;
  if (!group) return {};
  const int rank = group->GetLevel(id);
  for (int i = std::min(rank, static_cast<int>(group->CharacterIDs.size()) - 1); i >= 0; --i)
    if (const std::string_view listed = ListedLook(group->CharacterIDs[static_cast<size_t>(i)]); !listed.empty())
      return listed;
  return {};
}

void RegisterHeroPortraits(engine::Assets& assets, engine::ModelLibrary& models, engine::PortraitCache& portraits,
                           const MasterRows& rows, const std::vector<std::string>& heroIds) {
  constexpr float kPortraitCanvasSize = 180;  // canvas units; the slots and cards size it to fit
  for (const std::string& id : heroIds) {
    const std::string_view file = HeroModelFile(rows, id);
    if (file.empty()) continue;
    // Bosses only ever stand on the other side.
    const glm::vec4 cloth = id.starts_with("B") ? kEnemyCloth : kOurCloth;
    engine::Portrait portrait{.loadModel = [&models, file = std::string(file)] { return models.Load(file); },
                              .tints = {{"cloth", cloth}}};
    const engine::ImageId image = portraits.Get("hero/" + id, std::move(portrait));
    assets.RegisterSprite(std::string(Tervalo::GameFramework::AssetManager::SpritePrefix) + id,
                          {.image = image, .size = glm::vec2(kPortraitCanvasSize)});
  }
}

float RankScale(int rank) {
  const float step = (1.0f - kFirstRankShare) / static_cast<float>(kLastRank);
  return kFirstRankShare + step * static_cast<float>(std::clamp(rank, 0, kLastRank));
}

float HeroModelScale(int rank) { return RankScale(rank) * kModelScale; }

float FitToSeat(const engine::Bounds& rest, float scale) {
  const float reach = std::max({-rest.min.x, rest.max.x, -rest.min.z, rest.max.z, 1e-3f});
  return std::min(scale, kSeatReach / reach);
}

float HeroScaleOnSeat(const engine::Bounds& rest, float rankScale) {
  // The seat's allowance first, then the rank's share of it: a wide hero
  // still grows up its chain rather than stopping at its seat's edge.
  // A narrow hero is held to what most heroes' seats allow, so that its rank
  // rather than the width of its gear decides its size beside the others.
  return FitToSeat(rest, kCommonSeatScale) * rankScale;
}

void RegisterLevelTemplates(engine::Assets& assets, const MasterRows& rows, const std::vector<std::string>& heroIds) {
  auto add = [&](const std::string& name, engine::Template build) {
    assets.RegisterTemplate("Prefabs/" + name, std::move(build));
  };
  for (const std::string& id : heroIds) {
    const auto row = rows.Character(id);
    if (!row) continue;
    const auto group = rows.Group(row->Group);
    const std::string_view model = HeroModelFile(rows, id);
    if (model.empty()) engine::LogError("No look for hero " + id);
    add(id, HeroTemplate(*row, group ? group->GetLevel(id) : 0, std::string(model)));
  }
  for (int i = 0; i < kRangerArrowCount; ++i) add(std::string(PoolName(static_cast<RangerArrow>(i))), BuildArrow);
  for (int i = 0; i < kSummonObjectTypeCount; ++i)
    add(std::string(PoolName(static_cast<SummonObjectType>(i))), BuildDrop);
  for (int i = 0; i < kVFXCount; ++i) {
    const auto effect = static_cast<VFX>(i);
    add(std::string(PoolName(effect)), [effect](engine::GameObject& root) { BuildPooledEffect(root, effect); });
  }
}

}  // namespace Quorbel
