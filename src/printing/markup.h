#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The inline tags a print block's text may carry, and the "#...#" placeholders of headers and footers.
enum class TagKind {
    None,
    Bold, Italic, Underline, BoldOff, ItalicOff, UnderlineOff,
    Font, FontOff, Size, SizeOff, Color, ColorOff, Align, AlignOff,
    LIndent, LIndentOff, RIndent, RIndentOff, Tab, TabOff, Force
};

struct Tag {
    TagKind kind = TagKind::None;
    int end = 0;            // position after the closing ">"
    QString value;          // FONT= face, upper-cased as the whole body is
    std::optional<double> number; // SIZE=, LINDENT=, RINDENT=, TAB= position (scale units)
    qint32 color = 0;
    int align = -1;         // ALIGN= (-1: a word that changes nothing), TAB= ALIGN (0, 1, 2)
};

// Reads the tag opening at text[pos] (a "<"). close is the position of the first ">" at or after pos
// (-1 when there is none); the caller keeps it so that a line full of "<" costs no more than one pass.
// A "<" that opens no recognised tag gives kind None and stays ordinary text.
Tag readTag(const QString &text, int pos, int close);

// Tags after which the following text is placed afresh on the same line.
bool endsSegment(TagKind kind);

// The leading decimal number of s ("12.5pt" gives 12.5); nullopt when s does not start with one.
std::optional<double> leadingNumber(QStringView s);

// "#RRGGBB" as red + 256 green + 65536 blue; any other text after "#" is black.
qint32 hexColor(QStringView s);

struct PlaceholderValues {
    int pageNumber = 1;
    int pageTotal = 1;
    QString appName;
};
// Replaces every placeholder, matched without regard to case.
QString replacePlaceholders(const QString &text, const PlaceholderValues &values);
