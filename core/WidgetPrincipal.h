#ifndef WIDGETPRINCIPAL_H
#define WIDGETPRINCIPAL_H

#include <QWidget>

class Onglet;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

// Home screen of trainers, staff and company contacts: one tab page per record kind.
class WidgetPrincipal : public QWidget
{
    Q_OBJECT

public:
    WidgetPrincipal();

    QTabWidget *onglets() const { return m_onglets; }
    QLineEdit *recherche() const { return m_recherche; }

private:
    void creerOnglets();
    void creerRecherche();

    QLabel *m_labelRecherche = nullptr;
    QLineEdit *m_recherche = nullptr;
    QHBoxLayout *m_ligneRecherche = nullptr;
    QTabWidget *m_onglets = nullptr;
};

#endif
