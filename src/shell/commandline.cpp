/*
 * Turns the program's arguments into launch options and tells what kind of target the joined
 * command-line text names. parseLaunchOptions pulls out the known options and joins the remaining
 * arguments into one text; classifyCommandLine then judges that text by its ending alone, and
 * usageText is the matching help.
 */
#include "shell/commandline.h"

CommandLineKind classifyCommandLine(const QString &text)
{
    if (text.isEmpty())
        return CommandLineKind::Nothing;
    // Only the last letters count, with letter case ignored and no dot needed: "a.JS" and "abcjs"
    // are both a File. A text ending in "jsm" ends in "sm", so this test never takes a project.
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
    // Starts at 1 because the first argument is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // Only the first "--" ends the options; a later "--" is kept as a path.
        if (!optionsEnded && a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && a == QLatin1String("--quit-when-idle")) {
            options.quitWhenIdle = true;
        } else if (!optionsEnded && (a == QLatin1String("--version") || a == QLatin1String("-v"))) {
            options.showVersion = true;
        } else if (!optionsEnded && (a == QLatin1String("--help") || a == QLatin1String("-h"))) {
            options.showHelp = true;
        } else if (!optionsEnded && a.startsWith(QLatin1Char('-'))) {
            // A mistyped option taken as a file name would only be ignored or opened as an odd path.
            if (options.unknownOption.isEmpty())
                options.unknownOption = a;
        } else {
            rest << a;
        }
    }
    // A shell splits an unquoted path with blanks into several arguments; joined they are the path again.
    options.commandLine = rest.join(QLatin1Char(' '));
    return options;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: velora [OPTION]... [FILE]\n"
        "Edit JavaScript files. FILE ending in .js opens the file, one ending in .jsm opens the project;\n"
        "when Velora is already running, FILE is opened there. Use -- before a FILE that begins with \"-\".\n"
        "\n"
        "  -h, --help            show this help and exit\n"
        "  -v, --version         show the version and exit\n"
        "      --quit-when-idle  open FILE, wait until nothing is left to do, then exit (for timing)\n"
        "\n"
        "Environment:\n"
        "  VELORA_HOME           the program folder (settings, help topics, palettes); by default the\n"
        "                        executable's folder when it holds corvet.ini, else the per-user data folder\n");
}
