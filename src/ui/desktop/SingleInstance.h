// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/DataFileRegistry.h"
#include "core/data/FolderLock.h"
#include "core/foundation/FileDescriptor.h"
#include "core/foundation/UiServices.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSocketNotifier;

namespace larkwell::ui {

// Keeps one window program per data folder. Two programs on one folder would each keep their
// own table, and the later Accept would overwrite the other's change without a word.
//
// The first program holds the folder's lock (FolderLock) for as long as it runs. A lock left by
// a program that no longer runs (a crash, a kill, a power cut), or whatever else lies under its
// name, is taken over. A folder where no lock can be made is not opened at all: a program
// without the lock could not keep a second one out.
// The holder also listens on a local socket whose name comes from the folder's canonical path,
// so that a later start on the same folder can ask it to bring its window forward, while
// programs on different folders never meet. The socket is a plain Unix socket watched by the
// event loop: one line each way needs no networking library loaded at every start.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Claim {
        Owner,   // this program holds the folder
        InUse,   // another running program holds it
        Refused, // nobody holds it, but no lock can be made there: lockProblem() says why
    };

    // `folder`: the data folder, any spelling of it (links are resolved).
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder's lock; as its owner, starts listening for later starts. Once Owner,
    // stays Owner until destroyed.
    Claim claim();
    // A later start: asks the owner to bring its window forward, waiting at most `timeoutMs`
    // for its answer while this thread's events go on. True when the owner answered.
    bool requestActivation(int timeoutMs = 3000);

    // After InUse: the computer of the program that holds the folder, when that is another one
    // (a data folder on a network drive); empty when it is this one or unknown.
    [[nodiscard]] QString otherHolderHost() const;
    // After Refused: why no lock could be made, and the system's error behind it (0 for none).
    [[nodiscard]] FolderLock::Problem lockProblem() const;
    [[nodiscard]] int lockError() const;

    // The folder with links resolved, as the lock and the socket are named from it.
    [[nodiscard]] const QString &folder() const { return folder_; }
    [[nodiscard]] QString lockFilePath() const;
    // The socket that the owner listens on, in a directory that only this user may enter: the
    // session's runtime directory, else "larkwell-<user id>" in the temporary directory, made
    // 0700. The name holds a hash of the user and the folder. Empty when no such directory can
    // be had (one of that name belongs to someone else): the lock still holds the folder, but
    // no later start can bring the owner forward.
    [[nodiscard]] static QString socketPathFor(const QString &canonicalFolder);

  signals:
    // A later start on this folder asked for the window to come forward.
    void activationRequested();

  private:
    void listen();
    void onNewConnection();
    void stopListening();

    QString folder_;
    std::optional<FolderLock> lock_; // the last claim's outcome; held while Owner
    FileDescriptor listener_;        // the listening socket while Owner, when it could be made
    QByteArray socketFile_;          // its file, removed when the program ends
    std::unique_ptr<QSocketNotifier> listenerNotifier_;
    bool owner_ = false;
};

// The lock file in the data folder.
inline constexpr const char *lockFileName = lockFile.pattern.data();

// What the program does before it opens a window: claims the folder; as its owner removes what
// an earlier program that ended during a save left behind; when the folder is in use, brings
// the running program forward and says so; when no lock can be made, says why. True when this
// program goes on to open its windows.
bool startAsOnlyProgram(SingleInstance &instance, UiServices &ui);

// The message of a start on a folder in use; `reached`: the running program answered;
// `otherHost`: the computer it runs on, when that is another one.
std::string folderInUseText(const QString &folder, bool reached, const QString &otherHost = {});
// The message of a start on a folder where no lock can be made; `error`: the system's error.
std::string folderNotLockedText(const QString &folder, FolderLock::Problem problem, int error);

} // namespace larkwell::ui
