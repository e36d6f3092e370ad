#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the program knows of the JavaScript language, built once at start-up from the lists of the
// settings file: the object names, the members of each object, the built-in signatures shown in call
// tips, and the "Javascript Language" tree described as plain data (the Help Explorer turns it into
// widgets).
class ObjectModel {
public:
    // Numbered as the member tables store them.
    enum class Kind { Constant = 0, Event = 1, Method = 2, Property = 3 };
    enum class Picture { Folder, Object, Property, Method, Event, Constant, Category, Operator, Control, Word, Function };
    static constexpr int PictureCount = int(Picture::Function) + 1;

    struct Member {
        QString name;
        Kind kind = Kind::Method;
        bool operator==(const Member &) const = default;
    };

    struct Node {
        QString key;
        QString text;
        Picture picture = Picture::Folder;
        QList<Node> children;
    };

    // The signatures of one name: slot 0 stays empty, slots 1.. hold each distinct parameter list once,
    // in order of arrival.
    struct SignatureGroup {
        QString name;
        QStringList signatures;
    };

    // Reads the settings file's language sections (Algorithm 1 of the object model).
    static ObjectModel load(const QString &iniFile);

    // Registers a signature "name(parameters)" under its name unless that name already holds the same
    // parameter text. A signature without "(" counts as a call without parameters and is kept as
    // "name()", so that a tip always has parentheses to highlight an argument in.
    void registerSignature(const QString &signature);

    const QStringList &objectNames() const { return m_objectNames; }
    // Ordinal 1, 2, ... of an object with at least one typed member, the name's letter case ignored; 0
    // for any other name.
    int objectOrdinal(const QString &name) const;
    // The typed members of a registered object, in section order; empty for ordinal 0.
    const QList<Member> &members(int ordinal) const;
    int registeredObjectCount() const { return int(m_members.size()); }
    int memberCount() const;

    const QList<SignatureGroup> &signatureGroups() const { return m_groups; }
    // Position in signatureGroups() of the first group named name, letter case ignored; -1 when none.
    int groupOf(const QString &name) const;

    // The five roots: "objetos", "Operadores", "Eventos", "Control", "Lenguaje".
    const QList<Node> &tree() const { return m_tree; }

    static Kind kindOfType(QStringView typeCode);
    static Picture pictureOf(Kind kind);

private:
    void loadObject(const QString &iniFile, const QString &object, Node &node);

    QStringList m_objectNames;
    QHash<QString, int> m_objectIndex;           // lower-cased name → ordinal
    QList<QList<Member>> m_members;              // ordinal - 1 → members
    QList<SignatureGroup> m_groups;
    QList<QStringList> m_groupParameters;        // group → parameter text of slots 1..
    QHash<QString, int> m_groupByName;           // exact name → group
    QHash<QString, int> m_groupByFoldedName;     // lower-cased name → first group of that spelling
    QList<Node> m_tree;
};
