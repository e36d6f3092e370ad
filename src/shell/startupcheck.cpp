/*
 * Checks the installation before any window exists. The settings file must exist first, and then
 * the base files and the palette's shipped files must be in the program folder. After that, three
 * list sections need a numeric count with every element present, and the character map needs its
 * first element. The checks stop at the first problem, which is returned with a closing message.
 */
#include "shell/startupcheck.h"

#include "html/palette.h"
#include "support/inifile.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {
const char *const kBaseFiles[] = {"corvet.ini", "ansi.ctl", "html.ctl", "html4.ctl", "css.ctl", "css2.ctl"};

// names is a generic parameter, so the char array and the palette's list both work; each name
// becomes a QString.
QString firstMissing(const QDir &folder, const auto &names)
{
    for (const QString name : names) {
        if (!QFileInfo::exists(folder.filePath(name)))
            return QStringLiteral("File not found : ") + name + QStringLiteral(" on application path.");
    }
    return {};
}

// Element keys of a list section; the character map's are "car", its entries may legitimately be empty
// (the map skips them), so only its first entry is probed.
QString checkSection(const QString &ini, const QString &section, const QString &prefix, bool probeAll)
{
    const QString num = IniFile::read(ini, section, QStringLiteral("num"));
    if (!IniFile::isNumeric(num))
        return QStringLiteral("An error was found while reading the [") + section + QStringLiteral("] section from ini file");
    // A count of "3.7" probes elements 1 to 3.
    const double count = std::floor(IniFile::toNumber(num));
    // The map probes at most its first entry: a count of 5 probes only "car1", and a count of 0
    // probes none.
    const double last = probeAll ? count : std::min(count, 1.0);
    for (double n = 1; n <= last; ++n) {
        if (IniFile::read(ini, section, prefix + QString::number(qint64(n))).isEmpty())
            return QStringLiteral("An error was found while reading the elements of [") + section
                   + QStringLiteral("] section from ini file");
    }
    return {};
}
} // namespace

QStringList ComprobarInstalacion(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString ini = folder.filePath(QStringLiteral("corvet.ini"));
    // A missing settings file gives this single message, without the closing one.
    if (!QFileInfo::exists(ini))
        return {QStringLiteral("I can't continue. The configuration file can't be found")};
    const IniFile::Batch batch;

    QString problem = firstMissing(folder, kBaseFiles);
    if (problem.isEmpty())
        problem = firstMissing(folder, Palette::shippedFiles());
    if (problem.isEmpty()) {
        // Sections are checked in this order and stop at the first failure.
        for (const char *section : {"objetos", "html", "html4"}) {
            problem = checkSection(ini, QLatin1String(section), QStringLiteral("ele"), true);
            if (!problem.isEmpty())
                break;
        }
    }
    if (problem.isEmpty())
        problem = checkSection(ini, QStringLiteral("mapahtml"), QStringLiteral("car"), false);
    if (problem.isEmpty())
        return {};
    return {problem, QStringLiteral("There are problems at try to start Velora!.")};
}
