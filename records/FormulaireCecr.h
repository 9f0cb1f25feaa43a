#ifndef FORMULAIRECECR_H
#define FORMULAIRECECR_H

#include "records/Formulaire.h"

class QLabel;

// CEFR level: grade, description, the four skill descriptors and the ALTE range.
class FormulaireCecr : public Formulaire
{
    Q_OBJECT

public:
    using Formulaire::Formulaire;

    void construire(QVBoxLayout *disposition, QHBoxLayout *boutons) override;
    QString champsVides() const override;
    QString valeursRefusees() const override;
    QString doublon() override;
    bool ecrire() override;
    QString texteSucces() const override;

public slots:
    // Characters left for the four descriptors together.
    void compteurCecr();

private:
    void charger();
    QString grade() const;

    QLineEdit *m_grade = nullptr;       // add form
    QLabel *m_gradeFixe = nullptr;      // edit form: the grade cannot change
    QLineEdit *m_descriptif = nullptr;
    QLineEdit *m_alteMin = nullptr;
    QLineEdit *m_alteMax = nullptr;
    QTextEdit *m_comprOrale = nullptr;
    QTextEdit *m_exprOrale = nullptr;
    QTextEdit *m_comprEcrite = nullptr;
    QTextEdit *m_exprEcrite = nullptr;
};

#endif
