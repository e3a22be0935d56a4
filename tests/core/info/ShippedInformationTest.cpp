// SPDX-License-Identifier: GPL-3.0-or-later
// The information file that ships with the program reads under the section rules.
#include "core/info/Information.h"
#include "core/progress/HealthTimeline.h"

#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::TempWorkDir;

std::string shippedFile() {
    std::ifstream in(std::filesystem::path(LARKWELL_SHIPPED_DATA) / informationFileName,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t count(const std::string &text, const std::string &part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(ShippedInformation, IsWindows1252TextWithCrLfLineEnds) {
    const std::string bytes = shippedFile();
    ASSERT_FALSE(bytes.empty());
    EXPECT_LE(bytes.size(), informationFileLimit);
    EXPECT_TRUE(bytes.ends_with("\r\n@\r\n"));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r') {
            EXPECT_EQ(bytes[i + 1], '\n') << "lone CR at " << i;
        } else if (byte == '\n') {
            EXPECT_EQ(bytes[i - 1], '\r') << "lone LF at " << i;
        } else {
            // Control characters and the five bytes the code page leaves undefined.
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F && byte != 0x81 && byte != 0x8D &&
                        byte != 0x8F && byte != 0x90 && byte != 0x9D)
                << "byte " << static_cast<int>(byte) << " at " << i;
        }
    }
    for (int subject = 1; subject <= informationSubjectCount; ++subject)
        EXPECT_EQ(count(bytes, "\r\n" + informationHeader(subject) + "\r\n"), 1u) << subject;
}

TEST(ShippedInformation, EverySubjectReadsUnderTheRules) {
    TempWorkDir dir;
    dir.write(informationFileName, shippedFile());
    for (int subject = 1; subject <= informationSubjectCount; ++subject) {
        SCOPED_TRACE("subject " + std::to_string(subject));
        const std::string text = readInformationSection(subject);
        ASSERT_GT(text.size(), 500u);
        // Joined lines keep single blanks between words, and nothing is lost at a line end.
        EXPECT_EQ(text.find("  "), std::string::npos);
        EXPECT_EQ(text.find(" \r"), std::string::npos);
        if (subject == 4) {
            EXPECT_TRUE(text.ends_with(".)\r\n\r\n"));
            EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos) << "an empty paragraph";
            // Everyone after the introduction, with the source in brackets.
            EXPECT_EQ(count(text, ".)\r\n\r\n"), count(text, "\r\n\r\n") - 1);
        } else {
            // One blank line between paragraphs, none after the last.
            EXPECT_FALSE(text.ends_with("\n"));
            EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos);
            EXPECT_GE(count(text, "\r\n\r\n"), 3u);
            EXPECT_NE(text.find("(Source"), std::string::npos) << "names its sources";
        }
    }
    EXPECT_TRUE(readInformationSection(1).starts_with("In April 1994 the major American "
                                                      "cigarette makers"));
}

std::vector<std::string> paragraphs(const std::string &text) {
    std::vector<std::string> result;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find("\r\n\r\n", from);
        result.push_back(text.substr(from, at - from));
        if (at == std::string::npos)
            return result;
        from = at + 4;
    }
}

// The health benefits give the progress window's steps, word for word and from the same source,
// so that the two windows never tell a person different things.
TEST(ShippedInformation, HealthBenefitsGiveTheStepsOfTheTimeline) {
    TempWorkDir dir;
    dir.write(informationFileName, shippedFile());
    const std::vector<std::string> shown = paragraphs(readInformationSection(2));
    const auto steps = healthSteps();
    ASSERT_GT(shown.size(), steps.size() + 1);
    // The introduction names the source, then every step follows in its own paragraph.
    EXPECT_NE(shown[0].find(std::string("(Source: ") + healthSource().name + ".)"),
              std::string::npos)
        << shown[0];
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(shown[1 + i], healthStepText(steps[i]));
    // No step of another source stands anywhere else.
    for (std::size_t i = 1 + steps.size(); i < shown.size(); ++i)
        EXPECT_FALSE(shown[i].empty() || (shown[i][0] >= '0' && shown[i][0] <= '9')) << shown[i];
}

} // namespace
} // namespace larkwell
