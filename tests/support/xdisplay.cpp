/*
 * Starts an Xvfb server, connects to it with xcb, and creates a 1×1 input-only window of its own
 * that is never mapped. That window owns the clipboard-manager selection and receives converted
 * clipboard text. runOnPrivateXServer sets DISPLAY and the Qt platform before the QApplication
 * exists, and publishes the server through testXServer while the tests run. The other methods send
 * the requests a desktop would: listing top-level windows, setting focus, synthetic key and close
 * events, and answering a program's clipboard hand-over.
 */
#include "support/xdisplay.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <poll.h>
#include <xcb/xcb.h>

namespace {

// xcb replies are allocated with malloc and belong to the caller; this pointer frees them, and a
// null reply needs no freeing.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *r)
{
    return Reply<T>(r, &std::free);
}

// xcb_send_event always sends 32 bytes, whatever the event's struct says.
template <typename Event>
void send(xcb_connection_t *c, XDisplay::Window to, uint32_t mask, const Event &event)
{
    // Zero-filled, so bytes past a shorter event struct go out as zeros.
    char bytes[32] = {};
    static_assert(sizeof(Event) <= sizeof(bytes));
    std::memcpy(bytes, &event, sizeof(Event));
    xcb_send_event(c, 0, to, mask, bytes);
    // xcb buffers requests; the flush sends the event now rather than at the next reply.
    xcb_flush(c);
}

XDisplay *g_testServer = nullptr;

} // namespace

// The server is declared before the application, so the application is destroyed first and Qt
// leaves the display before the server stops.
int runOnPrivateXServer(int argc, char *argv[], const std::function<int()> &tests)
{
    XDisplay server;
    if (!server.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    // Qt reads these when QApplication is constructed, so they must be set before it.
    qputenv("DISPLAY", server.name().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    g_testServer = &server;
    const int result = tests();
    g_testServer = nullptr;
    return result;
}

XDisplay *testXServer()
{
    return g_testServer;
}

XDisplay::XDisplay()
{
    // -displayfd picks a free display number and writes it to our end of the pipe when the server is up.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("1280x1024x24")});
    // Up to 10 s for the process to start, then up to 20 s for the display number, read until a
    // newline arrives.
    if (!m_server.waitForStarted(10000)) {
        m_error = QStringLiteral("Xvfb does not start (tools/setup.sh --with-tests installs it)");
        return;
    }
    const QDeadlineTimer deadline(20000);
    QByteArray number;
    while (!number.contains('\n') && !deadline.hasExpired() && m_server.waitForReadyRead(int(deadline.remainingTime())))
        number += m_server.readAllStandardOutput();
    if (!number.contains('\n')) {
        m_error = QStringLiteral("Xvfb names no display");
        return;
    }
    // The number is trimmed of its newline: "3\n" becomes ":3".
    m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    m_connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_error = QStringLiteral("cannot connect to Xvfb on ") + m_name;
        return;
    }
    // The root window of the first screen; all top-level windows are its children.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_own = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_own, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(m_connection);
}

XDisplay::~XDisplay()
{
    // The client disconnects before the server is stopped. If terminate has not ended the server
    // within 5 s, kill follows, and the last wait reaps the process.
    if (m_connection)
        xcb_disconnect(m_connection);
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished();
}

uint32_t XDisplay::atom(const char *name)
{
    // With only_if_exists 0 the atom is created when new; XCB_ATOM_NONE only when no reply comes.
    auto r = reply(xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
                                         nullptr));
    return r ? r->atom : XCB_ATOM_NONE;
}

QString XDisplay::titleOf(Window window)
{
    // _NET_WM_NAME as UTF8_STRING first, then WM_NAME of any type. The first non-empty value wins,
    // read as UTF-8, up to 1024 four-byte units.
    for (const auto &[property, type] : {std::pair{atom("_NET_WM_NAME"), atom("UTF8_STRING")},
                                         std::pair{uint32_t(XCB_ATOM_WM_NAME), uint32_t(XCB_GET_PROPERTY_TYPE_ANY)}}) {
        auto r = reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1024), nullptr));
        if (r && xcb_get_property_value_length(r.get()) > 0)
            return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r.get())),
                                     xcb_get_property_value_length(r.get()));
    }
    return QString();
}

// With no window manager to reparent them, the root's direct children are the top-level windows.
// The body runs at least once even with timeoutMs 0, and repeats every 50 ms until the deadline.
XDisplay::Window XDisplay::waitForWindow(const std::function<bool(const QString &)> &title, int timeoutMs)
{
    if (!m_connection)
        return 0;
    const QDeadlineTimer deadline(timeoutMs);
    do {
        auto tree = reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        const xcb_window_t *children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
        for (int i = 0; tree && i < xcb_query_tree_children_length(tree.get()); ++i) {
            auto attributes = reply(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && title(titleOf(children[i])))
                return children[i];
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return 0;
}

void XDisplay::focus(Window window)
{
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

// Only the first keysym of each keycode is compared, and 0 means no keycode carries the keysym.
// For example, min 8 and max 255 give 248 keycodes to scan.
uint8_t XDisplay::keycodeOf(uint32_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = reply(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)), nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int k = 0; k < count; ++k) {
        if (syms[k * map->keysyms_per_keycode] == keysym)
            return uint8_t(setup->min_keycode + k);
    }
    return 0;
}

// The release reuses every field of the press and changes only the type; an unknown keysym sends
// keycode 0.
void XDisplay::sendKey(Window window, uint32_t keysym, uint16_t modifiers)
{
    xcb_key_press_event_t key{};
    key.detail = keycodeOf(keysym);
    key.time = XCB_CURRENT_TIME;
    key.root = m_root;
    key.event = window;
    key.child = XCB_NONE;
    key.state = modifiers;
    key.same_screen = 1;
    key.response_type = XCB_KEY_PRESS;
    send(m_connection, window, XCB_EVENT_MASK_KEY_PRESS, key);
    key.response_type = XCB_KEY_RELEASE;
    send(m_connection, window, XCB_EVENT_MASK_KEY_RELEASE, key);
}

void XDisplay::requestClose(Window window)
{
    // A format-32 message of type WM_PROTOCOLS with WM_DELETE_WINDOW and a time in its data, the
    // shape a window manager's close request has.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    send(m_connection, window, XCB_EVENT_MASK_NO_EVENT, message);
}

bool XDisplay::clipboardOwned()
{
    auto r = reply(xcb_get_selection_owner_reply(m_connection,
                                                 xcb_get_selection_owner(m_connection, atom("CLIPBOARD")), nullptr));
    return r && r->owner != XCB_NONE;
}

// Setting a selection owner has no reply, so the owner is asked back to see whether the request
// took effect.
bool XDisplay::becomeClipboardManager()
{
    if (!m_connection)
        return false;
    const uint32_t manager = atom("CLIPBOARD_MANAGER");
    xcb_set_selection_owner(m_connection, m_own, manager, XCB_CURRENT_TIME);
    auto r = reply(xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, manager), nullptr));
    return r && r->owner == m_own;
}

QByteArray XDisplay::waitForClipboardHandOver(int timeoutMs)
{
    const uint32_t manager = atom("CLIPBOARD_MANAGER");
    const uint32_t saved = atom("VELORA_TEST_SAVED");
    xcb_selection_request_event_t asked{};
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Events are polled without blocking; when none is queued, the connection's descriptor is
        // waited on for at most 100 ms or the time left.
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(m_connection), &std::free);
        if (!event) {
            pollfd p{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&p, 1, int(qMin<qint64>(100, deadline.remainingTime())));
            continue;
        }
        // Clearing the top bit makes events sent with SendEvent match their plain type.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            // The exiting program asks the manager to save its clipboard: fetch the text from it while it waits.
            asked = *reinterpret_cast<xcb_selection_request_event_t *>(event.get());
            if (asked.selection != manager)
                continue;
            // The clipboard's text is converted as UTF8_STRING into a property on the own window;
            // the answer comes as a SelectionNotify.
            xcb_convert_selection(m_connection, m_own, atom("CLIPBOARD"), atom("UTF8_STRING"), saved, XCB_CURRENT_TIME);
            xcb_flush(m_connection);
        } else if (type == XCB_SELECTION_NOTIFY && asked.requestor) {
            const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event.get());
            QByteArray text;
            if (notify->property != XCB_NONE) {
                // Delete 1 removes the property once read; up to 1 << 20 four-byte units are
                // fetched.
                auto value = reply(xcb_get_property_reply(
                    m_connection, xcb_get_property(m_connection, 1, m_own, saved, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                    nullptr));
                if (value)
                    text = QByteArray(static_cast<const char *>(xcb_get_property_value(value.get())),
                                      xcb_get_property_value_length(value.get()));
            }
            // Tell the program its clipboard is kept, so it ends without waiting for a time-out.
            xcb_selection_notify_event_t done{};
            done.response_type = XCB_SELECTION_NOTIFY;
            done.time = asked.time;
            done.requestor = asked.requestor;
            done.selection = asked.selection;
            done.target = asked.target;
            // The requestor's own property is named in the reply, which tells it the hand-over
            // succeeded.
            done.property = asked.property;
            send(m_connection, asked.requestor, XCB_EVENT_MASK_NO_EVENT, done);
            // A refused conversion still returns an empty non-null array, so the caller can tell
            // it from the null array of a time-out.
            return text.isNull() ? QByteArray("") : text;
        }
    }
    return QByteArray();
}
