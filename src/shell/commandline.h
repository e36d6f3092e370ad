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
};

// Program options are taken out; every other argument is part of the one command-line text.
LaunchOptions parseLaunchOptions(const QStringList &arguments);
