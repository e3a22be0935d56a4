// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Sha256.h"

#include <nettle/sha2.h>

#include <array>
#include <cstdint>

namespace larkwell {

// Computes SHA-256 through Nettle, whose context stays hidden behind a pointer so that users of
// the header need no Nettle header.
struct Sha256::State {
    sha256_ctx context{};
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    sha256_init(&state_->context);
}
// Defaulted here, where State is complete, because unique_ptr cannot delete an incomplete type.
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256 &&) noexcept = default;
Sha256 &Sha256::operator=(Sha256 &&) noexcept = default;

void Sha256::update(std::string_view bytes) {
    sha256_update(&state_->context, bytes.size(),
                  reinterpret_cast<const std::uint8_t *>(bytes.data()));
}

std::string Sha256::hex() {
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    // Nettle also re-initialises the context here, which is what lets the object start a new hash.
    sha256_digest(&state_->context, digest.size(), digest.data());
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(std::size_t{2} * SHA256_DIGEST_SIZE);
    for (const std::uint8_t byte : digest) {
        // High half first: byte 0xA7 gives "a7", and 0x05 keeps its zero as "05".
        text += digits[byte >> 4U];
        text += digits[byte & 0xFU];
    }
    return text;
}

std::string sha256Hex(std::string_view bytes) {
    Sha256 hash;
    hash.update(bytes);
    return hash.hex();
}

} // namespace larkwell
