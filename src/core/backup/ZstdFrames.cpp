// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/ZstdFrames.h"

#include "core/foundation/CalcError.h"

#include <zstd.h>

#include <string>
#include <vector>

namespace larkwell {

// Compresses a stream of bytes with zstd and hands each compressed piece to a callback as soon as
// there is one. The constructor sets up the context; write() and finish() then run the same loop,
// pump(), and differ only in the directive they pass. All of them share the one context and output
// buffer kept here. finish() has to come after the last write(), because the destructor only frees
// the context and would leave the frame without its end.
struct ZstdWriter::State {
    struct ContextDeleter {
        void operator()(ZSTD_CCtx *context) const noexcept { ZSTD_freeCCtx(context); }
    };
    std::unique_ptr<ZSTD_CCtx, ContextDeleter> context;
    std::function<void(std::string_view)> sink;
    std::vector<char> out;
};

namespace {

void check(std::size_t result) {
    if (ZSTD_isError(result) != 0U)
        throw CalcError(std::string("Cannot write a backup: ") + ZSTD_getErrorName(result));
}

} // namespace

ZstdWriter::ZstdWriter(std::function<void(std::string_view)> sink, int level, unsigned threads)
    : state_(std::make_unique<State>()) {
    state_->context.reset(ZSTD_createCCtx());
    if (!state_->context)
        throw CalcError("Cannot write a backup: out of memory");
    state_->sink = std::move(sink);
    // The size zstd recommends for output: room for at least one whole compressed block.
    state_->out.resize(ZSTD_CStreamOutSize());
    ZSTD_CCtx *context = state_->context.get();
    check(ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, level));
    check(ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1));
    // A library built without threads refuses workers: one thread then, the same frames.
    if (threads > 0)
        (void)ZSTD_CCtx_setParameter(context, ZSTD_c_nbWorkers, static_cast<int>(threads));
}

// Defined here, where State is complete, because the unique_ptr needs its full type to delete it.
ZstdWriter::~ZstdWriter() = default;

namespace {

// Runs the compressor over `input` until it took everything (and, at the end, flushed all).
void pump(ZSTD_CCtx *context, std::vector<char> &buffer,
          const std::function<void(std::string_view)> &sink, std::string_view bytes,
          ZSTD_EndDirective mode) {
    ZSTD_inBuffer input{bytes.data(), bytes.size(), 0};
    for (;;) {
        ZSTD_outBuffer output{buffer.data(), buffer.size(), 0};
        const std::size_t left = ZSTD_compressStream2(context, &output, &input, mode);
        check(left);
        // The view points into the buffer that the next round overwrites, so the sink must use or
        // copy the bytes before it returns.
        if (output.pos > 0)
            sink(std::string_view(buffer.data(), output.pos));
        // While continuing, zstd may hold bytes back, so taking all the input is enough; they come
        // out in a later call. At the end only 0 means that the frame is fully flushed.
        const bool done = mode == ZSTD_e_end ? left == 0 : input.pos == input.size;
        if (done)
            return;
    }
}

} // namespace

void ZstdWriter::write(std::string_view bytes) {
    pump(state_->context.get(), state_->out, state_->sink, bytes, ZSTD_e_continue);
}

void ZstdWriter::finish() {
    pump(state_->context.get(), state_->out, state_->sink, {}, ZSTD_e_end);
}

} // namespace larkwell
