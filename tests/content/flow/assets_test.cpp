// Everything the game can ask for by name is there and loads: every sound it
// plays, every picture of the catalogue, every model file and every effect.
// A failure names what is missing or broken.
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/support/game_run.h"
#include "engine/audio/audio.h"
#include "engine/particles/effect_library.h"
#include "engine/render/model_library.h"
#include "framework/sound/sound_names.h"

namespace content_test {
namespace {

using Sounds = Tervalo::GameFramework::SoundNames;

// Starts one game and uses its assets and audio to look up what can be asked for by name. Sounds
// come from a list kept by hand, pictures from the catalogue's entries, and models and effects
// from walking their folders, so a new picture, model or effect is covered without touching the
// test. Most checks are non-fatal, so one run can report several broken items.
TEST(Assets, EverythingTheGameCanAskForLoads) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.started);
  engine::Assets& assets = run.driver->Game().Assets();
  engine::Audio& audio = run.driver->Game().Audio();

  // Each name is paired with the database it is looked up in, and a sound added to the game is
  // checked only once it is listed here. The wheel's loop is the one entry sought among the music.
  const std::pair<std::string_view, std::string_view> sounds[] = {
      {Sounds::kSfxDatabase, Sounds::SFX_BUTTON_CLICK},
      {Sounds::kSfxDatabase, Sounds::SFX_GET_COINS},
      {Sounds::kSfxDatabase, Sounds::SFX_SELECT_HERO},
      {Sounds::kSfxDatabase, Sounds::SFX_UN_SELECT_HERO},
      {Sounds::kSfxDatabase, Sounds::SFX_MERGE_SOUND_1},
      {Sounds::kSfxDatabase, Sounds::SFX_MERGE_FAIL},
      {Sounds::kSfxDatabase, Sounds::SFX_HERO_APPEAR},
      {Sounds::kSfxDatabase, Sounds::SFX_BUY_HERO},
      {Sounds::kSfxDatabase, Sounds::SFX_BATTLE_START},
      {Sounds::kSfxDatabase, Sounds::SFX_WIN},
      {Sounds::kSfxDatabase, Sounds::SFX_LOSE},
      {Sounds::kSfxDatabase, Sounds::SFX_MELEE_ATTACK},
      {Sounds::kSfxDatabase, Sounds::SFX_SWORD_HIT_1},
      {Sounds::kSfxDatabase, Sounds::SFX_BOW_SHOT},
      {Sounds::kSfxDatabase, Sounds::SFX_BOW_HIT},
      {Sounds::kSfxDatabase, Sounds::SFX_CHEST_APPEAR},
      {Sounds::kSfxDatabase, Sounds::SFX_CHEST_START},
      {Sounds::kSfxDatabase, Sounds::SFX_CHEST_OPEN},
      {Sounds::kSfxDatabase, Sounds::SFX_COLLECT_REWARDGOLD},
      {Sounds::kSfxDatabase, Sounds::SFX_COLLECT_REWARDHERO},
      {Sounds::kSfxDatabase, Sounds::SFX_UNLOCK_NEW_CARD},
      {Sounds::kMusicDatabase, Sounds::M_WHEEL_SPIN_LOOP},
      {Sounds::kSfxDatabase, Sounds::SFX_BUTTON_BATTLE},
      {Sounds::kSfxDatabase, Sounds::SFX_WIZZARD_SHOT},
      {Sounds::kSfxDatabase, Sounds::SFX_WIZZARD_HIT},
  };
  for (const auto& [database, name] : sounds) {
    const engine::SoundDatabase* found = audio.Database(database);
    // Fatal, since the database is dereferenced on the next line.
    ASSERT_NE(found, nullptr) << "no sound database " << database;
    EXPECT_TRUE(found->Has(name)) << "no sound " << name << " in " << database;
  }

  std::ifstream catalogue(assets.Root() / "catalogue.json");
  // A catalogue without this key yields null, which counts as empty and is caught by the next
  // check; text that is not JSON throws and fails the test.
  const auto sprites = nlohmann::json::parse(catalogue)["sprites"];
  ASSERT_FALSE(sprites.empty());
  for (const auto& [address, entry] : sprites.items())
    EXPECT_NE(assets.SpriteNow(address), nullptr) << "the picture " << address << " does not load";

  engine::ModelLibrary models(assets);
  int modelFiles = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets.Root() / "models")) {
    if (file.path().extension() != ".json") continue;
    // The library takes paths relative to the asset root with forward slashes on every platform,
    // such as models/bosses/bull.json.
    const std::string path = std::filesystem::relative(file.path(), assets.Root()).generic_string();
    std::string error;
    EXPECT_TRUE(models.Load(path, &error)) << path << ": " << error;
    ++modelFiles;
  }
  // Guards against a folder that is nearly empty, where the loop would pass with little checked.
  // Files that failed to load are counted too, and 40 is not enough: it takes 41.
  EXPECT_GT(modelFiles, 40);

  engine::EffectLibrary effects;
  std::string error;
  ASSERT_TRUE(effects.LoadFolder(assets, "effects", &error)) << error;
  // An effect is found by its file name without the extension. Every entry directly in the folder
  // must be a known effect, so a stray file here fails the test.
  for (const auto& file : std::filesystem::directory_iterator(assets.Root() / "effects"))
    EXPECT_NE(effects.Find(file.path().stem().string()), nullptr) << "the effect " << file.path().filename();
}

}  // namespace
}  // namespace content_test
