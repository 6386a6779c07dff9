// Beside the level: what the hero cards and the cheat console ask of it.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/cards/level_actions.h"

namespace Quorbel {
class Level;
}

namespace content {

class LevelCardsLink final : public engine::Component, public Quorbel::LevelActions {
 public:
  engine::Ref<Quorbel::Level> level;

  void PlaceHero(const std::string& heroId, bool shouldSaveFormation, std::function<void(bool)> placed) override;
  void Win() override;
};

}  // namespace content
