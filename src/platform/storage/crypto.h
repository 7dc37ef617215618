#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessary {

struct CryptographicException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// AES-128 in CBC mode with PKCS#7 padding; the key and the vector have 16 bytes each.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view vector);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

std::array<uint8_t, 16> Md5(std::string_view bytes);
std::array<uint8_t, 32> Sha256(std::string_view bytes);

}  // namespace tessary
