// The bosses of the campaign on their real levels and real templates: each
// gets its skill off in a fight against the board a player who buys what they
// can afford would bring, and each skill hurts exactly whom it reaches.
//
// With QUORBEL_BOSS_SHOTS set to a folder, the skill fights also draw a few
// frames from the middle of each skill into it, for a person to look at.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/board/faction_board.h"
#include "battle/bosses/flame_dragon.h"
#include "battle/bosses/multiple_skill_ranger.h"
#include "battle/bosses/summon_magician.h"
#include "battle/bosses/wide_range_boss.h"
#include "battle/heroes/merge_hero.h"
#include "battle/items/drop_object.h"
#include "content/support/game_run.h"
#include "core/flow/game.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace content_test {
namespace {

using Quorbel::FactionSide;
using Quorbel::HeroState;
using Quorbel::Level;
using Quorbel::MergeHero;

constexpr int kFrameCap = 60 * 90;    // a minute and a half of frames: far longer than any fight
constexpr float kTouchSlack = 0.25f;  // a hero this close to a reach's edge may be in or out
// After a skill ends its last effects may still land (a meteor still falls),
// and before the boss's next own blow or shot can land.
constexpr double kLandingTime = 0.4;
constexpr int kShotEvery = 9;  // frames between pictures, from the rage to the landing
constexpr int kShots = 16;

/// The level `number` (from 1) of the real campaign, with the player's board
/// set to `ours` (and the enemy's to `theirs` unless it is empty).
void OpenLevel(GameRun& run, int number, const std::string& ours, const std::string& theirs = "") {
  run.Hub().GetUserProfile().SetCurrentLevel(number - 1);
  run.Find<Game>()->RestartLevel();
  run.Do("wait 3");
  // The boss's warning goes with a tap; the day's reward waits behind it.
  if (HasControl(run.Do("state"), "anywhere")) run.Do("tap anywhere");
  CloseDailyReward(run);  // so that the pictures show the fight
  run.Do("wait 0.5");
  Level* level = run.Find<Level>();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->GetState(), Level::State::DragItem);
  if (!theirs.empty()) level->EnemyBoard()->RemoveAllItems();
  level->OurBoard()->RemoveAllItems();
  engine::Task<> fill = [](Level& l, std::string o, std::string e) -> engine::Task<> {
    if (!e.empty()) co_await l.EnemyBoard()->InitGameBoard(e, FactionSide::ENEMY_SIDE);
    co_await l.OurBoard()->InitGameBoard(o, FactionSide::OUR_SIDE);
  }(*level, ours, theirs);
  for (int i = 0; i < 600 && !fill.Done(); ++i) run.driver->Step();
  run.Do("wait 0.5");
}

MergeHero* Boss(GameRun& run) {
  for (const auto& ref : run.Find<Level>()->EnemyBoard()->Heroes())
    if (MergeHero* hero = ref.Get(); hero && hero->IsBoss()) return hero;
  return nullptr;
}

/// Whether the skill has struck this frame: its blast, volley, spell or flame is under way.
bool Striking(MergeHero& boss) {
  if (auto* dragon = dynamic_cast<Quorbel::FlameDragon*>(&boss)) return dragon->IsSkillActive();
  std::vector<engine::Ref<engine::ParticleSystem>>* effects = nullptr;
  if (auto* wide = dynamic_cast<Quorbel::WideRangeBoss*>(&boss)) effects = &wide->skillFX;
  if (auto* volley = dynamic_cast<Quorbel::MultipleSkillRanger*>(&boss)) effects = &volley->skillFX;
  if (auto* summoner = dynamic_cast<Quorbel::SummonMagician*>(&boss)) effects = &summoner->skillFX;
  if (!effects) return false;
  return std::any_of(effects->begin(), effects->end(), [](const auto& e) { return e && e->IsPlaying(); });
}

/// How far apart two trigger shapes are: below 0 they overlap.
float Gap(const engine::Collider& a, const engine::Collider& b) {
  const engine::WorldShape x = a.Shape(), y = b.Shape();
  return glm::distance(x.center, y.center) - x.radius - y.radius;
}

const engine::Collider& Body(const MergeHero& hero) { return *hero.Owner().Get<engine::SphereCollider>(); }

/// Where the skill reaches this frame, if it reaches by a trigger (the volley aims instead).
const engine::Collider* Reach(GameRun& run, MergeHero& boss) {
  if (auto* dragon = dynamic_cast<Quorbel::FlameDragon*>(&boss))
    return dragon->rangeCollider ? dragon->rangeCollider->Get<engine::SphereCollider>() : nullptr;
  if (auto* wide = dynamic_cast<Quorbel::WideRangeBoss*>(&boss)) {
    const auto skill = static_cast<size_t>(wide->SkillID());
    return skill < wide->SkillRange.size() ? wide->SkillRange[skill]->Get<engine::SphereCollider>() : nullptr;
  }
  for (Quorbel::DropObject* drop : run.World().FindObjectsOfType<Quorbel::DropObject>())
    if (drop->Owner().ActiveInHierarchy()) return drop->Owner().Get<engine::SphereCollider>();
  return nullptr;
}

/// One of the player's heroes over one skill: whether the skill reached it and
/// whether it was hurt.
struct Seen {
  engine::Ref<MergeHero> hero;
  int hp = 0;
  bool hurt = false;
  bool inside = false;  // well inside the reach, or aimed at, while the skill struck
  bool near = false;    // at least at the edge of the reach
};

/// Runs the fight on until the boss's first skill is over and its effects have
/// landed; what the skill did to each of the player's heroes. Nobody else may
/// hurt them meanwhile: the boss must stand alone on its side.
std::vector<Seen> WatchFirstSkill(GameRun& run, MergeHero& boss, const std::string& shots) {
  Level& level = *run.Find<Level>();
  std::vector<Seen> seen;
  for (const auto& ref : level.OurBoard()->Heroes()) seen.push_back({ref, ref->GetHpReal()});
  int frame = 0;
  while (frame++ < kFrameCap && !boss.IsInSkillMode() && level.IsFighting()) run.driver->Step();
  EXPECT_TRUE(boss.IsInSkillMode()) << boss.ID() << " never raged";
  int shot = 0;
  while (frame++ < kFrameCap && boss.State() == HeroState::RAGE) {
    if (!shots.empty() && frame % kShotEvery == 0)
      run.Do("shot " + shots + "/" + boss.ID() + "_" + std::to_string(10 + shot++) + ".png");
    run.driver->Step();
  }
  for (Seen& s : seen) s.hp = s.hero->GetHpReal();  // what came before the skill is not its doing
  auto* volley = dynamic_cast<Quorbel::MultipleSkillRanger*>(&boss);
  if (volley)
    for (Seen& s : seen)
      for (const auto& target : volley->Targets()) s.inside = s.near = s.near || target == s.hero;
  auto* wide = dynamic_cast<Quorbel::WideRangeBoss*>(&boss);
  auto* summoner = dynamic_cast<Quorbel::SummonMagician*>(&boss);
  // Who the reach takes in this frame: a blow strikes once, a flame burns while
  // it lasts, a meteor hurts whom it covers as it lands.
  auto classify = [&](const engine::Collider& reach, bool fresh) {
    for (Seen& s : seen) {
      if (fresh) s.inside = s.near = false;
      if (s.hp == 0) continue;  // dead before the skill began
      const float gap = Gap(reach, Body(*s.hero));
      s.inside |= gap < -kTouchSlack;
      s.near |= gap < kTouchSlack;
    }
  };
  bool struck = false;
  double over = -1;
  while (frame++ < kFrameCap && (over < 0 || level.FightTime() < over + kLandingTime)) {
    if (over < 0 && !boss.IsInSkillMode()) over = level.FightTime();
    const bool striking = Striking(boss);
    if (const engine::Collider* reach = volley ? nullptr : Reach(run, boss)) {
      if (summoner)
        classify(*reach, true);
      else if (striking && (!wide || !struck))
        classify(*reach, false);
    }
    struck |= striking;
    if (!shots.empty() && shot < kShots && frame % kShotEvery == 0)
      run.Do("shot " + shots + "/" + boss.ID() + "_" + std::to_string(10 + shot++) + ".png");
    run.driver->Step();
  }
  EXPECT_TRUE(struck) << boss.ID() << "'s skill never struck";
  EXPECT_GE(over, 0) << boss.ID() << "'s skill never ended";
  for (Seen& s : seen) s.hurt = s.hero->GetHpReal() < s.hp;
  return seen;
}

std::string ShotFolder() {
  const char* folder = std::getenv("QUORBEL_BOSS_SHOTS");
  if (!folder) return {};
  std::filesystem::create_directories(folder);
  return folder;
}

/// What kind of skill a boss has.
std::string Kind(MergeHero& boss) {
  if (dynamic_cast<Quorbel::WideRangeBoss*>(&boss)) return "blast";
  if (dynamic_cast<Quorbel::MultipleSkillRanger*>(&boss)) return "volley";
  if (dynamic_cast<Quorbel::SummonMagician*>(&boss)) return "meteor";
  if (dynamic_cast<Quorbel::FlameDragon*>(&boss)) return "flame";
  return "none";
}

TEST(BossFights, EveryBossLevelsBossGetsItsSkillOffInANormalFight) {
  // The player's likely board on each boss level (melee in front): the heroes a
  // player who won every level so far and bought whatever they could afford
  // would own; and a board a rank stronger, which kills the boss sooner.
  const struct {
    int level;
    const char* kind;
    const char* ours;
  } cases[] = {
      {10, "blast", "M2|13_M1|12_R2|8_R0|7"},
      {10, "blast", "M3|13_M2|12_R3|8_R1|7"},
      {15, "volley", "M3|13_M0|12_R3|8"},
      {15, "volley", "M4|13_M1|12_R4|8"},
      {20, "meteor", "M3|13_M2|12_M0|14_R3|8_R2|7"},
      {20, "meteor", "M4|13_M3|12_M1|14_R4|8_R3|7"},
      {25, "flame", "M4|13_M0|12_R3|8_R2|7_R1|9_R0|3"},
      {25, "flame", "M5|13_M1|12_R4|8_R3|7_R2|9_R1|3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " against " + c.ours);
    Install install;
    GameRun run(install);
    ASSERT_TRUE(run.WaitForStart());
    OpenLevel(run, c.level, c.ours);
    Level& level = *run.Find<Level>();
    int bosses = 0;
    for (const auto& ref : level.EnemyBoard()->Heroes()) bosses += ref->IsBoss();
    EXPECT_EQ(bosses, 1);
    MergeHero* boss = Boss(run);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(Kind(*boss), c.kind);
    level.StartFight();
    int strikes = 0;
    bool striking = false;
    for (int frame = 0; frame < kFrameCap && level.IsFighting(); ++frame) {
      run.driver->Step();
      const bool now = !boss->IsDead() && boss->State() == HeroState::TRIGGER_SKILL && Striking(*boss);
      strikes += now && !striking;
      striking = now;
    }
    EXPECT_FALSE(level.IsFighting()) << "the fight ends";
    EXPECT_GE(strikes, 1) << boss->ID() << " never got its skill off; the fight lasted " << level.FightTime() << " s";
  }
}

TEST(BossFights, EachSkillHurtsExactlyWhomItReaches) {
  // Each boss stands alone on its level, against a spread board of weak heroes
  // (so that the boss lives to use its skill): some of them within the
  // skill's reach, some plainly out of it.
  const struct {
    int level;
    const char* ours;
  } cases[] = {
      {10, "M0|13_M0|11_M0|15_R0|1_R0|5_R0|3"},         // the blast round the gorilla, not the back corners
      {15, "M0|11_M0|12_M0|13_M0|14_M0|15_R0|1_R0|5"},  // the three nearest get an arrow
      {20, "M0|13_R0|11_R0|15_R0|1_R0|5"},              // the meteor on the target, not on the corners
      {25, "M0|13_M0|11_M0|15_R0|1_R0|5"},              // the flame in front of the owl
  };

  const std::string shots = ShotFolder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Install install;
    GameRun run(install);
    ASSERT_TRUE(run.WaitForStart());
    OpenLevel(run, c.level, c.ours);
    ASSERT_EQ(run.Find<Level>()->EnemyBoard()->Heroes().size(), 1u);
    MergeHero* boss = Boss(run);
    ASSERT_NE(boss, nullptr);
    run.Find<Level>()->StartFight();
    const std::vector<Seen> seen = WatchFirstSkill(run, *boss, shots);
    int reached = 0, spared = 0;
    for (const Seen& s : seen) {
      const std::string who = s.hero->ID() + " on " + std::to_string(s.hero->Row() + s.hero->Col() * 5 + 1);
      if (s.hurt) EXPECT_TRUE(s.near) << who << " was hurt out of reach";
      if (s.inside) EXPECT_TRUE(s.hurt) << who << " was in reach and spared";
      reached += s.hurt;
      spared += !s.near;
    }
    EXPECT_GT(reached, 0) << "the skill hurt somebody";
    EXPECT_GT(spared, 0) << "and the fixture leaves somebody out of reach";
  }
}

}  // namespace
}  // namespace content_test
