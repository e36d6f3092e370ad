#include "shell/textmatcher.h"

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

// A decoded stretch of the buffer: the context before `from`, then the bytes from `from` on. Indices of
// the string map back to bytes by counting from `from`.
struct Subject {
    QString text;
    qsizetype offset = 0;   // index of the byte `from`
    qsizetype from = 0;

    Subject(QByteArrayView bytes, qsizetype start, qsizetype end) : from(start)
    {
        text = decode(bytes, charStart(bytes, start - kContext), start);
        offset = text.size();
        text += decode(bytes, start, end);
    }

    TextSpan span(const QRegularExpressionMatch &match) const
    {
        const QStringView view(text);
        const qsizetype start = from + TextMatcher::utf8Length(view.sliced(offset, match.capturedStart() - offset));
        return {start, start + TextMatcher::utf8Length(match.capturedView())};
    }

    // Past an empty match (or one to skip) by one character, keeping surrogate pairs whole.
    qsizetype after(const QRegularExpressionMatch &match) const
    {
        qsizetype next = match.capturedStart() + 1;
        if (next < text.size() && text.at(next).isLowSurrogate())
            ++next;
        return next;
    }
};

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
    qsizetype window = kFirstWindow;
    while (from <= to) {
        // Only a slice is decoded; a match that might run on past its end shows up as a partial match,
        // and the slice grows. A match can end beyond `to` (the end of a selection) only by looking past it.
        const qsizetype end = charEnd(text, from + window);
        const bool slice = end < text.size();
        const Subject subject(text, from, end);
        qsizetype position = subject.offset;
        bool grow = false;
        while (position <= subject.text.size()) {
            const QRegularExpressionMatch match = m_expression.match(
                subject.text, position,
                slice ? QRegularExpression::PartialPreferFirstMatch : QRegularExpression::NormalMatch);
            if (match.hasPartialMatch()) {
                grow = true;
                break;
            }
            if (!match.hasMatch())
                break;
            const TextSpan found = subject.span(match);
            if (found.end > to)
                return {};
            if (found != skip)
                return found;
            position = found.end > found.start ? match.capturedEnd() : subject.after(match);
        }
        if (!slice)
            return {};
        if (grow) {
            window *= 4;
        } else {
            // Nothing starts in this slice: the search goes on after it.
            from = end;
            window *= 2;
        }
    }
    return {};
}

TextSpan TextMatcher::last(QByteArrayView text, qsizetype from, qsizetype to, TextSpan skip) const
{
    if (!isValid())
        return {};
    to = std::min(to, text.size());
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
    const Subject subject(text, span.start, charEnd(text, span.end + kContext));
    const QRegularExpressionMatch match = m_expression.match(subject.text, subject.offset,
                                                             QRegularExpression::NormalMatch,
                                                             QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch() || subject.span(match) != span)
        return std::nullopt;
    return expand(parseReplacement(replacement), match);
}

TextMatcher::Replaced TextMatcher::replaceAll(QByteArrayView text, qsizetype from, qsizetype to,
                                              const QString &replacement) const
{
    Replaced result;
    if (!isValid())
        return result;
    to = std::min(to, text.size());
    const QList<Piece> pieces = parseReplacement(replacement);
    const Subject subject(text, from, charEnd(text, to + kContext));
    const QStringView view(subject.text);
    // The text between matches is copied from the buffer as it is, so only the matches are re-encoded.
    qsizetype index = subject.offset;
    qsizetype byte = from;
    QRegularExpressionMatchIterator it = m_expression.globalMatch(subject.text, subject.offset);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype gap = utf8Length(view.sliced(index, match.capturedStart() - index));
        const qsizetype length = utf8Length(match.capturedView());
        if (byte + gap + length > to)
            break;
        if (result.count == 0)
            result.span.start = byte + gap;
        else
            result.text.append(text.sliced(byte, gap));
        byte += gap + length;
        index = match.capturedEnd();
        result.text.append(expand(pieces, match));
        ++result.count;
    }
    if (result.count > 0)
        result.span.end = byte;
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

QByteArray TextMatcher::expand(const QList<Piece> &pieces, const QRegularExpressionMatch &match) const
{
    QByteArray out;
    for (const Piece &piece : pieces)
        out += piece.group < 0 ? piece.literal : match.capturedView(piece.group).toUtf8();
    return out;
}
