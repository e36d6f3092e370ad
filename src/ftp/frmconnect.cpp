/*
 * Builds the Conectar dialog in code and keeps its fields in step with the saved FTP profiles.
 * Clicking a profile in the tree loads it into the boxes, and Save and Delete write or remove it
 * through FtpProfiles with the password store, rebuilding the tree afterwards. Connect checks the
 * form, hides the dialog and runs the connection on the FtpWorker's thread while a local event
 * loop waits. An untrusted certificate can be accepted by its fingerprint and the attempt retried
 * once. On success the Enlaces callbacks hand the session's root to the opener, and the dialog is
 * accepted.
 */
#include "ftp/frmconnect.h"

#include "ftp/ftpprofile.h"
#include "ftp/ftpworker.h"
#include "support/dialogs.h"
#include "support/ventanas.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// This user name is filled in by ticking Anonymous, and it is recognised when a profile is loaded
// so that the box can be ticked.
const QString kAnonimo = QStringLiteral("anonimo");

// What one attempt left behind on the worker thread, for the dialog's thread to use.
struct Intento {
    FtpResult result;
    QStringList log;
    QString root;
};

} // namespace

FrmConnect::FrmConnect(FtpWorker &worker, PasswordStore &passwords, Enlaces enlaces, QWidget *parent)
    : QDialog(parent), m_worker(worker), m_passwords(passwords), m_enlaces(std::move(enlaces))
{
    setObjectName(QStringLiteral("FrmConnect"));
    setWindowTitle(QStringLiteral("Conectar"));

    txtSiteName = new QLineEdit(this);
    txtServer = new QLineEdit(this);
    txtUser = new QLineEdit(kAnonimo, this);
    txtPass = new QLineEdit(this);
    txtPass->setEchoMode(QLineEdit::Password);
    txtPort = new QLineEdit(QStringLiteral("21"), this);
    // A port is 1-65535: five digits at most; check() refuses what is out of range.
    txtPort->setMaxLength(5);
    txtPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), txtPort));
    const std::pair<QLineEdit *, const char *> nombres[] = {{txtSiteName, "txtSiteName"}, {txtServer, "txtServer"},
                                                            {txtUser, "txtUser"},         {txtPass, "txtPass"},
                                                            {txtPort, "txtPort"}};
    for (const auto &[box, name] : nombres)
        box->setObjectName(QLatin1String(name));

    auto *campos = new QGridLayout;
    const std::pair<const char *, QLineEdit *> filas[] = {{"Connect to:", txtSiteName}, {"Server", txtServer},
                                                          {"User ID:", txtUser},        {"Passw:", txtPass},
                                                          {"Port:", txtPort}};
    // The row count carries on past the fields, so the protocol radios land in the row after the
    // last field.
    int fila = 0;
    for (const auto &[caption, box] : filas) {
        campos->addWidget(new QLabel(QString::fromLatin1(caption), this), fila, 0);
        campos->addWidget(box, fila++, 1);
    }

    auto *protocolo = new QWidget(this);
    optFtp = new QRadioButton(QStringLiteral("FTP"), protocolo);
    optHttp = new QRadioButton(QStringLiteral("HTTP"), protocolo);
    optFtps = new QRadioButton(QStringLiteral("FTPS"), protocolo);
    optFtp->setChecked(true);
    auto *protocoloLayout = new QHBoxLayout(protocolo);
    protocoloLayout->setContentsMargins(0, 0, 0, 0);
    protocoloLayout->addWidget(optFtp);
    protocoloLayout->addWidget(optHttp);
    protocoloLayout->addWidget(optFtps);
    campos->addWidget(protocolo, fila++, 0, 1, 2);

    // Both widgets are reparented into the new group box. Auto-exclusive radio buttons group by
    // parent, so each pair sharing a box becomes exclusive, as the three protocol buttons do
    // inside protocolo.
    auto grupo = [this](const QString &title, QWidget *a, QWidget *b) {
        auto *box = new QGroupBox(title, this);
        a->setParent(box);
        b->setParent(box);
        auto *layout = new QVBoxLayout(box);
        layout->addWidget(a);
        layout->addWidget(b);
        return box;
    };
    optAscii = new QRadioButton(QStringLiteral("ASCII"));
    optBinary = new QRadioButton(QStringLiteral("Binary"));
    optActive = new QRadioButton(QStringLiteral("Active"));
    optPassive = new QRadioButton(QStringLiteral("Passive"));
    optPassive->setChecked(true);
    chkAnonymous = new QCheckBox(QStringLiteral("Anonymous"));
    chkAnonymous->setChecked(true);
    chkSavePwd = new QCheckBox(QStringLiteral("Save Pwd"));
    auto *opciones = new QHBoxLayout;
    opciones->addWidget(grupo(QStringLiteral("Send As"), optAscii, optBinary));
    opciones->addWidget(grupo(QStringLiteral("Connect "), optActive, optPassive));
    opciones->addWidget(grupo(QStringLiteral("Options"), chkAnonymous, chkSavePwd));

    cmdNew = new QPushButton(QStringLiteral("New"), this);
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    cmdConnect = new QPushButton(QStringLiteral("Connect"), this);
    cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    // Delete starts off and becomes usable only after a profile node is clicked.
    cmdDelete->setEnabled(false);
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdSave, cmdDelete, cmdConnect, cmdExit}) {
        // No button is auto-default, so pressing Enter in a field does not fire Connect or any
        // other button.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }

    TView1 = new QTreeWidget(this);
    TView1->setObjectName(QStringLiteral("TView1"));
    TView1->setHeaderHidden(true);
    // The filter catches the Delete key on the tree; see eventFilter.
    TView1->installEventFilter(this);

    auto *izquierda = new QVBoxLayout;
    izquierda->addLayout(campos);
    izquierda->addLayout(opciones);
    izquierda->addLayout(botones);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(new QLabel(QStringLiteral("Select Profile"), this));
    derecha->addWidget(TView1);
    auto *todo = new QHBoxLayout(this);
    todo->addLayout(izquierda);
    todo->addLayout(derecha);

    // Only what the user does counts: loading a profile sets the same boxes without these effects.
    connect(optFtp, &QRadioButton::clicked, this, [this] { txtPort->setText(QStringLiteral("21")); });
    connect(optFtps, &QRadioButton::clicked, this, [this] { txtPort->setText(QStringLiteral("21")); });
    connect(optHttp, &QRadioButton::clicked, this, [this] { txtPort->setText(QStringLiteral("80")); });
    // Each of these clicks also disables Delete, so a profile edited in the boxes cannot be
    // deleted until one is picked again. Unticking the box leaves the user name as it is.
    connect(chkAnonymous, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked)
            txtUser->setText(kAnonimo);
        cmdDelete->setEnabled(false);
    });
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{chkSavePwd, optAscii, optBinary})
        connect(b, &QAbstractButton::clicked, this, [this] { cmdDelete->setEnabled(false); });
    connect(TView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { nodoPulsado(item); });
    connect(cmdNew, &QPushButton::clicked, this, &FrmConnect::nuevo);
    connect(cmdSave, &QPushButton::clicked, this, &FrmConnect::guardar);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmConnect::borrar);
    connect(cmdConnect, &QPushButton::clicked, this, &FrmConnect::conectar);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    llenarArbol();
}

void FrmConnect::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is centred each time it is shown, after the base class has processed the event.
    CenterForm(this);
}

bool FrmConnect::eventFilter(QObject *watched, QEvent *event)
{
    // Only a key release of Delete on the tree triggers this. The event still goes on to the base
    // filter, so the tree also handles it normally.
    if (watched == TView1 && event->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete)
        borrar();
    return QDialog::eventFilter(watched, event);
}

void FrmConnect::llenarArbol()
{
    TView1->clear();
    auto *raiz = new QTreeWidgetItem(TView1, {QStringLiteral("Profiles")});
    // The root carries "r" under Qt::UserRole. The code that reacts to a node tells the root apart
    // by its having no parent.
    raiz->setData(0, Qt::UserRole, QStringLiteral("r"));
    raiz->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    QList<QTreeWidgetItem *> perfiles;
    // Children follow the order of FtpProfiles::list, each shown with its name as given.
    for (const QString &name : FtpProfiles::list()) {
        auto *item = new QTreeWidgetItem({name});
        item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        perfiles << item;
    }
    raiz->addChildren(perfiles);
    raiz->setExpanded(true);
}

void FrmConnect::nodoPulsado(QTreeWidgetItem *item)
{
    // Nothing is loaded for the root or for no item, and Delete is turned off.
    if (!item || !item->parent()) {
        cmdDelete->setEnabled(false);
        return;
    }
    const FtpProfile profile = FtpProfiles::load(item->text(0), m_passwords);
    txtSiteName->setText(profile.siteName);
    txtServer->setText(profile.server);
    txtUser->setText(profile.user);
    txtPass->setText(profile.password);
    txtPort->setText(profile.port);
    // These boxes are set from code, so their clicked handlers (port, user name, Delete) do not
    // fire.
    chkAnonymous->setChecked(profile.user == kAnonimo);
    chkSavePwd->setChecked(!profile.password.isEmpty());
    // Only TLS is stored: a non-TLS profile moves the choice off FTPS to FTP, but leaves HTTP
    // selected if it already was.
    if (profile.tls)
        optFtps->setChecked(true);
    else if (optFtps->isChecked())
        optFtp->setChecked(true);
    // The remembered fingerprint travels with the loaded profile into the next Connect.
    m_huella = profile.acceptedFingerprint;
    cmdDelete->setEnabled(true);
}

void FrmConnect::nuevo()
{
    // User, password and the option boxes are kept; only the site, server and port are reset.
    txtSiteName->clear();
    txtServer->clear();
    txtPort->setText(QStringLiteral("21"));
    // A key accepted for the old server says nothing about the next one.
    m_huella.clear();
    cmdDelete->setEnabled(false);
}

void FrmConnect::guardar()
{
    if (txtSiteName->text().isEmpty()) {
        dialogs().message(QStringLiteral("Must be input the name site."), MsgIcon::Critical);
        txtSiteName->setFocus();
        return;
    }
    if (txtServer->text().isEmpty()) {
        dialogs().message(QStringLiteral("Must be input the server to connect"), MsgIcon::Critical);
        txtServer->setFocus();
        return;
    }
    const FtpProfile profile{txtSiteName->text(), txtServer->text(), txtUser->text(), txtPass->text(),
                             txtPort->text(),     optFtps->isChecked(), m_huella};
    // If written is false, nothing was saved and the message says why. A message that comes with
    // written set is a warning, shown after the confirmation.
    const FtpProfiles::SaveOutcome outcome = FtpProfiles::save(profile, chkSavePwd->isChecked(), m_passwords);
    if (!outcome.written) {
        dialogs().message(outcome.message, MsgIcon::Critical);
        txtSiteName->setFocus();
        return;
    }
    llenarArbol();
    cmdDelete->setEnabled(false);
    dialogs().message(QStringLiteral("Profile saved Ok!"), MsgIcon::Information);
    if (!outcome.message.isEmpty()) {
        // The box says what the profile will give back when it is loaded again.
        chkSavePwd->setChecked(false);
        dialogs().message(outcome.message, MsgIcon::Exclamation);
    }
}

void FrmConnect::borrar()
{
    // The current item may be the root: the user is still asked, but afterwards the tree is only
    // rebuilt.
    QTreeWidgetItem *item = TView1->currentItem();
    if (!item)
        return;
    const MsgAnswer answer =
        dialogs().message(QStringLiteral("Are you sure to delete this profile : ") + item->text(0) + QStringLiteral("?"),
                          MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No);
    if (answer != MsgAnswer::Yes)
        return;
    // The root node names no file; nothing is removed for it.
    if (item->parent())
        FtpProfiles::remove(item->text(0), m_passwords);
    llenarArbol();
}

FtpResult FrmConnect::intentar(const FtpConnectForm &form, bool ascii, QString *root)
{
    // The lambda copies form and ascii and fills an Intento on the worker's thread. The log lines
    // are collected there and replayed below, so m_enlaces.log is only ever called on the dialog's
    // thread.
    QFuture<Intento> future = m_worker.run([form, ascii](FtpClient &client) {
        Intento intento;
        client.setAscii(ascii);
        intento.result = FtpConnect::connect(client, form, [&intento](const QString &text) { intento.log << text; });
        intento.root = client.root();
        return intento;
    });
    // The worker waits on the network; this thread goes on painting meanwhile.
    QFutureWatcher<Intento> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<Intento>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    // The wait is skipped when the result is already there. ExcludeUserInputEvents keeps clicks
    // and keys from being handled while the loop waits.
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The future has finished by this point, so result() returns at once.
    const Intento intento = future.result();
    if (m_enlaces.log) {
        for (const QString &text : intento.log)
            m_enlaces.log(text);
    }
    *root = intento.root;
    return intento.result;
}

void FrmConnect::aceptarHuella(const QString &fingerprint)
{
    m_huella = fingerprint;
    FtpProfiles::rememberFingerprint(txtSiteName->text(), fingerprint);
}

void FrmConnect::conectar()
{
    FtpConnectForm form{txtSiteName->text(), txtServer->text(),      txtUser->text(),       txtPass->text(),
                        txtPort->text(),     chkAnonymous->isChecked(), optPassive->isChecked(), optFtps->isChecked(),
                        m_huella};
    // check returns a refusal naming the field at fault. That field's value indexes foco, so the
    // array must follow its order: server, user, password, port.
    if (const std::optional<FtpConnect::Refusal> refusal = FtpConnect::check(form)) {
        dialogs().message(refusal->message, MsgIcon::Critical);
        QLineEdit *const foco[] = {txtServer, txtUser, txtPass, txtPort};
        foco[int(refusal->field)]->setFocus();
        return;
    }
    // The tree and log are emptied before the attempt, so this attempt's log lines start on a
    // clean log.
    if (m_enlaces.vaciar)
        m_enlaces.vaciar();
    // A blank site name is allowed for a connection and is replaced by the program title, although
    // guardar refuses one.
    if (form.siteName.isEmpty())
        form.siteName = Dialogs::applicationTitle();
    // Binary unless the user asked for ASCII: text conversion would spoil every other kind of file.
    const bool ascii = optAscii->isChecked();
    hide();
    QString root;
    FtpResult result = intentar(form, ascii, &root);
    // Only an untrusted certificate that comes with a fingerprint offers the retry. The retry runs
    // once, and if it is untrusted again it falls through to the error.
    if (result.status == FtpStatus::Untrusted && !result.fingerprint.isEmpty()) {
        const MsgAnswer answer = dialogs().message(
            QStringLiteral("The server's certificate is not trusted.\nThe SHA-256 fingerprint of its key is:\n")
                + result.fingerprint
                + QStringLiteral("\n\nConnect anyway and remember this key for the profile?"),
            MsgIcon::Exclamation, MsgButtons::YesNo, MsgAnswer::No);
        if (answer == MsgAnswer::Yes) {
            // The key is stored for the profile named in the site box before the retry, whether or
            // not the retry then succeeds.
            aceptarHuella(result.fingerprint);
            form.acceptedFingerprint = result.fingerprint;
            result = intentar(form, ascii, &root);
        }
    }
    if (!result.ok()) {
        // The dialog stays hidden with its fields as they were, for the next attempt.
        dialogs().message(QStringLiteral("An error at try to connect the server"), MsgIcon::Exclamation);
        return;
    }
    if (m_enlaces.conectado)
        m_enlaces.conectado(FtpConnection{form, ascii, root, root + QStringLiteral("*.*")});
    accept();
}
