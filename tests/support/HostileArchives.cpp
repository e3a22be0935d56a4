// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostileArchives.h"

#include "core/backup/Archive.h"
#include "core/data/ShippedFiles.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

namespace larkwell::testing {

namespace {

// Builds in memory the backup archives and export texts that must be refused, each with a file
// name and a piece of the message that goes with it, and one valid backup. Lists of members become
// archives through libarchive, which writes into a string; a tar header is laid out by hand where
// the declared size has no data behind it. The manifest is made from a member list of its own, so
// it can agree with the archive's content or contradict it.
struct ArchiveDeleter {
    void operator()(archive *a) const noexcept { archive_free(a); }
};

// The write callback of libarchive: `out` is the string handed to archive_write_open2. Returning
// the full length reports that the whole buffer was taken.
la_ssize_t appendTo(archive *, void *out, const void *buffer, size_t length) {
    static_cast<std::string *>(out)->append(static_cast<const char *>(buffer), length);
    return static_cast<la_ssize_t>(length);
}

// The status codes fall as they get worse: ARCHIVE_WARN is -20 and ARCHIVE_FAILED is -25, so a
// warning passes and a failed or fatal call throws.
void check(archive *a, int status) {
    if (status < ARCHIVE_WARN)
        throw std::runtime_error(archive_error_string(a));
}

// A member as an archive may hold it, whatever the program thinks of it.
struct Member {
    // The defaults let a case spell out only what is odd about it: a plain file needs a name and
    // bytes, a link its type and target, a run of zeros its length.
    Member(std::string name_, std::string bytes_, mode_t type_ = AE_IFREG,
           std::string linkTarget_ = {}, std::int64_t zeros_ = 0)
        : name(std::move(name_)), bytes(std::move(bytes_)), type(type_),
          linkTarget(std::move(linkTarget_)), zeros(zeros_) {}

    std::string name;
    std::string bytes;
    mode_t type;
    std::string linkTarget;
    std::int64_t zeros; // data of that many zero bytes instead of `bytes`
};

// Any archive, in any format libarchive writes: "ustar" compressed with zstd, or "zip".
std::string archiveOf(const std::vector<Member> &members, bool zip = false) {
    // Declared before the archive, so it is destroyed after it. If a check throws before the
    // close, freeing the archive may still write into this string.
    std::string out;
    const std::unique_ptr<archive, ArchiveDeleter> a(archive_write_new());
    if (zip) {
        check(a.get(), archive_write_set_format_zip(a.get()));
    } else {
        check(a.get(), archive_write_add_filter_zstd(a.get()));
        check(a.get(), archive_write_set_format_ustar(a.get()));
    }
    // A last block size of 1 turns off the padding to a full block. With padding, a small archive
    // could be cut in half and lose nothing but zeros, and the truncated case would still be a
    // whole backup.
    check(a.get(), archive_write_set_bytes_in_last_block(a.get(), 1));
    check(a.get(), archive_write_open2(a.get(), &out, nullptr, appendTo, nullptr, nullptr));
    for (const Member &member : members) {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, member.name.c_str());
        archive_entry_set_filetype(entry, member.type);
        archive_entry_set_perm(entry, 0600);
        if (member.type == AE_IFLNK)
            archive_entry_set_symlink(entry, member.linkTarget.c_str());
        const std::int64_t size =
            member.zeros > 0 ? member.zeros : static_cast<std::int64_t>(member.bytes.size());
        // Only a regular file carries data, so links and FIFOs are left without a size.
        if (member.type == AE_IFREG)
            archive_entry_set_size(entry, size);
        check(a.get(), archive_write_header(a.get(), entry));
        archive_entry_free(entry);
        if (member.zeros > 0) {
            // The zeros go out in pieces of 1 MiB, so a member of 100 MiB costs 1 MiB of memory
            // here. The last piece is cut to what is left.
            const std::string chunk(std::size_t{1} << 20, '\0');
            for (std::int64_t left = member.zeros; left > 0;
                 left -= static_cast<std::int64_t>(chunk.size()))
                archive_write_data(a.get(), chunk.data(),
                                   std::min<std::size_t>(chunk.size(), std::size_t(left)));
        } else if (!member.bytes.empty()) {
            archive_write_data(a.get(), member.bytes.data(), member.bytes.size());
        }
    }
    // Closing writes the end of the archive and flushes the compressor into `out`, so it has to
    // come before the return; the deleter would run too late for the result.
    check(a.get(), archive_write_close(a.get()));
    return out;
}

// Bytes compressed with zstd alone, for a tar written by hand.
std::string zstdOf(const std::string &bytes) {
    std::string out;
    const std::unique_ptr<archive, ArchiveDeleter> a(archive_write_new());
    check(a.get(), archive_write_add_filter_zstd(a.get()));
    // The raw format adds no headers of its own: the data of its single entry is the whole stream,
    // so the hand-written tar comes out of the decompression unchanged.
    check(a.get(), archive_write_set_format_raw(a.get()));
    check(a.get(), archive_write_set_bytes_in_last_block(a.get(), 1));
    check(a.get(), archive_write_open2(a.get(), &out, nullptr, appendTo, nullptr, nullptr));
    archive_entry *entry = archive_entry_new();
    // The raw writer accepts only a regular file, so the type must be set even though the entry
    // has no name.
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
    check(a.get(), archive_write_header(a.get(), entry));
    archive_entry_free(entry);
    archive_write_data(a.get(), bytes.data(), bytes.size());
    check(a.get(), archive_write_close(a.get()));
    return out;
}

// A ustar header by hand, declaring any size at all, and no data after it.
std::string tarHeaderDeclaring(const std::string &name, std::uint64_t size) {
    // One tar block of zero bytes. Fields are replaced at equal length, so the offsets hold; the
    // name has 100 bytes before the mode begins.
    std::string header(512, '\0');
    header.replace(0, name.size(), name);
    // Writes width - 1 octal digits and leaves the field's last byte as the NUL that ends it. The
    // value has to fit those digits, or the header would grow and shift the fields behind it. The
    // 2147483648 bytes used below are 20000000000 in octal, exactly the 11 digits of the size
    // field.
    const auto octal = [&header](std::size_t at, std::size_t width, std::uint64_t value) {
        char text[16]; // NOLINT
        std::snprintf(text, sizeof text, "%0*llo", static_cast<int>(width - 1),
                      static_cast<unsigned long long>(value));
        header.replace(at, width - 1, text);
    };
    // In the order of the ustar layout: mode, user id, group id, size and modification time. The
    // type '0' that follows means a regular file.
    octal(100, 8, 0600);
    octal(108, 8, 0);
    octal(116, 8, 0);
    octal(124, 12, size);
    octal(136, 12, 0);
    header[156] = '0';
    // The length is given so that the NUL after "ustar" is part of the magic.
    header.replace(257, 6, std::string("ustar\0", 6));
    header.replace(263, 2, "00");
    // The checksum is taken with its own field read as eight spaces, so they must be in place
    // before the sum.
    header.replace(148, 8, "        ");
    unsigned sum = 0;
    for (const char c : header)
        sum += static_cast<unsigned char>(c);
    char text[8]; // NOLINT
    std::snprintf(text, sizeof text, "%06o", sum);
    // Six octal digits and a NUL fill seven bytes; the eighth keeps its space. The largest sum,
    // 512 times 255, still fits in six digits.
    header.replace(148, 7, std::string(text, 6) + '\0');
    return header;
}

// Ten people of five lines each: the first is filled in and the other nine are blank, which makes
// 50 lines.
const std::string people = [] {
    std::string text = "12/01/2026\r\n07:00:00\r\n20\r\n10\r\nAnn\r\n";
    for (int row = 1; row < 10; ++row)
        text += "\r\n\r\n\r\n\r\n\r\n";
    return text;
}();
const std::string journal = "Date: 12/19/2026 07:00:00\r\nA good day.\r\n\r\n";
const std::string clip = "Not smoked for <time not smoked>.\r\n";

std::vector<Member> dataMembers() {
    return {{"brenvale.dat", people}, {"bvj0.txt", journal}, {"bvclip0.dat", clip}};
}

// `version` goes in unquoted, as a JSON number. The member named by `lieAbout` gets the checksum
// of another text but keeps its true size, so the checksum is the only thing wrong with it.
std::string manifestOf(const std::vector<Member> &members, const std::string &version = "1",
                       const std::string &lieAbout = {}) {
    std::string text = "{\"format\": \"larkwell-backup\", \"version\": " + version +
                       ", \"program\": \"0.1.0\", \"created\": \"2026-12-20T07:45:12\", "
                       "\"files\": [";
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::string sum = sha256Hex(members[i].bytes);
        if (members[i].name == lieAbout)
            sum = sha256Hex("something else");
        // A member of zeros is declared at its size; its checksum is not worth computing.
        const std::int64_t size = members[i].zeros > 0
                                      ? members[i].zeros
                                      : static_cast<std::int64_t>(members[i].bytes.size());
        text += (i == 0 ? "" : ", ") + std::string("{\"name\": \"") + members[i].name +
                "\", \"size\": " + std::to_string(size) + ", \"sha256\": \"" + sum + "\"}";
    }
    return text + "]}\n";
}

// The manifest goes in front, so a reader meets it before any data.
std::vector<Member> withManifest(std::vector<Member> members, const std::string &manifest) {
    members.insert(members.begin(), Member{"manifest.json", manifest});
    return members;
}

std::string backupWith(std::vector<Member> extra) {
    std::vector<Member> members = dataMembers();
    members.insert(members.end(), extra.begin(), extra.end());
    // The manifest lists the data files alone: the extra member fails before it matters.
    return archiveOf(withManifest(members, manifestOf(dataMembers())));
}

// Left open after a comma: a case adds its own "people" and the closing brace.
const std::string exportHead =
    R"({"format": "larkwell-export", "version": 1, "program": "0.1.0", )"
    R"("exported": "2026-12-20T07:45:12", "settings": {}, "fileTexts": {}, "absentFiles": [], )";

} // namespace

std::string validBackupBytes() {
    return archiveOf(withManifest(dataMembers(), manifestOf(dataMembers())));
}

// 64 MiB of a manifest's text: thousands of empty objects, which a parser that builds the
// whole document would turn into gigabytes.
std::string hugeManifest() {
    std::string text = R"({"format": "larkwell-backup", "version": 1, "files": [)";
    const std::size_t size = std::size_t{64} << 20;
    text.reserve(size);
    // The loop stops 3 to 5 bytes short of the size. The spaces fill up to size - 2 and the
    // closing "]}" brings the text to exactly 67108864 bytes, the number the expected message
    // names.
    while (text.size() + 5 < size)
        text += "{},";
    text.resize(size - 2, ' ');
    return text + "]}";
}

std::vector<HostileInput> hostileBackups() {
    const std::string valid = validBackupBytes();
    std::string corrupted = valid;
    // Flips bits in 16 bytes a third of the way in. XOR with a non-zero value changes every one of
    // them, so the damage is certain.
    for (std::size_t i = corrupted.size() / 3; i < corrupted.size() / 3 + 16; ++i)
        corrupted[i] = static_cast<char>(corrupted[i] ^ 0x5a);

    // The manifest for these lists bvj0.txt once, so the second of the ten thousand members is
    // already a repeat.
    std::vector<Member> thousands;
    thousands.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        thousands.push_back({"bvj0.txt", journal});

    // Five members of 60 MiB, 300 MiB in all, which zstd packs into very little. Their manifest
    // declares the true sizes, so it does not contradict the archive.
    std::vector<Member> bomb;
    bomb.reserve(5);
    for (int row = 0; row < 5; ++row)
        bomb.push_back({"bvj" + std::to_string(row) + ".txt", {}, AE_IFREG, {}, 60 << 20});

    // The link and the FIFO are called bvj1.txt because the data members already hold a bvj0.txt,
    // and a repeated name would be a second fault. The unreadable line is one byte over 1 MiB with
    // no line end, and its manifest agrees with it.
    return {
        {"truncated.tar.zst", valid.substr(0, valid.size() / 2), "truncated or damaged"},
        {"corrupted.tar.zst", corrupted, "Not a usable backup: "},
        {"not-an-archive.tar.zst", "just some text\n", "not a backup archive"},
        {"parent-path.tar.zst", backupWith({{"../brenvale.dat", people}}), "names a path"},
        {"absolute-path.tar.zst", backupWith({{"/tmp/brenvale.dat", people}}),
         "names an absolute path"},
        {"symbolic-link.tar.zst", backupWith({{"bvj1.txt", {}, AE_IFLNK, "/etc/passwd"}}),
         "is a symbolic link"},
        {"fifo.tar.zst", backupWith({{"bvj1.txt", {}, AE_IFIFO}}), "is a FIFO"},
        {"unknown-member.tar.zst", backupWith({{"notes.txt", "hello"}}),
         "is not a data file of the program"},
        {"declared-2gb.tar.zst", zstdOf(tarHeaderDeclaring("bvj0.txt", std::uint64_t{2} << 30)),
         "declares 2147483648 bytes"},
        {"ten-thousand-members.tar.zst",
         archiveOf(withManifest(thousands, manifestOf({{"bvj0.txt", journal}}))), "appears twice"},
        {"zip-bomb.tar.zst", archiveOf({{"bvj0.txt", {}, AE_IFREG, {}, 100 << 20}}, true),
         "not a backup archive"},
        // Each member one endless line of zeros: refused within its first MiB.
        {"zstd-bomb.tar.zst", archiveOf(withManifest(bomb, manifestOf(bomb))),
         "bvj0.txt has a line longer than 1 MiB"},
        // A few kilobytes that hold 64 MiB of JSON as the manifest: refused from its header.
        {"huge-manifest.tar.zst", archiveOf(withManifest(dataMembers(), hugeManifest())),
         "\"manifest.json\" declares 67108864 bytes"},
        {"lying-checksum.tar.zst",
         archiveOf(withManifest(dataMembers(), manifestOf(dataMembers(), "1", "bvj0.txt"))),
         "bvj0.txt does not match its checksum in the manifest"},
        {"later-format.tar.zst",
         archiveOf(withManifest(dataMembers(), manifestOf(dataMembers(), "2"))),
         "made by a later version of the program"},
        {"no-manifest.tar.zst", archiveOf(dataMembers()), "has no manifest"},
        {"nested-manifest.tar.zst",
         archiveOf(
             withManifest(dataMembers(), std::string(100000, '[') + std::string(100000, ']'))),
         "nested deeper than"},
        {"unreadable-line.tar.zst",
         archiveOf(withManifest({{"bvj0.txt", std::string((1 << 20) + 1, 'x')}},
                                manifestOf({{"bvj0.txt", std::string((1 << 20) + 1, 'x')}}))),
         "bvj0.txt has a line longer than 1 MiB"},
    };
}

std::vector<HostileInput> hostileExports() {
    // This is JSON text and hides the people file of the same name above. The number 5 stands
    // where a name has to be a text.
    std::string people = R"({"row": 0, "quitDate": "", "quitTime": "", "cigarettesPerDay": "", )"
                         R"("costPerPack": "", "name": 5})";
    // Nine empty objects bring the list to ten entries, so its length gives no reason to refuse
    // it.
    for (int row = 1; row < 10; ++row)
        people += ", {}";
    // The deep nesting is 100 MiB of opening brackets with nothing closed; the expected message
    // stops at the limit of 16 levels, long before the end of the text.
    return {
        {"wrong-types.json", exportHead + R"("people": [)" + people + "]}",
         "people[0].name is not a text"},
        {"people-not-a-list.json", exportHead + R"("people": {}})", "export.people is not a list"},
        {"later-format.json", R"({"format": "larkwell-export", "version": 2, "people": []})",
         "made by a later version of the program (export format 2)"},
        {"deep-nesting.json", std::string(100u << 20, '['), "nested deeper than 16 levels"},
        {"not-json.json", "{\"format\": ", "not valid JSON"},
        {"foreign-file.json",
         R"({"format": "larkwell-export", "version": 1, "program": "", "exported": "", )"
         R"("settings": {}, "absentFiles": [], "fileTexts": {"../x": ""}, "people": []})",
         "is not a data file"},
    };
}

} // namespace larkwell::testing
