// Runs the program's real start-up and answers its windows, printing what they show.
//   enfant_demarrage fermer|enregistrer|succes
#include "core/Demarrage.h"
#include "core/FenConfig.h"
#include "support/Banc.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <cstdio>

static void dire(const QString &ligne)
{
    std::printf("%s\n", ligne.toUtf8().constData());
    std::fflush(stdout);
}

static QString statut()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *fen = qobject_cast<QMainWindow *>(w))
            return fen->statusBar()->currentMessage();
    return QString();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    Banc::surModal([mode](QWidget *w) {
        if (auto *boite = qobject_cast<QMessageBox *>(w)) {
            dire(QStringLiteral("STATUT|") + statut());
            dire(QStringLiteral("MESSAGE|") + boite->windowTitle() + QLatin1Char('|') + boite->text());
            boite->accept();
        } else if (auto *config = qobject_cast<FenConfig *>(w)) {
            dire(QStringLiteral("CONFIG"));
            if (mode == QLatin1String("enregistrer")) {
                for (QLineEdit *e : config->findChildren<QLineEdit *>())
                    e->setText(QStringLiteral("x"));
                QTimer::singleShot(0, config, &FenConfig::enregistrerConfig);
            } else {
                config->reject();
            }
        }
        return false;
    }, 30000);

    if (mode == QLatin1String("succes")) {
        // The status shows once the connection is made, which a busy machine may delay; the
        // program can only be told to quit once its main loop runs.
        auto *sonde = new QTimer(&app);
        QElapsedTimer chrono;
        chrono.start();
        QObject::connect(sonde, &QTimer::timeout, [sonde, chrono, vu = QString()]() mutable {
            if (vu.isEmpty())
                vu = statut();
            const bool pret = !vu.isEmpty() && QThread::currentThread()->loopLevel() > 0;
            if (!pret && chrono.elapsed() < 20000)
                return;
            sonde->stop();
            dire(QStringLiteral("STATUT|") + vu);
            QCoreApplication::exit(0);
        });
        sonde->start(20);
    }
    return demarrer(app);
}
