#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace larkwell {

// A data file opened by bare name in the working directory. The bytes are Windows-1252 text and
// pass through unchanged.
//
// Reading ends a line at CR LF, a lone CR or a lone LF, so a file edited with a Linux editor
// still reads; a last line without a line end is still a line.
//
// Output goes to a temporary file beside the target, which commit() flushes and renames over
// it: a crash or a full disk never leaves a half-written data file and never loses the previous
// one. A file that is destroyed without commit() is discarded and the old one stays.
//
// Every failure throws CalcError. A TextFile never outlives the function that opened it, so at
// most one data file is open at any time.
class TextFile {
  public:
    static TextFile openInput(const std::string &name);  // fails when missing or unreadable
    static TextFile openOutput(const std::string &name); // replaces the file on commit()
    static TextFile openAppend(const std::string &name); // creates the file when missing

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

    // Output: flushes, syncs and renames the temporary file over the target. Append: flushes
    // and closes. Input: closes. Fails when the data could not be written.
    void commit();

  private:
    enum class Mode { Input, Output, Append };
    TextFile(Mode mode, std::string name, std::string tempName, std::FILE *file);
    void discard() noexcept;
    // The first character of a read; fails at the end of the file.
    int firstCharacter();
    // After the last character of a read: consumes the LF of a CR LF, reports a read error.
    void finishRead(int last);

    Mode mode_ = Mode::Input;
    std::string name_;
    std::string tempName_;
    std::FILE *file_ = nullptr;
};

// A data file's content kept aside, so that a change spanning several files can be undone.
class FileBackup {
  public:
    // Reads the file, or notes that there is none. Throws CalcError when it exists but cannot
    // be read.
    explicit FileBackup(std::string name);

    // Puts the bytes back (through a temporary file and a rename, like any output), or removes
    // the file when there was none. Best effort: a failure leaves what the name holds now.
    void restore() const noexcept;

  private:
    std::string name_;
    std::optional<std::string> bytes_;
};

} // namespace larkwell
