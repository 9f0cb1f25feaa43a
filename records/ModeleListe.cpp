/*
 * Keeps a statement's whole result in memory as a flat table, then sorts and filters it without
 * going back to the database. charger fills a row-major vector of values and, for each row, one
 * text joining every column; FiltreListe searches that text. sort builds typed keys for one
 * column, reorders the values and the texts together, and remaps persistent indexes. FiltreListe
 * passes sorting to the model when its source is a ModeleListe, so the proxy keeps source order
 * and only filters.
 */
#include "records/ModeleListe.h"

#include <QDate>
#include <QLocale>
#include <QSqlRecord>

#include <algorithm>
#include <limits>
#include <numeric>

bool ModeleListe::charger(const QString &sql, const Valeurs &valeurs)
{
    // Everything is cleared inside one model reset, so views never see a half-filled table. A
    // failed statement leaves zero rows and zero columns, and the reset is still closed before
    // returning.
    beginResetModel();
    m_valeurs.clear();
    m_textes.clear();
    m_colonnes = 0;
    m_nombre = 0;

    QSqlQuery q;
    // Forward-only suits a single pass: each row is copied out as soon as it is read.
    q.setForwardOnly(true);
    const bool ok = executer(q, sql, valeurs);
    if (ok) {
        m_colonnes = q.record().count();
        // size() is -1 when the driver cannot report a row count, so space is reserved only when
        // the count is known.
        if (q.size() > 0) {
            m_valeurs.reserve(qsizetype(q.size()) * m_colonnes);
            m_textes.reserve(q.size());
        }
        // One buffer for every row's text: one allocation per row, for its copy.
        QString texte;
        texte.reserve(256);
        while (q.next()) {
            texte.resize(0);
            for (int c = 0; c < m_colonnes; ++c) {
                m_valeurs.append(q.value(c));
                // Columns are joined with the unit separator 0x1F, so a filter text without that
                // character never matches across two neighbouring cells.
                if (c > 0)
                    texte += QChar(0x1f);
                // The text is taken from the value just appended, so the query is not read twice.
                texte += m_valeurs.constLast().toString();
            }
            m_textes.append(texte);
            ++m_nombre;
        }
    }
    endResetModel();
    return ok;
}

void ModeleListe::setTitres(const QStringList &titres)
{
    m_titres = titres;
    // With zero columns there is no section to refresh.
    if (m_colonnes > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_colonnes - 1);
}

int ModeleListe::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_nombre;
}

int ModeleListe::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_colonnes;
}

QVariant ModeleListe::data(const QModelIndex &index, int role) const
{
    // Both roles return the stored QVariant itself, for example a QDate, and leave formatting to
    // the view.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return valeur(index.row(), index.column());
}

QVariant ModeleListe::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections past the end of the title list fall back to the base class. An empty title, as in
    // column 0 of the lists, is returned unchanged.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_titres.size())
        return m_titres.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

namespace {

// One column's values as keys of one type, so that comparisons skip QVariant.
struct Cles
{
    enum Genre { Nombres, Textes } genre = Textes;
    QVector<double> nombres;
    QVector<QString> textes;

    // Only the vector that matches genre is filled, and a and b are source row numbers into it.
    bool inferieur(int a, int b) const
    {
        return genre == Nombres ? nombres[a] < nombres[b] : textes[a] < textes[b];
    }
};

// The column compares as numbers only if every non-null value is an integer, double, date or
// date-time. The first value of any other type stops the scan, and the whole column then compares
// as text. Nulls are not counted, so an all-null column sorts as numbers, all at minus infinity.
Cles cles(const ModeleListe &m, int colonne)
{
    const int lignes = m.rowCount();
    Cles k;
    bool nombres = true;
    for (int l = 0; l < lignes; ++l) {
        const QVariant &v = m.valeur(l, colonne);
        if (v.isNull())
            continue;
        switch (v.typeId()) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::QDate: case QMetaType::QDateTime:
            break;
        default:
            nombres = false;
        }
        if (!nombres)
            break;
    }
    if (nombres) {
        k.genre = Cles::Nombres;
        k.nombres.reserve(lignes);
        for (int l = 0; l < lignes; ++l) {
            const QVariant &v = m.valeur(l, colonne);
            // Empty values first.
            double n = -std::numeric_limits<double>::infinity();
            if (!v.isNull()) {
                // Dates become Julian day numbers and date-times become milliseconds since the
                // epoch, so both compare as doubles.
                if (v.typeId() == QMetaType::QDate)
                    n = double(v.toDate().toJulianDay());
                else if (v.typeId() == QMetaType::QDateTime)
                    n = double(v.toDateTime().toMSecsSinceEpoch());
                else
                    n = v.toDouble();
            }
            k.nombres.append(n);
        }
    } else {
        // Text keys use QString's operator<, which compares UTF-16 code units: "b" sorts after
        // "Z", and accents sort after every ASCII letter.
        k.textes.reserve(lignes);
        for (int l = 0; l < lignes; ++l)
            k.textes.append(m.valeur(l, colonne).toString());
    }
    return k;
}

} // namespace

void ModeleListe::sort(int colonne, Qt::SortOrder ordre)
{
    // A column of -1, or any column past the last, leaves the rows as they are.
    if (colonne < 0 || colonne >= m_colonnes)
        return;
    const Cles k = cles(*this, colonne);
    QVector<int> ordreLignes(m_nombre);
    std::iota(ordreLignes.begin(), ordreLignes.end(), 0);
    // Swapping the arguments for descending order keeps the stable sort's rule that equal keys
    // stay in their current order.
    const auto avant = [&k, ordre](int a, int b) {
        return ordre == Qt::AscendingOrder ? k.inferieur(a, b) : k.inferieur(b, a);
    };
    // Lists usually come in the order asked for already.
    if (std::is_sorted(ordreLignes.begin(), ordreLignes.end(), avant))
        return;

    // Views and proxies remap between these two signals. The persistent indexes must be moved
    // before layoutChanged.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(ordreLignes.begin(), ordreLignes.end(), avant);
    QVector<QVariant> valeurs(m_valeurs.size());
    QVector<QString> textes(m_textes.size());
    QVector<int> nouvelle(m_nombre);
    // ordreLignes[i] is the old row that goes to position i, and nouvelle is its inverse. Example:
    // ordreLignes [2,0,1] gives nouvelle[2]=0, nouvelle[0]=1, nouvelle[1]=2.
    for (int i = 0; i < m_nombre; ++i) {
        const int ancienne = ordreLignes[i];
        for (int c = 0; c < m_colonnes; ++c)
            valeurs[qsizetype(i) * m_colonnes + c] = std::move(m_valeurs[qsizetype(ancienne) * m_colonnes + c]);
        textes[i] = std::move(m_textes[ancienne]);
        nouvelle[ancienne] = i;
    }
    m_valeurs = std::move(valeurs);
    m_textes = std::move(textes);
    // The selection and the current index follow their rows; the column stays the same.
    const QModelIndexList anciens = persistentIndexList();
    QModelIndexList nouveaux;
    nouveaux.reserve(anciens.size());
    for (const QModelIndex &i : anciens)
        nouveaux << index(nouvelle[i.row()], i.column());
    changePersistentIndexList(anciens, nouveaux);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FiltreListe::sort(int colonne, Qt::SortOrder ordre)
{
    // Any other source model falls back to the proxy's own sort.
    if (auto *modele = qobject_cast<ModeleListe *>(sourceModel()))
        modele->sort(colonne, ordre);
    else
        QSortFilterProxyModel::sort(colonne, ordre);
}

void FiltreListe::filtrer(const QString &texte)
{
    m_texte = texte;
    // Runs filterAcceptsRow again for every source row.
    invalidateFilter();
}

bool FiltreListe::filterAcceptsRow(int ligne, const QModelIndex &) const
{
    if (m_texte.isEmpty())
        return true;
    const auto *modele = qobject_cast<const ModeleListe *>(sourceModel());
    // ligne is a source row. With a source that is not a ModeleListe, every row is refused once a
    // text is set.
    return modele && modele->texteLigne(ligne).contains(m_texte, Qt::CaseInsensitive);
}
