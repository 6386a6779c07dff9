#include "content/scenes/cards_links.h"

#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"

namespace content {

namespace {

engine::Task<> Place(engine::Ref<Quorbel::Level> level, std::string heroId, std::function<void(bool)> placed) {
  const engine::Ref<Quorbel::MergeHero> hero = co_await level->AddHeroAndCheckUnlockStatus(heroId);
  placed(static_cast<bool>(hero));
}

}  // namespace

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

}  // namespace content
