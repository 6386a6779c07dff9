// Seals and opens the encrypted form of the save: AES-256-GCM with a fresh
// random nonce for every write, so that no two files share a nonce under the
// key. The key is derived from the save password once, when the cipher is
// made: make one per run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class SaveCipher {
 public:
  /// `password` is the decoded save password; `salt` ties the key to the app
  /// (its package id). Derivation takes a few milliseconds.
  SaveCipher(std::string_view password, std::string_view salt);
  ~SaveCipher();
  SaveCipher(const SaveCipher&) = delete;
  SaveCipher& operator=(const SaveCipher&) = delete;

  /// The file's bytes: a header, the nonce, the ciphertext and the tag.
  /// Nullopt only when the crypto library fails (no randomness, say).
  std::optional<std::string> Seal(std::string_view plaintext) const;
  /// The plaintext; nullopt, with the reason in `error`, for bytes that are not
  /// a sealed save or were sealed under another key or have been changed.
  std::optional<std::string> Open(std::string_view sealed, std::string* error = nullptr) const;

  /// Whether `bytes` start as a sealed save does (the form a file has).
  static bool LooksSealed(std::string_view bytes);

 private:
  static constexpr size_t kKeySize = 32;
  unsigned char key[kKeySize];
};
