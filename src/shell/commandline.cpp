#include "shell/commandline.h"

CommandLineKind classifyCommandLine(const QString &text)
{
    if (text.isEmpty())
        return CommandLineKind::Nothing;
    if (text.right(2).toLower() == QLatin1String("js"))
        return CommandLineKind::File;
    if (text.right(3).toLower() == QLatin1String("jsm"))
        return CommandLineKind::Project;
    return CommandLineKind::Nothing;
}

LaunchOptions parseLaunchOptions(const QStringList &arguments)
{
    LaunchOptions options;
    QStringList rest;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (!optionsEnded && a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && a == QLatin1String("--quit-when-idle")) {
            options.quitWhenIdle = true;
        } else if (!optionsEnded && (a == QLatin1String("--version") || a == QLatin1String("-v"))) {
            options.showVersion = true;
        } else {
            rest << a;
        }
    }
    // A shell splits an unquoted path with blanks into several arguments; joined they are the path again.
    options.commandLine = rest.join(QLatin1Char(' '));
    return options;
}
