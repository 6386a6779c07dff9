// A level that can fight in a test: the engine's systems, the shipped clips,
// the packaged hero tables, a hub, templates for every hero, arrow, falling
// object and effect, and a level with its two boards, driven the way the game
// flow drives it (frame updates and physics steps).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/faction_board.h"
#include "battle/data/master_rows.h"
#include "battle/heroes/hero_bars.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "battle/pool/game_pool.h"
#include "core/hub/game_master.h"
#include "engine/animation/animator_system.h"
#include "engine/animation/clip_library.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/particles/particle_runner.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact_system.h"
#include "engine/render/image_store.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"

namespace battle_test {

/// Collects the log while it lives, instead of printing it.
struct CapturedLog {
  CapturedLog();
  ~CapturedLog();
  bool Has(std::string_view text) const;
  int Count(std::string_view text) const;
  std::vector<std::string> lines;
  engine::LogSink previous;
};

/// The bar over a hero, as the HUD would lend it; it remembers what it was told.
struct FakeHPBar final : Quorbel::HeroHPBar {
  void SetLevel(int value) override { level = value; }
  void SetGroup(const std::string& id) override { group = id; }
  void SetActiveBar(bool show) override { fighting = show; }
  void ShowUnitIcon(bool show) override { unitIcon = show; }
  void UpdatePosition(glm::vec2) override {}
  void SetProgress(float value) override { progress = value; }
  void SetActiveSkill(bool show) override { skillShown = show; }
  void SetSkillProgress(float value) override { skill = value; }

  bool boss = false;
  int level = 0;
  std::string group;
  bool fighting = false, unitIcon = false, skillShown = false;
  float progress = 1, skill = 0;
  int returned = 0;  // times it was given back
};

struct FakeGoldBar final : Quorbel::HeroGoldBar {
  void Init(Quorbel::MergeHero& hero) override { owner = &hero; }
  void UpdatePosition(glm::vec2) override {}
  void ShowGold(int value) override { shown.push_back(value); }
  engine::Ref<Quorbel::MergeHero> owner;
  std::vector<int> shown;
};

/// The HUD's bar pools, reduced to making bars and counting returns.
class FakeBars final : public Quorbel::HeroBars {
 public:
  explicit FakeBars(engine::World& world) : world(world) {}
  Quorbel::HeroHPBar* GetHPBar(bool isEnemy) override;
  Quorbel::HeroHPBar* GetBossHPBar(const std::string& bossName) override;
  Quorbel::HeroGoldBar* GetGoldBar() override;
  void ReturnHPBar(bool isEnemy, Quorbel::HeroHPBar& bar) override;
  void ReturnGoldBar(Quorbel::HeroGoldBar& bar) override;

  std::vector<engine::Ref<FakeHPBar>> made;
  std::vector<engine::Ref<FakeGoldBar>> gold;

 private:
  engine::World& world;
};

/// What the game flow does for a level: forwards the frame and the physics
/// steps, and hears the outcome.
class FlowDriver final : public engine::Component, public Quorbel::GameFlow {
 public:
  engine::Ref<Quorbel::Level> level;
  int retries = 0;
  std::optional<bool> outcome;  // true: won
  std::vector<std::string> bossWarnings;

  void Update(float dt) override;
  void FixedUpdate(float dt) override;
  void EndLevel(bool isWin) override { outcome = isWin; }
  int RetryCount() const override { return retries; }
  void ShowPopupBossWarning(const std::string& name) override { bossWarnings.push_back(name); }
};

struct BattleOptions {
  uint64_t seed = 1;
  int levelIndex = 5;                         // the profile's level index; 5 is no boss level and past the tutorial
  bool bars = true;                           // lend the heroes bars
  bool effects = true;                        // the hub's effects switch
  std::vector<std::string> missingTemplates;  // pool names left without a template
};

class BattleWorld {
 public:
  explicit BattleWorld(BattleOptions options = {});
  ~BattleWorld();

  engine::World& World() { return *world; }
  Quorbel::Level& Level() { return *level; }
  Quorbel::FactionBoard& Enemy() { return *enemy; }
  Quorbel::FactionBoard& Ours() { return *ours; }
  Quorbel::GamePool& Pool() { return *pool; }
  GameMaster& Hub() { return *hub; }
  FlowDriver& Flow() { return *flow; }
  FakeBars& Bars() { return *bars; }
  engine::Assets& Assets() { return *assets; }
  Quorbel::DatabaseRows& Rows() { return *rows; }
  /// What was logged since the world was made; nothing of it is printed.
  CapturedLog& Log() { return log; }

  void Frames(int count, float dt = 1.0f / 60.0f);
  /// Frames until `done` holds; false when `maxFrames` pass first.
  bool RunUntil(const std::function<bool()>& done, int maxFrames, float dt = 1.0f / 60.0f);
  /// Fills both boards from formation strings and waits until every hero stands.
  void Place(const std::string& ourFormation, const std::string& enemyFormation);
  /// Starts the fight and runs until the outcome is known; false if it never comes.
  bool Fight(int maxFrames = 20000, float dt = 1.0f / 60.0f);
  /// The hero on a seat of a board (seat numbers from 1), or null.
  Quorbel::MergeHero* HeroOn(Quorbel::FactionBoard& board, int seat);
  /// Drops the player's hero on seat `from` onto seat `to`, as a release there does.
  Quorbel::MERGE_RESULT Drag(int from, int to);
  /// Runs frames until `task` is done and hands back its value.
  template <class T>
  T Await(engine::Task<T> task, int maxFrames = 600) {
    std::optional<T> result;
    engine::Task<> wait = [](engine::Task<T> t, std::optional<T>& out) -> engine::Task<> {
      out = co_await std::move(t);
    }(std::move(task), result);
    RunUntil([&] { return wait.Done(); }, maxFrames);
    return result.value_or(T{});
  }
  void Await(engine::Task<> task, int maxFrames = 600) {
    RunUntil([&] { return task.Done(); }, maxFrames);
  }

 private:
  CapturedLog log;
  std::unique_ptr<engine::ImageStore> images;
  std::unique_ptr<engine::Assets> assets;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::AnimatorSystem> animators;
  std::unique_ptr<engine::Tweener> tweens;
  std::unique_ptr<engine::ParticleRunner> particles;
  std::unique_ptr<engine::ContactSystem> contacts;
  std::unique_ptr<engine::ClipLibrary> clips;
  std::shared_ptr<Quorbel::DatabaseRows> rows;
  std::unique_ptr<HeroDatabaseSource> source;
  std::unique_ptr<FakeBars> bars;
  GameMaster* hub = nullptr;
  Quorbel::Level* level = nullptr;
  Quorbel::FactionBoard* enemy = nullptr;
  Quorbel::FactionBoard* ours = nullptr;
  Quorbel::GamePool* pool = nullptr;
  FlowDriver* flow = nullptr;
};

/// Registers the test templates of every hero row, arrow, falling object and
/// effect under "Prefabs/".
void RegisterTemplates(engine::Assets& assets, const Quorbel::MasterRows& rows, const std::vector<std::string>& heroIds,
                       const std::vector<std::string>& missing);

}  // namespace battle_test
