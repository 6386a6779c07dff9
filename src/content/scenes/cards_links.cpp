#include "content/scenes/cards_links.h"

#include <utility>

#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"

namespace content {

namespace {

/// The word back to the card: once, and "not placed" when the level's work ends
/// before the hero stands (the level is going).
class Answer {
 public:
  explicit Answer(std::function<void(bool)> placed) : placed(std::move(placed)) {}
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  ~Answer() {
    if (placed) placed(false);
  }
  void operator()(bool stands) { std::exchange(placed, nullptr)(stands); }

 private:
  std::function<void(bool)> placed;
};

engine::Task<> Place(engine::Ref<Quorbel::Level> level, std::string heroId, bool shouldSaveFormation,
                     std::function<void(bool)> placed) {
  Answer answer(std::move(placed));
  const engine::Ref<Quorbel::MergeHero> hero = co_await level->AddHeroToGameboard(heroId, shouldSaveFormation);
  answer(static_cast<bool>(hero));
}

}  // namespace

void LevelCardsLink::PlaceHero(const std::string& heroId, bool shouldSaveFormation, std::function<void(bool)> placed) {
  Quorbel::Level* l = level.Get();
  if (!l || l->IsFullBoard()) {
    placed(false);
    return;
  }
  // The level owns the work: the hero comes (and is paid for) even when the card has gone.
  l->Run(Place(l, heroId, shouldSaveFormation, std::move(placed)));
}

void LevelCardsLink::Win() {
  if (Quorbel::Level* l = level.Get()) l->SetWin();
}

}  // namespace content
