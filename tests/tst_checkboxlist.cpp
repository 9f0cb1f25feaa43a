/*
 * Exercises CheckBoxList, a combo box whose items keep a boolean tick under Qt::UserRole and whose
 * popup edits that tick through a CheckBoxListDelegate that opens a QCheckBox editor on the
 * current item. The delegate is driven two ways. Directly, through createEditor, setEditorData,
 * setModelData and updateEditorGeometry. And through a live popup, where moving the current item
 * commits the open editor and opens the next one. The namespace helpers fill a combo, list the
 * editors open in the popup's viewport and click a check box's indicator. Painting tests compare
 * delegate output on images, and the last test compares the closed widget pixel for pixel with a
 * plain QComboBox.
 */
#include "core/CheckBoxList.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

namespace {

// Collects every item's text in row order, so a test can check that ticking never altered the
// labels.
QStringList textes(const QComboBox &combo)
{
    QStringList t;
    for (int i = 0; i < combo.count(); ++i)
        t << combo.itemText(i);
    return t;
}

// Four rows, each with false as user data: row 0 is the prompt, rows 1 to 3 are the days the popup
// tests tick.
void remplir(QComboBox &combo)
{
    combo.addItem("Choisissez : ", false);
    combo.addItem("Lundi", false);
    combo.addItem("Mardi", false);
    combo.addItem("Mercredi", false);
}

// The check boxes the popup view has open as editors.
QList<QCheckBox *> editeurs(QAbstractItemView *vue)
{
    // Hidden check boxes are skipped, so the tests can expect exactly one open editor after each
    // move of the current item.
    QList<QCheckBox *> ouverts;
    for (QCheckBox *c : vue->viewport()->findChildren<QCheckBox *>())
        if (c->isVisible())
            ouverts << c;
    return ouverts;
}

// Clicks on the box itself: a click beside the label does not toggle.
void cliquer(QCheckBox *caseACocher)
{
    QStyleOptionButton option;
    option.initFrom(caseACocher);
    // The indicator rectangle comes from the widget's own style and is in the check box's
    // coordinates, so its centre is a point that toggles under any style.
    const QRect boite =
        caseACocher->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, caseACocher);
    QTest::mouseClick(caseACocher, Qt::LeftButton, Qt::NoModifier, boite.center());
}

} // namespace

class TstCheckBoxList : public QObject
{
    Q_OBJECT

    // Paints one item of `combo` through its delegate on a white image.
    QImage peindre(CheckBoxList &combo, int ligne, QStyle::State etat = QStyle::State_Enabled)
    {
        // A fixed 160 by 24 white canvas gives every call the same pixels for the same input, so
        // two images can be compared with == directly.
        QImage image(160, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = etat;
        // A red highlight makes any selection background visible in the pixels; the selected-state
        // comparisons in dessin rely on it staying absent.
        option.palette.setColor(QPalette::Highlight, Qt::red);
        combo.view()->itemDelegate()->paint(&p, option, combo.model()->index(ligne, 0));
        p.end();
        return image;
    }

private slots:
    // Edit triggers must be exactly CurrentChanged, which opens an editor whenever the popup's
    // current item moves. The delegate is a child of the combo, so the QPointer turns null once
    // the combo is deleted.
    void construction()
    {
        QWidget parent;
        auto *combo = new CheckBoxList(&parent);
        QCOMPARE(combo->parentWidget(), &parent);
        QCOMPARE(combo->view()->editTriggers(),
                 QAbstractItemView::EditTriggers(QAbstractItemView::CurrentChanged));

        auto *delegue = dynamic_cast<CheckBoxListDelegate *>(combo->view()->itemDelegate());
        QVERIFY(delegue);
        QCOMPARE(delegue->parent(), combo);
        QPointer<QObject> suivi(delegue);
        delete combo;
        QVERIFY(suivi.isNull());
    }

    void sansDonneeLuDecoche()
    {
        CheckBoxList combo;
        // No user data here, so item 0 reads back as false through toBool.
        combo.addItem("Sans donnée");
        combo.addItem("Coché", true);
        QVERIFY(!combo.itemData(0, Qt::UserRole).toBool());
        QVERIFY(combo.itemData(1, Qt::UserRole).toBool());

        // The editor opened on an item without user data starts unticked.
        auto *delegue = combo.view()->itemDelegate();
        const QModelIndex index = combo.model()->index(0, 0);
        // The editor is parented to the viewport but also held by unique_ptr, which deletes it at
        // the end of the test; deleting a QObject also removes it from its parent.
        std::unique_ptr<QWidget> editeur(
            delegue->createEditor(combo.view()->viewport(), QStyleOptionViewItem(), index));
        auto *caseACocher = qobject_cast<QCheckBox *>(editeur.get());
        QVERIFY(caseACocher);
        QCOMPARE(caseACocher->parentWidget(), combo.view()->viewport());
        // Ticking first proves that setEditorData actively writes false for missing data instead
        // of leaving the box as it was.
        caseACocher->setChecked(true);
        delegue->setEditorData(caseACocher, index);
        QVERIFY(!caseACocher->isChecked());
        QCOMPARE(caseACocher->text(), QString("Sans donnée"));
    }

    // Each click toggles, so the result is the initial tick flipped once per click: false with
    // five clicks gives true. Non-boolean data goes through QVariant::toBool, so 7 and the text
    // "true" both start ticked, and one click leaves false.
    void cocherParLeDelegue_data()
    {
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<int>("clics");
        QTest::addColumn<bool>("attendu");

        QTest::newRow("décoché, un clic") << QVariant(false) << 1 << true;
        QTest::newRow("décoché, deux clics") << QVariant(false) << 2 << false;
        QTest::newRow("décoché, cinq clics") << QVariant(false) << 5 << true;
        QTest::newRow("coché, un clic") << QVariant(true) << 1 << false;
        QTest::newRow("coché, aucun clic") << QVariant(true) << 0 << true;
        QTest::newRow("sans donnée, aucun clic") << QVariant() << 0 << false;
        QTest::newRow("entier non nul, un clic") << QVariant(7) << 1 << false;
        QTest::newRow("texte \"true\", un clic") << QVariant(QString("true")) << 1 << false;
    }

    // Whatever the stored type, setModelData writes back a value of type Bool and leaves the item
    // text alone.
    void cocherParLeDelegue()
    {
        QFETCH(QVariant, initial);
        QFETCH(int, clics);
        QFETCH(bool, attendu);

        CheckBoxList combo;
        combo.addItem("Mardi", initial);
        auto *delegue = combo.view()->itemDelegate();
        auto *modele = combo.model();
        const QModelIndex index = modele->index(0, 0);

        // The host is shown so that the editor, its child, is visible and takes real mouse clicks;
        // the host also owns the editor and deletes it at the end.
        QWidget hote;
        hote.resize(160, 30);
        hote.show();
        auto *caseACocher = qobject_cast<QCheckBox *>(
            delegue->createEditor(&hote, QStyleOptionViewItem(), index));
        QVERIFY(caseACocher);
        delegue->setEditorData(caseACocher, index);
        caseACocher->setGeometry(0, 0, 160, 30);
        caseACocher->show();
        for (int i = 0; i < clics; ++i)
            cliquer(caseACocher);
        delegue->setModelData(caseACocher, modele, index);

        const QVariant lu = combo.itemData(0, Qt::UserRole);
        QCOMPARE(lu.typeId(), QMetaType::Bool);
        QCOMPARE(lu.toBool(), attendu);
        QCOMPARE(combo.itemText(0), QString("Mardi"));
    }

    // The editor takes the item rectangle unchanged, e.g. (3, 40, 150, 22), with no margin.
    void geometrieEditeur()
    {
        CheckBoxList combo;
        combo.addItem("Lundi", false);
        QCheckBox editeur;
        QStyleOptionViewItem option;
        option.rect = QRect(3, 40, 150, 22);
        combo.view()->itemDelegate()->updateEditorGeometry(&editeur, option,
                                                           combo.model()->index(0, 0));
        QCOMPARE(editeur.geometry(), option.rect);
    }

    void cocherDansLaListe()
    {
        CheckBoxList combo;
        remplir(combo);
        combo.show();
        // The popup is opened only once the combo is on screen; QTRY waits because showing the
        // popup and opening editors go through the event loop.
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.showPopup();
        QAbstractItemView *vue = combo.view();
        QTRY_VERIFY(vue->isVisible());
        auto *modele = combo.model();

        // Making an item current opens a check box right over it.
        vue->setCurrentIndex(modele->index(1, 0));
        QTRY_COMPARE(editeurs(vue).size(), 1);
        QCheckBox *lundi = editeurs(vue).first();
        QCOMPARE(lundi->text(), QString("Lundi"));
        QVERIFY(!lundi->isChecked());
        // The editor covers the item's visual rectangle exactly.
        QCOMPARE(lundi->geometry(), vue->visualRect(modele->index(1, 0)));
        cliquer(lundi);
        QVERIFY(lundi->isChecked());

        // Moving on writes the tick back and opens the next item's editor.
        vue->setCurrentIndex(modele->index(3, 0));
        // The tick is written to the model only when the current item moves away, so the old row's
        // data is polled rather than read at once.
        QTRY_COMPARE(combo.itemData(1, Qt::UserRole), QVariant(true));
        QTRY_COMPARE(editeurs(vue).size(), 1);
        QCOMPARE(editeurs(vue).first()->text(), QString("Mercredi"));

        // Back on Lundi: the editor shows the stored tick; untick, tick, untick.
        vue->setCurrentIndex(modele->index(1, 0));
        QTRY_COMPARE(editeurs(vue).size(), 1);
        lundi = editeurs(vue).first();
        QVERIFY(lundi->isChecked());
        // From ticked, three clicks give unticked, ticked, unticked.
        for (int i = 0; i < 3; ++i)
            cliquer(lundi);
        vue->setCurrentIndex(modele->index(2, 0));
        QTRY_COMPARE(combo.itemData(1, Qt::UserRole), QVariant(false));
        // The stored value must be a Bool, not just something that converts to false.
        QCOMPARE(combo.itemData(1, Qt::UserRole).typeId(), QMetaType::Bool);

        // Mardi ticked, then the list moves on.
        QTRY_COMPARE(editeurs(vue).size(), 1);
        cliquer(editeurs(vue).first());
        // Moving to the prompt row commits Mardi's tick.
        vue->setCurrentIndex(modele->index(0, 0));
        QTRY_COMPARE(combo.itemData(2, Qt::UserRole), QVariant(true));

        combo.hidePopup();
        QCOMPARE(textes(combo),
                 QStringList({"Choisissez : ", "Lundi", "Mardi", "Mercredi"}));
        // The prompt and Mercredi were current without a click, so their false is unchanged.
        QCOMPARE(combo.itemData(0, Qt::UserRole), QVariant(false));
        QCOMPARE(combo.itemData(3, Qt::UserRole), QVariant(false));
    }

    // Rows 0 and 2 share a label and differ only in false versus no data, so their images must
    // match. Row 3 differs only in its label, so its different image shows the text is drawn.
    void dessin()
    {
        CheckBoxList combo;
        combo.addItem("Lundi", false);
        combo.addItem("Lundi", true);
        combo.addItem("Lundi");
        combo.addItem("Mercredi", false);

        const QImage decoche = peindre(combo, 0);
        const QImage coche = peindre(combo, 1);
        QVERIFY(decoche != coche);
        QCOMPARE(peindre(combo, 2), decoche);
        QVERIFY(peindre(combo, 3) != decoche);

        // Selection and hover leave no trace: only the stored state counts.
        const QStyle::State selectionne =
            QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_MouseOver
            | QStyle::State_HasFocus;
        QCOMPARE(peindre(combo, 0, selectionne), decoche);
        QCOMPARE(peindre(combo, 1, selectionne), coche);
    }

    // Ticks on rows 2 and 3 must not show. A same-sized plain QComboBox with the same rows grabs
    // to the same image, first with the prompt current and then with Mardi current.
    void comboFermee()
    {
        // Closed, it looks and reads like a plain combo box, ticks or not.
        CheckBoxList combo;
        QComboBox simple;
        remplir(combo);
        remplir(simple);
        combo.setItemData(2, true, Qt::UserRole);
        combo.setItemData(3, true, Qt::UserRole);
        combo.setFixedSize(180, 28);
        simple.setFixedSize(180, 28);

        QCOMPARE(combo.currentText(), QString("Choisissez : "));
        QCOMPARE(combo.grab().toImage(), simple.grab().toImage());

        combo.setCurrentIndex(2);
        simple.setCurrentIndex(2);
        QCOMPARE(combo.currentText(), QString("Mardi"));
        QCOMPARE(combo.grab().toImage(), simple.grab().toImage());
    }
};

// QTEST_MAIN builds the application object and runs each private slot in declaration order.
QTEST_MAIN(TstCheckBoxList)
#include "tst_checkboxlist.moc"
