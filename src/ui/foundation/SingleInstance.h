// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace larkwell::ui {

// Keeps one window program per data folder. Two programs on one folder would each keep their
// own table, and the later Accept would overwrite the other's change without a word.
//
// The first program holds a lock file in the folder for as long as it runs. A lock left by a
// program that no longer runs (a crash, a kill) is recognised by its process and taken over.
// The holder also listens on a local socket whose name comes from the folder's canonical path,
// so that a later start on the same folder can ask it to bring its window forward, while
// programs on different folders never meet.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Claim {
        Owner,  // this program holds the folder
        InUse,  // another running program holds it
        NoLock, // no lock could be made (a read-only folder): nothing to guard against either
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

    // The computer of the program that holds the folder, when that is another one (a data
    // folder on a network drive); empty when it is this one or unknown.
    [[nodiscard]] QString otherHolderHost() const;

    // The folder with links resolved, as the lock and the socket are named from it.
    [[nodiscard]] const QString &folder() const { return folder_; }
    [[nodiscard]] QString lockFilePath() const;
    // The socket that the owner listens on: a private per-user directory when the session has
    // one, else the temporary directory; the name holds a hash of the user and the folder.
    [[nodiscard]] static QString socketPathFor(const QString &canonicalFolder);

  signals:
    // A later start on this folder asked for the window to come forward.
    void activationRequested();

  private:
    void onNewConnection();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    bool owner_ = false;
};

// The lock file in the data folder.
inline constexpr const char *lockFileName = "brenvale.lock";

// What the program does before it opens a window: claims the folder; as its owner removes what
// an earlier program that ended during a save left behind; when the folder is in use, brings
// the running program forward and says so. True when this program goes on to open its windows.
bool startAsOnlyProgram(SingleInstance &instance, UiServices &ui);

// The message of a start on a folder in use; `reached`: the running program answered;
// `otherHost`: the computer it runs on, when that is another one.
std::string folderInUseText(const QString &folder, bool reached, const QString &otherHost = {});

} // namespace larkwell::ui
