#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <cstdint>
#include <functional>

struct xcb_connection_t;

// A private X server (Xvfb, no window manager) and a client of it that does what a desktop would: find
// windows by title, give one the keyboard, type into it, ask it to close, and keep the clipboard of a
// program that exits (the clipboard manager's part).
class XDisplay {
public:
    using Window = uint32_t;

    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    // Empty when the server runs; otherwise why it does not.
    QString error() const { return m_error; }
    // ":N", for DISPLAY.
    QString name() const { return m_name; }

    // The first shown top-level window whose title passes, or 0 when none does within timeoutMs.
    Window waitForWindow(const std::function<bool(const QString &)> &title, int timeoutMs);
    void focus(Window window);
    // A key press and release as a synthetic event; keysym as X names keys, modifiers as X's masks.
    void sendKey(Window window, uint32_t keysym, uint16_t modifiers = 0);
    // What a window manager's close button sends.
    void requestClose(Window window);

    bool clipboardOwned();
    // Takes the clipboard manager's selection. A program that owns the clipboard hands its text over to
    // the manager when it shuts down normally; waitForClipboardHandOver returns that text, or a null
    // array when no hand-over comes within timeoutMs.
    bool becomeClipboardManager();
    QByteArray waitForClipboardHandOver(int timeoutMs);

private:
    uint32_t atom(const char *name);
    QString titleOf(Window window);
    uint8_t keycodeOf(uint32_t keysym);

    QProcess m_server;
    QString m_error;
    QString m_name;
    xcb_connection_t *m_connection = nullptr;
    Window m_root = 0;
    Window m_own = 0;
};

// Starts a private X server, points DISPLAY and Qt's xcb platform at it, makes the application and runs
// tests, with testXServer() answering the server meanwhile. 1 when the server does not start: a test
// that needs one fails rather than passing without it.
int runOnPrivateXServer(int argc, char *argv[], const std::function<int()> &tests);
// The server runOnPrivateXServer started, for the tests to drive; null outside it.
XDisplay *testXServer();

// main() of a test class that runs on a private X server of its own.
#define X11_TEST_MAIN(TestClass)                                                                             \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        return runOnPrivateXServer(argc, argv, [&] {                                                         \
            TestClass test;                                                                                  \
            QTEST_SET_MAIN_SOURCE_PATH                                                                       \
            return QTest::qExec(&test, argc, argv);                                                          \
        });                                                                                                  \
    }
