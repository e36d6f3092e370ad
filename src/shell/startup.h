#pragma once

class QApplication;

// The program's entry: checks the installation, guards against a second instance, shows the splash
// window and the main window, and runs the event loop. Returns the process exit status.
int Main(QApplication &app);
