// Typing into a large document with recovery copies kept, against the same typing without them. Keys come in
// bursts with pauses longer than the recovery delay between them, so that a copy is taken at every pause
// and written by the worker while the next burst is typed. Usage:
//   velora_recovery_bench FILE [RUNS]
#include "benchcomun.h"
#include "documents/documentos.h"
#include "documents/recuperaciondocumentos.h"
#include "editor/codeeditor.h"
#include "support/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int kPausa = 600;          // the recovery delay, shorter than the program's own to keep runs short
constexpr int kEntreRafagas = 900;   // the pause between bursts: a copy is taken in each
constexpr int kRafagas = 10;
constexpr int kTeclas = 25;          // keys per burst

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

void esperar(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Cifras {
    std::vector<double> teclas;
    double media() const { return std::accumulate(teclas.begin(), teclas.end(), 0.0) / double(teclas.size()); }
    double percentil(double p) const
    {
        std::vector<double> v = teclas;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
    }
};

void escribir(CodeEditor &editor, Cifras &cifras)
{
    for (int r = 0; r < kRafagas; ++r) {
        for (int k = 0; k < kTeclas; ++k) {
            QElapsedTimer clock;
            clock.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(&editor, &press);
            QApplication::sendEvent(&editor, &release);
            editor.repaint();
            QApplication::processEvents();
            cifras.teclas.push_back(msSince(clock));
        }
        esperar(kEntreRafagas);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto args = leerArgumentos("velora_recovery_bench");
    if (!args)
        return 2;
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    ProgramFolder::setCarpetaActual(dir.path());

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    Documentos docs(&window);
    layout->addWidget(docs.area());
    window.resize(1000, 700);
    window.show();
    docs.AgregarDocumento(QStringLiteral("Sin Titulo"), true);
    QElapsedTimer clock;
    clock.start();
    if (!docs.AbrirArchivo(args->file, true)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(args->file));
        return 2;
    }
    CodeEditor &editor = *docs.txtCode(docs.indiceActivo());
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    QApplication::processEvents();
    std::printf("open            %8.1f ms  (%ld bytes)\n", msSince(clock),
                editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    editor.SetCaret(0, 0);

    Cifras sin, con;
    std::vector<double> tomas;   // what a pause's end costs the user-interface thread: taking the text
    int copias = 0;
    for (int run = 0; run < args->runs; ++run) {
        escribir(editor, sin);
        auto recuperacion = std::make_unique<RecuperacionDocumentos>(docs, dir.filePath(QStringLiteral("recovery")), &window);
        AlmacenRecuperacion &almacen = recuperacion->almacen();
        almacen.setPausa(kPausa);
        QObject::connect(&almacen, &AlmacenRecuperacion::falloEscritura, [](const QString &error) {
            std::fprintf(stderr, "copy not written: %s\n", qPrintable(error));
        });
        escribir(editor, con);
        // Measured apart from the keys: the one copy of the text made when typing pauses.
        for (int i = 0; i < 3; ++i) {
            almacen.cambiado(docs.indiceActivo());
            QElapsedTimer take;
            take.start();
            almacen.escribirPendientes();
            tomas.push_back(msSince(take));
            almacen.esperar();
        }
        copias += QDir(almacen.carpeta()).entryList({QStringLiteral("*.copy")}, QDir::Files).size();
        recuperacion.reset();
    }
    if (copias != args->runs) {
        std::fprintf(stderr, "expected a recovery copy on disk in every run, found %d\n", copias);
        return 1;
    }

    std::printf("keystroke       %8s %8s %8s %8s   (%zu keys each, bursts of %d, %d ms pauses)\n", "median", "mean",
                "p90", "max", sin.teclas.size(), kTeclas, kEntreRafagas);
    for (const auto &[name, c] : {std::pair{"recovery off", &sin}, std::pair{"recovery on ", &con}})
        std::printf("  %s  %8.3f %8.3f %8.3f %8.3f ms\n", name, median(c->teclas), c->media(), c->percentil(0.9),
                    c->percentil(1.0));
    const double ratio = con.media() / sin.media();
    std::printf("mean ratio on/off %.3f  (target <= 1.10: %s)\n", ratio, ratio <= 1.10 ? "met" : "NOT met");
    std::printf("median ratio on/off %.3f\n", median(con.teclas) / median(sin.teclas));
    std::printf("taking the text at a pause's end (UI thread) %8.1f ms  (median of %zu)\n", median(tomas), tomas.size());
    return 0;
}
