// One letter of Morse code: the International code of the 26 Latin letters,
// written with '.' and '-', each read as its lower-case letter. There are no
// digits and no punctuation: any other code reads as `EMPTY`.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tervalo::GameFramework {

class MorseTranslator {
 public:
  static constexpr char DOT = '.';
  static constexpr char DASH = '-';
  static constexpr char EMPTY = '\0';

  MorseTranslator();

  /// The letter of one code, or `EMPTY` for a code that is no letter.
  char TranslateMorse(std::string_view morseWord) const;
  static bool IsEmpty(char c) { return c == EMPTY; }

 private:
  std::map<std::string, char, std::less<>> dictionary;
};

}  // namespace Tervalo::GameFramework
