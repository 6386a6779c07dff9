/*
 * Turns a plaintext into one self-contained byte string and back, using a key derived once in the
 * constructor. Seal lays out header, nonce, ciphertext and tag in that order, and Open walks the
 * same layout, so a change to one needs the same change in the other. Both only read the key, and
 * both report failure through an empty optional.
 */
#include "core/save/save_cipher.h"

#include <algorithm>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// "QSV" and a format number: the header is also authenticated with the data.
constexpr std::string_view kHeader{"QSV\x01", 4};
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// The count is an input to the key: with another value, files sealed before would no longer open.
constexpr int kKdfIterations = 20000;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

SaveCipher::SaveCipher(std::string_view password, std::string_view salt) {
  // PBKDF2 cannot fail for these sizes but for an out-of-memory library; a zero
  // key then at least fails every open loudly instead of reading garbage.
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt), static_cast<int>(salt.size()),
                        kKdfIterations, EVP_sha256(), static_cast<int>(kKeySize), key) != 1)
    OPENSSL_cleanse(key, kKeySize);
}

// OPENSSL_cleanse is used because a compiler may drop a plain memset on memory that is about to go
// away.
SaveCipher::~SaveCipher() { OPENSSL_cleanse(key, kKeySize); }

// Input shorter than the header gives a shorter substr, which compares unequal. A match says
// nothing about whether the rest opens.
bool SaveCipher::LooksSealed(std::string_view bytes) { return bytes.substr(0, kHeader.size()) == kHeader; }

std::optional<std::string> SaveCipher::Seal(std::string_view plaintext) const {
  std::string out(kHeader);
  // The fixed parts add 4 + 12 + 16 = 32 bytes, so a plaintext of 100 bytes gives 132.
  out.resize(kHeader.size() + kNonceSize + plaintext.size() + kTagSize);
  auto* nonce = reinterpret_cast<unsigned char*>(out.data() + kHeader.size());
  auto* body = nonce + kNonceSize;
  if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) return std::nullopt;

  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0, total = 0;
  // The order matters: the nonce length is set before key and nonce go in, and the header goes in
  // with a null output, which authenticates it without encrypting it, before the body.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key, nonce) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(kHeader), static_cast<int>(kHeader.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), body, &len, Bytes(plaintext), static_cast<int>(plaintext.size())) != 1)
    return std::nullopt;
  // Each update overwrites len, so it now counts the body alone, not the header.
  total = len;
  if (EVP_EncryptFinal_ex(ctx.get(), body + total, &len) != 1) return std::nullopt;
  total += len;
  // The tag exists only after the final step, and goes right behind the ciphertext.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), body + total) != 1)
    return std::nullopt;
  return out;
}

std::optional<std::string> SaveCipher::Open(std::string_view sealed, std::string* error) const {
  auto fail = [&](const char* why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!LooksSealed(sealed)) return fail("not an encrypted save");
  // This keeps the subtraction for bodySize from wrapping around. Exactly 32 bytes pass and mean
  // an empty plaintext.
  if (sealed.size() < kHeader.size() + kNonceSize + kTagSize) return fail("encrypted save is cut short");
  const auto* nonce = Bytes(sealed) + kHeader.size();
  const auto* body = nonce + kNonceSize;
  const size_t bodySize = sealed.size() - kHeader.size() - kNonceSize - kTagSize;
  std::string plain(bodySize, '\0');
  unsigned char tag[kTagSize];
  std::copy(body + bodySize, body + bodySize + kTagSize, tag);

  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key, nonce) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(kHeader), static_cast<int>(kHeader.size())) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, body,
                        static_cast<int>(bodySize)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) != 1)
    return fail("the crypto library failed");
  int tail = 0;
  // The tag is compared here, so the bytes already in plain must not be used until this call
  // succeeds.
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &tail) != 1)
    return fail("encrypted save does not open with this key, or was changed");
  return plain;
}
