// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the backup library only: the compression of the backup archives.

#include <functional>
#include <memory>
#include <string_view>

namespace larkwell {

// Compresses a stream of bytes to zstd frames that carry their content checksum, so that zstd
// -t, tar and the program's own reader each find a damaged backup. Bytes go in by write(),
// compressed bytes out through `sink` in order; finish() ends the frame. Throws CalcError.
class ZstdWriter {
  public:
    // `level`: zstd's level; `threads`: 0 to compress on the calling thread alone.
    ZstdWriter(std::function<void(std::string_view)> sink, int level, unsigned threads);
    ~ZstdWriter();
    ZstdWriter(const ZstdWriter &) = delete;
    ZstdWriter &operator=(const ZstdWriter &) = delete;

    void write(std::string_view bytes);
    void finish();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace larkwell
