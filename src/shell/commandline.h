#pragma once

#include <QString>
#include <QStringList>

// What the command line names: the whole text taken as one string, quotes and all.
enum class CommandLineKind { Nothing, File, Project };

CommandLineKind classifyCommandLine(const QString &text);

struct LaunchOptions {
    QString commandLine;        // the path arguments joined by blanks, as one text
    bool quitWhenIdle = false;  // benchmark mode
    bool showVersion = false;
    bool showHelp = false;
    QString unknownOption;      // the first argument that looks like an option and is none of ours
};

// Program options are taken out; every other argument is part of the one command-line text. After "--"
// every argument is a path, even one that begins with "-".
LaunchOptions parseLaunchOptions(const QStringList &arguments);

// What --help prints: the program's arguments, options and environment.
QString usageText();
