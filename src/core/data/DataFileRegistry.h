// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The one list of the files that make up a data folder: every file the program writes, and the
// files it only reads, each with its name, its encoding and its writer. The writers take their
// names from here, the clean-up of interrupted writes knows from here what a write may leave
// behind, and the tests and the hostile corpus cover what is listed here. A file that the
// program writes without an entry here is a fault, and a test that writes through every writer
// finds it.
//
// A new file is one constant below and its line in dataFiles() (DataFileRegistry.cpp).
namespace larkwell {

enum class FileEncoding {
    Windows1252, // text, lines ended by CR LF
    Utf8,        // text, lines ended by CR LF
    Binary,      // anything else: a picture, an archive, the lock's own record
};

// How a file reaches the disk, which tells the clean-up what an interrupted write leaves.
enum class FileUpdate {
    Replaced, // written whole to "<name>.XXXXXX" beside it, then renamed over it
    Mark,     // a folder transaction's mark, replaced as above: there only while a change of
              // several files runs, it belongs to this computer and is never backed up
    Lock,     // the folder's lock: made and removed by its holder alone
    Folder,   // a folder the program makes; its pattern ends with '/'
    ReadOnly, // shipped with the program or put there by the user; never written
};

// One entry. The pattern is a path relative to the data folder, at most one folder deep.
// "{row}" stands for a row of the person table (0 to 9, one digit), "{any}" for one or more
// characters other than '/', for files whose names the program makes up (a date, say).
struct DataFile {
    std::string_view pattern;
    FileEncoding encoding;
    FileUpdate update;
    std::string_view writer; // what writes it, and what it holds

    [[nodiscard]] constexpr bool perRow() const noexcept {
        return pattern.find("{row}") != std::string_view::npos;
    }
    // Whether every name the pattern stands for can be listed: no "{any}".
    [[nodiscard]] constexpr bool closed() const noexcept {
        return pattern.find("{any}") == std::string_view::npos;
    }
    // The name of a file that is neither per row nor open. Throws CalcError otherwise.
    [[nodiscard]] std::string name() const;
    // The name for `row`. Throws CalcError when the file is not per row or the row lies outside
    // 0..9.
    [[nodiscard]] std::string name(int row) const;
    // Every name the pattern stands for: one, or one per row; none for an open pattern.
    [[nodiscard]] std::vector<std::string> names() const;
    // Whether `path` (relative to the data folder, '/' between folder and name) is a name of
    // this entry. A folder entry matches its name with or without the final '/'.
    [[nodiscard]] bool matches(std::string_view path) const noexcept;
    // The folder the entry lies in, with its final '/', or "" for the data folder itself.
    [[nodiscard]] std::string_view folder() const noexcept;
};

inline constexpr DataFile peopleFile{
    "brenvale.dat", FileEncoding::Windows1252, FileUpdate::Replaced,
    "the entry window's Accept: five lines per row (quit date, quit time, cigarettes per day, "
    "cost per pack, name)"};
inline constexpr DataFile currencyFile{
    "bv$.dat", FileEncoding::Windows1252, FileUpdate::Replaced,
    "the entry window's Accept, together with the people file: a currency symbol per row"};
inline constexpr DataFile transactionMarkFile{
    "bvtxn.dat", FileEncoding::Binary, FileUpdate::Mark,
    "every change of several files (Accept, a restore or import, a slip that starts a new "
    "attempt), while it renames them: each file with the SHA-256 of its new and old contents, "
    "for a start after a crash to complete or undo the change (FolderTransaction.h)"};
inline constexpr DataFile pairMarkFile{
    "bvpair.dat", FileEncoding::Windows1252, FileUpdate::Mark,
    "earlier versions' Accept, while it replaced the people and currency files: read once at "
    "the next start, which completes or undoes that pair, and then gone"};
inline constexpr DataFile startFile{
    "bvstart.dat", FileEncoding::Windows1252, FileUpdate::Replaced,
    "the milestones window and the start-up repair: the date smoking began, per row"};
inline constexpr DataFile minutesFile{
    "bvls.dat", FileEncoding::Windows1252, FileUpdate::Replaced,
    "the milestones window and the start-up repair: minutes of life a cigarette costs, per row"};
inline constexpr DataFile colorFile{"bvcolor.dat", FileEncoding::Windows1252, FileUpdate::Replaced,
                                    "the main window's colour link: the background colour number"};
inline constexpr DataFile notificationFile{
    "bvnotify.dat", FileEncoding::Windows1252, FileUpdate::Replaced,
    "the progress window's option: whether milestone notifications are on"};
inline constexpr DataFile zoomFile{"bvzoom.dat", FileEncoding::Windows1252, FileUpdate::Replaced,
                                   "the zoom keys of every window: the windows' zoom in percent"};
inline constexpr DataFile templateFile{
    "bvclip{row}.dat", FileEncoding::Windows1252, FileUpdate::Replaced,
    "the clipboard settings window and the first copy: the row's clipboard template"};
inline constexpr DataFile journalFile{
    "bvj{row}.txt", FileEncoding::Windows1252, FileUpdate::Replaced,
    "the journal window: the row's journal entries, oldest first; UTF-8 instead once a "
    "desktop editor saved it so"};
inline constexpr DataFile cravingsFile{
    "bvcravings{row}.txt", FileEncoding::Utf8, FileUpdate::Replaced,
    "the cravings window and larkwell craving add: the row's cravings, one tab-separated record "
    "a line after a line naming the format and its version"};
inline constexpr DataFile attemptsFile{
    "bvattempts{row}.txt", FileEncoding::Utf8, FileUpdate::Replaced,
    "a slip that starts a new attempt: the row's ended quit attempts with their figures, one "
    "tab-separated record a line after a line naming the format and its version"};
inline constexpr DataFile pricesFile{
    "bvprices{row}.txt", FileEncoding::Utf8, FileUpdate::Replaced,
    "the entry window's Accept and its price history window, and larkwell prices: the row's "
    "earlier costs per pack, each with the moment until which it applied, one tab-separated "
    "entry a line after a line naming the format and its version"};
// Copies that the sync between computers keeps when both changed a file of records while
// apart; the program merges each into its file and removes it, in one folder transaction.
inline constexpr DataFile journalConflictFile{
    "bvj{row}.sync-conflict-{any}.txt", FileEncoding::Windows1252, FileUpdate::Replaced,
    "the sync between computers: the other side of a journal both changed; merged and removed"};
inline constexpr DataFile cravingsConflictFile{
    "bvcravings{row}.sync-conflict-{any}.txt", FileEncoding::Utf8, FileUpdate::Replaced,
    "the sync between computers: the other side of a cravings file; merged and removed"};
inline constexpr DataFile attemptsConflictFile{
    "bvattempts{row}.sync-conflict-{any}.txt", FileEncoding::Utf8, FileUpdate::Replaced,
    "the sync between computers: the other side of an attempts file; merged and removed"};
inline constexpr DataFile pricesConflictFile{
    "bvprices{row}.sync-conflict-{any}.txt", FileEncoding::Utf8, FileUpdate::Replaced,
    "the sync between computers: the other side of a price history; merged and removed"};
inline constexpr DataFile lockFile{
    "brenvale.lock", FileEncoding::Binary, FileUpdate::Lock,
    "the window program, for as long as it runs: who holds the folder"};
inline constexpr DataFile backupFolder{
    "backups/", FileEncoding::Binary, FileUpdate::Folder,
    "the automatic backups, private to the user (0700) as the data folder is"};
inline constexpr DataFile automaticBackupFile{
    "backups/larkwell-{any}.tar.zst", FileEncoding::Binary, FileUpdate::Replaced,
    "the daily backups and the copies a restore keeps: archives of every other written file"};
inline constexpr DataFile informationFile{"bvinfo", FileEncoding::Windows1252, FileUpdate::ReadOnly,
                                          "shipped: the texts of the information window"};
inline constexpr DataFile backgroundPictureFile{
    "clouds.bmp", FileEncoding::Binary, FileUpdate::ReadOnly,
    "shipped or the user's own: the picture behind the windows"};

// Every entry, in a fixed order.
[[nodiscard]] std::span<const DataFile *const> dataFiles() noexcept;

// The entry that `path` (relative to the data folder) is a name of, or null.
[[nodiscard]] const DataFile *findDataFile(std::string_view path) noexcept;

// The one rule of what a data file may hold, for its writers as for every reader: within the
// size that the readers take (TextFile::maxFileSize) and, for a text file, without a line
// longer than they read (TextFile::maxLineLength, lines ended where the readers end them: CR
// LF, a lone CR or a lone LF). A writer that stored more would make the file, and every backup
// of the folder, unreadable. Nothing when `bytes` keep the rule; otherwise what is wrong, as
// one line that starts with the file's name.
[[nodiscard]] std::optional<std::string> dataFileProblem(std::string_view name,
                                                         std::string_view bytes);
// The same as a failure: throws CalcError with that line when the rule is broken.
void requireReadableDataFile(std::string_view name, std::string_view bytes);

// The most bytes the reader of the data file `name` takes (TextFile::maxFileSize for each).
[[nodiscard]] std::int64_t dataFileSizeLimit(std::string_view name) noexcept;

// Where the next line end (CR or LF) at or after `from` lies in `bytes`; npos when there is none.
// One pass over the bytes, for scanning large files: far quicker than find_first_of.
[[nodiscard]] inline std::size_t nextLineEnd(std::string_view bytes, std::size_t from) noexcept {
    const char *data = bytes.data();
    for (std::size_t at = from; at < bytes.size(); ++at)
        if (data[at] == '\n' || data[at] == '\r')
            return at;
    return std::string_view::npos;
}

// The rule of dataFileProblem over bytes that come in pieces, for a file that is written or
// checked without being held whole: add() each piece in order, then problem().
class DataFileCheck {
  public:
    explicit DataFileCheck(std::string name);
    void add(std::string_view piece);
    // What is wrong so far, as dataFileProblem says it; the first problem stays.
    [[nodiscard]] std::optional<std::string> problem() const;

  private:
    std::string name_;
    bool text_ = true;
    std::int64_t size_ = 0;
    std::size_t line_ = 0; // the length of the line the bytes have reached
    bool lineTooLong_ = false;
};

// Every concrete name of the entries that `keep` accepts (all of them when it is null), in the
// registry's order.
[[nodiscard]] std::vector<std::string> dataFileNames(bool (*keep)(const DataFile &) = nullptr);

} // namespace larkwell
