#include "support/patrones.h"

namespace {

bool igual(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Wildcard match with backtracking to the last "*": linear for the usual one-star patterns, and never
// worse than name length times pattern length.
bool comodines(QStringView name, QStringView pattern)
{
    qsizetype n = 0, p = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || (pattern[p] != u'*' && igual(pattern[p], name[n])))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool uno(QStringView name, QStringView pattern)
{
    if (name.startsWith(u'.') && !pattern.startsWith(u'.'))
        return false;
    if (comodines(name, pattern))
        return true;
    // "name.*" takes "name" too: an extension that may be anything may also be missing.
    if (pattern.endsWith(u".*") && !name.contains(u'.'))
        return comodines(name, pattern.chopped(2));
    return false;
}

QStringView sinBlancos(QStringView s)
{
    while (!s.isEmpty() && s.front() == u' ')
        s = s.sliced(1);
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

} // namespace

bool CoincidePatron(QStringView name, QStringView patterns)
{
    bool alguno = false;
    qsizetype start = 0;
    while (start <= patterns.size()) {
        qsizetype end = patterns.indexOf(u';', start);
        if (end < 0)
            end = patterns.size();
        const QStringView pattern = sinBlancos(patterns.sliced(start, end - start));
        if (!pattern.isEmpty()) {
            alguno = true;
            if (uno(name, pattern))
                return true;
        }
        start = end + 1;
    }
    return !alguno && uno(name, u"*.*");
}
