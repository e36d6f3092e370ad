#pragma once

#include "shell/fileassociation.h"
#include "shell/singleinstance.h"

#include <QString>

// The program's one utility object: settings access, the single-instance guard and the file associations.
class CUtilFncs : public QObject {
    Q_OBJECT
public:
    explicit CUtilFncs(const QString &runtimeFolder = QString(), QObject *parent = nullptr);

    static QString LeeIni(const QString &file, const QString &section, const QString &key);
    static void GrabaIni(const QString &file, const QString &section, const QString &key, const QString &value);

    // True when this instance may run: it owns the guard, or the guard could not be made (reported, and
    // the program runs unguarded). False when another instance owns it; then ActivarApp follows.
    bool CheckAndCreateMutex(const QString &commandLine = QString());
    // Brings the running instance forward, handing it commandLine when that names a file or project. A
    // hand-over the running instance does not take within timeoutMs is reported. False: no answer.
    static constexpr int kHandOverTimeoutMs = 5000;
    bool ActivarApp(const QString &commandLine = QString(), int timeoutMs = kHandOverTimeoutMs);
    void MutexCleanUp();

    void associate() { m_association.associate(); }
    FileAssociation &association() { return m_association; }
    SingleInstance &instance() { return m_instance; }

private:
    SingleInstance m_instance;
    FileAssociation m_association;
};
