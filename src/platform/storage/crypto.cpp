/*
 * Wraps OpenSSL's AES-128-CBC and digests, and Qt's Base64, behind calls that take and return
 * plain bytes. Encryption and decryption share one routine and differ only in a direction flag.
 * Failures surface as CryptographicException, so no caller sees a partial result.
 */
#include "platform/storage/crypto.h"

#include <openssl/evp.h>

#include <QByteArray>
#include <memory>

namespace tessary {
namespace {

constexpr size_t BlockSize = 16;

// The numbers are passed straight to OpenSSL, where 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view vector) {
    if (key.size() != BlockSize || vector.size() != BlockSize) {
        throw CryptographicException("The encryption key and vector must have 16 characters each");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough room.
    std::string output(input.size() + BlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The order matters: each step needs the one before, and the final step writes right after the
    // body. When decrypting, it also checks the padding.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(vector),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        throw CryptographicException("The data is damaged or was encrypted with another key");
    }
    // Cuts the spare room. Encrypting 5 bytes gives body 0 and tail 16, so 21 bytes shrink to 16;
    // decrypting those gives tail 5.
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

// Length must match the algorithm's digest size, because OpenSSL writes that many bytes without
// being told the array's size.
template <size_t Length>
std::array<uint8_t, Length> Digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::array<uint8_t, Length> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr)) {
        throw CryptographicException("The digest algorithm is not available");
    }
    return digest;
}

}  // namespace

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunAes(Direction::Encrypt, plain, key, vector);
}

std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view vector) {
    return RunAes(Direction::Decrypt, cipher, key, vector);
}

std::string ToBase64(std::string_view bytes) {
    // The raw-data array borrows the bytes without copying, which holds because it is gone by the
    // end of the expression.
    return QByteArray::fromRawData(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

std::string FromBase64(std::string_view text) {
    // Trimmed first, so a trailing line break does not count as a decoding error.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray(text.data(), std::ssize(text)).trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw CryptographicException("The text is not Base64");
    return decoded.decoded.toStdString();
}

std::array<uint8_t, 16> Md5(std::string_view bytes) {
    return Digest<16>(bytes, EVP_md5());
}

std::array<uint8_t, 32> Sha256(std::string_view bytes) {
    return Digest<32>(bytes, EVP_sha256());
}

}  // namespace tessary
