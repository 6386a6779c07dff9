// The Morse keyboard: signals make a letter, a short pause closes it and a long
// one drops the word; the log's view of the word gives no letter away.
#include "core/cheats/morse_entry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Tervalo::GameFramework::MorseEntry;
using Tervalo::GameFramework::MorseTranslator;

// Plays signals and silences into the Morse keyboard in steps of one frame, because the entry
// learns of passing time only through Tick. The table checks the word left at the end, the next
// test measures when a letter closes and when the word is dropped, and the last two cover the
// masked word and the translator alone.
constexpr float kFrame = 1 / 60.0f;

// One step of the player: a signal, or a pause of some seconds.
struct Key {
  char signal = 0;  // '.' or '-'; 0: a pause
  float pause = 0;
};

// One tick follows a signal, then the pause runs in whole frames: {'.', 0.5f} is one signal and
// about 31 ticks. The steps Tick returns are ignored here, so a dropped word shows only in the
// final text.
std::string Type(MorseEntry& entry, const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (key.signal) {
      entry.AddSignal(key.signal);
      entry.Tick(kFrame);
    }
    for (float t = 0; t < key.pause; t += kFrame) entry.Tick(kFrame);
  }
  return entry.Word();
}

struct Case {
  const char* name;
  std::vector<Key> keys;
  std::string word;
};

TEST(MorseEntry, TypesLettersBetweenPausesAndDropsTheWordAfterALongOne) {
  const Case cases[] = {
      {"four quick dots, then a pause", {{'.'}, {'.'}, {'.'}, {'.', 1.0f}}, "h"},
      {"a dot, a pause, a dash", {{'.', 0.5f}, {'-', 0.5f}}, "et"},
      {"the same with 3 s of silence after it", {{'.', 0.5f}, {'-', 3.1f}}, ""},
      {"dashes and dots of the phrase", {{'-'}, {'-'}, {'.'}, {'.', 0.5f}, {'-'}, {'-'}, {'-', 0.5f}}, "zo"},
      {"a code that is no letter",
       {{'.'}, {'.'}, {'.'}, {'.'}, {'.'}, {'.', 0.5f}},
       std::string(1, MorseTranslator::EMPTY)},
  };
  for (const Case& c : cases) {
    MorseEntry entry;
    EXPECT_EQ(Type(entry, c.keys), c.word) << c.name;
  }
}

TEST(MorseEntry, ALetterClosesAfterItsPauseAndTheWordOnlyAfterTheLongOne) {
  MorseEntry entry;
  EXPECT_TRUE(entry.IsIdle());
  EXPECT_EQ(entry.Tick(kFrame), MorseEntry::Step::None);
  entry.AddSignal('-');
  MorseEntry::Step step = MorseEntry::Step::None;
  float waited = 0;
  // The tick that closes the letter is counted too, since the increment runs before the condition
  // is tested again.
  for (; step == MorseEntry::Step::None; waited += kFrame) step = entry.Tick(kFrame);
  EXPECT_EQ(step, MorseEntry::Step::Letter);
  // Time moves in whole frames, so a timer may be noticed up to a frame late; the rest of the
  // margin absorbs float rounding.
  EXPECT_NEAR(waited, MorseEntry::SIGNAL_TIMER, kFrame * 1.5f);
  // The step must go back to None or the loop would not run. The waited time carries on, because
  // the long pause is measured from the last signal and not from the closed letter.
  for (step = MorseEntry::Step::None; step == MorseEntry::Step::None; waited += kFrame) step = entry.Tick(kFrame);
  EXPECT_EQ(step, MorseEntry::Step::Reset);
  EXPECT_NEAR(waited, MorseEntry::RESET_TIMER, kFrame * 1.5f);
  EXPECT_TRUE(entry.IsIdle());
}

TEST(MorseEntry, TheLogsViewOfTheWordShowsNoLetter) {
  MorseEntry entry;
  Type(entry,
       {{'-'}, {'-'}, {'.'}, {'.', 0.5f}, {'-'}, {'-'}, {'-', 0.5f}, {'.'}, {'.'}, {'.'}, {'.'}, {'.'}, {'.', 0.5f}});
  // Two letters give two stars, and the six dots, which are no letter, give the question mark.
  EXPECT_EQ(entry.MaskedWord(), "**?");
}

TEST(MorseTranslator, ReadsLatinLettersAndNothingElse) {
  const MorseTranslator translator;
  EXPECT_EQ(translator.TranslateMorse(".-"), 'a');
  EXPECT_EQ(translator.TranslateMorse("--.."), 'z');
  EXPECT_EQ(translator.TranslateMorse("-.--"), 'y');
  for (const char* none : {"", ".----", "......", "x"})
    EXPECT_TRUE(MorseTranslator::IsEmpty(translator.TranslateMorse(none))) << none;
}

}  // namespace
