// The hidden Morse keyboard of the settings popup: signals (dots and dashes)
// come in from two switches, a short silence closes a letter and a long one
// drops the word. The word is offered to `matches` after every letter.
//
//   idle            -> a signal -> typing a letter
//   typing a letter -> 0.45 s of silence -> between letters (the letter is read)
//   between letters -> 3 s since the last signal -> idle (the word is dropped)
#pragma once

#include <functional>
#include <string>

#include "core/cheats/morse_translator.h"

namespace Tervalo::GameFramework {

class MorseEntry {
 public:
  static constexpr float SIGNAL_TIMER = 0.45f;  // seconds of silence that end a letter
  static constexpr float RESET_TIMER = 3.0f;    // seconds of silence that drop the word

  enum class Step { None, Letter, Reset };

  void AddSignal(char signal);
  /// Moves the clock on by `dt` seconds; what happened in that step.
  Step Tick(float dt);

  const std::string& Signal() const { return morseSignal; }
  const std::string& Word() const { return resultWord; }
  bool IsIdle() const { return ticker >= RESET_TIMER; }

  /// What the log says of the word: one mark a letter, so that the log never
  /// gives the phrase away ('?' for a code that is no letter).
  std::string MaskedWord() const;

 private:
  MorseTranslator translator;
  std::string morseSignal;
  std::string resultWord;
  float ticker = RESET_TIMER;  // seconds since the last signal
};

}  // namespace Tervalo::GameFramework
