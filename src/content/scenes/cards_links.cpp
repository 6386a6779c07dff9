#include "content/scenes/cards_links.h"

#include "battle/data/master_rows.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "content/heroes/hero_templates.h"
#include "engine/render/model_library.h"
#include "engine/render/portrait_cache.h"
#include "engine/scene/world.h"

namespace content {

namespace {

// The portrait's picture: as a card shows it, in our side's colours.
constexpr glm::ivec2 kPortraitPixels{256, 256};
constexpr glm::vec2 kPortraitSize{256, 256};  // canvas units of the sprite's own size
constexpr glm::vec4 kOurCloth{0.25f, 0.48f, 0.95f, 1};
constexpr float kPortraitYaw = 200;
constexpr float kPortraitPitch = 8;

engine::Task<> Place(engine::Ref<Quorbel::Level> level, std::string heroId, std::function<void(bool)> placed) {
  const engine::Ref<Quorbel::MergeHero> hero = co_await level->AddHeroAndCheckUnlockStatus(heroId);
  placed(static_cast<bool>(hero));
}

}  // namespace

void LevelCardsLink::Awake() { GetWorld().Provide<Quorbel::HeroPictures>(this); }

void LevelCardsLink::OnDestroy() {
  engine::World& world = GetWorld();
  if (world.Service<Quorbel::HeroPictures>() == this) world.Provide<Quorbel::HeroPictures>(nullptr);
}

void LevelCardsLink::PlaceHero(const std::string& heroId, bool, std::function<void(bool)> placed) {
  Quorbel::Level* l = level.Get();
  if (!l || l->IsFullBoard()) {
    placed(false);
    return;
  }
  // The level owns the work: the hero comes (and is paid for) even when the card has gone.
  l->Run(Place(l, heroId, std::move(placed)));
}

void LevelCardsLink::Win() {
  if (Quorbel::Level* l = level.Get()) l->SetWin();
}

std::optional<engine::Sprite> LevelCardsLink::Portrait(const std::string& heroId) {
  if (auto found = portraits.find(heroId); found != portraits.end()) return found->second;
  engine::World& world = GetWorld();
  auto* cache = world.Service<engine::PortraitCache>();
  auto* models = world.Service<engine::ModelLibrary>();
  auto* rows = world.Service<Quorbel::MasterRows>();
  if (!cache || !models || !rows) return std::nullopt;
  const std::string_view file = Quorbel::HeroModelFile(*rows, heroId);
  if (file.empty()) return std::nullopt;
  auto model = models->Load(file);
  if (!model) return std::nullopt;
  engine::Portrait portrait{.model = std::move(model),
                            .tints = {{"cloth", kOurCloth}},
                            .size = kPortraitPixels,
                            .yaw = kPortraitYaw,
                            .pitch = kPortraitPitch};
  const engine::Sprite sprite{.image = cache->Get("card:" + heroId, std::move(portrait)), .size = kPortraitSize};
  portraits.emplace(heroId, sprite);
  return sprite;
}

}  // namespace content
