// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sync/SyncDevices.h"

#include "core/foundation/DateText.h"
#include "core/foundation/RegularFile.h"

#include <expat.h>
#include <nettle/base64.h>
#include <nettle/sha2.h>

#include <array>
#include <cstdint>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>

namespace larkwell {

namespace {

// Finds the folders where a local Syncthing keeps its files and reads two things there: the names
// given to devices, from config.xml, and this computer's own short id, from cert.pem beside it.
// Both searches walk the same list of candidates and stop at the first place that gives a usable
// answer. Ids from either source are cut to the same seven characters, so they can be compared
// with each other. Files that can't be read give empty results, not exceptions.
constexpr std::size_t shortIdLength = 7;
// A configuration names a handful of devices and folders; a larger file is not one.
constexpr std::int64_t largestConfig = std::int64_t{16} << 20;

// A relative value counts as unset, and so does a relative HOME. The empty path returned then
// means "no such folder"; callers have to test for it, since appending to it would give a path
// relative to the working directory.
std::filesystem::path fromEnvironment(const char *variable, const char *fallbackUnderHome) {
    if (const char *value = std::getenv(variable); value != nullptr && value[0] == '/')
        return value;
    const char *home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return {};
    return std::filesystem::path(home) / fallbackUnderHome;
}

// Shared by the two expat callbacks during one parse; depth is the number of elements now open.
struct Collected {
    std::map<std::string, std::string> names;
    int depth = 0;
};

void onStart(void *data, const XML_Char *element, const XML_Char **attributes) {
    auto *collected = static_cast<Collected *>(data);
    // Counted before any return, because onEnd() takes one off for the skipped elements too. A
    // device under the root is met at depth 2, one inside a folder at depth 3.
    ++collected->depth;
    // The devices stand right under the root; those inside a folder entry name no one.
    if (collected->depth != 2 || std::strcmp(element, "device") != 0)
        return;
    std::string id;
    std::string name;
    // expat passes names and values in turn, ended by a null pointer, hence the step of two.
    for (const XML_Char **a = attributes; a[0] != nullptr; a += 2) {
        if (std::strcmp(a[0], "id") == 0)
            id = a[1];
        else if (std::strcmp(a[0], "name") == 0)
            name = a[1];
    }
    // emplace() leaves an existing entry alone: of two devices whose ids share the first seven
    // characters, the earlier keeps its name.
    if (id.size() >= shortIdLength && !name.empty())
        collected->names.emplace(id.substr(0, shortIdLength), name);
}

void onEnd(void *data, const XML_Char * /*element*/) {
    --static_cast<Collected *>(data)->depth;
}

} // namespace

std::vector<std::filesystem::path> syncConfigCandidates() {
    std::vector<std::filesystem::path> found;
    for (const std::filesystem::path &folder : {fromEnvironment("XDG_STATE_HOME", ".local/state"),
                                                fromEnvironment("XDG_CONFIG_HOME", ".config")}) {
        if (folder.empty())
            continue;
        std::error_code error;
        const std::filesystem::path file = folder / "syncthing" / "config.xml";
        // With the error code, a path that can't be examined gives false instead of an exception.
        if (std::filesystem::is_regular_file(file, error))
            found.push_back(file);
    }
    return found;
}

std::map<std::string, std::string> syncDeviceNames(const std::filesystem::path &configFile) {
    std::string text;
    try {
        text = readWholeFile(configFile.string(), largestConfig);
    } catch (const std::exception &) {
        return {};
    }
    const std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate("UTF-8"), &XML_ParserFree);
    if (!parser)
        return {};
    Collected collected;
    XML_SetUserData(parser.get(), &collected);
    XML_SetElementHandler(parser.get(), &onStart, &onEnd);
    // XML_TRUE marks the last piece, so a document cut off in the middle is an error. Names
    // gathered before an error are dropped with it.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) ==
        XML_STATUS_ERROR)
        return {};
    return collected.names;
}

std::map<std::string, std::string> localSyncDeviceNames() {
    for (const std::filesystem::path &file : syncConfigCandidates()) {
        std::map<std::string, std::string> names = syncDeviceNames(file);
        if (!names.empty())
            return names;
    }
    return {};
}

std::optional<std::string> shortDeviceIdOfCertificate(std::string_view pem) {
    constexpr std::string_view begin = "-----BEGIN CERTIFICATE-----";
    constexpr std::string_view end = "-----END CERTIFICATE-----";
    const std::size_t from = pem.find(begin);
    if (from == std::string_view::npos)
        return std::nullopt;
    const std::size_t to = pem.find(end, from);
    if (to == std::string_view::npos)
        return std::nullopt;
    std::string encoded;
    for (const char c : pem.substr(from + begin.size(), to - from - begin.size()))
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t')
            encoded += c;
    // The macro gives an upper bound, as padding yields no bytes. The buffer is cut to the decoded
    // length before hashing, because surplus zero bytes would change the digest.
    std::string der(BASE64_DECODE_LENGTH(encoded.size()), '\0');
    base64_decode_ctx decoder{};
    base64_decode_init(&decoder);
    std::size_t length = der.size();
    if (base64_decode_update(&decoder, &length, reinterpret_cast<std::uint8_t *>(der.data()),
                             encoded.size(), encoded.data()) == 0 ||
        base64_decode_final(&decoder) == 0 || length == 0)
        return std::nullopt;
    der.resize(length);
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, der.size(), reinterpret_cast<const std::uint8_t *>(der.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    // Base 32 (A-Z, 2-7), five bits a character: seven characters take the first 35 of these 40.
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 5; ++i)
        bits = (bits << 8U) | digest.at(i);
    std::string id;
    // The shift runs from 35 down to 5, so the highest bits come first. A digest starting FF 00
    // gives 11111 = 31, "7", and then 11100 = 28, "4".
    for (int i = 0; i < static_cast<int>(shortIdLength); ++i)
        id += alphabet.at((bits >> (40U - 5U * static_cast<unsigned>(i + 1))) & 0x1FU);
    return id;
}

std::optional<std::string> localShortDeviceId() {
    for (const std::filesystem::path &config : syncConfigCandidates()) {
        try {
            const std::string pem =
                readWholeFile((config.parent_path() / "cert.pem").string(), largestConfig);
            if (std::optional<std::string> id = shortDeviceIdOfCertificate(pem))
                return id;
        } catch (const std::exception &) {
            // The next place, if there is one.
        }
    }
    return std::nullopt;
}

std::string ownConflictCopyName(std::string_view file, const std::string &stamp) {
    // The last dot decides, and stays with the extension: archive.tar.gz splits into archive.tar
    // and .gz.
    const std::size_t dot = file.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? file : file.substr(0, dot);
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view() : file.substr(dot);
    return std::string(stem) + ".sync-conflict-" + stamp + "-" +
           localShortDeviceId().value_or("BRENVAL") + std::string(extension);
}

std::string conflictStamp(DateTime moment) {
    std::string stamp;
    // 2024/03/05 14:07:09 becomes 20240305-140709.
    for (const char c : formatValue(moment, "yyyy/mm/dd hh:mm:ss"))
        if (c != '/' && c != ':')
            stamp += c == ' ' ? '-' : c;
    return stamp;
}

std::optional<std::string> deviceNameOf(const std::map<std::string, std::string> &names,
                                        std::string_view device) {
    // An exact match: device must already be in the short form, as a full id finds nothing.
    const auto found = names.find(std::string(device));
    if (found == names.end())
        return std::nullopt;
    return found->second;
}

} // namespace larkwell
