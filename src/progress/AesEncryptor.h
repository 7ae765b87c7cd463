#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/types.h>

namespace Tolvik::Cryptography {

// AES-128-CBC with PKCS#7 padding. Every encrypted block of bytes starts with the
// initialisation vector it was made with; a fresh one is drawn for every call.
// Failures (bad key length, data too short, bad padding) throw std::runtime_error.
class AesEncryptor {
  public:
    static constexpr std::size_t IV_SIZE = 16;
    static constexpr std::size_t KEY_SIZE = 16;
    static constexpr std::size_t BLOCK_SIZE = 16;

    static void SetModeAndPadding(EVP_CIPHER_CTX* aes, const std::uint8_t* key,
                                  const std::uint8_t* iv, bool encrypt);

    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data,
                                             std::span<const std::uint8_t> key);
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> encryptedData,
                                             std::span<const std::uint8_t> key);
    static std::vector<std::uint8_t> EncryptString(std::string_view plaintext,
                                                   std::span<const std::uint8_t> key);
    static std::string DecryptString(std::span<const std::uint8_t> encryptedData,
                                     std::span<const std::uint8_t> key);
};

}  // namespace Tolvik::Cryptography
