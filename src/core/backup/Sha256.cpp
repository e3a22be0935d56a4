/*
 * Computes a SHA-256 digest with one libcrypto call and spells it out as text, throwing CalcError
 * when the call fails.
 */
#include "core/backup/Sha256.h"

#include "core/foundation/CalcError.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace larkwell {

std::string sha256Hex(std::string_view bytes) {
    // One-shot digest: libcrypto picks the processor's SHA instructions where it has them.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    // Set by EVP_Digest to the bytes really written: 32 here, while the buffer has room for the
    // largest digest.
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw CalcError("Cannot compute a checksum");
    constexpr std::string_view hex = "0123456789abcdef";
    std::string text;
    text.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: 0xa7 becomes "a7".
        text.push_back(hex[digest[i] >> 4U]);
        text.push_back(hex[digest[i] & 0x0fU]);
    }
    return text;
}

} // namespace larkwell
