// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/DataFileRegistry.h"
#include "core/foundation/CalcError.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

inline constexpr const char *transactionMarkFileName = transactionMarkFile.pattern.data();

// One change of several data files, all or nothing: after it, and after a crash, a kill or a
// power cut at any point of it followed by the next start, every file it names holds its old
// content or every one its new content.
//
//   1. replace() and remove() stage the change: each new content is written and synced beside
//      the file it replaces (a temporary file, as TextFile writes one), and a copy of the old
//      file is staged beside it too. A full disk fails here, before anything is replaced.
//   2. commit() writes the mark, renames the staged files over their targets in the order they
//      were staged (a removal is an unlink at its place in that order), syncs the folder and
//      removes the mark. Only renames happen while the mark is there, so they need no space.
//   3. A rename that fails undoes the ones before it by renaming the old copies back.
//
// Every start that holds the folder's lock calls completeInterruptedTransaction() before it
// reads any data file, which completes or undoes what the mark names.
//
// The mark, bvtxn.dat in the data folder, is a text file with CR LF line ends:
//
//   larkwell folder transaction 1
//   NAME<TAB>STAGED<TAB>NEW<TAB>KEPT<TAB>OLD        one line per file, in rename order
//
//   NAME    the data file as the registry names it ("brenvale.dat", "bvj3.txt")
//   STAGED  the staged new content: the file's name (links followed) with a dot and six letters
//           or digits; empty for a file that the change removes
//   NEW     the SHA-256 of the new content, 64 lower-case hexadecimal digits; "absent" for a
//           removal
//   KEPT    the staged copy of the old file, named as STAGED is; empty when there was no file
//   OLD     the SHA-256 of the old file; "absent" when there was none
//
// A start that finds the mark rolls forward when every file either holds its new content
// already or has its staged file there with that content; otherwise it rolls back, putting
// each kept copy back (or removing a file that did not exist before). Then it removes what
// is left of the staged files and the mark. A mark that does not read as this format, or
// names anything but a data file and the staged files beside it, is removed and nothing
// else is touched.
class FolderTransaction {
  public:
    FolderTransaction() = default;
    // A change that was not committed is dropped: its staged files are removed and every
    // target stays as it was.
    ~FolderTransaction();
    FolderTransaction(const FolderTransaction &) = delete;
    FolderTransaction &operator=(const FolderTransaction &) = delete;

    // Stages `bytes` as the new content of the data file `name` (a registry name, relative to
    // the data folder, which is the working directory). Throws CalcError when the old file
    // cannot be read, or the new one or the copy of the old one cannot be written; nothing is
    // replaced then.
    void replace(const std::string &name, std::string_view bytes);
    // The same, with the new content handed in pieces, in order, to the function `bytes` is
    // given: neither it nor the old file is ever held whole. Whatever `bytes` throws ends the
    // staging and is passed on; nothing is replaced then.
    void replace(const std::string &name,
                 const std::function<void(const std::function<void(std::string_view)> &)> &bytes);
    // Stages the removal of `name`; nothing to do when there is no such file. Throws as
    // replace() does.
    void remove(const std::string &name);
    // The same as replace() with pieces, for a writer that produces them as it goes: begin()
    // starts the staging of `name`, write() adds a piece, finish() ends it. One file is open at
    // a time; whatever throws leaves nothing replaced.
    void begin(const std::string &name);
    void write(std::string_view piece);
    void finish();
    // Takes back what was staged for `name`, when its new content turns out to be another.
    void unstage(const std::string &name);

    // Puts every staged change in place. Throws TransactionError when it cannot.
    void commit();

    // The names staged so far, in order.
    [[nodiscard]] std::vector<std::string> names() const;

  private:
    struct Target {
        std::string name;   // as the registry names it
        std::string path;   // the file it leads to, links followed
        std::string staged; // "" for a removal
        std::string newHash;
        std::string kept; // "" when there was no file
        std::string oldHash;
        bool renamed = false;
    };
    using Pieces = std::function<void(const std::function<void(std::string_view)> &)>;
    void stage(const std::string &name, const Pieces *bytes);
    Target *addTarget(const std::string &name, bool removal);
    void keepOld(Target &target);
    struct Open;
    void removeStagedFiles() noexcept;

    std::vector<Target> targets_;
    std::shared_ptr<Open> open_;
    bool keepStagedFiles_ = false;
};

// A commit that did not happen, or did not happen whole.
class TransactionError : public CalcError {
  public:
    TransactionError(const std::string &what, bool undone) : CalcError(what), undone_(undone) {}
    // True: every file holds its old content. False: a rename and then its undo failed, so
    // some files hold the new content and others the old; the mark stays, and the next start
    // completes or undoes the change.
    [[nodiscard]] bool undone() const noexcept { return undone_; }

  private:
    bool undone_;
};

// What a start found of a change that a crash interrupted.
enum class TransactionRecovery {
    Nothing,   // no change was in progress (or its mark was no mark of this program's)
    Completed, // every file of it holds its new content now
    Undone,    // every file of it holds its old content
    Failed,    // the files could not be put right; the mark stays for the next start
};

// At start-up, while holding the folder's lock and before any data file is read: completes or
// undoes a change of several files that a crash interrupted, including a pair of people and
// currency files that an earlier version of the program left half replaced (bvpair.dat). The
// data folder is the working directory. Never fails.
TransactionRecovery completeInterruptedTransaction() noexcept;

} // namespace larkwell
