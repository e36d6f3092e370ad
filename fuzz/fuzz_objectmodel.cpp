// The language model comes from a settings file users may edit. Any content loads in bounded time (the
// element counts come from the file and must not drive the work past the keys present), and the model
// answers consistently for what it holds: every registered object is found again by its name, ignoring
// case, the member counts add up, and every signature group is found by its name.
#include "fuzzcomun.h"

#include "reference/objectmodel.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("model.ini"), fuzz::bytes(data, size));
    const ObjectModel model = ObjectModel::load(path);

    FUZZ_CHECK(model.tree().size() == 5, QStringLiteral("the tree has %1 roots").arg(model.tree().size()));
    int members = 0;
    for (int ordinal = 1; ordinal <= model.registeredObjectCount(); ++ordinal)
        members += model.members(ordinal).size();
    FUZZ_CHECK(members == model.memberCount(),
               QStringLiteral("members add up to %1, the model counts %2").arg(members).arg(model.memberCount()));
    for (const QString &name : model.objectNames()) {
        const int ordinal = model.objectOrdinal(name);
        FUZZ_CHECK(ordinal >= 0 && ordinal <= model.registeredObjectCount(), QStringLiteral("ordinal out of range"));
        FUZZ_CHECK(model.objectOrdinal(name.toUpper()) == ordinal || name.toUpper().toLower() != name.toLower(),
                   QStringLiteral("object %1 not found ignoring case").arg(name));
    }
    for (const ObjectModel::SignatureGroup &group : model.signatureGroups()) {
        const int found = model.groupOf(group.name);
        FUZZ_CHECK(found >= 0 && model.signatureGroups().at(found).name.compare(group.name, Qt::CaseInsensitive) == 0,
                   QStringLiteral("signature group %1 not found").arg(group.name));
        FUZZ_CHECK(!group.signatures.isEmpty() && group.signatures.first().isEmpty(),
                   QStringLiteral("slot 0 of %1 is not the empty one").arg(group.name));
    }
    return 0;
}
