#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The settings-file engine behind LeeIni/GrabaIni and every other INI file the program keeps (project
// files, FTP profiles, error lists). It follows the private-profile conventions users' files were written
// for: names match ignoring ASCII case, the first match wins, values come back trimmed and cut, and a
// write touches one line only. QSettings is not an option: it escapes, reorders and is case-sensitive.
//
// Parsed files are cached per path and re-read only when their size or modification time changes, so
// start-up can read thousands of keys from one large file. Safe to call from any thread.
class IniFile {
public:
    // "" when the file, the section or the key is missing.
    static QString read(const QString &file, const QString &section, const QString &key);
    // As read, without the cut: for values that are paths, which deep folders make longer than any
    // settings value.
    static QString readWhole(const QString &file, const QString &section, const QString &key);

    // Writes go through QSaveFile in UTF-8, keeping the file's BOM and line-break style. False when the
    // file cannot be read or written, or a name could not be read back (empty, or holding "=", "]" or a
    // line break); callers usually ignore it, as a failed settings write is not worth a message.
    static bool write(const QString &file, const QString &section, const QString &key, const QString &value);
    static bool writeValues(const QString &file, const QString &section,
                            const QList<QPair<QString, QString>> &pairs);
    // Removing what is not there succeeds without touching the file.
    static bool removeKey(const QString &file, const QString &section, const QString &key);
    static bool removeSection(const QString &file, const QString &section);

    // Names as spelled in the file, in file order; a name repeated under another case is listed once.
    static QStringList sections(const QString &file);
    static QStringList keys(const QString &file, const QString &section);

    // Optional blanks, optional sign, digits, optionally "." and digits, optional blanks.
    static bool isNumeric(const QString &text);
    // 0 when the text is not numeric.
    static double toNumber(const QString &text);

    // Longest value read returns, as a 255-character buffer would hold it.
    static constexpr int MaxValueLength = 254;

    // While one of these lives, the thread that made it checks each file on disk once instead of at every
    // call: for loops that read hundreds of keys at once (the start-up check, loading the language model).
    // The program's own writes are still seen; a change made by another program meanwhile is not.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
    };
};
