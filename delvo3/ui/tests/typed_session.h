#pragma once

#include "delvo3/ui/column_group_choice_dialog.h"
#include "delvo3/ui/edit_header_data_dialog.h"
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include "platform/ui/testing/modal_script.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace delvo3::test {

using platform::ui::testing::ModalScript;

// Types the text into the header-data edit and leaves it with OK; an empty
// text cancels. The dialog's messages go to the list when one is given.
inline ModalScript::Action Vul(const std::string& tekst,
                               std::vector<std::string>* meldingen = nullptr) {
    return [tekst, meldingen](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        if (tekst.empty()) {
            EXPECT_TRUE(dialoog->Annuleer());
            return;
        }
        dialoog->SetTekst(tekst);
        EXPECT_TRUE(dialoog->Sluit(1));
        if (meldingen != nullptr) {
            *meldingen = dialoog->GetMeldingen();
        }
    };
}

inline std::string Samen(const std::vector<std::string>& regels) {
    std::string tekst;
    for (const std::string& regel : regels) {
        tekst += regel + "\n";
    }
    return tekst;
}

class TypedValues : public MainDialog {
protected:
    void Object(CDelvoDlg& venster, const std::string& sleutel, const std::string& kop) {
        ModalScript script;
        script.act(Typ(sleutel)).act(Vul(kop));
        venster.OnAddObject();
    }

    // Adds a column to the repeating group and leaves its edit.
    void Kolom(CDelvoDlg& venster, const std::string& groep, const std::string& sleutel,
               const std::string& kop) {
        ModalScript script;
        script.act([groep, sleutel](QWidget* modal) {
            auto* dialoog = qobject_cast<cKolomgroepKeuzeDlg*>(modal);
            ASSERT_NE(dialoog, nullptr);
            dialoog->Lijst()->setCurrentIndex(
                dialoog->Lijst()->findText(platform::ui::toQString(groep)));
            dialoog->Sleutel()->setText(platform::ui::toQString(sleutel));
            dialoog->accept();
        });
        script.act(Vul(kop));
        venster.OnAddColumn();
    }

    // Selects the column of the group; the key only in a repeating group.
    static void KiesKolom(CDelvoDlg& venster, const std::string& groep,
                          const std::string& sleutel = "") {
        auto& kolommen = *static_cast<QComboBox*>(venster.Control(IDC_COLUMN_LIST));
        for (int k = 0; k < kolommen.count(); ++k) {
            kolommen.setCurrentIndex(k);
            if (venster.GetCurrentColumnGroup()->GetSleutel() == groep &&
                (sleutel.empty() || venster.GetCurrentColumn()->GetSleutel() == sleutel)) {
                return;
            }
        }
        ADD_FAILURE() << "no column " << groep << " " << sleutel;
    }

    // Adds a layer at the depth as typed and types its header data; the
    // warning for a layer above the deepest is answered with yes.
    void Laag(CDelvoDlg& venster, const std::string& diepte, const std::string& kop,
              bool hoger = false) {
        ModalScript script;
        script.act(Typ(diepte)).act(Vul(kop));
        if (hoger) {
            diensten.m_Meldingen.script(platform::AnswerYes);
        }
        venster.OnAddLayer();
    }

    void Heropen(CDelvoDlg& venster, const std::string& pad) {
        venster.OnFileSave();
        venster.OnFileClose();
        ASSERT_EQ(venster.GetOpenFileCount(), 0);
        diensten.m_Openen.push_back({pad});
        venster.OnFileOpen();
        ASSERT_EQ(venster.GetOpenFileCount(), 1);
    }
};

} // namespace delvo3::test
