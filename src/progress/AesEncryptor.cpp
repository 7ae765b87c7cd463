/*
 * Encrypts and decrypts byte buffers with AES-128 in CBC mode through OpenSSL's EVP interface. The
 * encrypted form is the initialisation vector followed by the padded ciphertext, so Decrypt needs
 * nothing but that buffer and the key. Both directions check key and length first, set up a fresh
 * context, then run the update and final steps and cut the output to the bytes really written. The
 * string methods are thin wrappers around the byte ones. Failures are reported as exceptions,
 * never as an empty result.
 */
#include "progress/AesEncryptor.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Tolvik::Cryptography {

namespace {

// Lets the smart pointer free the context on every way out, including the throws between the
// cipher steps.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw std::runtime_error("Cannot create cipher context");
    }
    return context;
}

// EVP takes lengths as int: a longer buffer would be cut short by the cast, and the output
// sized from the full length would no longer match what EVP writes.
constexpr std::size_t MAX_LENGTH =
    static_cast<std::size_t>(std::numeric_limits<int>::max()) - 2 * AesEncryptor::BLOCK_SIZE;

// Must run before a length is cast to int. The limit stays two blocks below the largest int,
// leaving room for the padding block; the second argument names the buffer in the message.
void CheckLength(std::size_t length, const char* what) {
    if (length > MAX_LENGTH) {
        throw std::runtime_error(std::string(what) + " too long: " + std::to_string(length) +
                                 " bytes");
    }
}

// EVP gets only a pointer to the key and reads as many bytes as the cipher needs, so a shorter key
// would be read past its end.
void CheckKey(std::span<const std::uint8_t> key) {
    if (key.size() != AesEncryptor::KEY_SIZE) {
        throw std::invalid_argument("Invalid key length: " + std::to_string(key.size()));
    }
}

}  // namespace

// One setup serves both directions, chosen by the flag. The vector must hold a full IV_SIZE bytes,
// as only its address is passed.
void AesEncryptor::SetModeAndPadding(EVP_CIPHER_CTX* aes, const std::uint8_t* key,
                                     const std::uint8_t* iv, bool encrypt) {
    if (EVP_CipherInit_ex(aes, EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("Cannot initialise cipher");
    }
    EVP_CIPHER_CTX_set_padding(aes, 1);
}

std::vector<std::uint8_t> AesEncryptor::Encrypt(std::span<const std::uint8_t> data,
                                                std::span<const std::uint8_t> key) {
    CheckKey(key);
    CheckLength(data.size(), "Plaintext");
    // Padding adds at least one byte, so data that fills its last block gains another whole one.
    // With 16-byte blocks, 20 bytes give (20 / 16 + 1) * 16 = 32 bytes of ciphertext and 16 bytes
    // also give 32, each behind the vector.
    std::vector<std::uint8_t> output(IV_SIZE + (data.size() / BLOCK_SIZE + 1) * BLOCK_SIZE);
    // The vector is drawn anew for each call, so equal plaintexts encrypt differently. It is
    // written straight to the front of the output, where Decrypt reads it back, and must be there
    // before the cipher is set up.
    if (RAND_bytes(output.data(), static_cast<int>(IV_SIZE)) != 1) {
        throw std::runtime_error("Cannot draw an initialisation vector");
    }
    CipherContext aes = NewContext();
    SetModeAndPadding(aes.get(), key.data(), output.data(), true);
    int written = 0;
    if (EVP_CipherUpdate(aes.get(), output.data() + IV_SIZE, &written, data.data(),
                         static_cast<int>(data.size())) != 1) {
        throw std::runtime_error("Encryption failed");
    }
    int finalWritten = 0;
    // The last block, with its padding, comes out only here and goes right behind what the update
    // wrote.
    if (EVP_CipherFinal_ex(aes.get(), output.data() + IV_SIZE + written, &finalWritten) != 1) {
        throw std::runtime_error("Encryption failed");
    }
    output.resize(IV_SIZE + static_cast<std::size_t>(written + finalWritten));
    return output;
}

std::vector<std::uint8_t> AesEncryptor::Decrypt(std::span<const std::uint8_t> encryptedData,
                                                std::span<const std::uint8_t> key) {
    CheckKey(key);
    // Even an empty plaintext encrypts to one block of padding, so anything shorter than the
    // vector plus one block cannot come from Encrypt.
    if (encryptedData.size() < IV_SIZE + BLOCK_SIZE) {
        throw std::runtime_error("Encrypted data too short: " +
                                 std::to_string(encryptedData.size()));
    }
    const std::size_t cipherLength = encryptedData.size() - IV_SIZE;
    // CBC with padding produces whole blocks only, so a remainder means the data was cut or
    // damaged.
    if (cipherLength % BLOCK_SIZE != 0) {
        throw std::runtime_error("Ciphertext length not a multiple of the block size: " +
                                 std::to_string(cipherLength));
    }
    CheckLength(cipherLength, "Ciphertext");
    CipherContext aes = NewContext();
    SetModeAndPadding(aes.get(), key.data(), encryptedData.data(), false);
    // EVP may hold back one block until the final call, so leave room for it.
    std::vector<std::uint8_t> output(cipherLength + BLOCK_SIZE);
    int written = 0;
    if (EVP_CipherUpdate(aes.get(), output.data(), &written, encryptedData.data() + IV_SIZE,
                         static_cast<int>(cipherLength)) != 1) {
        throw std::runtime_error("Decryption failed");
    }
    int finalWritten = 0;
    // This step checks the padding of the last block and removes it, so it fails if the decrypted
    // block does not end in valid padding.
    if (EVP_CipherFinal_ex(aes.get(), output.data() + written, &finalWritten) != 1) {
        throw std::runtime_error("Decryption failed: bad padding");
    }
    // Drops the spare room and the space of the removed padding: a plaintext of 20 bytes arrives
    // as 32 bytes of ciphertext and leaves as 20.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

// Views the characters as bytes without copying them; the length is passed along, so zero
// characters inside the text are kept.
std::vector<std::uint8_t> AesEncryptor::EncryptString(std::string_view plaintext,
                                                      std::span<const std::uint8_t> key) {
    return Encrypt({reinterpret_cast<const std::uint8_t*>(plaintext.data()), plaintext.size()},
                   key);
}

std::string AesEncryptor::DecryptString(std::span<const std::uint8_t> encryptedData,
                                        std::span<const std::uint8_t> key) {
    // The bytes become the string's characters unchanged, with no check of their encoding.
    // Exceptions from Decrypt pass through to the caller.
    const std::vector<std::uint8_t> bytes = Decrypt(encryptedData, key);
    return {bytes.begin(), bytes.end()};
}

}  // namespace Tolvik::Cryptography
