// Beside the level: what the hero cards and the cheat console ask of it
// (`LevelActions`), and the portraits of the heroes for their cards
// (`HeroPictures`, provided to the world while the level stands).
#pragma once

#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/cards/level_actions.h"

namespace Quorbel {
class Level;
}

namespace content {

class LevelCardsLink final : public engine::Component, public Quorbel::LevelActions, public Quorbel::HeroPictures {
 public:
  engine::Ref<Quorbel::Level> level;

  void PlaceHero(const std::string& heroId, bool shouldSaveFormation, std::function<void(bool)> placed) override;
  void Win() override;
  std::optional<engine::Sprite> Portrait(const std::string& heroId) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<std::string, engine::Sprite, std::less<>> portraits;
};

}  // namespace content
