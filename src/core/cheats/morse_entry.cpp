#include "core/cheats/morse_entry.h"

namespace Tervalo::GameFramework {

void MorseEntry::AddSignal(char signal) {
  morseSignal += signal;
  ticker = 0;
}

MorseEntry::Step MorseEntry::Tick(float dt) {
  if (ticker >= RESET_TIMER) return Step::None;
  ticker += dt;
  if (ticker >= SIGNAL_TIMER && !morseSignal.empty()) {
    // A code that is no letter adds EMPTY, so that this word can no longer match.
    resultWord += translator.TranslateMorse(morseSignal);
    morseSignal.clear();
    return Step::Letter;
  }
  if (ticker >= RESET_TIMER) {
    resultWord.clear();
    morseSignal.clear();
    return Step::Reset;
  }
  return Step::None;
}

std::string MorseEntry::MaskedWord() const {
  std::string masked;
  for (char c : resultWord) masked += MorseTranslator::IsEmpty(c) ? '?' : '*';
  return masked;
}

}  // namespace Tervalo::GameFramework
