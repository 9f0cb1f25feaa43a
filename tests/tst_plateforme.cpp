/*
 * Covers platform helpers: separerHote splitting a host setting into name and port, installation()
 * reading installation.ini from the settings folder and reporting missing keys, Ihm::imprimer
 * printing a window to the PDF path set in UiTest, and Ihm::lancer starting a program file.
 * Settings are isolated once, before any test runs.
 */
#include "core/BaseDeDonnees.h"
#include "platform/Ihm.h"
#include "platform/Installation.h"
#include "support/Banc.h"
#include "support/UiTest.h"

#include <QPalette>
#include <QtTest>

// Installation settings, the host setting format, printing a window and starting a program.
class TstPlateforme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Banc::isolerReglages(); }

    void hote_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("hote");
        QTest::addColumn<int>("port");
        QTest::newRow("nom seul") << "serveur.local" << "serveur.local" << -1;
        QTest::newRow("avec port") << "127.0.0.1:3307" << "127.0.0.1" << 3307;
        // A port that is not a number leaves the whole text as the host, with port -1.
        QTest::newRow("port non numérique") << "hote:abc" << "hote:abc" << -1;
        // Several colons without brackets are not split either.
        QTest::newRow("IPv6 sans crochets") << "::1" << "::1" << -1;
        QTest::newRow("vide") << "" << "" << -1;
    }

    void hote()
    {
        QFETCH(QString, texte);
        QFETCH(QString, hote);
        QFETCH(int, port);
        QString h;
        // p starts at 0, so a -1 seen after the call was written by separerHote.
        int p = 0;
        separerHote(texte, h, p);
        QCOMPARE(h, hote);
        QCOMPARE(p, port);
    }

    void reglagesManquants()
    {
        // Spaces around = are trimmed, and an empty value counts as missing, just like an absent
        // key.
        QVERIFY(Banc::reglerInstallation("hoteWeb = web.local:8080\nhoteFtp=\n"));
        QCOMPARE(installation().hoteWeb, QStringLiteral("web.local:8080"));
        QCOMPARE(installation().manquants({"hoteWeb", "hoteFtp", "loginFtp"}), (QStringList{"hoteFtp", "loginFtp"}));
        const QString message = installation().messageManquants({"hoteFtp"});
        QVERIFY(message.startsWith("Réglage d'installation manquant : hoteFtp"));
        // The message names the full path of the file to edit.
        QVERIFY(message.contains(Banc::dossierReglages() + "/installation.ini"));
    }

    // The whole window lands on the page, scaled with its proportions, not a corner of it.
    void impressionFenetreEntiere()
    {
        QWidget fenetre;
        // 1600 by 1000 is 16:10, the 1.6 ratio checked below; the red background makes the printed
        // area findable in the PDF.
        fenetre.resize(1600, 1000);
        fenetre.setAutoFillBackground(true);
        QPalette p = fenetre.palette();
        p.setColor(QPalette::Window, Qt::red);
        fenetre.setPalette(p);

        UiTest ui;
        QTemporaryDir dossier;
        ui.pdf = dossier.filePath("fenetre.pdf");
        QVERIFY(Ihm::imprimer(&fenetre));
        QVERIFY(QFileInfo(ui.pdf).size() > 0);

        QSize page;
        const QRect rouge = zoneRougeImprimee(ui.pdf, &page);
        QVERIFY(!rouge.isEmpty());
        // Fills the printable width and keeps 16:10.
        QVERIFY2(rouge.width() > page.width() * 0.8, qPrintable(QString::number(rouge.width())));
        QVERIFY(qAbs(double(rouge.width()) / rouge.height() - 1.6) < 0.1);

        ui.pdf.clear();  // cancelled print dialog
        // With no file path set, imprimer reports failure.
        QVERIFY(!Ihm::imprimer(&fenetre));
    }

    void lancerProgramme()
    {
        QTemporaryDir dossier;
        const QString script = dossier.filePath("installateur");
        const QString trace = dossier.filePath("lance");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(trace).toUtf8());
        f.close();  // not executable yet: starting it makes it so
        QVERIFY(Ihm::lancer(script));
        // The program runs asynchronously, so QTRY_VERIFY polls until the script has created its
        // trace file.
        QTRY_VERIFY(QFile::exists(trace));
        // Starting a file that does not exist fails.
        QVERIFY(!Ihm::lancer(dossier.filePath("absent")));
    }
};

QTEST_MAIN(TstPlateforme)
#include "tst_plateforme.moc"
