#pragma once

class QApplication;
class QString;

// The program's entry: checks the installation, guards against a second instance, shows the splash
// window and the main window, and runs the event loop. Returns the process exit status.
int Main(QApplication &app);

// The checks that run before any window exists, with their messages. False: the program must end.
bool ComprobarArranque(const QString &programFolder);

// Exit statuses of a start that ends before the main window.
constexpr int kExitInstallationProblem = 1;
constexpr int kExitOtherInstance = 2;
constexpr int kExitUsage = 64;   // an option the program does not know (sysexits' EX_USAGE)
