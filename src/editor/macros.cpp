/*
 * Records what an editing control does as a list of steps, keeps a ring of stored recordings in
 * numbered slots, plays a slot back, and saves the slots to a text file in the program folder.
 * toggleRecording starts listening to the control's SCN_MACRORECORD notifications, which record
 * filters and merges. Macros::runCommand adds numbered commands run during recording as steps of
 * their own. All state is one static MacroState, and loaded() reads the file the first time, or
 * again when its path changes, before any slot is read or written.
 */
#include "editor/macros.h"

#include "editor/codeeditor.h"
#include "support/programfolder.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

using Sci = QsciScintillaBase;

// One step of a recording: a message the control reported, or a numbered command (command != 0).
struct Step {
    // message and wParam are kept as the control reported them; text holds the lParam string for
    // the messages carriesText names.
    unsigned message = 0;
    unsigned long wParam = 0;
    QByteArray text;
    // Nonzero marks a numbered command step, which is replayed through the caller's runner;
    // message is then unused.
    int command = 0;
    bool argument = false;
};
using Recording = QList<Step>;

struct MacroState {
    // The control being recorded, or null when not recording; the QPointer becomes null if that
    // control is destroyed.
    QPointer<CodeEditor> recorder;
    // The SCN_MACRORECORD connection, dropped by stopListening.
    QMetaObject::Connection connection;
    Recording recording;
    std::array<Recording, Macros::SlotCount> stored;
    int next = 0;   // index into stored
    bool loaded = false;
    // The path loaded last; when fileName() returns a different path, the file is read again.
    QString loadedFrom;
};

MacroState &state()
{
    static MacroState s;
    return s;
}

// Messages whose lParam is a string; that string is recorded, written to the file, and passed back
// on playback.
bool carriesText(unsigned message)
{
    switch (message) {
    case Sci::SCI_ADDTEXT:
    case Sci::SCI_APPENDTEXT:
    case Sci::SCI_INSERTTEXT:
    case Sci::SCI_REPLACESEL:
    case Sci::SCI_SEARCHNEXT:
    case Sci::SCI_SEARCHPREV: return true;
    default: return false;
    }
}

// For these two messages the string's length travels in wParam; the strings of the others end with
// a zero byte.
bool lengthInWParam(unsigned message)
{
    return message == Sci::SCI_ADDTEXT || message == Sci::SCI_APPENDTEXT;
}

// The messages the control reports while recording: its key commands and a few more. Nothing else is
// recorded or played, so a hand-edited file cannot make a playback send an arbitrary message.
bool playable(CodeEditor &editor, unsigned message)
{
    // Built once, on the first call, from the first control's standard command set, and then used
    // for every control.
    static const QSet<unsigned> allowed = [&editor] {
        QSet<unsigned> set{Sci::SCI_ADDTEXT,    Sci::SCI_APPENDTEXT,  Sci::SCI_INSERTTEXT,   Sci::SCI_REPLACESEL,
                           Sci::SCI_SEARCHNEXT, Sci::SCI_SEARCHPREV,  Sci::SCI_SEARCHANCHOR, Sci::SCI_CLEARALL,
                           Sci::SCI_SELECTALL,  Sci::SCI_GOTOLINE,    Sci::SCI_GOTOPOS,      Sci::SCI_SETSELECTIONMODE,
                           Sci::SCI_CUT,        Sci::SCI_COPY,        Sci::SCI_PASTE,        Sci::SCI_CLEAR,
                           Sci::SCI_COPYALLOWLINE};
        for (const QsciCommand *command : editor.standardCommands()->commands())
            set.insert(unsigned(command->command()));
        return set;
    }();
    return allowed.contains(message);
}

void record(CodeEditor &editor, unsigned message, unsigned long wParam, void *lParam)
{
    Recording &recording = state().recording;
    Step step{message, wParam};
    if (carriesText(message) && lParam) {
        const auto *text = static_cast<const char *>(lParam);
        step.text = lengthInWParam(message) ? QByteArray(text, qsizetype(wParam)) : QByteArray(text);
    }
    // Typing arrives a character at a time; a run of it is one step.
    if (message == Sci::SCI_REPLACESEL && !recording.isEmpty() && recording.last().command == 0 &&
        recording.last().message == Sci::SCI_REPLACESEL) {
        // A merged step keeps the first step's wParam; only its text grows. A command step between
        // two runs of typing keeps them apart.
        recording.last().text += step.text;
        return;
    }
    // Any message outside the allowed set is dropped here, before it can reach the file.
    if (playable(editor, message))
        recording.append(step);
}

void stopListening(MacroState &s)
{
    // The recorder may already be destroyed; the QPointer test skips SCI_STOPRECORD in that case.
    QObject::disconnect(s.connection);
    if (s.recorder)
        s.recorder->SendScintilla(Sci::SCI_STOPRECORD);
    s.recorder = nullptr;
}

// A position read from the file may lie anywhere; the control trusts it and overflows on a huge one.
// Positions are kept inside the text, and -1 ("at the caret") stays what it means.
unsigned long positionInText(CodeEditor &editor, unsigned message, unsigned long wParam)
{
    // Only INSERTTEXT and GOTOPOS carry a position in wParam.
    if (message != Sci::SCI_INSERTTEXT && message != Sci::SCI_GOTOPOS)
        return wParam;
    const long position = long(wParam);
    if (message == Sci::SCI_INSERTTEXT && position == -1)
        return wParam;
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    // Example: a stored 1000000 on a 50-character text becomes 50, and a negative GOTOPOS becomes
    // 0.
    return (unsigned long)std::clamp(position, 0L, length);
}

// --- The file -----------------------------------------------------------------------------------------
// "next=n" names the slot the next recording fills; "[n]" starts slot n; then one step a line:
// "send <message> <wParam> <text, percent-encoded>" or "command <number> <argument 0/1>".

QByteArray lineOf(const Step &step)
{
    if (step.command != 0)
        return "command " + QByteArray::number(step.command) + ' ' + (step.argument ? '1' : '0');
    QByteArray line = "send " + QByteArray::number(step.message) + ' ' + QByteArray::number(qulonglong(step.wParam));
    if (carriesText(step.message))
        line += ' ' + step.text.toPercentEncoding();
    return line;
}

std::optional<Step> stepOf(const QByteArray &line)
{
    const QList<QByteArray> parts = line.split(' ');
    bool ok = false;
    Step step;
    if (parts.size() == 3 && parts[0] == "command") {
        step.command = parts[1].toInt(&ok);
        // Any third part other than "1" reads as no argument.
        step.argument = parts[2] == "1";
        if (ok && step.command != 0)
            return step;
    } else if ((parts.size() == 3 || parts.size() == 4) && parts[0] == "send") {
        step.message = parts[1].toUInt(&ok);
        bool wOk = false;
        step.wParam = (unsigned long)parts[2].toULongLong(&wOk);
        if (parts.size() == 4)
            step.text = QByteArray::fromPercentEncoding(parts[3]);
        // A zero message or an unreadable number drops the line.
        if (ok && wOk && step.message != 0)
            return step;
    }
    return std::nullopt;
}

void load(MacroState &s, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Step lines before any [n], or under a header that is out of range, are skipped; a repeated
    // header appends more steps to the same slot.
    Recording *slot = nullptr;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("next=")) {
            // The file counts slots from 1 and the state counts from 0, so "next=3" sets next to
            // 2; a value out of range keeps the current one.
            const int next = line.mid(5).toInt();
            if (next >= 1 && next <= Macros::SlotCount)
                s.next = next - 1;
        } else if (line.startsWith('[') && line.endsWith(']')) {
            const int n = line.mid(1, line.size() - 2).toInt();
            slot = n >= 1 && n <= Macros::SlotCount ? &s.stored[n - 1] : nullptr;
        } else if (slot) {
            if (const std::optional<Step> step = stepOf(line))
                slot->append(*step);
        }
    }
}

void save(const MacroState &s, const QString &path)
{
    if (path.isEmpty())
        return;
    QByteArray out = "; Velora keystroke macros\nnext=" + QByteArray::number(s.next + 1) + '\n';
    for (int n = 0; n < Macros::SlotCount; ++n) {
        // Empty slots are left out; on loading they stay empty.
        if (s.stored[n].isEmpty())
            continue;
        out += '[' + QByteArray::number(n + 1) + "]\n";
        for (const Step &step : s.stored[n])
            out += lineOf(step) + '\n';
    }
    // A macro that cannot be kept is not worth a message: the recording stays usable for this run.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(out);
        // QSaveFile replaces the file only at commit, so a failed write leaves the old file in
        // place.
        file.commit();
    }
}

MacroState &loaded()
{
    MacroState &s = state();
    const QString path = Macros::fileName();
    if (!s.loaded || s.loadedFrom != path) {
        // Slots are emptied before reading, so slots from an old path never mix with the new ones;
        // an empty path leaves them all empty.
        s.stored = {};
        s.next = 0;
        s.loaded = true;
        s.loadedFrom = path;
        if (!path.isEmpty())
            load(s, path);
    }
    return s;
}

} // namespace

void Macros::toggleRecording(CodeEditor &editor)
{
    MacroState &s = loaded();
    if (s.recorder) {
        stopListening(s);
        // Stopping at once leaves the stored as they were.
        if (s.recording.isEmpty())
            return;
        // The recording overwrites slot next, and next moves on, going back to the first slot
        // after the last. The file is rewritten at once.
        s.stored[s.next] = s.recording;
        s.next = (s.next + 1) % SlotCount;
        s.recording.clear();
        save(s, s.loadedFrom);
        return;
    }
    // Starting clears any leftover recording; the connection and SCI_STARTRECORD then start the
    // control's reports.
    s.recording.clear();
    s.recorder = &editor;
    CodeEditor *recorder = &editor;
    s.connection = QObject::connect(&editor, &QsciScintillaBase::SCN_MACRORECORD, &editor,
                                    [recorder](unsigned message, unsigned long wParam, void *lParam) {
                                        record(*recorder, message, wParam, lParam);
                                    });
    editor.SendScintilla(Sci::SCI_STARTRECORD);
}

bool Macros::isRecording()
{
    return !state().recorder.isNull();
}

void Macros::play(CodeEditor &editor, int slot, const CommandRunner &runCommand)
{
    if (slot < 1 || slot > SlotCount)
        return;
    // A copy is played, so a command run during playback that changes the slots does not disturb
    // the loop.
    const Recording recording = loaded().stored[slot - 1];
    if (recording.isEmpty())
        return;
    // The whole playback is one undo step.
    editor.SendScintilla(Sci::SCI_BEGINUNDOACTION);
    for (const Step &step : recording) {
        if (step.command != 0) {
            runCommand(editor, step.command, step.argument);
        } else if (playable(editor, step.message)) {
            if (carriesText(step.message)) {
                // The length comes from the text rather than from the file, and positions are kept
                // inside the text.
                const unsigned long wParam = lengthInWParam(step.message)
                                                 ? step.text.size()
                                                 : positionInText(editor, step.message, step.wParam);
                editor.SendScintilla(step.message, wParam, step.text.constData());
            } else {
                editor.SendScintilla(step.message, positionInText(editor, step.message, step.wParam), 0L);
            }
        }
    }
    editor.SendScintilla(Sci::SCI_ENDUNDOACTION);
}

int Macros::nextSlot()
{
    return loaded().next + 1;
}

QString Macros::slotText(int slot)
{
    if (slot < 1 || slot > SlotCount)
        return QString();
    QByteArray text;
    for (const Step &step : loaded().stored[slot - 1])
        text += lineOf(step) + '\n';
    // Percent-encoded step lines are plain ASCII, so Latin-1 reads them unchanged.
    return QString::fromLatin1(text);
}

void Macros::runCommand(CodeEditor &editor, int number, bool argument, const std::function<void()> &run)
{
    MacroState &s = state();
    // Only a command run on the control being recorded becomes a step; on any other control it
    // just runs.
    if (s.recorder != &editor) {
        run();
        return;
    }
    s.recording.append(Step{0, 0, QByteArray(), number, argument});
    // Recording pauses while the command runs, so the messages it sends are not recorded as well.
    // It resumes only if the same control is still recording, since run may have stopped it.
    editor.SendScintilla(Sci::SCI_STOPRECORD);
    run();
    if (s.recorder == &editor)
        editor.SendScintilla(Sci::SCI_STARTRECORD);
}

QString Macros::fileName()
{
    // Without a program folder there is no file, so loading and saving do nothing.
    if (ProgramFolder::path().isEmpty())
        return QString();
    return ProgramFolder::StripPath() + QStringLiteral("macros.txt");
}

void Macros::forget()
{
    MacroState &s = state();
    stopListening(s);
    // Resetting clears loaded, so the next access reads the file again.
    s = MacroState();
}
