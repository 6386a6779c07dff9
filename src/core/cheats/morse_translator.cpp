/*
 * Fills a dictionary from the code table once per translator and looks up one letter at a time.
 */
#include "core/cheats/morse_translator.h"

#include <array>

namespace Tervalo::GameFramework {

namespace {

// 'a' to 'z', in order.
constexpr std::array<std::string_view, 26> kCodes{
    ".-", "-...", "-.-.", "-..",  ".",   "..-.", "--.", "....", "..",   ".---", "-.-",  ".-..", "--",
    "-.", "---",  ".--.", "--.-", ".-.", "...",  "-",   "..-",  "...-", ".--",  "-..-", "-.--", "--..",
};

}  // namespace

MorseTranslator::MorseTranslator() {
  // The position in the table decides the letter: index 2, "-.-.", becomes 'c'. Reordering the
  // table would change the letters.
  for (size_t i = 0; i < kCodes.size(); ++i) dictionary.emplace(std::string(kCodes[i]), static_cast<char>('a' + i));
}

char MorseTranslator::TranslateMorse(std::string_view morseWord) const {
  // "..." gives 's', while a code outside the table gives EMPTY.
  const auto found = dictionary.find(morseWord);
  return found == dictionary.end() ? EMPTY : found->second;
}

}  // namespace Tervalo::GameFramework
