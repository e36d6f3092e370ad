// A Wine prefix's system.reg is read as it is found, damaged or not. Whatever it holds, keeping one branch
// must give that branch exactly as reading the whole classes root gives it: the same keys, spelt the
// same, with the same default values.
#include "fuzzcomun.h"

#include "support/registrowine.h"

namespace {

QString join(const QString &parent, const QString &name)
{
    return parent.isEmpty() ? name : parent + u'\\' + name;
}

// Walks both readings below path; at most limit keys, so a deep file costs little.
void compare(const Registro &whole, const Registro &branch, const QString &path, int &limit)
{
    if (--limit < 0)
        return;
    const std::optional<QStringList> a = whole.subkeys(path);
    const std::optional<QStringList> b = branch.subkeys(path);
    FUZZ_CHECK(a.has_value() == b.has_value(), QStringLiteral("%1 is kept by one reading only").arg(path));
    if (!a)
        return;
    FUZZ_CHECK(*a == *b, QStringLiteral("below %1 the whole root has %2, the branch %3")
                             .arg(path, a->join(u'|'), b->join(u'|')));
    FUZZ_CHECK(whole.defaultValue(path) == branch.defaultValue(path),
               QStringLiteral("%1 is \"%2\" in the whole root, \"%3\" in the branch")
                   .arg(path, whole.defaultValue(path), branch.defaultValue(path)));
    for (const QString &name : *a)
        compare(whole, branch, join(path, name), limit);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("system.reg"), fuzz::bytes(data, size));
    const RegistroMemoria whole = RegistroWine::leer(path);
    QStringList branches{QStringLiteral("TypeLib")};
    if (const std::optional<QStringList> top = whole.subkeys(QString()); top && !top->isEmpty())
        branches << top->first();
    for (const QString &rama : branches) {
        const RegistroMemoria branch = RegistroWine::leer(path, rama);
        int limit = 2000;
        compare(whole, branch, rama, limit);
    }
    return 0;
}
