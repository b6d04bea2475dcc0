#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include "framework/object_list_base.h"

class QLabel;
class QPushButton;

namespace platform::ui {
class Edit;
class MultiLineEdit;
template <class Box> class ItemBox;
} // namespace platform::ui

class QListWidget;

// One question of a document repair: the name the document holds, every
// definition of its kind by key (sorted), the description of the entry under
// the cursor, and the definition chosen, or null after a cancel. The members
// of the family give their design and the texts of their list's entries.
// Widgets with a control id carry the id as their object name.
class dlg_DocumentHerstel : public QDialog {
public:
    static constexpr int okId = 1;
    static constexpr int cancelId = 2;
    static constexpr int omschrijvingId = 217;

    // Where the buttons and the icon lie, in dialog units.
    struct Maten {
        QSize size;
        QRect icon;
        QPoint ok;
        QPoint annuleer;
    };
    static constexpr Maten standaardMaten{QSize(228, 185), QRect(7, 158, 20, 20), QPoint(118, 164),
                                          QPoint(171, 164)};

    // What a member of the family makes its own.
    struct Ontwerp {
        const char* caption;
        int listId;
        int aangetroffenNaamId;
        const char* label;
        int labelWidth;
        int iconId;
        bool annuleerEnabled;
        Maten maten;
    };

    void SetAangetroffenNaam(const std::string& naam) { m_AangetroffenNaam = naam; }
    // Fills the dialog from the choice list and runs it: 1 after OK, 2 after a cancel.
    int DoModal();

protected:
    // One entry of the choice list, with the texts the dialog shows for it.
    struct Keuze {
        kzlClass_Object* definitie;
        std::string tekst;
        std::string omschrijving;
    };

    dlg_DocumentHerstel(const Ontwerp& ontwerp, QWidget* parent);

    // The choice list's entries in list order; none without a list.
    virtual std::vector<Keuze> GetKeuzes() const = 0;
    kzlClass_Object* GetGekozenDefinitie() const { return m_pKeuze; }

    // Every way of cancelling comes here, whether or not Annuleer is enabled.
    void reject() override;

private:
    void OnInitDialog();
    void OnSelChange();
    void ShowTexts();

    platform::ui::ItemBox<QListWidget>* m_List;
    QPushButton* m_OK;
    std::string m_Omschrijving;
    std::string m_AangetroffenNaam;
    kzlClass_Object* m_pKeuze = nullptr;

    platform::ui::Edit* m_AangetroffenNaamEdit;
    platform::ui::MultiLineEdit* m_OmschrijvingEdit;
    std::vector<Keuze> m_Keuzes;
};

// A member of the family over a typed list of the definitions registry; an
// entry shows the definition's key and its description.
template <class Definitie> class dlg_DocumentHerstelLijst : public dlg_DocumentHerstel {
public:
    // Borrowed; read when the dialog opens.
    void SetKeuzeLijst(const kzlClass_ObjectLijstBasis<Definitie>* lijst) { m_pKeuzeLijst = lijst; }
    // The definition chosen with OK; null before, and after a cancel.
    Definitie* GetKeuze() const { return static_cast<Definitie*>(GetGekozenDefinitie()); }

protected:
    using dlg_DocumentHerstel::dlg_DocumentHerstel;

private:
    std::vector<Keuze> GetKeuzes() const override {
        std::vector<Keuze> keuzes;
        if (m_pKeuzeLijst)
            for (Definitie* definitie : *m_pKeuzeLijst)
                keuzes.push_back({definitie, definitie->GetNaam(), definitie->GetOmschrijving()});
        return keuzes;
    }

    const kzlClass_ObjectLijstBasis<Definitie>* m_pKeuzeLijst = nullptr;
};
