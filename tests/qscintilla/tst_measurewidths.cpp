// The editing control measures where each character of a line sits in two ways: a shortcut for printable
// ASCII in fonts whose characters are all equally wide, and Qt's text layout for everything else. Either
// way, the caret and mouse positions must fall where the text is drawn, that is where Qt's own layout of
// the line puts each character.
#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <QTest>
#include <QTextLayout>

using Sci = QsciScintillaBase;

namespace {

struct Style {
    QString family;
    qreal points;
    bool bold;
};

void applyStyle(QsciScintilla &editor, const Style &style)
{
    const QByteArray family = style.family.toUtf8();
    editor.SendScintilla(Sci::SCI_STYLESETFONT, Sci::STYLE_DEFAULT, family.constData());
    editor.SendScintilla(Sci::SCI_STYLESETSIZEFRACTIONAL, Sci::STYLE_DEFAULT, long(style.points * 100));
    editor.SendScintilla(Sci::SCI_STYLESETBOLD, Sci::STYLE_DEFAULT, long(style.bold));
    editor.SendScintilla(Sci::SCI_STYLECLEARALL);
}

// The font the control makes for a style.
QFont fontOf(const Style &style)
{
    QFont font;
    font.setFamily(style.family);
    font.setPointSizeF(style.points);
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    return font;
}

// How far each character of the first line starts from the line's start, in the control and in Qt's layout.
void compareWithLayout(QsciScintilla &editor, const Style &style, const QString &text)
{
    QTextLayout layout(text, fontOf(style), editor.viewport());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const long origin = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, 0L);
    long bytePosition = 0;
    for (int i = 0; i <= text.size(); ++i) {
        const long x = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, bytePosition) - origin;
        const qreal expected = line.cursorToX(i);
        // The control answers in whole pixels.
        if (qAbs(x - expected) >= 1.0)
            QFAIL(qPrintable(QStringLiteral("character %1 of \"%2\": at %3, the layout says %4")
                                 .arg(i).arg(text).arg(x).arg(expected)));
        if (i < text.size()) {
            const bool pair = text.at(i).isHighSurrogate();
            bytePosition += (pair ? text.mid(i, 2) : text.mid(i, 1)).toUtf8().size();
            i += pair;
        }
    }
}

} // namespace

class TestMeasureWidths : public QObject {
    Q_OBJECT

    QsciScintilla *m_editor = nullptr;

private slots:
    void init()
    {
        m_editor = new QsciScintilla;
        for (int margin = 0; margin < 5; ++margin)
            m_editor->setMarginWidth(margin, 0);
        m_editor->resize(3000, 200);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    }

    void cleanup()
    {
        delete m_editor;
        m_editor = nullptr;
    }

    void positionsFollowTheLayout_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");

        const QString code = QStringLiteral("function f(a, b) { return a + b; } // ~!@#$%^&*`|\\'\"<>?");
        const QString mixed = QStringLiteral("var s = 'a\u00f1b\u2192c\u20ac' + \U0001F600 + '\u05e9\u05dc\u05d5\u05dd' + x;");
        const QString kerning = QStringLiteral("AVATAR Wave To yield LTA fi ffl Type AV.");
        QTest::newRow("monospaced, code") << "DejaVu Sans Mono" << qreal(10) << false << code;
        QTest::newRow("monospaced bold, code") << "DejaVu Sans Mono" << qreal(10) << true << code;
        QTest::newRow("monospaced, fractional size") << "Liberation Mono" << qreal(11.5) << false << code;
        QTest::newRow("monospaced, non-ASCII") << "DejaVu Sans Mono" << qreal(10) << false << mixed;
        QTest::newRow("proportional, code") << "DejaVu Sans" << qreal(10) << false << code;
        QTest::newRow("proportional, kerning pairs") << "Liberation Serif" << qreal(12) << false << kerning;
        QTest::newRow("proportional, non-ASCII") << "DejaVu Serif" << qreal(10) << false << mixed;
    }

    void positionsFollowTheLayout()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        if (!QFontDatabase::families().contains(family))
            QSKIP("font not installed");

        const Style style{family, points, bold};
        applyStyle(*m_editor, style);
        m_editor->SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
        m_editor->SendScintilla(Sci::SCI_SETTEXT, text.toUtf8().constData());
        compareWithLayout(*m_editor, style, text);
    }

    void aChangedFontIsMeasuredAgain()
    {
        // The control drops and remakes its fonts when a style changes; a new font may reuse the old one's
        // memory, and must not inherit what was measured for it.
        const QString text = QStringLiteral("return items.map(x => x * 2);");
        for (qreal points : {10.0, 16.0, 7.0}) {
            const Style style{QStringLiteral("DejaVu Sans Mono"), points, false};
            applyStyle(*m_editor, style);
            m_editor->SendScintilla(Sci::SCI_SETTEXT, text.toUtf8().constData());
            compareWithLayout(*m_editor, style, text);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TestMeasureWidths)
#include "tst_measurewidths.moc"
