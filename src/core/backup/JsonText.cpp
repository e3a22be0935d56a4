// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/JsonText.h"

#include "core/backup/Archive.h"

namespace larkwell {

namespace {

// A first pass that only counts the depth, and stops the parser at the first level too many.
class DepthCheck final : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Scalars and keys add no depth, so these callbacks just return true, which tells the parser
    // to go on.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool string(string_t &) override { return true; }
    bool binary(binary_t &) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t &) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    // Keeps the byte position for the message in parseBoundedJson; returning false makes sax_parse
    // report failure.
    bool parse_error(std::size_t position, const std::string &,
                     const nlohmann::detail::exception &) override {
        errorAt = position;
        return false;
    }

    bool tooDeep = false;
    std::size_t errorAt = 0;

  private:
    // The outermost object or array is level 1, so [[1],[2]] reaches depth 2: leave() takes the
    // first inner array off before the second is counted.
    bool enter() {
        tooDeep = ++depth_ > maxJsonDepth;
        return !tooDeep;
    }
    bool leave() {
        --depth_;
        return true;
    }
    int depth_ = 0;
};

} // namespace

// Throws BackupError, its text led by `prefix`, for both kinds of refusal. The tree is built only
// once the depth is known to be within maxJsonDepth.
nlohmann::json parseBoundedJson(std::string_view text, std::string_view prefix) {
    DepthCheck check;
    const bool wellFormed = nlohmann::json::sax_parse(text, &check);
    // Must come before the wellFormed test: stopping in enter() also makes sax_parse return false,
    // but without a parse_error call, so errorAt would still be 0.
    if (check.tooDeep)
        throw BackupError(std::string(prefix) + "nested deeper than " +
                          std::to_string(maxJsonDepth) + " levels");
    if (!wellFormed)
        throw BackupError(std::string(prefix) + "not valid JSON (at byte " +
                          std::to_string(check.errorAt) + ")");
    return nlohmann::json::parse(text);
}

} // namespace larkwell
