// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/FileFaultSeam.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace larkwell {

// A data file opened by bare name in the working directory. The bytes are Windows-1252 text and
// pass through unchanged.
//
// Only regular files are read or written; the kind is checked before anything is opened, and
// nothing is opened in a way that can block, so a FIFO or a device in the data folder fails
// at once instead of hanging the program. A file larger than maxFileSize, or a line or field
// longer than maxLineLength, fails as an unreadable file instead of filling the memory.
//
// Reading ends a line at CR LF, a lone CR or a lone LF, so a file edited with a Linux editor
// still reads; a last line without a line end is still a line.
//
// Output goes to a temporary file beside the target, which commit() flushes and renames over
// it: a crash or a full disk never leaves a half-written data file and never loses the previous
// one. A file that is destroyed without commit() is discarded and the old one stays. A target
// is replaced only where it could have been written in place: an existing file that this user
// may not write is left alone and the output fails. A symbolic link to an existing file is
// written through to that file, so the link stays a link. A new file is never created through
// a link outside the folder that holds the name: a dangling link planted in the data folder
// cannot make the program create a file elsewhere (the output fails instead).
//
// Every failure throws CalcError. A TextFile never outlives the function that opened it, so at
// most one data file is open at any time.
class TextFile {
  public:
    static constexpr std::size_t maxLineLength = std::size_t{1} << 20;  // 1 MiB
    static constexpr std::int64_t maxFileSize = std::int64_t{64} << 20; // 64 MiB

    static TextFile openInput(const std::string &name);  // fails when missing or unreadable
    static TextFile openOutput(const std::string &name); // replaces the file on commit()
    // Output that repairs a file which could not be read: a regular file that this user may not
    // read is replaced whatever its permissions, and the new one gets those of any new file, so
    // that the repaired file can be read again. Otherwise the same as openOutput.
    static TextFile openRepair(const std::string &name);
    // Output of a file that leaves the data folder or holds all of it (a backup, an export): the
    // new file is the user's alone (0600) whatever it replaces, since it holds health data.
    // Otherwise the same as openOutput.
    static TextFile openPrivateOutput(const std::string &name);
    static TextFile openAppend(const std::string &name); // creates the file when missing
    // The file that an output of `name` replaces: symbolic links followed, as openOutput
    // follows them. Throws CalcError as openOutput would.
    static std::string replacedPath(const std::string &name);

    TextFile(TextFile &&other) noexcept;
    TextFile &operator=(TextFile &&other) noexcept;
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;
    ~TextFile();

    // The next line without its line end; fails at the end of the file.
    std::string readLine();
    // The next comma-separated field: leading blanks skipped; a field that starts with a double
    // quote runs to the closing quote (the quotes dropped); otherwise to the next comma or the
    // line end, which is consumed. Fails at the end of the file.
    std::string readField();
    [[nodiscard]] bool atEnd();
    // The rest of the file, bytes exactly as stored; empty at the end. Fails on a read error.
    std::string readAll();

    // The text and CR LF.
    void writeLine(std::string_view text);
    // The bytes exactly as given.
    void write(std::string_view bytes);

    // Output only: flushes, syncs and closes the temporary file, so that commit() has only the
    // rename left, which needs no free space. Several files written as one change are all
    // staged before the first is committed, so a full disk fails before anything is replaced.
    // Fails when the data could not be written; the target is untouched then.
    void stage();
    // Output: stages (unless done) and renames the temporary file over the target. Append:
    // flushes and closes. Input: closes. Fails when the data could not be written.
    void commit();

    // Output: stages (unless done) and renames the temporary file to `name`, a file in the same
    // folder that does not exist yet; an existing file of that name is never replaced. False,
    // with the temporary kept for another name, when one exists. Fails as commit() does.
    [[nodiscard]] bool commitAsNew(const std::string &name);

    // Output: stages (unless done) and hands the staged temporary file over to the caller, who
    // renames or removes it: from here on the TextFile leaves it alone. Returns its name, which
    // lies beside the target (replacedPath) in the same folder.
    std::string releaseStaged();

    // Output: the temporary file that commit() renames over the target; empty otherwise.
    [[nodiscard]] const std::string &temporaryName() const noexcept { return tempName_; }

  private:
    enum class Mode { Input, Output, Append };
    TextFile(Mode mode, std::string name, std::string target, std::string tempName,
             std::FILE *file);
    enum class Permissions { Kept, Repaired, Private };
    static TextFile openReplacing(const std::string &name, Permissions permissions);
    void syncFolder() const noexcept;
    void discard() noexcept;
    // One character of input, counted against maxFileSize; EOF at the end.
    int next();
    void putBack(int c);
    // The first character of a read; fails at the end of the file.
    int firstCharacter();
    // Appends a character to a line or field, which may not grow beyond maxLineLength.
    void append(std::string &text, int c) const;
    // After the last character of a read: consumes the LF of a CR LF, reports a read error.
    void finishRead(int last);

    Mode mode_ = Mode::Input;
    std::string name_;   // as the caller named it, for messages
    std::string target_; // output: the file that commit() replaces, links followed
    std::string tempName_;
    std::FILE *file_ = nullptr;
    bool staged_ = false;
    std::int64_t bytesRead_ = 0;
};

// A data file's content kept aside, so that a change spanning several files can be undone.
class FileBackup {
  public:
    // Reads the file, or notes that there is none. Throws CalcError when it exists but cannot
    // be read whole (the same rules as TextFile::openInput).
    explicit FileBackup(std::string name);

    // Writes the kept bytes to a staged temporary file beside the original, so that restore()
    // is a rename alone and works on a full disk too. Throws CalcError when it cannot.
    void prepareRestore();

    // Puts the bytes back, or removes the file when there was none. False when that failed:
    // the name then holds whatever it held before the call.
    [[nodiscard]] bool restore() noexcept;

    // Whether there was a file to keep, and the staged temporary file that restore() renames
    // over it once prepareRestore() has run (empty before, and when there was no file).
    [[nodiscard]] bool hadFile() const noexcept { return bytes_.has_value(); }
    [[nodiscard]] std::string stagedName() const {
        return staged_ ? staged_->temporaryName() : std::string();
    }

  private:
    std::string name_;
    std::optional<std::string> bytes_;
    std::optional<TextFile> staged_;
};

} // namespace larkwell
