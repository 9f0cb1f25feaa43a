/*
 * Checks the shape of e-mail addresses, builds mailto links with a subject and a body, substitutes
 * named fields in a text, and opens links in the default mail program, warning the user when
 * checking or opening fails.
 */
#include "records/Mail.h"
#include "platform/Ihm.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// Each name and value is percent-encoded before being added, so spaces, & and line breaks in a
// body do not split the query.
QUrl construire(const QString &adresse, const QList<QPair<QString, QString>> &elements)
{
    QUrl lien;
    lien.setScheme(QStringLiteral("mailto"));
    lien.setPath(adresse);
    QUrlQuery requete;
    for (const auto &e : elements)
        requete.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(e.first)),
                             QString::fromLatin1(QUrl::toPercentEncoding(e.second)));
    lien.setQuery(requete);
    return lien;
}

} // namespace

bool adresseMailValide(const QString &adresse)
{
    // Requires one or more characters on each side of a single @, none of them whitespace or the
    // listed punctuation; no dot is required after the @.
    static const QRegularExpression forme(
        QStringLiteral("^[^@\\s?&#,;:<>\"()\\[\\]\\\\/%]+@[^@\\s?&#,;:<>\"()\\[\\]\\\\/%]+$"));
    return forme.match(adresse).hasMatch();
}

bool adresseAcceptee(QWidget *parent, const QString &adresse)
{
    if (adresseMailValide(adresse))
        return true;
    Ihm::avertir(parent, QStringLiteral("Action Impossible"),
                 QStringLiteral("« %1 » n'est pas une adresse e-mail valide.").arg(adresse));
    return false;
}

QUrl lienMail(const QString &adresse, const QString &sujet, const QString &corps)
{
    return construire(adresse, {{QStringLiteral("subject"), sujet}, {QStringLiteral("body"), corps}});
}

QUrl lienMailCorps(const QString &adresse, const QString &corps)
{
    return construire(adresse, {{QStringLiteral("body"), corps}});
}

QString remplacerChamps(const QString &texte, const QList<QPair<QString, QString>> &champs)
{
    if (champs.isEmpty())
        return texte;
    // All names go into one alternation so the text is scanned once, and an inserted value is
    // never scanned again.
    QStringList motifs;
    for (const auto &c : champs)
        motifs << QRegularExpression::escape(c.first);
    const QRegularExpression motif(motifs.join(QLatin1Char('|')));
    QString resultat;
    qsizetype debut = 0;
    for (auto it = motif.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        resultat += QStringView(texte).mid(debut, m.capturedStart() - debut);
        // The first pair whose name equals the match wins, so a duplicate name uses its first
        // value. Alternation also takes the first branch that fits: with fields a and ab in that
        // order, the text ab matches a.
        for (const auto &c : champs) {
            if (c.first == m.captured()) {
                resultat += c.second;
                break;
            }
        }
        debut = m.capturedEnd();
    }
    // Copies the text after the last match, or the whole text when nothing matched.
    resultat += QStringView(texte).mid(debut);
    return resultat;
}

bool ouvrirMail(QWidget *parent, const QUrl &lien)
{
    if (Ihm::ouvrirLien(lien))
        return true;
    Ihm::avertir(parent, QStringLiteral("Erreur !"),
                 QStringLiteral("Impossible de trouver votre logiciel de messagerie par défaut."));
    return false;
}
