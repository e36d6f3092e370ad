// Print blocks carry inline tags from whatever text is printed. Whatever the text: every tag read ends
// after its "<" and within the text; measuring breaks it into lines that each take at least one character,
// in order; the block is as tall as its lines; and a document of such blocks paginates into at least one
// page, each opening further on than the one before, as many when the layout is found again.
#include "fuzzcomun.h"

#include "printing/markup.h"
#include "printing/printdevice.h"
#include "printing/qcprinter.h"

#include <QGuiApplication>

#include <cmath>

namespace {

QGuiApplication *app = nullptr;   // never destroyed: see the macro target

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Measuring runs through real fonts; a few thousand characters show every fault a longer text would.
    const QString text = QString::fromUtf8(fuzz::bytes(data, std::min<size_t>(size, 3000)));

    for (int pos = text.indexOf(u'<'); pos >= 0; pos = text.indexOf(u'<', pos + 1)) {
        const Tag tag = readTag(text, pos, int(text.indexOf(u'>', pos)));
        if (tag.kind != TagKind::None)
            FUZZ_CHECK(tag.end > pos && tag.end <= text.size(),
                       QStringLiteral("a tag at %1 ends at %2 of %3").arg(pos).arg(tag.end).arg(text.size()));
        if (tag.number)
            FUZZ_CHECK(std::isfinite(*tag.number), QStringLiteral("a tag at %1 reads no finite number").arg(pos));
    }
    PlaceholderValues values{3, 7, QStringLiteral("App")};
    replacePlaceholders(text, values);

    qcPrinter engine{std::make_unique<PdfFilePrinter>()};
    qcDocument &doc = engine.Document();
    const QStringList blocks = text.split(u'\f').mid(0, 6);
    QList<qcFormatBlock *> added;
    for (const QString &blockText : blocks) {
        qcFormatBlock *b = doc.AddFormatBlock(blockText, QStringLiteral("DejaVu Sans"), 10, false, false, false,
                                              0, 0, 0, 0, 0, false, false, false);
        b->GetSize();
        FUZZ_CHECK(!b->lines.isEmpty(), QStringLiteral("a block with no line"));
        double height = 0;
        for (int i = 0; i < b->lines.size(); ++i) {
            FUZZ_CHECK(b->lines[i].start >= 0 && b->lines[i].start <= blockText.size(),
                       QStringLiteral("line %1 starts at %2 of %3").arg(i).arg(b->lines[i].start).arg(blockText.size()));
            if (i > 0)
                FUZZ_CHECK(b->lines[i].start > b->lines[i - 1].start,
                           QStringLiteral("line %1 starts at %2, the one before at %3")
                               .arg(i).arg(b->lines[i].start).arg(b->lines[i - 1].start));
            FUZZ_CHECK(std::isfinite(b->lines[i].height) && b->lines[i].height >= 0,
                       QStringLiteral("line %1 is %2 tall").arg(i).arg(b->lines[i].height));
            height += b->lines[i].height;
        }
        FUZZ_CHECK(std::abs(b->HeightTwip - height) < 0.01,
                   QStringLiteral("a block %1 tall with lines %2 tall").arg(b->HeightTwip).arg(height));
        added << b;
    }

    const int pages = doc.Pages();
    FUZZ_CHECK(pages >= 1, QStringLiteral("%1 pages").arg(pages));
    // Every page after the first opens further on than the page before it: no page is empty, none repeats.
    FUZZ_CHECK(int(doc.checkpoints.size()) == pages,
               QStringLiteral("%1 pages, %2 page starts").arg(pages).arg(doc.checkpoints.size()));
    for (size_t i = 0; i < doc.checkpoints.size(); ++i) {
        const Checkpoint &cp = doc.checkpoints[i];
        FUZZ_CHECK(cp.firstItem >= 1 && cp.firstItem <= added.size() + 1,
                   QStringLiteral("page %1 opens with item %2 of %3").arg(i + 1).arg(cp.firstItem).arg(added.size()));
        if (i > 0) {
            const Checkpoint &before = doc.checkpoints[i - 1];
            FUZZ_CHECK(std::pair(cp.firstItem, cp.resumeLine) > std::pair(before.firstItem, before.resumeLine),
                       QStringLiteral("page %1 opens at item %2 line %3, page %4 at item %5 line %6")
                           .arg(i + 1).arg(cp.firstItem).arg(cp.resumeLine).arg(i).arg(before.firstItem).arg(before.resumeLine));
        }
    }
    doc.setMarginTop(doc.MarginTop());
    FUZZ_CHECK(doc.Pages() == pages, QStringLiteral("paginating twice gives %1 and %2 pages").arg(pages).arg(doc.Pages()));
    return 0;
}
