/*
 * Checks the encryption of progress data with AES-128 in CBC mode and the parsing of its key.
 * Texts are encrypted with one fixed key and then read back twice, through AesEncryptor and
 * through a separate OpenSSL path that leaves the padding visible. Further tests cover broken
 * input, lengths too large for OpenSSL's int parameters, and malformed keys. The last test changes
 * the process environment and clears the variable when it ends.
 */
#include "progress/AesEncryptor.h"

#include <sys/mman.h>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <span>

#include <string>
#include <vector>

#include "progress/ProgressKey.h"

namespace {

using Tolvik::Cryptography::AesEncryptor;
using Tolvik::Progress::ProgressKey;

// 32 hex digits make the 16 bytes that AES-128 needs.
const ProgressKey::Bytes KEY = ProgressKey::Parse("00112233445566778899aabbccddeeff");

// Decrypts without removing the padding, independently of AesEncryptor, to check the layout.
std::vector<std::uint8_t> RawDecrypt(const std::vector<std::uint8_t>& file) {
    // The input must hold at least the 16 bytes of the initialisation vector, which are read from
    // its start; the rest is ciphertext.
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, KEY.data(), file.data());
    // With padding switched off, OpenSSL neither checks nor strips the pad bytes, so the test can
    // look at them.
    EVP_CIPHER_CTX_set_padding(context, 0);
    std::vector<std::uint8_t> plain(file.size());
    int written = 0;
    int finalWritten = 0;
    EVP_DecryptUpdate(context, plain.data(), &written, file.data() + 16,
                      static_cast<int>(file.size() - 16));
    EVP_DecryptFinal_ex(context, plain.data() + written, &finalWritten);
    EVP_CIPHER_CTX_free(context);
    plain.resize(static_cast<std::size_t>(written + finalWritten));
    return plain;
}

TEST(AesEncryptor, LayoutIsIvThenCiphertextWithPkcs7Padding) {
    // The lengths sit on both sides of the 16-byte block boundary, where the padding changes most.
    for (const std::size_t n : {0u, 1u, 15u, 16u, 17u, 32u, 100u}) {
        const std::string text(n, 'x');
        const auto file = AesEncryptor::EncryptString(text, KEY);
        // Padding is added even to whole blocks: 15 bytes give 16 + 16 = 32, while 16 bytes give
        // 16 + 32 = 48.
        ASSERT_EQ(file.size(), 16 + (n / 16 + 1) * 16) << n;

        const auto plain = RawDecrypt(file);
        // Each pad byte holds the pad length: 15 for 17 bytes of text, and a full 16 for 16 or 0
        // bytes.
        const std::uint8_t pad = static_cast<std::uint8_t>(16 - n % 16);
        ASSERT_EQ(plain.size(), n + pad) << n;
        EXPECT_EQ(std::string(plain.begin(), plain.begin() + static_cast<long>(n)), text);
        for (std::size_t i = n; i < plain.size(); ++i) {
            EXPECT_EQ(plain[i], pad) << n;
        }
        EXPECT_EQ(AesEncryptor::DecryptString(file, KEY), text) << n;
    }
}

TEST(AesEncryptor, FreshInitialisationVectorForEveryCall) {
    const auto first = AesEncryptor::EncryptString("same record", KEY);
    const auto second = AesEncryptor::EncryptString("same record", KEY);
    // The first 16 bytes are the vector. Equal vectors would give equal files for equal texts, and
    // so reveal that a record had not changed.
    EXPECT_NE(std::vector(first.begin(), first.begin() + 16),
              std::vector(second.begin(), second.begin() + 16));
    EXPECT_NE(first, second);
    EXPECT_EQ(AesEncryptor::DecryptString(first, KEY), AesEncryptor::DecryptString(second, KEY));
}

TEST(AesEncryptor, DamagedInputThrows) {
    // 40 bytes pad to 48, so the file has 64 bytes with its vector, and the cases below cut it at
    // known places.
    const auto good = AesEncryptor::EncryptString(std::string(40, 'a'), KEY);
    auto flippedLastBlock = good;
    flippedLastBlock.back() ^= 0x5a;
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        std::vector<std::uint8_t>(10, 7),                            // shorter than the vector
        std::vector<std::uint8_t>(good.begin(), good.begin() + 16),  // no ciphertext
        std::vector<std::uint8_t>(good.begin(), good.end() - 1),     // not whole blocks
        flippedLastBlock,                                            // padding destroyed
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THROW(AesEncryptor::Decrypt(cases[i], KEY), std::exception) << "case " << i;
    }
    // A 15-byte key is one byte short. It raises invalid_argument, unlike the runtime_error for
    // oversized data below.
    EXPECT_THROW(AesEncryptor::Encrypt(good, std::vector<std::uint8_t>(15)), std::invalid_argument);
}

// A length beyond what EVP takes as an int is refused before the cast could cut it short. The
// input is a mapping the system backs only when touched, so nothing is allocated or read.
TEST(AesEncryptor, LengthsBeyondAnIntAreRefusedBeforeTheCast) {
    // The size is a multiple of 16 and stays above the int maximum even without the 16-byte
    // vector, so the whole-block rule cannot be what refuses it.
    const std::size_t size = (std::size_t{2} << 30) + 32;  // 2 GiB + 32 bytes
    void* mapping =
        ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // An assertion that stops the test, because a span over a failed mapping would point nowhere.
    ASSERT_NE(mapping, MAP_FAILED);
    const std::span<const std::uint8_t> huge(static_cast<const std::uint8_t*>(mapping), size);
    EXPECT_THROW(AesEncryptor::Decrypt(huge, KEY), std::runtime_error);
    EXPECT_THROW(AesEncryptor::Encrypt(huge, KEY), std::runtime_error);
    ::munmap(mapping, size);
}

TEST(ProgressKey, ParsesHexAndNeverEchoesAMalformedValue) {
    // Upper-case digits give the same bytes as the lower-case ones in KEY.
    EXPECT_EQ(ProgressKey::Parse("00112233445566778899AABBCCDDEEFF"), KEY);
    // Besides wrong lengths, the list has two values of exactly 32 characters, one with a letter
    // outside hex and one with a leading space, so a length check alone would not do.
    for (const char* bad :
         {"", "0011", "00112233445566778899aabbccddeeffaa", "g0112233445566778899aabbccddeeff",
          " 0112233445566778899aabbccddeeff"}) {
        try {
            ProgressKey::Parse(bad);
            ADD_FAILURE() << "accepted a malformed key";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            // The message names the variable to correct, but must not carry the value, which could
            // be a nearly correct key.
            EXPECT_NE(message.find("BURROW_PROGRESS_KEY"), std::string::npos);
            // Searching for an empty string finds it at position 0 of every message, so that case
            // is left out here.
            if (*bad != '\0') {
                EXPECT_EQ(message.find(bad), std::string::npos);
            }
        }
    }
}

TEST(ProgressKey, EnvironmentOverridesTheDefault) {
    ::unsetenv(ProgressKey::ENVIRONMENT_VARIABLE);
    // The variable is cleared first, since a value from the caller's environment would hide the
    // default.
    EXPECT_EQ(ProgressKey::FromEnvironment(), ProgressKey::Default());
    ::setenv(ProgressKey::ENVIRONMENT_VARIABLE, "00112233445566778899aabbccddeeff", 1);
    EXPECT_EQ(ProgressKey::FromEnvironment(), KEY);
    ::setenv(ProgressKey::ENVIRONMENT_VARIABLE, "not hex", 1);
    // A malformed value is an error and does not fall back to the default key.
    EXPECT_THROW(ProgressKey::FromEnvironment(), std::invalid_argument);
    ::unsetenv(ProgressKey::ENVIRONMENT_VARIABLE);
}

}  // namespace
