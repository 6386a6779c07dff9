/*
 * Sets up a complete battle without a screen and steps it by hand, so that tests can fill boards,
 * drag heroes and run fights. The constructor creates the engine systems, reads fixed rows from
 * fixture files, registers code-built templates in place of prefabs, then wires hub, level,
 * boards, bars and flow together and leaves the level ready for dragging. After that a test
 * typically calls Place, perhaps Drag, then Fight. Time moves only through world->Step, and the
 * flow driver passes each of those frames on to the level.
 */
#include "battle/battle_world.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "battle/board/board_item.h"
#include "battle/bosses/flame_dragon.h"
#include "battle/bosses/multiple_skill_ranger.h"
#include "battle/bosses/summon_magician.h"
#include "battle/bosses/wide_range_boss.h"
#include "battle/heroes/melee_hero.h"
#include "battle/heroes/model_script.h"
#include "battle/heroes/ranged_hero.h"
#include "battle/items/arrow.h"
#include "battle/items/drop_object.h"
#include "battle/pool/vfx_base.h"
#include "data/master/master_csv.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/asset_manager.h"

namespace battle_test {

using namespace Quorbel;

// ---- the log ----------------------------------------------------------------------------

CapturedLog::CapturedLog() {
  // The sink captures this, so the capture must stay at one address for as long as it is
  // installed. The former sink is kept and put back by the destructor, which means nested captures
  // have to end in reverse order of creation.
  previous = engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
}
CapturedLog::~CapturedLog() { engine::SetLogSink(std::move(previous)); }
bool CapturedLog::Has(std::string_view text) const { return Count(text) > 0; }
// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
int CapturedLog::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// ---- bars ---------------------------------------------------------------------------------

HeroHPBar* FakeBars::GetHPBar(bool) {
  // Each call makes a new bar and records it in made, so a test can inspect the bars the battle
  // asked for.
  FakeHPBar& bar = world.CreateObject("HPBar").Add<FakeHPBar>();
  made.emplace_back(bar);
  return &bar;
}

HeroHPBar* FakeBars::GetBossHPBar(const std::string&) {
  FakeHPBar& bar = world.CreateObject("BossHPBar").Add<FakeHPBar>();
  bar.boss = true;
  made.emplace_back(bar);
  return &bar;
}

HeroGoldBar* FakeBars::GetGoldBar() {
  FakeGoldBar& bar = world.CreateObject("GoldBar").Add<FakeGoldBar>();
  gold.emplace_back(bar);
  return &bar;
}

// The downcast holds because both HP bar getters above hand out nothing but FakeHPBar. A returned
// bar is only counted, not destroyed or reused, so a second return of the same bar shows up as 2.
void FakeBars::ReturnHPBar(bool, HeroHPBar& bar) { ++static_cast<FakeHPBar&>(bar).returned; }
void FakeBars::ReturnGoldBar(HeroGoldBar&) {}

// ---- the flow -------------------------------------------------------------------------------

void FlowDriver::Update(float dt) {
  if (Quorbel::Level* l = level.Get()) l->UpdateLevel(dt);
}

void FlowDriver::FixedUpdate(float dt) {
  if (Quorbel::Level* l = level.Get()) l->FixedUpateLevel(dt);
}

// ---- templates --------------------------------------------------------------------------------

namespace {

// The level's own geometry: seats of 2 x 2 units, the boards meeting at z = 0,
// and bodies and reaches of the sizes the game's templates give them.
constexpr int kSeat = 2;
// A body is 1.4 units across on a 2-unit seat, which leaves 0.6 between heroes standing on
// neighbouring seats.
constexpr float kBodyRadius = 0.7f;

/// A source that hands the hub the same database the battle reads.
class RowsSource final : public HeroDatabaseSource {
 public:
  explicit RowsSource(std::shared_ptr<const HeroDatabase> rows) : rows(std::move(rows)) {}
  engine::Task<std::shared_ptr<const HeroDatabase>> LoadOnline() override { co_return rows; }
  std::shared_ptr<const HeroDatabase> Build(const std::vector<uint8_t>&) override { return nullptr; }

 private:
  std::shared_ptr<const HeroDatabase> rows;
};

// The path is relative, so the tests must run from the directory that contains tests/. A file that
// can't be opened gives an empty string here, not an error.
std::string ReadFixture(const char* file) {
  std::ifstream in(std::string("tests/battle/fixtures/") + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The battle tests' own hero and group rows (tests/battle/fixtures): the
/// campaign's tables are retuned freely, these stay put.
std::shared_ptr<Data::MemoryDatabase> ReadFixtureTables() {
  auto heroes = Data::ReadCharacterCsv(ReadFixture("heroes.csv"), "heroes.csv");
  auto groups = Data::ReadGroupCsv(ReadFixture("groups.csv"), "groups.csv");
  // Both lists are put in ID order before the tables take them over. std::sort isn't stable, so
  // rows sharing an ID may lose their file order.
  std::sort(heroes.begin(), heroes.end(), [](auto& a, auto& b) { return a.ID < b.ID; });
  std::sort(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.ID < b.ID; });
  return std::make_shared<Data::MemoryDatabase>(std::make_shared<Data::Tables::CharacterDataTable>(std::move(heroes)),
                                                std::make_shared<Data::Tables::GroupDataTable>(std::move(groups)));
}

/// The body every hero shares: a collider on the hero's own object, a model
/// child with the clips and the event relay, and the points arrows aim at.
template <class Hero>
Hero& BuildHero(engine::GameObject& root, const char* controller) {
  Hero& hero = root.Add<Hero>();
  auto& body = root.Add<engine::SphereCollider>();
  // Raising the centre by the radius rests the sphere on the ground: it spans heights 0 to 1.4.
  body.radius = kBodyRadius;
  body.center = {0, kBodyRadius, 0};
  engine::GameObject& model = root.CreateChild("model");
  model.Add<engine::Animator>().UseController(controller);
  model.Add<engine::MeshRenderer>();  // draws nothing, but shows the hit flash
  model.Add<ModelScript>().mergeHero = &hero;
  hero.bodyHero = &model;
  engine::GameObject& hit = root.CreateChild("hit");
  hit.transform.localPosition = {0, 0.8f, 0};
  hero.hitPoint = &hit;
  engine::GameObject& health = root.CreateChild("health");
  health.transform.localPosition = {0, 1.6f, 0};
  hero.healthPoint = &health;
  return hero;
}

engine::GameObject& RangeChild(engine::GameObject& root, const char* name, float radius, glm::vec3 at) {
  engine::GameObject& range = root.CreateChild(name);
  range.transform.localPosition = at;
  range.Add<engine::SphereCollider>().radius = radius;
  range.SetActive(false);
  return range;
}

// Points are laid out from the left in steps of 0.2: x is -0.2, 0 and 0.2 for three arrows. A
// single point therefore sits at -0.2, not on the centre line.
void AddArrowPoints(RangedHero& hero, engine::GameObject& root, int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject& point = root.CreateChild("arrow" + std::to_string(i));
    point.transform.localPosition = {0.2f * static_cast<float>(i) - 0.2f, 0.9f, 0.3f};
    hero.arrowPoint.emplace_back(point);
  }
}

// The order of the tests matters: BR0 and BR1 must be matched before the general BR prefix, which
// would otherwise claim them, and bosses come before the group check. A row that matches nothing,
// whatever its group, becomes a melee hero.
engine::Template HeroTemplate(const Data::CharacterData& row) {
  const std::string id = row.ID;
  if (id.starts_with("BM"))
    return [](engine::GameObject& root) {
      auto& boss = BuildHero<WideRangeBoss>(root, "boss_melee");
      boss.SkillRange.emplace_back(RangeChild(root, "range0", 3.0f, {0, 0.5f, 0}));
      boss.SkillRange.emplace_back(RangeChild(root, "range1", 4.0f, {0, 0.5f, 0}));
    };
  if (id == "BR0")
    return [](engine::GameObject& root) {
      auto& boss = BuildHero<MultipleSkillRanger>(root, "boss_ranged");
      AddArrowPoints(boss, root, 1);
    };
  if (id == "BR1")
    return [](engine::GameObject& root) {
      auto& boss = BuildHero<SummonMagician>(root, "boss_ranged");
      AddArrowPoints(boss, root, 1);
      boss.summonObjects = {SummonObjectType::Meteor, SummonObjectType::Meteor_1};
    };
  if (id.starts_with("BR"))
    return [](engine::GameObject& root) {
      // The flame sphere hangs on the model child, not the root. With radius 2.5 and its centre 3
      // units ahead, it covers 0.5 to 5.5 units in front of the body.
      auto& boss = BuildHero<FlameDragon>(root, "boss_ranged");
      AddArrowPoints(boss, root, 1);
      // The flame's reach turns with the body: a ball of fire in front of it.
      boss.rangeCollider = &RangeChild(*boss.bodyHero, "flame", 2.5f, {0, 0.5f, 3.0f});
    };
  if (row.Group == "G1") {
    // Chicks shoot one arrow, frogs two, the rest three.
    const int points = id == "R0" ? 1 : id == "R1" ? 2 : 3;
    // The count is captured by value because the template runs after this function has returned.
    return [points](engine::GameObject& root) {
      auto& hero = BuildHero<RangedHero>(root, "hero_ranged");
      AddArrowPoints(hero, root, points);
    };
  }
  return [](engine::GameObject& root) { BuildHero<MeleeHero>(root, "hero_melee"); };
}

void BuildEffect(engine::GameObject& root) {
  auto& particles = root.Add<engine::ParticleSystem>();
  particles.settings.duration = 0.2f;
  particles.settings.playOnEnable = false;
  root.Add<VFXParticleSystem>().mainParticles = &particles;
}

// A body of radius 0.7 on an adjacent seat overlaps the reach, since 1.6 + 0.7 = 2.3 exceeds the 2
// units between them. One on a diagonal seat, about 2.83 away, stays outside.
void BuildDrop(engine::GameObject& root) {
  auto& drop = root.Add<DropObject>();
  auto& reach = root.Add<engine::SphereCollider>();
  reach.radius = 1.6f;  // the seats beside the one it falls on, 2 units away, are within reach
  reach.center = {0, kBodyRadius, 0};
  drop.display = &root.CreateChild("display");
}

}  // namespace

// Names in missing are written without the "Prefabs/" prefix and are left unregistered, so a test
// can see what the battle does when a template can't be found. Hero IDs without a row are skipped.
void RegisterTemplates(engine::Assets& assets, const MasterRows& rows, const std::vector<std::string>& heroIds,
                       const std::vector<std::string>& missing) {
  auto add = [&](const std::string& name, engine::Template build) {
    if (std::find(missing.begin(), missing.end(), name) == missing.end())
      assets.RegisterTemplate("Prefabs/" + name, std::move(build));
  };
  for (const std::string& id : heroIds)
    if (auto row = rows.Character(id)) add(id, HeroTemplate(*row));
  // These loops cast plain indices to the enums, so the enum values must run without gaps from 0
  // up to their count.
  for (int i = 0; i < kRangerArrowCount; ++i)
    add(std::string(PoolName(static_cast<RangerArrow>(i))), [](engine::GameObject& root) { root.Add<Arrow>(); });
  for (int i = 0; i < kSummonObjectTypeCount; ++i)
    add(std::string(PoolName(static_cast<SummonObjectType>(i))), BuildDrop);
  for (int i = 0; i < kVFXCount; ++i) add(std::string(PoolName(static_cast<VFX>(i))), BuildEffect);
}

// ---- the world ------------------------------------------------------------------------------------

BattleWorld::BattleWorld(BattleOptions options) {
  images = std::make_unique<engine::ImageStore>();
  assets = std::make_unique<engine::Assets>(engine::Assets::DefaultRoot(), *images);
  // The world is given raw pointers to the stores, which stay owned by this object and must
  // outlive their use by the world.
  world = std::make_unique<engine::World>(options.seed);
  world->Provide(images.get());
  world->Provide(assets.get());
  animators = std::make_unique<engine::AnimatorSystem>(*world);
  tweens = std::make_unique<engine::Tweener>(*world);
  particles = std::make_unique<engine::ParticleRunner>(*world);
  contacts = std::make_unique<engine::ContactSystem>(*world);
  clips = std::make_unique<engine::ClipLibrary>();
  std::string fault;
  if (!clips->LoadFolder(*assets, "clips", &fault)) engine::LogError("clips: " + fault);
  world->Provide(clips.get());

  const auto database = ReadFixtureTables();
  std::vector<std::string> ids;
  for (const Data::CharacterData& row : database->CharacterDataTable().All()) ids.push_back(row.ID);
  rows = std::make_shared<DatabaseRows>(database);
  world->Provide<MasterRows>(rows.get());
  RegisterTemplates(*assets, *rows, ids, options.missingTemplates);

  engine::GameObject& services = world->CreateObject("Services");
  services.Add<Tervalo::GameFramework::AssetManager>();
  hub = &services.Add<GameMaster>();
  // Hub and battle share the same rows object: the world provides it directly, and the hub loads
  // it through this source. The source must be connected before InitDBAndHerosInfo runs.
  source = std::make_unique<RowsSource>(rows);
  GameMaster::Ports ports;
  ports.databaseSource = source.get();
  hub->Connect(ports, AppSettings{});
  hub->Run(hub->InitDBAndHerosInfo());
  hub->GetUserProfile().SetCurrentLevel(options.levelIndex);
  hub->GetUserProfile().SetAlliesFormations("");  // the tests fill the boards themselves
  hub->SetActiveEffect(options.effects);

  engine::GameObject& levelObject = world->CreateObject("Level");
  level = &levelObject.Add<Quorbel::Level>();
  pool = &world->CreateObject("GamePool").Add<GamePool>();
  level->gamePool = pool;
  const Tervalo::GameFramework::Prefab tile{"Tile", [](engine::GameObject& root) { root.Add<BoardItem>(); }};
  enemy = &levelObject.CreateChild("EnemyBoard").Add<FactionBoard>();
  ours = &levelObject.CreateChild("OurBoard").Add<FactionBoard>();
  enemy->tileTemplate = tile;
  ours->tileTemplate = tile;
  level->factionBoard = enemy;
  level->factionBoardOur = ours;
  bars = std::make_unique<FakeBars>(*world);
  // Without the option the level gets no bar provider at all, although bars itself still exists.
  if (options.bars) level->SetHeroBars(bars.get(), level);
  flow = &world->CreateObject("Flow").Add<FlowDriver>();
  flow->level = level;
  level->SetGame(flow);
  // levelIndex counts from 0 and the level number from 1, so index 0 is level 1.
  level->SetLevelNumber(options.levelIndex + 1);
  // Five seats across and three deep make each board 10 by 6 units. Sizes, boards and tile
  // templates all have to be in place before SetUpBoards.
  level->boardWidth = 5 * kSeat;
  level->boardHigh = 3 * kSeat;
  level->boardMidSperate = 0;
  level->SetUpBoards();
  level->BeginLevel(false);
  level->SetState(Quorbel::Level::State::DragItem);
  Frames(2);
}

BattleWorld::~BattleWorld() {
  // Objects go first, while the systems still exist. The systems go next, since each was built on
  // a reference to the world, and the world itself goes last.
  world->DestroyAll();
  contacts.reset();
  particles.reset();
  tweens.reset();
  animators.reset();
  world.reset();
}

void BattleWorld::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) world->Step(dt);
}

// The condition is checked before each step and once more after the last, so one that already
// holds costs no frames, and a limit of 0 still gets a check. False means the frames ran out.
bool BattleWorld::RunUntil(const std::function<bool()>& done, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    world->Step(dt);
  }
  return done();
}

void BattleWorld::Place(const std::string& ourFormation, const std::string& enemyFormation) {
  // The lambda captures nothing on purpose: its parameters live in the coroutine frame, while
  // captures would die with the temporary lambda at the end of this statement. The strings are
  // taken by value for the same reason.
  engine::Task<> fill = [](BattleWorld& self, std::string o, std::string e) -> engine::Task<> {
    co_await self.enemy->InitGameBoard(std::move(e), FactionSide::ENEMY_SIDE);
    co_await self.ours->InitGameBoard(std::move(o), FactionSide::OUR_SIDE);
  }(*this, ourFormation, enemyFormation);
  RunUntil([&] { return fill.Done(); }, 600);
}

// True means the fight was decided, for either side; the caller reads flow->outcome to learn
// which. False means it was still open after maxFrames.
bool BattleWorld::Fight(int maxFrames, float dt) {
  level->StartFight();
  return RunUntil([&] { return flow->outcome.has_value(); }, maxFrames, dt);
}

// Imitates a player's drop: the hero is moved to the target seat's position and then released, and
// the board decides whether that is a move, a merge or a refusal. An empty starting seat gives
// MERGE_FAIL without touching the board.
MERGE_RESULT BattleWorld::Drag(int from, int to) {
  MergeHero* hero = HeroOn(*ours, from);
  if (!hero) return MERGE_RESULT::MERGE_FAIL;
  hero->Owner().transform.SetPosition(
      ours->GetPositionByRowCol(ours->Grid().FromSeatNumber(to).row, ours->Grid().FromSeatNumber(to).col));
  return Await(ours->UnSelectMergeItem(engine::Ref<MergeHero>(hero)));
}

MergeHero* BattleWorld::HeroOn(FactionBoard& board, int seat) {
  const Seat at = board.Grid().FromSeatNumber(seat);
  return board.GetHeroByRowCol(at.row, at.col);
}

}  // namespace battle_test
