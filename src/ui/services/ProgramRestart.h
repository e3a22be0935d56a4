// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace larkwell::ui {

// How the program was started, to start it again the same way: the program's file, its
// arguments as given (the toolkit's own among them, before the toolkit takes those out) and the
// directory it was started in (the program later changes into its data folder, and a relative
// --dir means the directory it was started in).
struct ProgramStart {
    QString program;
    QStringList arguments;
    QString workingDirectory;
};

// The arguments to start again with: the same, but a start in the tray opens the window, since
// the user restarts from a window and waits for it.
[[nodiscard]] QStringList restartArguments(const QStringList &arguments);

// Restarts the program when asked to: main() holds one from before the data folder is claimed
// to the end, so that it is destroyed after the folder's lock and socket are let go, and only
// then starts the program again. A new program started earlier would find the folder still held
// and only bring this one forward.
class RestartAtExit {
  public:
    // `argv` before the toolkit has seen it; the current directory is where the program started.
    RestartAtExit(int argc, char **argv);
    ~RestartAtExit();
    RestartAtExit(const RestartAtExit &) = delete;
    RestartAtExit &operator=(const RestartAtExit &) = delete;

    // Called once the toolkit runs: the program's file as it is now, before an upgrade could
    // replace it.
    void rememberProgramFile();

    // Ends every window and event loop; the program starts again at the end of main().
    static void requestRestart();
    [[nodiscard]] static bool restartRequested();

  private:
    ProgramStart start_;
};

} // namespace larkwell::ui
