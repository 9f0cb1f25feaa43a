/*
 * Starts and ends the program around the event loop. It installs Qt's own translations for the
 * system locale, registers resources, shows a splash screen and reads the installation settings.
 * Then it shows the main window if its database opened. After the loop, the objects created here
 * are freed in reverse order.
 */
#include "core/Demarrage.h"
#include "core/FenPrincipale.h"
#include "platform/Installation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QSplashScreen>
#include <QTranslator>

void initialiserRessources() { Q_INIT_RESOURCE(res); }

int demarrer(QApplication &app)
{
    auto *traducteur = new QTranslator;
    (void)traducteur->load(QStringLiteral("qt_") + QLocale::system().name(),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    app.installTranslator(traducteur);

    initialiserRessources();

    auto *logo = new QPixmap(QStringLiteral(":res/logo_new.png"));
    auto *image = new QPixmap(logo->scaled(250, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    auto *splash = new QSplashScreen(*image);
    splash->show();
    app.processEvents();

    installation();  // read once, before any window needs it

    auto *fenetre = new FenPrincipale;
    if (!fenetre->bddOuverte())
        return 1;  // the process ends here, splash screen still up
    fenetre->show();
    splash->finish(fenetre);

    const int code = app.exec();

    delete fenetre;
    delete splash;
    delete image;
    delete logo;
    app.removeTranslator(traducteur);
    delete traducteur;
    return code;
}
