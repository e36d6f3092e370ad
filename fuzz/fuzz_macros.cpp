// The macro file is kept between runs and may be edited by hand. Any content loads; every slot plays on a
// document without harm (only the control's own editing messages are ever sent); and a save after a new
// recording keeps every other slot's steps exactly.
#include "fuzzcomun.h"

#include "editor/codeeditor.h"
#include "editor/macros.h"
#include "support/programfolder.h"

#include <QApplication>

#include <array>

namespace {

// Made once and never destroyed: tearing a QApplication down from the exit handlers, after Qt's own
// statics are gone, crashes.
QApplication *app = nullptr;
CodeEditor *editor = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    ProgramFolder::setPath(fuzz::scratch().path());
    editor = new CodeEditor(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Macros::forget();
    fuzz::writeInput(QStringLiteral("macros.txt"), fuzz::bytes(data, size));

    std::array<QString, Macros::SlotCount> before;
    for (int slot = 1; slot <= Macros::SlotCount; ++slot)
        before[slot - 1] = Macros::slotText(slot);
    const int next = Macros::nextSlot();
    FUZZ_CHECK(next >= 1 && next <= Macros::SlotCount, QStringLiteral("next slot %1").arg(next));

    int commands = 0;
    for (int slot = 1; slot <= Macros::SlotCount; ++slot) {
        editor->setText(QStringLiteral("first line\n\tsecond line\nthird"));
        Macros::play(*editor, slot, [&](CodeEditor &, int, bool) { ++commands; });
    }

    // An empty recording goes into the next slot and the file is saved.
    Macros::toggleRecording(*editor);
    Macros::toggleRecording(*editor);
    Macros::forget();
    for (int slot = 1; slot <= Macros::SlotCount; ++slot) {
        if (slot == next)
            continue;
        FUZZ_CHECK(Macros::slotText(slot) == before[slot - 1],
                   QStringLiteral("slot %1 changed over a save:\n%2\n---\n%3").arg(slot).arg(before[slot - 1], Macros::slotText(slot)));
    }
    return 0;
}
