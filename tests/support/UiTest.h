#ifndef UITEST_H
#define UITEST_H

#include "platform/Ihm.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QUrl>
#include <QQueue>
#include <QString>
#include <QStringList>

// Records what the program shows and answers from queues instead of the user.
class UiTest : public Ihm::Interface
{
public:
    enum class Genre { Avertissement, Information, APropos, Question };
    struct Message
    {
        Genre genre;
        QString titre;
        QString texte;
    };

    UiTest() { Ihm::installer(this); }
    ~UiTest() override { Ihm::installer(nullptr); }

    QList<Message> messages;
    QQueue<bool> reponses;          // answers to questions; an empty queue answers No
    QQueue<QString> fichiers;       // answers to the file and folder choosers
    QString pdf;                    // printing goes to this PDF file; empty cancels
    QStringList lances;             // programs started

    void effacer() { messages.clear(); reponses.clear(); fichiers.clear(); lances.clear(); }
    // Texts of the messages shown, "title|text" each.
    QStringList textes() const;

    void message(QWidget *, Ihm::Genre genre, const QString &titre, const QString &texte) override;
    bool question(QWidget *, const QString &titre, const QString &texte) override;
    QString fichierAOuvrir(QWidget *, const QString &, const QString &, const QString &) override;
    QString fichierAEnregistrer(QWidget *, const QString &, const QString &, const QString &,
                                const QString &suffixe) override;
    QString dossier(QWidget *, const QString &, const QString &) override;
    bool choisirImprimante(QWidget *, QPrinter &imprimante) override;
    bool lancer(const QString &programme) override;
};

// Renders the first page of a printed PDF at 30 dpi; the box of its pure red pixels, and the
// page's size in `page`. An empty box when the PDF cannot be rendered.
QRect zoneRougeImprimee(const QString &pdf, QSize *page);

// Takes the mailto, http and https links handed to the desktop while it lives.
class Liens : public QObject
{
    Q_OBJECT
public:
    Liens();
    ~Liens() override;
    QList<QUrl> ouverts;
public slots:
    void ouvrir(const QUrl &lien) { ouverts << lien; }
};

#endif
