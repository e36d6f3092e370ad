#pragma once

#include <QDialog>
#include <QRandomGenerator>

#include <functional>

class QCheckBox;
class QLabel;

// The tip of the day: one of 155 short hints chosen at random, with the start-up setting beside it.
class frmTip : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSugerencias = 155;

    // aleatorio gives numbers in [0, 1); left empty, a generator seeded from the clock at opening is used.
    explicit frmTip(QWidget *parent = nullptr, std::function<double()> aleatorio = {});

    // The tips in number order: tip n is element n - 1.
    static QStringList Sugerencias();

    int sugerenciaActual() const { return m_actual; } // 1-based
    QString textoActual() const;

public slots:
    void MostrarSiguiente();

protected:
    void showEvent(QShowEvent *event) override;

private:
    static void guardarPreferencia(bool mostrar);

    QStringList m_sugerencias;
    QRandomGenerator m_generador;
    std::function<double()> m_aleatorio;
    int m_actual = 0;
    QLabel *m_texto = nullptr;
    QCheckBox *m_mostrar = nullptr;
};
