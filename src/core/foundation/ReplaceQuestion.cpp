// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/ReplaceQuestion.h"

#include <cerrno>
#include <sys/stat.h>

namespace larkwell {

std::string replaceQuestionText(std::string_view shown) {
    return std::string(shown) + " already exists. Do you want to replace it?";
}

bool mayReplaceFile(UiServices &ui, const std::string &path, std::string_view shown) {
    struct stat info {};
    // lstat does not follow links, so even a dangling symbolic link counts as existing; an error
    // other than ENOENT, such as EACCES, also leads to the question.
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT)
        return true;
    // Any answer but Yes means no.
    return ui.messageBox(replaceQuestionText(shown), {Buttons::YesNo, Icon::Question, true}) ==
           Answer::Yes;
}

} // namespace larkwell
