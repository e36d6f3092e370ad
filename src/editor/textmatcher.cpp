#include "editor/textmatcher.h"

namespace {

// Bytes around a searched range that are decoded with it, so that a whole-word test, a lookbehind or "^"
// sees the text beside the range instead of its edge.
constexpr qsizetype kContext = 256;
// First slice of a long text that a single search decodes; it grows until the search can tell.
constexpr qsizetype kFirstWindow = 64 * 1024;

// Line ends of either kind count for "^", "$" and ".", whatever the document's line-break style.
const QString kNewlines = QStringLiteral("(*ANYCRLF)");

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

qsizetype charStart(QByteArrayView text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    while (position > 0 && position < text.size() && isContinuation(text[position]))
        --position;
    return position;
}

qsizetype charEnd(QByteArrayView text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    while (position < text.size() && isContinuation(text[position]))
        ++position;
    return position;
}

QString decode(QByteArrayView text, qsizetype from, qsizetype to)
{
    return to > from ? QString::fromUtf8(text.sliced(from, to - from)) : QString();
}

// UTF-16 units the decoded bytes take: one per character, two for those of four bytes.
qsizetype utf16Length(QByteArrayView bytes)
{
    qsizetype length = 0;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u & 0xC0) != 0x80)
            length += u >= 0xF0 ? 2 : 1;
    }
    return length;
}

// A decoded stretch of the buffer: some context before `from`, then the bytes from `from` on. Indices of
// the string map back to bytes by counting from the last index mapped, so matches taken in order cost
// one pass over the text in all.
class Subject {
public:
    QString text;
    qsizetype offset = 0;   // index of the byte `from`

    Subject(QByteArrayView bytes, qsizetype from, qsizetype end)
        : m_from(from), m_index(0), m_byte(from)
    {
        const qsizetype start = charStart(bytes, from - kContext);
        text = decode(bytes, start, end);
        offset = utf16Length(bytes.sliced(start, from - start));
        m_index = offset;
    }

    qsizetype byteAt(qsizetype index) const
    {
        if (index < m_index) {
            m_index = offset;
            m_byte = m_from;
        }
        m_byte += TextMatcher::utf8Length(QStringView(text).sliced(m_index, index - m_index));
        m_index = index;
        return m_byte;
    }

    TextSpan span(const QRegularExpressionMatch &match) const
    {
        const qsizetype start = byteAt(match.capturedStart());
        return {start, byteAt(match.capturedEnd())};
    }

    // Past an empty match (or one to skip) by one character, keeping surrogate pairs whole.
    qsizetype after(const QRegularExpressionMatch &match) const
    {
        qsizetype next = match.capturedStart() + 1;
        if (next < text.size() && text.at(next).isLowSurrogate())
            ++next;
        return next;
    }

private:
    qsizetype m_from;
    mutable qsizetype m_index;
    mutable qsizetype m_byte;
};

// The character that starts at byte a of valid UTF-8.
char32_t codePointAt(QByteArrayView text, qsizetype a)
{
    const auto byte = [&](qsizetype i) { return char32_t(static_cast<unsigned char>(text[i])); };
    const char32_t lead = byte(a);
    const qsizetype size = text.size();
    if (lead < 0x80)
        return lead;
    if (lead >= 0xF0 && a + 3 < size)
        return ((lead & 0x07) << 18) | ((byte(a + 1) & 0x3F) << 12) | ((byte(a + 2) & 0x3F) << 6) | (byte(a + 3) & 0x3F);
    if (lead >= 0xE0 && a + 2 < size)
        return ((lead & 0x0F) << 12) | ((byte(a + 1) & 0x3F) << 6) | (byte(a + 2) & 0x3F);
    if (a + 1 < size)
        return ((lead & 0x1F) << 6) | (byte(a + 1) & 0x3F);
    return lead;
}

// The characters a whole word may not touch, as the expressions' [\w$] has them.
bool isWordChar(char32_t c)
{
    if (c < 0x80)
        return c == '_' || c == '$' || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    return QChar::isLetterOrNumber(c);
}

bool isWholeWord(QByteArrayView text, TextSpan span)
{
    if (span.start > 0 && isWordChar(codePointAt(text, charStart(text, span.start - 1))))
        return false;
    return span.end >= text.size() || !isWordChar(codePointAt(text, span.end));
}

} // namespace

TextMatcher::TextMatcher(const QString &text, const SearchOptions &options)
{
    if (text.isEmpty()) {
        m_error = QStringLiteral("Type the text to search for.");
        return;
    }
    QRegularExpression::PatternOptions patternOptions =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!options.matchCase)
        patternOptions |= QRegularExpression::CaseInsensitiveOption;
    const QString core = options.regularExpression ? text : QRegularExpression::escape(text);
    // The user's own pattern is checked alone, so that an error points into what was typed.
    const QRegularExpression own(core, patternOptions);
    if (!own.isValid()) {
        m_error = QStringLiteral("Invalid regular expression: %1 (at position %2).")
                      .arg(own.errorString())
                      .arg(own.patternErrorOffset() + 1);
        return;
    }
    QString pattern = core;
    if (options.wholeWord)
        pattern = QStringLiteral("(?<![\\w$])(?:") + core + QStringLiteral(")(?![\\w$])");
    m_expression = QRegularExpression(kNewlines + pattern, patternOptions);
    if (!m_expression.isValid()) {
        m_error = QStringLiteral("Invalid regular expression: %1.").arg(m_expression.errorString());
        return;
    }
    m_expression.optimize();
    m_regular = options.regularExpression;
    m_wholeWord = options.wholeWord;
    // A plain text whose letter case counts is the same bytes wherever it stands in valid UTF-8: it is
    // found without decoding the buffer, which makes replacing all in a big text several times faster.
    if (!options.regularExpression && options.matchCase) {
        m_literal = text.toUtf8();
        m_finder.setPattern(m_literal);
    }
}

TextSpan TextMatcher::literalFirst(QByteArrayView text, qsizetype from, qsizetype to, TextSpan skip) const
{
    const qsizetype length = m_literal.size();
    for (qsizetype at = from;;) {
        const qsizetype position = m_finder.indexIn(text, at);
        if (position < 0 || position + length > to)
            return {};
        const TextSpan found{position, position + length};
        if (found != skip && (!m_wholeWord || isWholeWord(text, found)))
            return found;
        at = position + 1;
    }
}

TextSpan TextMatcher::literalLast(QByteArrayView text, qsizetype from, qsizetype to, TextSpan skip) const
{
    const qsizetype length = m_literal.size();
    for (qsizetype end = to;;) {
        const qsizetype position = text.first(end).lastIndexOf(m_literal);
        if (position < from)
            return {};
        const TextSpan found{position, position + length};
        if (found != skip && (!m_wholeWord || isWholeWord(text, found)))
            return found;
        end = found.end - 1;
    }
}

qsizetype TextMatcher::utf8Length(QStringView text)
{
    qsizetype length = 0;
    const qsizetype size = text.size();
    const char16_t *data = text.utf16();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (c < 0x80) {
            ++length;
        } else if (c < 0x800) {
            length += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
            length += 4;
            ++i;
        } else {
            length += 3;
        }
    }
    return length;
}

TextSpan TextMatcher::first(QByteArrayView text, qsizetype from, qsizetype to, TextSpan skip) const
{
    if (!isValid())
        return {};
    to = std::min(to, text.size());
    if (!m_literal.isEmpty())
        return literalFirst(text, from, to, skip);
    qsizetype window = kFirstWindow;
    while (from <= to) {
        // Only a slice is decoded. A match that might run on past its end shows up as a partial match:
        // nothing complete starts before it, so the next slice starts there (a bigger one when it starts
        // this slice). A match can end beyond `to` (the end of a selection) only by looking past it.
        const qsizetype end = charEnd(text, from + window);
        const bool slice = end < text.size();
        const Subject subject(text, from, end);
        qsizetype position = subject.offset;
        qsizetype next = end;
        while (position <= subject.text.size()) {
            const QRegularExpressionMatch match = m_expression.match(
                subject.text, position,
                slice ? QRegularExpression::PartialPreferFirstMatch : QRegularExpression::NormalMatch);
            if (match.hasPartialMatch()) {
                next = subject.byteAt(match.capturedStart());
                break;
            }
            if (!match.hasMatch()) {
                if (!slice)
                    return {};
                break;
            }
            const TextSpan found = subject.span(match);
            if (found.end > to)
                return {};
            if (found != skip)
                return found;
            position = found.end > found.start ? match.capturedEnd() : subject.after(match);
        }
        if (next <= from)
            window *= 4;
        else
            from = next;
    }
    return {};
}

TextSpan TextMatcher::last(QByteArrayView text, qsizetype from, qsizetype to, TextSpan skip) const
{
    if (!isValid())
        return {};
    to = std::min(to, text.size());
    if (!m_literal.isEmpty())
        return literalLast(text, from, to, skip);
    // Slices that grow back from `to`; the last match of a slice that holds one is the answer.
    for (qsizetype window = kFirstWindow;; window *= 4) {
        const qsizetype start = std::max(from, charStart(text, to - window));
        const Subject subject(text, start, charEnd(text, to + kContext));
        TextSpan best;
        QRegularExpressionMatchIterator it = m_expression.globalMatch(subject.text, subject.offset);
        while (it.hasNext()) {
            const TextSpan found = subject.span(it.next());
            if (found.end > to)
                break;
            if (found != skip)
                best = found;
        }
        if (best.isValid() || start <= from)
            return best;
    }
}

std::optional<QByteArray> TextMatcher::replacementAt(QByteArrayView text, TextSpan span,
                                                     const QString &replacement) const
{
    if (!isValid() || !span.isValid() || span.end > text.size())
        return std::nullopt;
    if (!m_literal.isEmpty()) {
        if (literalFirst(text, span.start, span.end) != span)
            return std::nullopt;
        return replacement.toUtf8();
    }
    const Subject subject(text, span.start, charEnd(text, span.end + kContext));
    const QRegularExpressionMatch match = m_expression.match(subject.text, subject.offset,
                                                             QRegularExpression::NormalMatch,
                                                             QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch() || subject.span(match) != span)
        return std::nullopt;
    QByteArray out("");
    expandInto(out, parseReplacement(replacement), match);
    return out;
}

TextMatcher::Replaced TextMatcher::replaceAll(QByteArrayView text, qsizetype from, qsizetype to,
                                              const QString &replacement) const
{
    Replaced result;
    if (!isValid())
        return result;
    to = std::min(to, text.size());
    if (!m_literal.isEmpty())
        return literalReplaceAll(text, from, to, replacement.toUtf8());
    const QList<Piece> pieces = parseReplacement(replacement);
    const Subject subject(text, from, charEnd(text, to + kContext));
    // The text between matches is copied from the buffer as it is, so only the matches are re-encoded.
    qsizetype copied = -1;
    QRegularExpressionMatchIterator it = m_expression.globalMatch(subject.text, subject.offset);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const TextSpan found = subject.span(match);
        if (found.end > to)
            break;
        if (copied < 0) {
            result.span.start = found.start;
            result.text.reserve(to - found.start);
        } else {
            result.text.append(text.sliced(copied, found.start - copied));
        }
        expandInto(result.text, pieces, match);
        copied = found.end;
        ++result.count;
    }
    result.span.end = copied;
    return result;
}

TextMatcher::Replaced TextMatcher::literalReplaceAll(QByteArrayView text, qsizetype from, qsizetype to,
                                                     const QByteArray &replacement) const
{
    Replaced result;
    qsizetype copied = -1;
    for (TextSpan found = literalFirst(text, from, to); found.isValid(); found = literalFirst(text, found.end, to)) {
        if (copied < 0) {
            result.span.start = found.start;
            result.text.reserve(to - found.start);
        } else {
            result.text.append(text.sliced(copied, found.start - copied));
        }
        result.text.append(replacement);
        copied = found.end;
        ++result.count;
    }
    result.span.end = copied;
    return result;
}

QList<TextMatcher::Piece> TextMatcher::parseReplacement(const QString &replacement) const
{
    QList<Piece> pieces;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            pieces.append({literal.toUtf8(), -1});
        literal.clear();
    };
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        if (!m_regular || c != QLatin1Char('\\') || i + 1 == replacement.size()) {
            literal += c;
            continue;
        }
        const QChar next = replacement.at(++i);
        if (next.isDigit() && next.digitValue() <= 9) {
            flush();
            pieces.append({QByteArray(), next.digitValue()});
        } else if (next == QLatin1Char('n')) {
            literal += QLatin1Char('\n');
        } else if (next == QLatin1Char('r')) {
            literal += QLatin1Char('\r');
        } else if (next == QLatin1Char('t')) {
            literal += QLatin1Char('\t');
        } else if (next == QLatin1Char('\\')) {
            literal += QLatin1Char('\\');
        } else {
            literal += c;
            literal += next;
        }
    }
    flush();
    return pieces;
}

void TextMatcher::expandInto(QByteArray &out, const QList<Piece> &pieces, const QRegularExpressionMatch &match) const
{
    for (const Piece &piece : pieces) {
        if (piece.group < 0)
            out += piece.literal;
        else
            out += match.capturedView(piece.group).toUtf8();
    }
}
