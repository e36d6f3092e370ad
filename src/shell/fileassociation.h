#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Makes Velora the desktop's handler of JavaScript files and of its own project files, through the
// freedesktop MIME defaults. Runs only when Velora is installed with its .desktop file and xdg-mime exists;
// otherwise it does nothing and asks nothing.
class FileAssociation {
public:
    struct Result {
        int exitCode = -1;
        QString output;
    };
    using Runner = std::function<Result(const QString &program, const QStringList &arguments)>;

    FileAssociation();
    void setRunner(Runner runner) { m_run = std::move(runner); }
    // Overrides for tests: where .desktop files are looked for, and the xdg-mime program found.
    void setApplicationFolders(const QStringList &folders) { m_applicationFolders = folders; }
    void setXdgMime(const QString &program) { m_xdgMime = program; }

    bool available() const;
    // The start-up routine: the project type is claimed silently; the JavaScript question is asked when
    // another program handles .js files, and again at every start until the user says Yes.
    void associate();

    static QString desktopFileName() { return QStringLiteral("velora.desktop"); }

private:
    Runner m_run;
    QStringList m_applicationFolders;
    QString m_xdgMime;
};
