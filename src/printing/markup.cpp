/*
 * Parses the inline tags of print text and substitutes the placeholders of headers and footers.
 * readTag takes the body between a "<" and the caller's ">" and matches it against one of two name
 * tables. It then fills the Tag fields that the kind needs through tagValue, leadingNumber,
 * hexColor, alignWord and attribute. Each body character is upper-cased before it is compared with
 * the upper-case ASCII names, so tags match in any case. replacePlaceholders works on its own,
 * over whole strings.
 */
#include "printing/markup.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cctype>
#include <climits>

namespace {

struct Name {
    const char *body;
    TagKind kind;
};

// Matched by their beginning: bodies longer than two characters that do not start with "/".
const Name kLongTags[] = {
    {"FONT=", TagKind::Font},       {"SIZE=", TagKind::Size},       {"COLOR=", TagKind::Color},
    {"ALIGN=", TagKind::Align},     {"LINDENT=", TagKind::LIndent}, {"RINDENT=", TagKind::RIndent},
    {"TAB=", TagKind::Tab},         {"FORCE", TagKind::Force},
};

// Matched whole.
const Name kShortTags[] = {
    {"B", TagKind::Bold},           {"I", TagKind::Italic},          {"U", TagKind::Underline},
    {"/B", TagKind::BoldOff},       {"/I", TagKind::ItalicOff},      {"/U", TagKind::UnderlineOff},
    {"/FONT", TagKind::FontOff},    {"/SIZE", TagKind::SizeOff},     {"/COLOR", TagKind::ColorOff},
    {"/ALIGN", TagKind::AlignOff},  {"/LINDENT", TagKind::LIndentOff}, {"/RINDENT", TagKind::RIndentOff},
    {"/TAB", TagKind::TabOff},
};

bool startsWithUpper(QStringView body, const char *name)
{
    // A body shorter than name fails; "font=Arial" starts with "FONT=".
    int i = 0;
    for (; name[i]; ++i) {
        if (i >= body.size() || body[i].toUpper() != QLatin1Char(name[i]))
            return false;
    }
    return true;
}

bool equalsUpper(QStringView body, const char *name)
{
    // The prefix test plus equal length makes a whole-body match, so "BI" matches neither "B" nor
    // "I".
    return startsWithUpper(body, name) && body.size() == int(qstrlen(name));
}

// The value after the first "="; one that starts with "#" is read as a colour and becomes its number.
QString tagValue(QStringView body)
{
    // Without "=", indexOf gives -1 and mid(0) returns the whole body.
    const int eq = body.indexOf(QLatin1Char('='));
    const QString value = body.mid(eq + 1).toString().toUpper();
    if (value.startsWith(QLatin1Char('#')))
        return QString::number(hexColor(value));
    return value;
}

int alignWord(QStringView word)
{
    // Words arrive upper-cased, either from tagValue or from the upper-cased TAB body.
    if (word == u"LEFT")
        return 0;
    if (word == u"CENTRE" || word == u"CENTER")
        return 1;
    if (word == u"RIGHT")
        return 2;
    if (word == u"JUSTIFY")
        return 3;
    return -1;
}

// In a TAB= body each attribute is a blank-separated name=value token.
QStringView attribute(QStringView body, QStringView name)
{
    // Tokens without "=", or that begin with one, never match; the first token whose name matches
    // wins.
    for (QStringView token : body.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = token.indexOf(QLatin1Char('='));
        if (eq > 0 && token.first(eq).compare(name, Qt::CaseInsensitive) == 0)
            return token.mid(eq + 1);
    }
    return {};
}

} // namespace

std::optional<double> leadingNumber(QStringView s)
{
    int i = 0;
    // Only blanks are skipped, so a number after a tab gives nullopt.
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    const int start = i;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    int digits = 0;
    // The unicode check keeps out non-ASCII digits, which isDigit also accepts.
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double v = s.sliced(start, i - start).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

qint32 hexColor(QStringView s)
{
    // Exactly "#" plus six characters is required, so "#FFF" gives 0.
    if (s.size() != 7 || s[0] != QLatin1Char('#'))
        return 0;
    bool ok = false;
    const uint rgb = s.mid(1).toUInt(&ok, 16);
    // The per-character check rejects any character that is not a hex digit, whether or not toUInt
    // accepted the text.
    for (QChar c : s.mid(1)) {
        if (!isxdigit(c.toLatin1()))
            ok = false;
    }
    if (!ok)
        return 0;
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // Red goes to the low byte: "#102030" gives 16 + 256·32 + 65536·48 = 3153936.
    return r + 256 * g + 65536 * b;
}

bool endsSegment(TagKind kind)
{
    switch (kind) {
    case TagKind::LIndent: case TagKind::LIndentOff: case TagKind::RIndent: case TagKind::RIndentOff:
    case TagKind::Tab: case TagKind::TabOff: case TagKind::Force:
        return true;
    default:
        return false;
    }
}

Tag readTag(const QString &text, int pos, int close)
{
    Tag tag;
    // With no ">" after pos, the kind stays None and the "<" is printed as text.
    if (close < 0 || close <= pos)
        return tag;
    const QStringView body = QStringView(text).sliced(pos + 1, close - pos - 1);
    // Bodies of two characters or fewer, or starting with "/", need an exact match in kShortTags;
    // longer ones match by prefix, so any body starting with "FORCE" is Force.
    const bool isLong = body.size() > 2 && body[0] != QLatin1Char('/');
    if (isLong) {
        for (const Name &n : kLongTags) {
            if (startsWithUpper(body, n.body)) {
                tag.kind = n.kind;
                break;
            }
        }
    } else {
        for (const Name &n : kShortTags) {
            if (equalsUpper(body, n.body)) {
                tag.kind = n.kind;
                break;
            }
        }
    }
    if (tag.kind == TagKind::None)
        return tag;
    // end is set only for recognised tags; a None tag keeps 0.
    tag.end = close + 1;
    switch (tag.kind) {
    case TagKind::Font:
        tag.value = tagValue(body);
        break;
    case TagKind::Size: case TagKind::LIndent: case TagKind::RIndent:
        tag.number = leadingNumber(tagValue(body));
        break;
    case TagKind::Color: {
        // A value that is neither "#RRGGBB" nor a number is black, as a malformed "#" value is.
        const QString v = tagValue(body);
        const std::optional<double> n = leadingNumber(v);
        // Clamping to the int range keeps the conversion of huge numbers defined; "#00FF00"
        // reaches here as "65280" and gives 65280.
        tag.color = n ? qint32(qBound(double(INT_MIN), *n, double(INT_MAX))) : 0;
        break;
    }
    case TagKind::Align:
        tag.align = alignWord(tagValue(body));
        break;
    case TagKind::Tab: {
        // Upper-casing the whole body lets attribute names and ALIGN words match in any case.
        const QString upper = body.toString().toUpper();
        tag.number = leadingNumber(attribute(upper, u"TAB"));
        const int a = alignWord(attribute(upper, u"ALIGN"));
        // Only centre and right are kept; left, justify and unknown words all give 0.
        tag.align = (a == 1 || a == 2) ? a : 0;
        break;
    }
    default:
        break;
    }
    return tag;
}

QString replacePlaceholders(const QString &text, const PlaceholderValues &values)
{
    // Text without "#" returns at once, without reading the locale or the clock.
    if (!text.contains(QLatin1Char('#')))
        return text;
    const QLocale locale = QLocale::system();
    const QDate today = QDate::currentDate();
    const QTime now = QTime::currentTime();
    const struct {
        const char *name;
        QString value;
    } table[] = {
        {"#pagenumber#", QString::number(values.pageNumber)},
        {"#pagetotal#", QString::number(values.pageTotal)},
        {"#longdate#", locale.toString(today, QLocale::LongFormat)},
        {"#shortdate#", locale.toString(today, QLocale::ShortFormat)},
        {"#longtime#", locale.toString(now, QLocale::LongFormat)},
        {"#shorttime#", locale.toString(now, QLocale::ShortFormat)},
        {"#appname#", values.appName},
    };
    QString out = text;
    // Rows apply in order, so text that an earlier row inserts can be replaced by a later row;
    // appName, applied last, is inserted as it is.
    for (const auto &row : table)
        out.replace(QLatin1String(row.name), row.value, Qt::CaseInsensitive);
    return out;
}
